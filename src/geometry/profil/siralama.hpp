// Fills Profil::dis and Profil::ic from the elements' sides.
#pragma once

#include "geometry/profil/profil.hpp"

namespace redav::profil {

// dis / ic = indices of the "DIS" / "IC" elements, sorted by (smaller end z,
// r of a), both rounded to 1e-6 mm, ties in element order.
void taraflari_sirala(Profil& pr);

}  // namespace redav::profil
