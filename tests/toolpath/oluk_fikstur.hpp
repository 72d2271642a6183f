// Small grooving fixtures made in code: a raw bar, finished parts from
// half-section loops on the same grid, and the insert swept along a path.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav::test {

// Column centres at .025 / .075: no groove wall of the fixtures falls on one.
inline Stok ham_bar(double ro, double ri = 0.0, double u_sag = 1.0) {
  Stok s = Stok::bos(-60.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < u_sag && s.u(i) > -55) {
      s.ro[static_cast<std::size_t>(i)] = ro;
      s.ri[static_cast<std::size_t>(i)] = ri;
    }
  }
  return s;
}

inline Stok hedef_of(const std::vector<Poligon2>& donguler, const Stok& sablon) {
  return Stok::hedef_donguden(donguler, sablon);
}

// Outer bar of radius `R` from u = -50 to 0 with a rectangular groove to
// `dip` between `sol` and `sag`.
inline std::vector<Poligon2> dis_oluk(double sol, double sag, double dip, double R = 20.0) {
  return {{{0, 0}, {0, R}, {sag, R}, {sag, dip}, {sol, dip}, {sol, R}, {-50, R}, {-50, 0}}};
}

// Tube of outer radius 30 with a bore of radius `delik` and an inner recess
// to `dip` between `sol` and `sag`.
inline std::vector<Poligon2> ic_oluk(double sol, double sag, double dip, double delik = 15.0) {
  return {{{0, delik}, {0, 30}, {-50, 30}, {-50, delik}, {sol, delik}, {sol, dip}, {sag, dip}, {sag, delik}}};
}

// The insert (width w, corner radius rc; outer: body above its cutting edge,
// inner: body below it) swept along the moves in steps of at most 0.01 mm,
// removing what it touches; rapids included.
inline void kalem_sur(Stok& s, const std::vector<Hareket>& h, double w, double rc, bool ic) {
  auto koy = [&](double u, double r) {
    if (!ic) {
      s.dis_dikdortgen(u + rc, u + w - rc, r);
      s.dis_dikdortgen(u, u + w, r + rc);
      if (rc > 0) {
        s.dis_daire(u + rc, r + rc, rc);
        s.dis_daire(u + w - rc, r + rc, rc);
      }
    } else {
      s.ic_dikdortgen(u + rc, u + w - rc, r);
      s.ic_dikdortgen(u, u + w, r - rc);
      if (rc > 0) {
        s.ic_daire(u + rc, r - rc, rc);
        s.ic_daire(u + w - rc, r - rc, rc);
      }
    }
  };
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i == 0) {
      koy(h[0].u, h[0].r);
      continue;
    }
    const double du = h[i].u - h[i - 1].u;
    const double dr = h[i].r - h[i - 1].r;
    const int n = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(du), std::abs(dr)) / 0.01)));
    for (int k = 1; k <= n; ++k) {
      const double t = static_cast<double>(k) / n;
      koy(h[i - 1].u + du * t, h[i - 1].r + dr * t);
    }
  }
}

}  // namespace redav::test
