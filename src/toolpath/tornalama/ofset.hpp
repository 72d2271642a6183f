// Nose-radius offset of a chain: the path of the nose centre at distance rn
// from the contour, on the side away from the material.
#pragma once

#include <optional>

#include "core/nokta.hpp"
#include "model/yol.hpp"

namespace redav {

// The nose-centre path of chain `zin` at distance `rn`, in the chain's order:
// every segment moved along its normal (outside `dis`: away from the axis
// for a chain running right to left; inside: toward it), convex corners
// filled with arcs of at least 10° steps around the chain point, concave
// corners cut back to the crossing, local loops removed. The ends are
// neither extended nor rounded. A chain of fewer than two points comes back
// as it is.
Poligon2 _ofset(const Zincir& zin, double rn, bool dis = true);

// The path with its self-crossing loops cut out, looking `pencere` segments
// ahead and cutting the farthest crossing first. Fewer than four points come
// back unchanged.
Poligon2 _dongu_temizle(const Poligon2& pts, int pencere = 60);

// Crossing of segments p1-p2 and p3-p4 (ends included, 1e-9 tolerance on the
// parameters), computed on the first; nothing for parallel segments (cross
// product below 1e-12) or segments that do not meet.
std::optional<Nokta2> _kesisim(Nokta2 p1, Nokta2 p2, Nokta2 p3, Nokta2 p4);

}  // namespace redav
