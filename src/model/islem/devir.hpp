// Spindle mode, safe distances and the drilling technology of a drill type:
// rules that the computation, the G-code and the operation windows share.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/json.hpp"
#include "model/islem/islem.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// False for G96_DISI and the live-tool types, true for every other code.
bool g96_olur(std::string_view tur);

// The spindle mode of a teknoloji: "degisken" (speed from vc) or "sabit"
// (speed `devir` entered by hand). A stored mode stays; otherwise it is
// decided from the old keys (`devir_elle` true, or a G96-capable type with
// `sabit_kesme` the boolean false, gives "sabit") and stored in `tek`. A
// `tek` that is no mapping becomes one.
std::string devir_modu(Json& tek, std::string_view tur);

// Whether a fixed spindle speed has been entered: the mode is "sabit" (old
// records: `devir_elle` is true) and `devir`, cut to an integer, is above
// 0. A `devir` that is missing, null, empty, not a number or not finite
// counts as 0. Stores nothing.
bool _elle_devir(const Json& tek);

// The safe distances (X as a radius, Z) of an operation, mm. A missing or
// unreadable `guvenli` gives 2.0; a missing or unreadable `guvenli_z` gives
// the X distance (records of one distance for both axes). Both clamped to
// 0.2 .. 50.0.
std::pair<double, double> guvenli_xz(const Islem& isl);

// The same as the clearances handed down to a path computation.
GuvenliMesafeler guvenli_mesafeler(const Islem& isl);

// Pecking, X offset and coolant from the drill type of `t` (kind "matkap"
// only; null or another kind leaves `tek` unchanged): `gaga` = the type's
// peck factor x diameter rounded to 0.1 (0.0 for a type that does not peck),
// `x_ofset` 0.0 unless a U-drill, `sogutma` true. Returns `tek`.
Json& matkap_teknolojisi(Json& tek, const Takim* t);

}  // namespace redav::islem
