#include "geometry/freze/dis_r.hpp"

#include <algorithm>
#include <cmath>

namespace redav::freze {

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

double dis_r_aralik(const Profil& pr, double z0, double z1) {
  const double e = z1 > z0 ? std::min(0.001, (z1 - z0) / 4.0) : 0.0;
  const double a = z0 + e, b = z1 - e;
  double en = std::max({dis_r(pr, a), dis_r(pr, b), dis_r(pr, (a + b) / 2.0)});
  for (const Poligon2& d : pr.donguler)
    for (const Nokta2& p : d)
      if (a < p.z && p.z < b) en = std::max(en, p.r);
  return en;
}

std::vector<std::pair<double, double>> _malzeme_z(const Profil& pr, double r) {
  std::vector<double> zs;
  for (const Poligon2& d : pr.donguler) {
    const std::size_t n = d.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Nokta2 p = d[i], q = d[(i + 1) % n];
      if (!(std::min(p.r, q.r) <= r && r < std::max(p.r, q.r))) continue;
      const double z = p.z + (q.z - p.z) * (r - p.r) / (q.r - p.r);
      if (std::isfinite(z)) zs.push_back(z);
    }
  }
  std::sort(zs.begin(), zs.end());
  std::vector<std::pair<double, double>> v;
  for (std::size_t i = 0; i + 1 < zs.size(); i += 2) v.emplace_back(zs[i], zs[i + 1]);
  return v;
}

}  // namespace redav::freze
