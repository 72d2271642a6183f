#include "model/islem/derinlik.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/alan_oku.hpp"

namespace redav::islem {

namespace {

double setup_u(const IslemProfili& pr, const Baglama* b, double z) { return b && b->ters ? pr.z_min - z : z; }

}  // namespace

std::optional<std::size_t> parca_indeksi(const Json& deger, std::size_t sayi) {
  std::optional<std::int64_t> i;
  if (deger.is_number_integer() || deger.is_number_unsigned()) {
    i = alan::tam_deger(deger);
  } else if (deger.is_number_float()) {
    double v = deger.get<double>();
    if (std::isfinite(v) && std::trunc(v) == v) i = alan::tam_deger(deger);
  }
  if (!i || *i < 0 || static_cast<std::uint64_t>(*i) >= sayi) return std::nullopt;
  return static_cast<std::size_t>(*i);
}

namespace {

}  // namespace

std::optional<double> _delik_derinligi(const IslemProfili& pr, const Json& geo, const Baglama* b) {
  auto it = geo.find("parcalar");
  if (it == geo.end() || it->is_null() || (it->is_array() && it->empty())) return 10.0;
  if (!it->is_array()) return std::nullopt;
  std::optional<std::size_t> i = parca_indeksi((*it)[0], pr.parcalar.size());
  if (!i) return std::nullopt;
  const ProfilParcasi& p = pr.parcalar[*i];
  double derinlik = -std::min(setup_u(pr, b, p.a.z), setup_u(pr, b, p.b.z));
  if (derinlik >= pr.boy() - 0.001) derinlik = pr.boy() + 1.5;
  return yuvarla(derinlik, 3) + 0.0;
}

DelmeDerinligi delme_derinligi(const Proje& proje, const IslemProfili& pr, const Islem& isl, const Baglama* b) {
  const Json& tek = isl.teknoloji();
  if (!b)
    for (const Baglama& x : proje.baglamalar)
      if (x.no == isl.baglama()) {
        b = &x;
        break;
      }
  const std::string mod = json_metin(tek, "derinlik_modu", "deger");
  DelmeDerinligi r;

  const Json& geo = isl.geometri();
  if (mod == "geometri" && kayit::ayarli(geo, "parcalar")) {
    r.derinlik = _delik_derinligi(pr, geo, b);
    if (!r.derinlik) r.uyari = dil::c("Seçili delik profilde artık yok; delme geometrisini yeniden seçin.");
    return r;
  }
  const Json* dip = kayit::deger(tek, "dip_z");
  if (mod == "nokta" && dip) {
    std::optional<double> z = json_gercek(*dip);
    if (!z || dip->is_boolean()) {
      r.uyari = dil::c("Seçilen dip noktası bir sayı değil.");
      return r;
    }
    r.derinlik = yuvarla(-setup_u(pr, b, *z), 3) + 0.0;
    return r;
  }
  if (!kayit::ayarli(tek, "derinlik")) {
    r.derinlik = 0.0;
    return r;
  }
  const Json* d = kayit::deger(tek, "derinlik");
  std::optional<double> v = d->is_boolean() ? std::nullopt : json_gercek(*d);
  if (!v)
    r.uyari = dil::c("Delme derinliği bir sayı değil.");
  else
    r.derinlik = *v;
  return r;
}

}  // namespace redav::islem
