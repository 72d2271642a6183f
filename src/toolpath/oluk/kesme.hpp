// Parting off: one radial plunge of a parting insert at a fixed axial
// position, with an optional chamfer or radius on the cut face's corner,
// pecking and a slow zone at half feed where the part comes loose.
#pragma once

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// Moves tagged "kanal_dis", programmed at the insert's left (chuck-side)
// corner; the insert spans `genislik` to its right. "konum" ("sag", "sol",
// "orta") says which edge of the insert lies at `u_kes`. Reads the tool's
// `genislik` and `max_derinlik` and the keys "f" (required), "yavas_bolge",
// "pah", "radyus", "gaga", "gaga_geri", "r_son". Warns when the stock
// radius under the insert exceeds the capacity and when the corner is too
// large for the insert (then skipped); refuses more than kEnCokGaga pecks.
// `hedef` is not read.
YolSonucu kesme(const Stok& s, const Stok& hedef, const Takim& t, const Json& tek, double u_kes,
                const GuvenliMesafeler& gm = {});

}  // namespace redav
