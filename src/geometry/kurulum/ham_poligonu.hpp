// The raw stock's half section in part coordinates.
#pragma once

#include "core/nokta.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav {

// Closed polygon of (z, r) points (the closing edge from the last point back
// to the first implied), from the inner radius r0 at the left end out to the
// outer contour, along it to the right and back down to r0. Empty when the
// stock's `boy` or `cap` is not positive. By `ham.tur`:
//  - bars and "boru": (z_sol, r0), (z_sol, R), (z_sag, R), (z_sag, r0) with
//    R = zarf_cap / 2 and r0 = ic_cap / 2 for "boru", else 0;
//  - "dokum": for each distinct z of the loop points (rounded to 0.001,
//    ascending) the largest radius the section reaches at that z, a radial
//    face counting with its top, plus `dokum_pay`; a point at
//    z_min - dokum_pay with the first radius in front and one at
//    z_max + dokum_pay with the last behind; closed down to r0 (ic_cap / 2
//    when ic_cap > 0, else 0) at both ends; empty without loops;
//  - "stl": the envelope stl_zarfi(stl_yolu, pr), closed down to r0 the same
//    way; empty when the envelope is.
// Changes nothing.
Poligon2 ham_poligonu(const Proje& proje, const Profil& pr);

}  // namespace redav
