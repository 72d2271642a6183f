#include "model/parametrik/tipler.hpp"

#include <algorithm>

#include "core/dil.hpp"
#include "core/hata.hpp"

namespace redav::parametrik {

OlcuSozlugu::OlcuSozlugu(std::initializer_list<Oge> ogeler) {
  for (const auto& [harf, deger] : ogeler) ayarla(harf, deger);
}

std::optional<double> OlcuSozlugu::bul(std::string_view harf) const {
  for (const auto& [h, v] : ogeler_)
    if (h == harf) return v;
  return std::nullopt;
}

double OlcuSozlugu::deger(std::string_view harf, double varsayilan) const {
  return bul(harf).value_or(varsayilan);
}

double OlcuSozlugu::al(std::string_view harf) const {
  const auto v = bul(harf);
  if (!v) throw KullaniciHatasi(dil::c("Parametrik takım ölçüsü eksik: ") + std::string(harf));
  return *v;
}

void OlcuSozlugu::ayarla(std::string_view harf, double deger) {
  auto it = std::find_if(ogeler_.begin(), ogeler_.end(), [&](const Oge& o) { return o.first == harf; });
  if (it != ogeler_.end())
    it->second = deger;
  else
    ogeler_.emplace_back(std::string(harf), deger);
}

Json OlcuSozlugu::json() const {
  Json j = Json::object();
  for (const auto& [h, v] : ogeler_) j[h] = v;
  return j;
}

std::string_view olcu_turu(const OlcuCizgisi& o) {
  return std::visit([](const auto& x) { return x.tur; }, o);
}

const std::string& olcu_harfi(const OlcuCizgisi& o) {
  return std::visit([](const auto& x) -> const std::string& { return x.harf; }, o);
}

}  // namespace redav::parametrik
