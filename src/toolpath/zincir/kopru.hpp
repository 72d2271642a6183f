// Pocket bridging for roughing.
#pragma once

#include <utility>
#include <vector>

#include "model/yol.hpp"

namespace redav {

// Largest descent angle a bridge may have, degrees: at 90 or more the bridge
// line would no longer sink.
inline constexpr double EN_BUYUK_INIS_ACISI = 89.0;

struct KopruSonucu {
  Zincir zincir;
  std::vector<AtlananBolge> bolgeler;
};

// Where the chain, seen in the cutting direction (toward -u, or toward +u
// when `ters_yon`), descends into the material more steeply than `aci`
// degrees or turns back, it is replaced by a line sinking at `aci` (level at
// 0) until the profile comes back up to it. The bridged stretches deeper than
// 0.02 are reported in the order the cut meets them (u_a < u_b). `aci` is
// taken within [0, EN_BUYUK_INIS_ACISI]; a non-finite angle counts as 0. The
// chain keeps its orientation; fewer than 2 points come back unchanged.
KopruSonucu kopru_zincir(const Zincir& zin, bool ic = false, double aci = 0.0, bool ters_yon = false);

}  // namespace redav
