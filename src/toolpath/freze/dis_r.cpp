#include "toolpath/freze/dis_r.hpp"

#include <algorithm>
#include <cmath>

namespace redav {

double dis_r(const Profil& pr, double z) {
  double en = 0.0;
  for (const Poligon2& d : pr.donguler) {
    const std::size_t n = d.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Nokta2 p = d[i], q = d[(i + 1) % n];
      if (!(std::min(p.z, q.z) - 1e-6 <= z && z <= std::max(p.z, q.z) + 1e-6)) continue;
      if (std::fabs(q.z - p.z) < 1e-9) {
        en = std::max({en, p.r, q.r});
        continue;
      }
      // Within the 1e-6 band beyond a nearly radial edge the line would run
      // far past the edge; the radius stays between its end radii.
      const double r = p.r + (q.r - p.r) * (z - p.z) / (q.z - p.z);
      en = std::max(en, std::clamp(r, std::min(p.r, q.r), std::max(p.r, q.r)));
    }
  }
  return en;
}

}  // namespace redav
