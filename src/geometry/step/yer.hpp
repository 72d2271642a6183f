// Placement frames and rigid transforms.
#pragma once

#include <array>
#include <optional>

#include "geometry/step/vektor.hpp"

namespace redav::step_oku {

// A right-handed orthonormal frame: origin o, unit axis z, unit reference
// direction x perpendicular to z, and y = z × x.
struct Yer {
  Vektor3 o;
  Vektor3 z{0.0, 0.0, 1.0};
  Vektor3 x{0.0, 1.0, 0.0};
  Vektor3 y{-1.0, 0.0, 0.0};

  Yer() = default;
  // o is kept as given; z is normalised (a zero axis becomes (0, 0, 1)); a
  // missing reference, or one parallel to z (|z × x| < 1e-12), is replaced by
  // dik_vektor(z); then x loses its component along z and is normalised.
  // So the axis (0, 0, 1) without reference gives x = (0, 1, 0).
  Yer(Vektor3 o, Vektor3 z, std::optional<Vektor3> x = std::nullopt);

  // o + (u·x + (v·y + w·z)): local coordinates into the parent system.
  Vektor3 nokta(double u, double v, double w = 0.0) const;

  friend bool operator==(const Yer&, const Yer&) = default;
};

// A rigid transform p -> R·p + t (t in millimetres). R is orthonormal: it
// comes from frames and products of frames.
struct Donusum {
  std::array<std::array<double, 3>, 3> R{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
  Vektor3 t;

  static Donusum birim() { return {}; }
  // Row i of R is (x[i], y[i], z[i]) and t is o: local frame coordinates into
  // the parent system.
  static Donusum yerden(const Yer& yer);

  Vektor3 uygula(Vektor3 p) const;   // R·p + t
  Vektor3 dondur(Vektor3 v) const;   // R·v (directions ignore the offset)

  friend bool operator==(const Donusum&, const Donusum&) = default;
};

// A ∘ B: B acts first, then A: (Ra·Rb, Ra·tb + ta).
Donusum bilesik(const Donusum& A, const Donusum& B);
// (Rᵀ, −Rᵀ·t): the exact inverse for an orthonormal R.
Donusum ters(const Donusum& A);

}  // namespace redav::step_oku
