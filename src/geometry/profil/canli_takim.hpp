// The live-tool milling features of an analysis (radial, axial and inclined
// holes, flats, pockets) found among its milling faces.
#pragma once

#include <vector>

#include "core/json.hpp"

namespace redav {

struct Profil;

namespace freze {

// The features of pr.freze in list order, each a keyed record with at least
// "no" (1, 2, … in list order) and "ad" (one-line description). The analysis
// stores the list in Profil::canli_ozellikler. May throw; the analysis turns
// a failure into a warning. Not built yet: returns an empty list.
std::vector<Json> ozellikler(const Profil& pr);

}  // namespace freze
}  // namespace redav
