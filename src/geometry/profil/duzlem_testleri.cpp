// Plane faces across the axis: full disc or not, and whether an edge is an
// arc or circle centred on the axis.
#include <algorithm>
#include <cmath>

#include "geometry/profil/asamalar.hpp"
#include "geometry/step/model.hpp"

namespace redav::profil {

using namespace step_oku;

bool _icinde(std::pair<double, double> p, const std::vector<std::pair<double, double>>& poli) {
  const auto [x, y] = p;
  bool ic = false;
  const std::size_t n = poli.size();
  if (n == 0) return false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto [xi, yi] = poli[i];
    const auto [xj, yj] = poli[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) ic = !ic;
  }
  return ic;
}

bool _duzlem_ekseni_iceriyor(const Yuzey& y, const Eksen& eksen) {
  if (!y.yer) return false;
  const double z0 = eksen.zr(y.yer->o).first;
  const Vektor3 m = ekle(eksen.o(), carp(eksen.z(), z0));
  const Vektor3 ux = y.yer->x, uy = y.yer->y;
  bool ic = false;
  std::vector<std::pair<double, double>> poli;
  for (const Dongu& d : y.donguler) {
    poli.clear();
    for (const KenarPtr& k : d.kenarlar) {
      for (const Vektor3& p : k->noktalar) {
        const Vektor3 v = cikar(p, m);
        poli.push_back({nokta_c(v, ux), nokta_c(v, uy)});
      }
    }
    if (poli.size() < 3) continue;
    if (_icinde({0.0, 0.0}, poli)) ic = !ic;
  }
  return ic;
}

bool _eksen_merkezli_yay_var(const Yuzey& y, const Eksen& eksen) {
  for (const Dongu& d : y.donguler) {
    for (const KenarPtr& k : d.kenarlar) {
      const auto& pts = k->noktalar;
      if (pts.size() < 3) continue;
      double rmin = eksen.mesafe(pts[0]), rmax = rmin;
      for (const Vektor3& p : pts) {
        const double r = eksen.mesafe(p);
        rmin = std::min(rmin, r);
        rmax = std::max(rmax, r);
      }
      if (rmin < 0.01 || rmax - rmin > 0.005 * std::max(1.0, rmax)) continue;
      if (boy(cikar(pts[0], pts[pts.size() / 2])) > 0.001 || pts.size() > 8) return true;
    }
  }
  return false;
}

}  // namespace redav::profil
