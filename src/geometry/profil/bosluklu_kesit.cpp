// Parts with arms or windows: sides and section from the envelope of the
// elements instead of from the chained loops.
#include <algorithm>
#include <cmath>

#include "core/sayi.hpp"
#include "geometry/profil/aralik_izgarasi.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/bolge.hpp"
#include "geometry/profil/siralama.hpp"

namespace redav::profil {

void _bosluklu_kesit(Profil& pr) {
  constexpr double eps = 0.001;
  constexpr double d = 0.0001;
  auto& P = pr.parcalar;
  std::vector<std::pair<double, double>> araliklar;
  araliklar.reserve(P.size());
  for (const Parca2& p : P) araliklar.push_back({p.z_alt() - 1e-9, p.z_ust() + 1e-9});
  const AralikIzgarasi izgara(araliklar);

  auto ustte_var = [&](std::size_t i, double z, double r) {
    for (std::size_t j : izgara.aday(z)) {
      if (j == i) continue;
      const auto rr = _oge_r(P[j], z, true);
      if (rr && *rr > r + eps) return true;
    }
    return false;
  };

  for (std::size_t i = 0; i < P.size(); ++i) {
    Parca2& p = P[i];
    const Nokta2 m = p.orta();
    bool ortulu;
    if (p.dogru_mu() && std::fabs(p.a().z - p.b().z) < TOL) {
      ortulu = ustte_var(i, m.z - 0.02, m.r) && ustte_var(i, m.z + 0.02, m.r);
    } else {
      ortulu = ustte_var(i, m.z, m.r);
    }
    p.taraf = ortulu ? "IC" : "DIS";
  }
  taraflari_sirala(pr);

  std::vector<double> kirilmalar;
  for (const Parca2& p : P) {
    for (const Nokta2& n : p.noktalar()) kirilmalar.push_back(yuvarla(n.z, 6));
  }
  std::sort(kirilmalar.begin(), kirilmalar.end());
  kirilmalar.erase(std::unique(kirilmalar.begin(), kirilmalar.end()), kirilmalar.end());

  Poligon2 ust_c, alt_c;
  for (double z : kirilmalar) {
    for (double zz : {z - d, z + d}) {
      if (zz < pr.z_min || zz > pr.z_max) continue;
      std::optional<double> rs, ri;
      for (std::size_t j : izgara.aday(zz)) {
        const auto ust = _oge_r(P[j], zz, true);
        if (ust && (!rs || *ust > *rs)) rs = ust;
        if (P[j].taraf == "IC") {
          const auto alt = _oge_r(P[j], zz, false);
          if (alt && (!ri || *alt < *ri)) ri = alt;
        }
      }
      if (!rs) continue;
      ust_c.push_back({zz, *rs});
      alt_c.push_back({zz, ri.value_or(0.0)});
    }
  }
  if (ust_c.size() < 2) return;
  ust_c.front().z = alt_c.front().z = pr.z_min;
  ust_c.back().z = alt_c.back().z = pr.z_max;
  Poligon2 dongu = ust_c;
  dongu.insert(dongu.end(), alt_c.rbegin(), alt_c.rend());
  pr.donguler = {std::move(dongu)};
  bolge_kur(pr);
}

}  // namespace redav::profil
