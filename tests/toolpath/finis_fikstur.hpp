// Fixtures of the finishing, copy-roughing and side-path tests: stocks and
// finished parts made in code, and the gouge check of a move list.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "model/stok/stok.hpp"
#include "model/yol.hpp"
#include "tornalama_yardim.hpp"

namespace redav::test {

// A model of columns of width `du` whose centres run from u_sol + du/2 to
// about u_sag - du/2, with ro = dis(u) and ri = ic(u) at every centre.
inline Stok profil_stok(double u_sol, double u_sag, double du, const std::function<double(double)>& dis,
                        const std::function<double(double)>& ic = [](double) { return 0.0; }) {
  Stok s = cubuk(u_sol, u_sag, du, 0.0);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    s.ro[static_cast<std::size_t>(i)] = dis(s.u(i));
    s.ri[static_cast<std::size_t>(i)] = ic(s.u(i));
  }
  return s;
}

// The radius of a chain (any direction, u strictly monotone between
// radial steps) at u, the larger radius on a radial step; `disari` when u
// lies outside the chain's extent.
inline double zincir_r(const Zincir& z, double u, double disari) {
  double en = -1e300;
  for (std::size_t k = 0; k + 1 < z.size(); ++k) {
    const double a = std::min(z[k].z, z[k + 1].z), b = std::max(z[k].z, z[k + 1].z);
    if (u < a || u > b) continue;
    if (b - a < 1e-12) {
      en = std::max({en, z[k].r, z[k + 1].r});
    } else {
      en = std::max(en, z[k].r + (z[k + 1].r - z[k].r) * (u - z[k].z) / (z[k + 1].z - z[k].z));
    }
  }
  return en == -1e300 ? disari : en;
}

// Applies the moves to a copy of `s` and returns the columns cut more than
// `tol` into the finished part `hedef`.
inline std::vector<DalmaNoktasi> oyuklar(const Stok& s, const Stok& hedef, const std::vector<Hareket>& h, double rn,
                                         double tol = 0.02) {
  Stok k = s.kopya();
  uygula(k, h, rn, 0.01);
  return k.dalma(hedef, tol);
}

// The largest thickness any single move removes, the moves applied one
// after the other to a copy of `s`.
inline double en_kalin_talas(const Stok& s, const std::vector<Hareket>& h, double rn) {
  Stok k = s.kopya();
  double en = 0.0;
  for (std::size_t i = 1; i < h.size(); ++i) {
    Stok once = k.kopya();
    uygula(k, {h[i - 1], h[i]}, rn, 0.01);
    for (std::size_t j = 0; j < k.ro.size(); ++j) {
      en = std::max({en, once.ro[j] - k.ro[j], k.ri[j] - once.ri[j]});
    }
  }
  return en;
}

}  // namespace redav::test
