// Rotation-axis candidates of a STEP model: revolved faces grouped by the
// line of their axis, weighed by approximate area, heaviest first.
#pragma once

#include <optional>
#include <vector>

#include "geometry/profil/eksen.hpp"

namespace redav {

namespace step_oku {
class Model;
struct Yuzey;
}  // namespace step_oku

struct EksenAdayi {
  Eksen eksen;            // the axis of the face that founded the group
  double agirlik = 0.0;   // sum of the faces' approximate areas, mm²
  int yuzey_sayisi = 0;   // faces counted (spheres included)
};

// Cylinders, cones, tori and surfaces of revolution found groups by their
// axis line (first matching group in creation order); spheres centred on a
// group axis add half their area to every such group. Empty when the model
// has no such face.
std::vector<EksenAdayi> eksen_adaylari(const step_oku::Model& model);
// The same over a list of faces.
std::vector<EksenAdayi> eksen_adaylari(const std::vector<step_oku::Yuzey>& yuzeyler);

// 2π · max(r, 0.1) · max(h, 0.1): r the face's "r" (1.0 without one; a
// torus's "R"), h the spread of its boundary points along the axis (for a
// torus at least its "r"). The axis defaults to the face's own.
double _yaklasik_alan(const step_oku::Yuzey& y, const std::optional<Eksen>& eksen = std::nullopt);

}  // namespace redav
