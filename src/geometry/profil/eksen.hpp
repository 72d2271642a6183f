// The rotation axis: a point and a unit direction in model space (mm).
#pragma once

#include <string>
#include <utility>

#include "geometry/profil/tolerans.hpp"
#include "geometry/step/vektor.hpp"

namespace redav {

using step_oku::Vektor3;

class Eksen {
 public:
  // z of any non-zero length is normalised; a length <= 1e-15 gives (0, 0, 1).
  Eksen(Vektor3 o, Vektor3 z);

  const Vektor3& o() const { return o_; }
  const Vektor3& z() const { return z_; }

  // (axial coordinate from o along z, distance from the axis line).
  std::pair<double, double> zr(const Vektor3& p) const;
  // The first value of zr alone (the same number, without the distance).
  double eksenel(const Vektor3& p) const { return step_oku::nokta_c(step_oku::cikar(p, o_), z_); }
  double mesafe(const Vektor3& p) const { return zr(p).second; }
  // Same line: parallel or antiparallel within ACI_TOL and o nearer than tol.
  bool ayni_mi(const Vektor3& o, const Vektor3& z, double tol = profil::EKSEN_MESAFE) const;
  // "+Z yönünde, nokta (0, 0, 12.5)" or "yön (0.6, 0, 0.8), nokta (0, 0, 0)".
  std::string aciklama() const;

 private:
  Vektor3 o_;
  Vektor3 z_;
};

}  // namespace redav
