// The envelope of the finished part under a grooving insert on the column
// model, and the corner path that follows an envelope function.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/nokta.hpp"
#include "model/stok/stok.hpp"

namespace redav {

// An envelope: the radius the insert reaches with its left corner at u.
using ZarfFonksiyonu = std::function<double(double)>;

// Column envelope: over the filled columns of `hedef` whose centres lie
// within half a column of the insert's span u .. u + w, the largest `ro`
// (outer) or the smallest `ri` (inner); `r_sinir` when none is filled.
// With `sinir` = (a, b), on a side where the insert's edge lies within the
// pair (1e-6 tolerance) the widening stops 1e-6 inside it, so a shoulder
// column centred on a wall of the groove region does not hold the insert
// up; on a side where the insert overhangs the pair (a finishing half that
// starts beyond the region) the widening stays, so the insert sees the wall
// and shoulder it stands over instead of sinking to the floor beside them.
double _kanal_zarf(const Stok& hedef, double u, double w, bool ic, double r_sinir,
                   std::optional<std::pair<double, double>> sinir = std::nullopt);

// The envelope sampled from `u_bas` toward `u_son` every `adim` (> 0), ending
// exactly at `u_son`; between neighbouring samples whose radii differ by more
// than 3 * adim the wall is located by bisection to 0.005 mm and both ends
// of the final interval are inserted. Points are (u, radius) as Nokta2 {z, r}.
// Throws std::invalid_argument when `adim` is not a positive number or the
// range needs more than 1e7 samples (callers bound it first).
std::vector<Nokta2> _zarf_noktalari(const ZarfFonksiyonu& Z, double u_bas, double u_son, double adim);

// Corner positions to feed through after the first point of `nok`: runs of
// equal radius merge into their end, gentle changes become one straight
// move, steps two axis-parallel moves (along then in where the groove gets
// deeper, out then along where it gets shallower). At least one point.
std::vector<Nokta2> _zarf_hareketleri(const std::vector<Nokta2>& nok, bool ic, double adim);

}  // namespace redav
