#include "geometry/profil/eksen_adaylari.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/json.hpp"
#include "geometry/profil/tolerans.hpp"
#include "geometry/step/model.hpp"

namespace redav {

double _yaklasik_alan(const step_oku::Yuzey& y, const std::optional<Eksen>& eksen) {
  const std::vector<Vektor3> pts = y.noktalar();
  if (pts.empty()) return 0.0;
  if (!eksen && !y.yer) return 0.0;
  const Eksen e = eksen ? *eksen : Eksen(y.yer->o, y.yer->z);
  double zlo = e.zr(pts[0]).first, zhi = zlo;
  for (const Vektor3& p : pts) {
    const double z = e.zr(p).first;
    zlo = std::min(zlo, z);
    zhi = std::max(zhi, z);
  }
  double h = zhi - zlo;
  double r = json_sayi(y.parametre, "r", 1.0);
  if (y.tur == "TORUS") {
    r = json_sayi(y.parametre, "R", 1.0);
    h = std::max(h, json_sayi(y.parametre, "r", 0.0));
  }
  return 2.0 * std::numbers::pi * std::max(r, 0.1) * std::max(h, 0.1);
}

std::vector<EksenAdayi> eksen_adaylari(const step_oku::Model& model) { return eksen_adaylari(model.yuzeyler); }

std::vector<EksenAdayi> eksen_adaylari(const std::vector<step_oku::Yuzey>& yuzeyler) {
  std::vector<EksenAdayi> gruplar;
  for (const step_oku::Yuzey& y : yuzeyler) {
    if (!(y.tur == "SILINDIR" || y.tur == "KONI" || y.tur == "TORUS" || y.tur == "DONEL") || !y.yer) continue;
    const double w = _yaklasik_alan(y);
    bool bulundu = false;
    for (EksenAdayi& g : gruplar) {
      if (g.eksen.ayni_mi(y.yer->o, y.yer->z)) {
        g.agirlik += w;
        g.yuzey_sayisi += 1;
        bulundu = true;
        break;
      }
    }
    if (!bulundu) gruplar.push_back({Eksen(y.yer->o, y.yer->z), w, 1});
  }
  for (const step_oku::Yuzey& y : yuzeyler) {
    if (y.tur != "KURE" || !y.yer) continue;
    const double r = json_sayi(y.parametre, "r", 0.0);
    for (EksenAdayi& g : gruplar) {
      if (g.eksen.mesafe(y.yer->o) < profil::EKSEN_MESAFE) {
        g.agirlik += 4.0 * std::numbers::pi * r * r / 2.0;
        g.yuzey_sayisi += 1;
      }
    }
  }
  std::stable_sort(gruplar.begin(), gruplar.end(),
                   [](const EksenAdayi& a, const EksenAdayi& b) { return a.agirlik > b.agirlik; });
  return gruplar;
}

}  // namespace redav
