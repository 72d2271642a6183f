// Material queries on the half profile (pr.donguler, each loop closed from
// its last point to its first; mm in the part frame). Every loop and edge is
// treated alike: bores and voids are not told apart from the outline.
#pragma once

#include <utility>
#include <vector>

#include "geometry/profil/profil.hpp"

namespace redav::freze {

// The largest radius at which an edge crosses the section at part z `z`. An
// edge counts when z lies within its z span widened by 1e-6 at both ends; an
// edge square to the axis (z extent under 1e-9) gives its larger end radius,
// any other its radius at z, bounded by its two end radii. 0.0 when no edge
// counts.
double dis_r(const Profil& pr, double z);

// The largest outer radius inside [z0, z1], the shoulders standing exactly at
// its ends left out: the range is pulled in by min(0.001, (z1 − z0) / 4) at
// both ends, and the sections at both pulled-in ends, at their middle and the
// loop points strictly between count. With z1 <= z0 nothing is pulled in and
// no loop point counts.
double dis_r_aralik(const Profil& pr, double z0, double z1);

// The z spans (a, b), a <= b, ascending, in which the line at radius `r`
// parallel to the axis lies inside material. An edge crosses the line when
// min(r0, r1) <= r < max(r0, r1) (lower end counted, upper end not, an edge
// along the line never), so a line through loop points gives the spans of the
// material just above it. An odd last crossing is dropped.
std::vector<std::pair<double, double>> _malzeme_z(const Profil& pr, double r);

}  // namespace redav::freze
