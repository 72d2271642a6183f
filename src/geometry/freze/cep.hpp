// Face pockets: a flat floor square to the rotation axis, walls parallel to
// it, an outer contour and islands in the plane across the axis.
#pragma once

#include <optional>
#include <vector>

#include "geometry/freze/ornekler.hpp"
#include "geometry/freze/ozellik.hpp"

namespace redav::freze {

// Joins the sampled edges of one loop (any order, any direction) end to end
// into an (x, y) polygon of the part frame: edges of fewer than 2 samples are
// dropped; the chain starts with the first edge as it runs and then always
// takes the remaining edge whose first or last sample lies nearest (3D) to its
// end, however far (ties: the earlier edge, its first sample before its
// last), dropping that edge's first sample. A last point within 1e-6 of the
// first (in the plane) is dropped when there are more than 2, then every
// point within 1e-4 of the point kept before it. Empty without edges.
std::vector<NoktaXY> _zincirle(const std::vector<step_oku::KenarPtr>& kenarlar, const Cerceve& cer);

// A pocket record and the face numbers of its walls, kept apart from it.
struct CepSonucu {
  Ozellik oz;
  std::vector<step_oku::VarlikNo> duvarlar;
};

// The pocket whose floor is the plane `yz` (expected square to the axis; not
// tested here), or nothing. Loops of at least 3 chained points: the first one
// flagged outer is the contour, the others islands; when an island is larger
// (|alan|) than the contour, the largest loop becomes the contour and the
// others the islands, in loop order. Walls are the planes (normal across the
// axis, |n_z| <= 0.001) and cylinders (axis along it, 1 − |a_z| <= 0.001) of
// `yuzler` other than the floor with a sample closer than 0.02 mm to one of
// the floor's samples thinned to every k-th (k = max(1, ⌊n / 60⌋)). `z_ust`
// is the largest wall z for a floor facing +z, else the smallest. Nothing
// without a contour, without a wall, or when |z_ust − z| < 0.01. The contour
// is stored counter-clockwise, the islands clockwise; "sag" when the floor
// faces +z, "sol" when it faces −z; "boyut" the contour's x and y extents.
std::optional<CepSonucu> _cep(const Cerceve& cer, const step_oku::Yuzey& yz, const std::vector<FrezeYuzu>& yuzler);
// The same with the walls searched among pr.freze.
std::optional<CepSonucu> _cep(const Profil& pr, const Cerceve& cer, const step_oku::Yuzey& yz);

}  // namespace redav::freze
