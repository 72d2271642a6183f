// The live-tool milling feature record shared by recognition, the operation
// windows and the live-tool paths.
#pragma once

#include "core/json.hpp"

namespace redav::freze {

// One milling feature: an ordered keyed record. Lengths in mm, angles in
// degrees, points and directions arrays [z, x, y] in the part frame (see
// cerceve.hpp). Every kind ("radyal", "eksenel", "egik", "duz", "cep")
// holds "no", "tur", "ad" and "c". The hole recognisers (delikler.hpp) fill
// their keys in this order:
//   "radyal":  tur, z, c, y, cap, ust, alt, boydan
//   "eksenel": tur, rho, c, cap, z_ust, z_alt, sag, sol, boydan
//   "egik":    tur, c, y, b, cap, d, agiz, dip, z, derinlik
// No value is NaN or infinite.
using Ozellik = Json;

}  // namespace redav::freze
