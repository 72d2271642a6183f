// Cutting a chain down to the part an operation machines, and thinning
// polylines. Pure functions: arguments are never changed.
#pragma once

#include "core/json.hpp"
#include "model/yol.hpp"

namespace redav {

// The Levels page of an operation's technology ("seviye", "z_sag", "z_sol",
// "bindirme_z", "x_sinir"): clips the chain to a band along the axis and
// keeps it beyond the X limit (smallest diameter outside, largest inside).
// Returns `zin` unchanged when the page is off or the chain is empty.
// The values are read by kayit::sayi_girili (absent, null and the empty
// text are not set); one that is not a number throws
// KullaniciHatasi("Geçersiz sayı: ...").
Zincir seviyeleri_uygula(const Zincir& zin, const Json& tek, bool ic = false);

// The first continuous run of the chain inside u_lo <= u <= u_hi, with
// interpolated points on the band edges. Requires u_lo <= u_hi.
Zincir _kirp_u(const Zincir& zin, double u_lo, double u_hi);

// The longest continuous piece of the chain at u >= u_min (1e-9 tolerance);
// empty when nothing remains.
Zincir _zincir_kirp(const Zincir& zin, double u_min);

// Douglas-Peucker thinning: keeps the first and last points and every point
// farther than `tol` from the line through the kept points around it.
// Iterative, so no input can exhaust the stack.
Poligon2 _dp(const Poligon2& pts, double tol);

}  // namespace redav
