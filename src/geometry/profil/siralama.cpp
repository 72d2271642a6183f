#include "geometry/profil/siralama.hpp"

#include <algorithm>

#include "core/sayi.hpp"

namespace redav::profil {

void taraflari_sirala(Profil& pr) {
  pr.dis.clear();
  pr.ic.clear();
  for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
    (pr.parcalar[i].taraf == "IC" ? pr.ic : pr.dis).push_back(i);
  }
  // Keys rounded to 1e-6 mm: the same part read about another axis carries
  // rounding noise far below that, and must list its elements in one order.
  std::vector<std::pair<double, double>> anahtar(pr.parcalar.size());
  for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
    const Parca2& p = pr.parcalar[i];
    anahtar[i] = {yuvarla(std::min(p.a().z, p.b().z), 6), yuvarla(p.a().r, 6)};
  }
  auto onde = [&](std::size_t x, std::size_t y) { return anahtar[x] < anahtar[y]; };
  std::stable_sort(pr.dis.begin(), pr.dis.end(), onde);
  std::stable_sort(pr.ic.begin(), pr.ic.end(), onde);
}

}  // namespace redav::profil
