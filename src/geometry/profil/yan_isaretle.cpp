// Side undercuts: an inner element from whose front one can travel along z,
// at constant radius and without crossing an element, to a place with nothing
// above. The element table (polylines, z and r ranges) comes from the
// elements themselves; buckets along z and r keep each probe local.
#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/profil/aralik_izgarasi.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/bolge.hpp"

namespace redav::profil {

void _yan_isaretle(Profil& pr) {
  auto& ogeler = pr.parcalar;
  std::vector<std::pair<double, double>> z_araliklari, r_araliklari;
  z_araliklari.reserve(ogeler.size());
  r_araliklari.reserve(ogeler.size());
  for (Parca2& p : ogeler) {
    p.yan = false;
    p.yan_yon = 0;
    z_araliklari.push_back({p.z_alt() - 1e-9, p.z_ust() + 1e-9});
    r_araliklari.push_back({p.r_alt(), p.r_ust()});
  }
  const AralikIzgarasi z_izgara(z_araliklari);
  const AralikIzgarasi r_izgara(r_araliklari);
  const double zboy = std::max(pr.z_max - pr.z_min, 1.0);

  auto z_icinde = [&](const Parca2& p, double z) { return !(z < p.z_alt() - 1e-9 || z > p.z_ust() + 1e-9); };

  auto yatay_kesisimler = [&](double r) {
    std::vector<double> kes;
    for (std::size_t i : r_izgara.aday(r)) {
      const Parca2& p = ogeler[i];
      if (p.r_ust() < r) continue;
      const Poligon2& pts = p.noktalar();
      for (std::size_t k = 1; k < pts.size(); ++k) {
        const Nokta2 a = pts[k - 1], b = pts[k];
        if (std::fabs(b.r - a.r) > 1e-12 && (a.r - r) * (b.r - r) <= 0.0) {
          kes.push_back(a.z + (b.z - a.z) * (r - a.r) / (b.r - a.r));
        }
      }
    }
    return kes;
  };
  auto ustu_acik = [&](double z, double r) {
    for (std::size_t i : z_izgara.aday(z)) {
      const Parca2& p = ogeler[i];
      if (p.r_ust() <= r || !z_icinde(p, z)) continue;
      const auto rr = _oge_r(p, z, true);
      if (rr && *rr > r) return false;
    }
    return true;
  };
  auto alti_kapali = [&](double z, double r) {
    for (std::size_t i : z_izgara.aday(z)) {
      const Parca2& p = ogeler[i];
      if (!z_icinde(p, z)) continue;
      const auto rr = _oge_r(p, z, false);
      if (rr && *rr < r) return true;
    }
    return false;
  };

  for (Parca2& p : ogeler) {
    const Poligon2& pts = p.noktalar();
    if (p.taraf != "IC" || pts.size() < 2) continue;
    const std::size_t n = pts.size(), k = n / 2;
    const Nokta2 a = pts[k == 0 ? 0 : k - 1], c = pts[k];
    const double L = uzaklik(a, c);
    if (!(L >= 1e-9)) continue;
    const Nokta2 m = n <= 2 ? Nokta2{(a.z + c.z) / 2.0, (a.r + c.r) / 2.0} : c;
    const Nokta2 t{(c.z - a.z) / L, (c.r - a.r) / L};
    const Nokta2 normaller[2] = {{t.r, -t.z}, {-t.r, t.z}};
    bool bulundu = false;
    for (const Nokta2& N : normaller) {
      const Nokta2 q{m.z + 0.05 * N.z, m.r + 0.05 * N.r};
      if (q.r <= 0.05 || !alti_kapali(q.z, q.r)) continue;
      const std::vector<double> kes = yatay_kesisimler(q.r);
      for (int d : {-1, 1}) {
        double sinir = q.z + d * (zboy + 5.0);
        double en_yakin = std::numeric_limits<double>::infinity();
        for (double z : kes) {
          if ((z - q.z) * d > 1e-6 && std::fabs(z - q.z) < en_yakin) {
            en_yakin = std::fabs(z - q.z);
            sinir = z;
          }
        }
        // One probe per 0.25 mm, at least 4 and at most 80.
        const int sayi = static_cast<int>(std::max(4.0, std::min(80.0, std::floor(std::fabs(sinir - q.z) / 0.25))));
        for (int j = 1; j <= sayi; ++j) {
          const double zj = q.z + (sinir - q.z) * j / (sayi + 1);
          if (ustu_acik(zj, q.r)) {
            p.yan = true;
            p.yan_yon = d;
            bulundu = true;
            break;
          }
        }
        if (bulundu) break;
      }
      if (bulundu) break;
    }
  }
}

}  // namespace redav::profil
