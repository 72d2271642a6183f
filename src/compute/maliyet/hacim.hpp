// Volumes of the raw stock and of the finished part, mm3.
#pragma once

#include "core/nokta.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav::maliyet {

// Signed volume swept about the axis by the closed outline `poli` (the edge
// from the last point back to the first included): the sum of the frustum
// terms pi/3 * (r0^2 + r0*r1 + r1^2) * (z1 - z0) in point order. Its sign
// follows the direction of the outline.
double donel_hacim(const Poligon2& poli);

// Raw stock of one part: a hexagonal or square bar with positive `cap` and
// `boy` is the true prism (sqrt(3)/2 cap^2 or cap^2, times boy); every other
// stock is the revolved volume of ham_poligonu. 0 when there is no section.
double ham_hacmi(const Proje& proje, const Profil& pr);

// The finished part: the revolved volumes of all loops of `pr.donguler`
// summed with their signs (a loop running against another subtracts from
// it), then the absolute value. 0 without loops.
double parca_hacmi(const Profil& pr);

}  // namespace redav::maliyet
