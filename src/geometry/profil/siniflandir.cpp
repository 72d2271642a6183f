// Outer and inner classification: material straight above an element's middle
// makes it inner. The probes along one section share one crossing list.
#include <algorithm>
#include <cmath>

#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/bolge.hpp"
#include "geometry/profil/siralama.hpp"

namespace redav::profil {

bool _ust_ust(const Parca2& p, Nokta2 q) {
  if (!p.dogru_mu() || std::fabs(p.a().z - p.b().z) >= TOL) return false;
  const double lo = std::min(p.a().r, p.b().r), hi = std::max(p.a().r, p.b().r);
  return std::fabs(q.z - p.a().z) < TOL && lo - TOL <= q.r && q.r <= hi + TOL;
}

void _siniflandir(Profil& pr) {
  if (!pr.bolge) bolge_kur(pr);
  const BolgeIzgara& bolge = *pr.bolge;
  const double adim = std::max(pr.r_max / 200.0, 0.05);
  for (Parca2& p : pr.parcalar) {
    const Nokta2 m = p.orta();
    // p = (m.z, r) is in the material when an odd number of crossings lie above r.
    const std::vector<double> kesit = bolge.kesit(m.z);
    auto icinde = [&](double r) {
      const auto ust = kesit.end() - std::upper_bound(kesit.begin(), kesit.end(), r);
      return ust % 2 == 1;
    };
    bool ustte = false;
    // About 200 probes at most (the step is at least r_max / 200); the count
    // guards against a middle point far below the axis.
    int sayac = 0;
    for (double rr = m.r + 0.01; rr <= pr.r_max + 0.01 && sayac < 100000; rr += adim, ++sayac) {
      if (icinde(rr) && !_ust_ust(p, {m.z, rr})) {
        ustte = true;
        break;
      }
    }
    p.taraf = ustte ? "IC" : "DIS";
  }
  taraflari_sirala(pr);
}

}  // namespace redav::profil
