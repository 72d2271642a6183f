// Outer material radius of the part at a section.
#pragma once

#include "geometry/profil/profil.hpp"

namespace redav {

// The largest radius at which an edge of pr.donguler (each loop closed from
// its last point to its first) crosses the section at part z `z`. An edge
// counts when z lies within its z span widened by 1e-6 at both ends; an edge
// square to the axis (z extent under 1e-9) gives its larger end radius, any
// other its radius at z, bounded by its two end radii. 0.0 when no edge
// counts.
double dis_r(const Profil& pr, double z);

}  // namespace redav
