// The envelope of a chain as seen from the side the tool comes from.
#pragma once

#include "model/yol.hpp"

namespace redav {

// At every abscissa the largest radius of the chain (outside) or the
// smallest (`ic`), ordered by decreasing u and thinned to 0.0005; stretches
// that turn back under an overhang drop out. A chain starting or ending with
// a face gets that end point back. Fewer than 2 points, a chain without a
// non-vertical segment, or one whose segments are all too short to be
// sampled (under about 0.0001 in u) come back unchanged.
Zincir zarf_zincir(const Zincir& zin, bool ic = false);

}  // namespace redav
