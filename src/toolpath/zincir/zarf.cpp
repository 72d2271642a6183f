#include "toolpath/zincir/zarf.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/sayi.hpp"
#include "geometry/profil/aralik_izgarasi.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {

Zincir zarf_zincir(const Zincir& zin, bool ic) {
  if (zin.size() < 2) return zin;
  std::vector<std::pair<Nokta2, Nokta2>> segs;
  for (std::size_t i = 0; i + 1 < zin.size(); ++i) {
    if (std::fabs(zin[i + 1].z - zin[i].z) > 1e-9) segs.push_back({zin[i], zin[i + 1]});
  }
  if (segs.empty()) return zin;

  std::vector<double> us;
  us.reserve(zin.size());
  for (const Nokta2& p : zin) us.push_back(yuvarla(p.z, 7));
  std::sort(us.begin(), us.end(), std::greater<>());
  us.erase(std::unique(us.begin(), us.end()), us.end());

  // Segments bucketed by their u range, so a sample looks only at the
  // segments that can reach it.
  std::vector<std::pair<double, double>> araliklar;
  araliklar.reserve(segs.size());
  for (const auto& [a, c] : segs) araliklar.push_back({std::min(a.z, c.z) - 1e-9, std::max(a.z, c.z) + 1e-9});
  const profil::AralikIzgarasi izgara(araliklar);

  Zincir out;
  for (const double u : us) {
    for (const double uu : {u + 0.0001, u - 0.0001}) {
      bool var = false;
      double sec = 0.0;
      for (std::size_t i : izgara.aday(uu)) {
        const auto& [a, c] = segs[i];
        if (!(std::min(a.z, c.z) - 1e-9 <= uu && uu <= std::max(a.z, c.z) + 1e-9)) continue;
        const double r = a.r + (c.r - a.r) * (uu - a.z) / (c.z - a.z);
        if (!var || (ic ? r < sec : r > sec)) sec = r;
        var = true;
      }
      if (!var) continue;
      const Nokta2 q{u, sec};
      if (out.empty() || uzaklik(out.back(), q) > 1e-9) out.push_back(q);
    }
  }
  // Every segment narrower than the sampling offset: nothing was sampled.
  if (out.empty()) return zin;
  if (out.size() > 2) out = _dp(out, 0.0005);

  const bool sagdan = zin.front().z >= zin.back().z;
  if (sagdan && std::fabs(zin.front().z - out.front().z) < 1e-6 && std::fabs(zin.front().r - out.front().r) > 1e-6) {
    out.insert(out.begin(), zin.front());
  }
  if (sagdan && std::fabs(zin.back().z - out.back().z) < 1e-6 && std::fabs(zin.back().r - out.back().r) > 1e-6) {
    out.push_back(zin.back());
  }
  return out;
}

}  // namespace redav
