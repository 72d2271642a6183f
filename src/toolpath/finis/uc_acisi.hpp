// The insert-angle check of a chain: the trailing edge must clear the
// steepest descent, and a holder with κr below 90° cannot finish a steeper
// shoulder.
#pragma once

#include <string>
#include <vector>

#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// Warnings for a turning insert (`tur` "dis_kalem" or "ic_kalem", not round)
// run along `zin` toward the chuck: the descent text when the steepest
// descent exceeds max(0, 180 - κr - ε - 2) by more than 0.5°, then the rise
// text when κr < 90 and the steepest rise exceeds κr by more than 0.5°.
// κr = `yaklasma` and ε = `uc_aci`, 95 and 80 when zero or not finite. On an
// inner chain (`ic`) growing radii go into the material. Empty without a
// tool, for other kinds, round inserts and chains of fewer than two points.
std::vector<std::string> uc_acisi_kontrol(const Zincir& zin, const Takim* t, bool ic = false);

}  // namespace redav
