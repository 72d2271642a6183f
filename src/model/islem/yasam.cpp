#include "model/islem/yasam.hpp"

#include <algorithm>
#include <limits>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/takim_secimi.hpp"

namespace redav::islem {

std::int64_t _yeni_id(const Proje& proje) {
  std::int64_t m = en_buyuk_islem_id(proje.islemler, std::max<std::int64_t>(proje.son_islem_id, 0));
  if (m == std::numeric_limits<std::int64_t>::max())
    throw KullaniciHatasi(dil::c("Yeni işlem numarası verilemiyor: numaralar tükendi."));
  return m + 1;
}

std::string _dil_c(std::string_view s) {
  try {
    return dil::c(s);
  } catch (...) {
    return std::string(s);
  }
}

Islem kopya_islem(const Proje& proje, const Islem& isl) {
  Islem k = isl.kalici_kopya();
  k.kayit["id"] = _yeni_id(proje);
  k.kayit["ad"] = isl.ad() + _dil_c(" (kopya)");
  k.kayit["hesaplandi"] = false;
  return k;
}

Islem& eksikleri_doldur(Islem& isl) {
  Json& tek = isl.ic_kayit("teknoloji");
  for (const auto& [anahtar, deger] : ek_varsayilan(isl.tur()).items()) {
    if (!kayit::var_mi(tek, anahtar)) tek[anahtar] = deger;
  }
  return isl;
}

Islem& yeni_islem_ekle(Proje& proje, Islem isl, std::size_t konum) {
  eklenecek_takimlari_ekle(proje, isl);
  proje.son_islem_id = std::max({proje.son_islem_id, isl.id(), std::int64_t{0}});
  konum = std::min(konum, proje.islemler.size());
  auto it = proje.islemler.insert(proje.islemler.begin() + static_cast<std::ptrdiff_t>(konum), std::move(isl));
  return *it;
}

bool islem_sil(Proje& proje, std::size_t konum) {
  if (konum >= proje.islemler.size()) return false;
  proje.son_islem_id = std::max({proje.son_islem_id, proje.islemler[konum].id(), std::int64_t{0}});
  proje.islemler.erase(proje.islemler.begin() + static_cast<std::ptrdiff_t>(konum));
  return true;
}

}  // namespace redav::islem
