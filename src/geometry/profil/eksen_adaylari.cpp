#include "geometry/profil/eksen_adaylari.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/json.hpp"
#include "geometry/profil/tolerans.hpp"
#include "geometry/step/model.hpp"

namespace redav {
namespace {

using namespace step_oku;

bool sonlu(const Vektor3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool doner_mi(const Yuzey& y) {
  return (y.tur == "SILINDIR" || y.tur == "KONI" || y.tur == "TORUS" || y.tur == "DONEL") && y.yer &&
         sonlu(y.yer->o) && sonlu(y.yer->z);
}

}  // namespace

double _yaklasik_alan(const Yuzey& y, const std::optional<Eksen>& eksen) {
  if (!eksen && !y.yer) return 0.0;
  const Eksen e = eksen ? *eksen : Eksen(y.yer->o, y.yer->z);
  // The boundary points are visited in place, without copying them out.
  bool bos = true;
  double zlo = 0.0, zhi = 0.0;
  for (const Dongu& d : y.donguler) {
    for (const KenarPtr& k : d.kenarlar) {
      for (const Vektor3& p : k->noktalar) {
        const double z = e.eksenel(p);
        zlo = bos ? z : std::min(zlo, z);
        zhi = bos ? z : std::max(zhi, z);
        bos = false;
      }
    }
  }
  if (bos) return 0.0;
  double h = zhi - zlo;
  double r = json_sayi(y.parametre, "r", 1.0);
  if (y.tur == "TORUS") {
    r = json_sayi(y.parametre, "R", 1.0);
    h = std::max(h, json_sayi(y.parametre, "r", 0.0));
  }
  const double alan = 2.0 * std::numbers::pi * std::max(r, 0.1) * std::max(h, 0.1);
  return std::isfinite(alan) ? alan : 0.0;
}

std::vector<EksenAdayi> eksen_adaylari(const Model& model) { return eksen_adaylari(model.yuzeyler); }

std::vector<EksenAdayi> eksen_adaylari(const std::vector<Yuzey>& yuzeyler) {
  std::vector<EksenAdayi> gruplar;
  // The groups' unit directions side by side: the direction test of
  // Eksen::ayni_mi, done first and on a flat array, rejects most groups.
  std::vector<Vektor3> yonler;
  for (const Yuzey& y : yuzeyler) {
    if (!doner_mi(y)) continue;
    const double w = _yaklasik_alan(y);
    const Vektor3 d = birim(y.yer->z);
    std::size_t bulunan = gruplar.size();
    for (std::size_t g = 0; g < yonler.size(); ++g) {
      if (!(1.0 - std::fabs(nokta_c(d, yonler[g])) < profil::ACI_TOL)) continue;
      if (gruplar[g].eksen.mesafe(y.yer->o) < profil::EKSEN_MESAFE) {
        bulunan = g;
        break;
      }
    }
    if (bulunan < gruplar.size()) {
      gruplar[bulunan].agirlik += w;
      gruplar[bulunan].yuzey_sayisi += 1;
    } else {
      gruplar.push_back({Eksen(y.yer->o, y.yer->z), w, 1});
      yonler.push_back(gruplar.back().eksen.z());
    }
  }
  for (const Yuzey& y : yuzeyler) {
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
