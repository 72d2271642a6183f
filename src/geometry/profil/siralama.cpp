#include "geometry/profil/siralama.hpp"

#include <algorithm>

namespace redav::profil {

void taraflari_sirala(Profil& pr) {
  pr.dis.clear();
  pr.ic.clear();
  for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
    (pr.parcalar[i].taraf == "IC" ? pr.ic : pr.dis).push_back(i);
  }
  auto onde = [&](std::size_t x, std::size_t y) {
    const Parca2& p = pr.parcalar[x];
    const Parca2& q = pr.parcalar[y];
    const double pz = std::min(p.a().z, p.b().z), qz = std::min(q.a().z, q.b().z);
    if (pz != qz) return pz < qz;
    return p.a().r < q.a().r;
  };
  std::stable_sort(pr.dis.begin(), pr.dis.end(), onde);
  std::stable_sort(pr.ic.begin(), pr.ic.end(), onde);
}

}  // namespace redav::profil
