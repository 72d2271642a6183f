// The rotation axis: a point and a unit direction in model space (mm).
#pragma once

#include <array>
#include <string>
#include <utility>

#include "geometry/profil/tolerans.hpp"

namespace redav {

using Nokta3 = std::array<double, 3>;

class Eksen {
 public:
  // z of any non-zero length is normalised; a length <= 1e-15 gives (0, 0, 1).
  Eksen(Nokta3 o, Nokta3 z);

  const Nokta3& o() const { return o_; }
  const Nokta3& z() const { return z_; }

  // (axial coordinate from o along z, distance from the axis line).
  std::pair<double, double> zr(const Nokta3& p) const;
  double mesafe(const Nokta3& p) const { return zr(p).second; }
  // Same line: parallel or antiparallel within ACI_TOL and o nearer than tol.
  bool ayni_mi(const Nokta3& o, const Nokta3& z, double tol = profil::EKSEN_MESAFE) const;
  // "+Z yönünde, nokta (0, 0, 12.5)" or "yön (0.6, 0, 0.8), nokta (…)".
  std::string aciklama() const;

 private:
  Nokta3 o_;
  Nokta3 z_;
};

}  // namespace redav
