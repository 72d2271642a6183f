// Small fixtures of the collision-check tests: hand-made tool views, tools,
// moves, stocks and a setup with its chuck.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"
#include "toolpath/carpisma/kesit.hpp"

namespace redav::carpisma::test {

// The rectangle u0..u1 x r0..r1 as a closed polygon.
inline Poligon2 dikdortgen(double u0, double r0, double u1, double r1) {
  return {{u0, r0}, {u1, r0}, {u1, r1}, {u0, r1}};
}

inline Gorunus uc(double u0, double r0, double u1, double r1) {
  return {{dikdortgen(u0, r0, u1, r1), takim3b::KARBUR}};
}
inline Gorunus govde(double u0, double r0, double u1, double r1) {
  return {{dikdortgen(u0, r0, u1, r1), takim3b::GOVDE}};
}
inline Gorunus operator+(Gorunus a, const Gorunus& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A tool of kind `tur` and hand `el`, nose radius `uc_r`.
inline Takim takim(const std::string& tur, const std::string& el = "sag", double uc_r = 0.05) {
  Takim t;
  t.tur = tur;
  t.el = el;
  t.uc_r = uc_r;
  t.ad = tur;
  return t;
}

// A move whose programmed point and nose centre coincide.
inline Hareket hm(int g, double u, double r, std::string tur = {}) { return Hareket(g, u, r, u, r, 0.2, std::move(tur)); }

// Columns of width 0.1 from u = -50 to 50 holding 0..ro where a <= u <= b,
// nothing elsewhere.
inline Stok bant(double a, double b, double ro, double ri = 0.0) {
  Stok s = Stok::bos(-50.0, 50.0, 0.1);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    const double u = s.u(i);
    if (u >= a - 1e-9 && u <= b + 1e-9) {
      s.ro[static_cast<std::size_t>(i)] = ro;
      s.ri[static_cast<std::size_t>(i)] = ri;
    }
  }
  return s;
}

// Setup: grip Ø50 x 20 at the jaw face 0; jaws 35 high, chuck Ø200, spindle
// bore Ø52: jaws u -20..0 at r 25..60, chuck body u -420..-20 at r 25..100.
struct Ayna {
  Proje proje;
  redav::Profil pr;
  Baglama b;

  Ayna() {
    proje.tezgah["cene_yukseklik"] = 35.0;
    proje.tezgah["ayna_cap"] = 200.0;
    proje.tezgah["mil_deligi"] = 52.0;
    b.kavrama_cap = 50.0;
    b.kavrama_boy = 20.0;
  }
};

}  // namespace redav::carpisma::test
