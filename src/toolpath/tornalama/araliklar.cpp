#include "toolpath/tornalama/araliklar.hpp"

namespace redav {

std::optional<double> delik_dibi(const Stok& s, double r_min) {
  Indeks j = s.sutun_sayisi() - 1;
  while (j >= 0 && !s.dolu(j)) --j;
  if (j < 0) return std::nullopt;
  const Indeks agiz = j;
  auto ri = [&](Indeks i) { return s.ri[static_cast<std::size_t>(i)]; };
  if (ri(j) < r_min) return std::nullopt;
  while (j - 1 >= 0 && (!s.dolu(j - 1) || ri(j - 1) >= r_min)) --j;
  if (j == 0) return s.u(0) - s.du;
  while (j + 1 <= agiz && s.dolu(j + 1) && ri(j + 1) > ri(j) + 1e-6) ++j;
  return s.u(j);
}

}  // namespace redav
