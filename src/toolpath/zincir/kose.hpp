// Chamfers and radii on the material corners of a chain.
#pragma once

#include <string_view>

#include "model/yol.hpp"

namespace redav {

// Puts a chamfer ("pah", leg `deger`) or a radius ("radyus", radius `deger`)
// on every interior corner where the chain turns toward the material by 20
// degrees or more. The material lies below an outside chain running right to
// left (the direction comes from the end points) and above an inside one
// (`ic`). Legs and tangent distances are limited to 45 % of each neighbouring
// segment. Another kind, a size that is not above 0, or fewer than 3 points
// give the chain back unchanged; corners next to a zero-length segment stay
// sharp.
Zincir kose_isle(const Zincir& zin, std::string_view tip, double deger, bool ic = false);

}  // namespace redav
