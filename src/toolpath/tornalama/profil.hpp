// One complete pass along a nose-centre path: approach from the safe radius,
// the cut, the 45° retract and the departure.
#pragma once

#include <optional>

#include "core/nokta.hpp"
#include "model/stok/stok.hpp"
#include "model/yol.hpp"
#include "toolpath/tornalama/yazici.hpp"

namespace redav {

// Merkez yolu boyunca tek paso (finiş ya da kaba sonu profil pasosu).
//
// Writes one pass along `yol` (nose centres in cutting order, thinned at
// 0.002 mm) into `Y`. `R_guvenli` is the safe radius of the programmed point.
// The start is approached from gm.guvenli_z toward +u at the start height
// when no column of `s` within the nose's sweep holds material in the way
// (always when `s` is null), else radially from above it. Outside (`dis`) the
// pass ends GERI right of and above its last point, then at the safe radius.
// Inside, the tool enters and leaves the bore along the axis from u_disari
// + rn; `u_disari` is required then (std::invalid_argument without it).
// A path of fewer than two points writes nothing.
void _profil_gec(Yazici& Y, const Poligon2& yol, double R_guvenli, double f, const GuvenliMesafeler& gm,
                 bool dis = true, std::optional<double> u_disari = std::nullopt, const Stok* s = nullptr);

}  // namespace redav
