// Fixed tools on the spindle axis: centre drilling, drilling and reaming
// with pecking, and tapping. Moves are in the setup frame (u along the axis,
// r the radius), each with its nose centre equal to its programmed point.
#pragma once

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// Drilling (tag "matkap") from the right-hand face of the remaining stock
// `s` toward the chuck. Reads the tool's `cap`, `uc_acisi`, `max_derinlik`
// and the technology keys "derinlik" (required unless `punta`), "uc_haric",
// "punta_cap", "u_alin", "f" (required), "gaga", "gaga_tipi" ("kirma" or a
// full retract), "gaga_geri", "x_ofset", "bas_z", "bekleme". `hedef` is not
// read. Refuses (no moves, one warning) a point angle outside 0..180
// degrees (exclusive) and more than kEnCokGaga pecks; warns when the hole
// with its point is deeper than the tool's usable length. Throws
// KullaniciHatasi for a missing required value or one that is not a number
// (only "bas_z" is tolerated and then ignored).
YolSonucu delme(const Stok& s, const Stok& hedef, const Takim& t, const Json& tek, bool punta = false,
                const GuvenliMesafeler& gm = {});

// Tapping (tag "kilavuz"): rapid to the start, feed to the bottom at one
// pitch per revolution, feed back out. Pitch from "hatve", else the tool's
// `hatve`, else 1.0; bottom at "u_alin" - "derinlik" (10.0 when absent).
// The start lies max(clearance, 3 pitches) in front of the larger of the
// finished face "u_alin" and the remaining stock's right-hand face, so the
// tap never starts inside material that still stands proud. Warns when
// "derinlik" exceeds the tool's `max_derinlik`.
YolSonucu kilavuz(const Stok& s, const Takim& t, const Json& tek, const GuvenliMesafeler& gm = {});

}  // namespace redav
