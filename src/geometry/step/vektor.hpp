// 3-vectors for points and directions, and the eight operations on them.
// Plain value triples: every operation returns a new value and sums in the
// order written, so results are the same on every machine.
#pragma once

#include <cmath>

namespace redav::step_oku {

struct Vektor3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  // Component 0, 1 or 2 (x, y, z).
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  friend bool operator==(const Vektor3&, const Vektor3&) = default;
};

inline Vektor3 ekle(Vektor3 a, Vektor3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vektor3 cikar(Vektor3 a, Vektor3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vektor3 carp(Vektor3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }

// (a0·b0 + a1·b1) + a2·b2, added in that order.
inline double nokta_c(Vektor3 a, Vektor3 b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

inline Vektor3 capraz(Vektor3 a, Vektor3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double boy(Vektor3 a) { return std::sqrt(nokta_c(a, a)); }

// The unit vector; a vector not longer than 1e-15 gives (0, 0, 1), never a
// division by zero.
inline Vektor3 birim(Vektor3 a) {
  double L = boy(a);
  if (L > 1e-15) return {a.x / L, a.y / L, a.z / L};
  return {0.0, 0.0, 1.0};
}

// A unit vector perpendicular to z (z need not be of unit length): z × X,
// or z × Y when |z0| is 0.9 or more; a zero z gives (0, 0, 1).
inline Vektor3 dik_vektor(Vektor3 z) {
  Vektor3 t = std::fabs(z.x) < 0.9 ? Vektor3{1.0, 0.0, 0.0} : Vektor3{0.0, 1.0, 0.0};
  return birim(capraz(z, t));
}

inline bool sonlu_mu(Vektor3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

}  // namespace redav::step_oku
