// The live-tool milling features of an analysis: recognised once, while the
// analysis is built, into Profil::canli_ozellikler, and read from there.
#pragma once

#include <vector>

#include "geometry/freze/ozellik.hpp"
#include "geometry/profil/profil.hpp"

namespace redav::freze {

// Recognises the features of pr.freze: pockets first (their wall faces then
// make no flat or hole), flats with slot and pocket walls left out and
// wrench-flat groups numbered, holes by cylinder, then pockets. The list is
// sorted stably by kind (radial, axial, inclined, flat, pocket), then the
// feature nearest the right face first ("z", else "z_ust", else "z1"), then
// increasing C; "no" is the position from 1 and "ad" the description. A face
// or cylinder that is no feature, or whose values cannot be used, is left
// out without a message. Empty without milling faces; throws
// std::invalid_argument when faces need a frame and the analysis has no axis.
std::vector<Ozellik> ozellikleri_tani(const Profil& pr);

// The features the analysis recognised. Never changed after the analysis is
// built, so any thread may read them.
inline const std::vector<Ozellik>& ozellikler(const Profil& pr) { return pr.canli_ozellikler; }

}  // namespace redav::freze
