// Fixtures of the turning writer tests: hand-made stocks and tools, and the
// material removal of a move list on a stock copy.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav::test {

// A bar of radius `R` (bore `ri`) whose material runs exactly from u_sol to
// u_sag in columns of width `du`.
inline Stok cubuk(double u_sol, double u_sag, double du, double R, double ri = 0.0) {
  auto n = static_cast<std::size_t>(std::llround((u_sag - u_sol) / du));
  return Stok(u_sol + du / 2, du, std::vector<double>(n, R), std::vector<double>(n, ri));
}

// An empty model on the same grid.
inline Stok bos_kopya(const Stok& s) {
  return Stok(s.u0, s.du, std::vector<double>(s.ro.size(), 0.0), std::vector<double>(s.ri.size(), 0.0));
}

inline Takim takim(double uc_r, double cap = 10.0) {
  Takim t;
  t.uc_r = uc_r;
  t.cap = cap;
  return t;
}

// Removes the material the nose (radius `rn`) sweeps along every move, from
// the nose centre of the move before to its own; the sweep is sampled in
// steps of at most `adim`. Returns the largest thickness a rapid removed.
inline double uygula(Stok& s, const std::vector<Hareket>& h, double rn, double adim = 0.01) {
  double hizli_en = 0.0;
  for (std::size_t k = 1; k < h.size(); ++k) {
    const Hareket& a = h[k - 1];
    const Hareket& b = h[k];
    const bool ic = b.tur == "ic";
    double L = std::hypot(b.cu - a.cu, b.cr - a.cr);
    int n = std::max(1, static_cast<int>(std::ceil(L / adim)));
    double en = 0.0;
    if (std::fabs(a.cr - b.cr) < 1e-12) {
      double u1 = std::min(a.cu, b.cu), u2 = std::max(a.cu, b.cu);
      en = ic ? s.ic_dikdortgen(u1, u2, a.cr + rn) : s.dis_dikdortgen(u1, u2, a.cr - rn);
      n = 1;
    }
    for (int j = 0; j <= n; ++j) {
      double t = static_cast<double>(j) / n;
      double cu = a.cu + (b.cu - a.cu) * t, cr = a.cr + (b.cr - a.cr) * t;
      en = std::max(en, ic ? s.ic_daire(cu, cr, rn) : s.dis_daire(cu, cr, rn));
    }
    if (b.g == 0) hizli_en = std::max(hizli_en, en);
  }
  return hizli_en;
}

}  // namespace redav::test
