#include "toolpath/finis/yan_stok.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace redav {

Stok _yan_stok(const Stok& s, double U_lo, double U_hi, double du) {
  Stok S = Stok::bos(U_lo, U_hi, du);
  const Indeks n = S.sutun_sayisi();
  const double taban = s.u_sinir().first - 1.0;
  S.ro.assign(static_cast<std::size_t>(n), taban);
  S.ri.assign(static_cast<std::size_t>(n), taban);

  // sonraki[j] == j: ring j has no top yet; entry n is the sentinel.
  std::vector<Indeks> sonraki(static_cast<std::size_t>(n) + 1);
  for (Indeks j = 0; j <= n; ++j) sonraki[static_cast<std::size_t>(j)] = j;
  auto at = [&](Indeks j) -> Indeks& { return sonraki[static_cast<std::size_t>(j)]; };
  auto bul = [&](Indeks j) {
    while (at(j) != j) {
      at(j) = at(at(j));
      j = at(j);
    }
    return j;
  };
  // Ring index of a radius, held within -1 .. n before it becomes an integer.
  auto halka = [&](double v) { return static_cast<Indeks>(std::clamp(v, -1.0, static_cast<double>(n))); };

  for (Indeks i = s.sutun_sayisi() - 1; i >= 0; --i) {
    if (!s.dolu(i)) continue;
    const auto k = static_cast<std::size_t>(i);
    const double a = std::ceil((s.ri[k] - U_lo) / du - 1e-9);
    const double b = std::floor((s.ro[k] - U_lo) / du + 1e-9);
    if (std::isnan(a) || std::isnan(b)) continue;
    const Indeks j0 = std::max<Indeks>(0, halka(a));
    const Indeks j1 = std::min<Indeks>(n - 1, halka(b));
    const double ust = s.u(i) + s.du / 2;
    for (Indeks j = j0 <= n - 1 ? bul(j0) : n; j <= j1; j = bul(j + 1)) {
      S.ro[static_cast<std::size_t>(j)] = ust;
      at(j) = j + 1;
    }
  }
  return S;
}

std::optional<double> _yan_agiz(const Poligon2& zs) {
  if (zs.size() < 3) return std::nullopt;
  const double R_ust = std::ranges::max(zs, {}, &Nokta2::r).r;
  const auto dip = std::ranges::min_element(zs, {}, &Nokta2::r);
  const double R_dip = dip->r;
  if (!(R_ust - R_dip >= 0.001)) return std::nullopt;
  const double seviye = R_dip + 0.5 * (R_ust - R_dip);

  // The lowest run: the first lowest point and the points after it at the
  // same depth. A flat floor is split at its middle, so its two walls fall
  // on opposite sides.
  const auto ilk = static_cast<std::size_t>(dip - zs.begin());
  std::size_t son = ilk;
  while (son + 1 < zs.size() && zs[son + 1].r <= R_dip + 1e-6) ++son;
  const double orta = (zs[ilk].z + zs[son].z) / 2.0;

  // A crossing right at the middle (a wall through a single lowest point)
  // takes the side of the chain end it belongs to.
  auto yon = [&](double U) { return U > orta + 1e-9 ? 1 : (U < orta - 1e-9 ? -1 : 0); };
  int bas_yon = yon(zs.front().z), son_yon = yon(zs.back().z);
  if (bas_yon == 0) bas_yon = -son_yon;
  if (son_yon == 0) son_yon = -bas_yon;

  std::optional<double> sol, sag;  // nearest crossing on either side
  for (std::size_t k = 0; k + 1 < zs.size(); ++k) {
    const Nokta2 a = zs[k], b = zs[k + 1];
    if ((a.r - seviye) * (b.r - seviye) > 0.0 || !(std::fabs(b.r - a.r) > 1e-12)) continue;
    const double U = a.z + (b.z - a.z) * (seviye - a.r) / (b.r - a.r);
    int y = yon(U);
    if (y == 0) y = k < ilk ? bas_yon : son_yon;
    if (y < 0) sol = sol ? std::max(*sol, U) : U;
    if (y > 0) sag = sag ? std::min(*sag, U) : U;
  }
  if (!sol || !sag) return std::nullopt;
  return *sag - *sol;
}

}  // namespace redav
