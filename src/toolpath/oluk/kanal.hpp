// The grooving path: stepped radial plunges over the groove region, a check
// of the groove bottom for profile narrower than the insert, two finishing
// halves along the envelope of the finished part, and an optional tilt.
#pragma once

#include <optional>
#include <vector>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"
#include "toolpath/oluk/kesin_zarf.hpp"

namespace redav {

// Outer (tag "kanal_dis") or inner ("kanal_ic") grooving of the region that
// `kanal_bolgesi` picks from `zin`; every move is programmed at the insert's
// left (chuck-side) corner with its nose centre equal to it, and the moves of
// each roughing plunge group carry `kanal_kaba`. The envelope is the exact
// one over `pr` when given (`ters`: the setup turns the part round), else the
// column envelope over `hedef` limited to the region. Reads the tool's
// `genislik`, `uc_r`, `max_derinlik` and the keys "_oge_sayisi",
// "hizalama", "pay_x", "pay_z", "adim", "finis", "f" (required), "f_finis",
// "bindirme", "yan_ilk", "gaga", "gaga_geri", "sadece_kalan", "egim".
// Refuses (no moves; the region's warnings and one more): no contour, an
// insert width <= 0, a region narrower than the insert, a plunge step
// <= 0, more than kEnCokKanalDalis plunges or bottom samples, and more than
// kEnCokGaga pecks in one plunge. Narrow bottom regions left for a form tool
// are warned about and appended to `atlanan` when given. `s`, `hedef` and
// `zin` are not changed.
YolSonucu kanal(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek, bool ic = false,
                std::vector<AtlananBolge>* atlanan = nullptr, std::optional<ZarfProfili> pr = std::nullopt,
                bool ters = false, const GuvenliMesafeler& gm = {});

}  // namespace redav
