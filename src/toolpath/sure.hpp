// Machining-time estimate of a move list: kinematic only (length / feed
// rate, dwell times, 0.5 s per live-tool C turn on a rapid); acceleration,
// spindle run-up and tool changes are not modelled.
#pragma once

#include <vector>

#include "model/yol.hpp"

namespace redav {

// Minutes needed for `hareketler` under the spindle data `devir` (keys
// "sabit_kesme", "vc", "max" (4000), "min" (0), "s" (1000), "f_dk"), rapids
// at `hizli` mm/min. Each move is timed from the programmed point of the
// move before it; the first move only supplies the start, so fewer than two
// moves give 0.0. Turning feed moves run at f x n mm/min (f alone with
// "f_dk"; f <= 0 counts as 0.1), n fixed ("s") or, under constant surface
// speed, 1000 vc / (2 pi rho) at the mean radius rho >= 0.5 held between
// "min" and "max"; live-tool moves ("freze..." tags) are in mm/min and add
// their Y travel. Throws KullaniciHatasi when "sabit_kesme" is on and "vc"
// is missing. Always finite for finite moves.
double sure_hesapla(const std::vector<Hareket>& hareketler, const DevirBilgisi& devir, double hizli = 10000.0);

}  // namespace redav
