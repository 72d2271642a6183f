// The live-tool milling feature record shared by recognition, the operation
// windows and the live-tool paths.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/json.hpp"

namespace redav::freze {

// One milling feature: an ordered keyed record. Lengths in mm, angles in
// degrees, points and directions arrays [z, x, y] in the part frame (see
// cerceve.hpp), polygons arrays of [x, y]. Every kind ("radyal", "eksenel",
// "egik", "duz", "cep") holds "no", "tur", "ad" and "c". The recognisers fill
// their keys in this order:
//   "radyal":  tur, z, c, y, cap, ust, alt, boydan            (delikler.hpp)
//   "eksenel": tur, rho, c, cap, z_ust, z_alt, sag, sol, boydan
//   "egik":    tur, c, y, b, cap, d, agiz, dip, z, derinlik
//   "duz":     tur, c, d, z0, z1, y0, y1, acik, r_ust, kama   (duzlem.hpp)
//              and grup, grup_n on the flats of a group
//   "cep":     tur, c, z, z_ust, dis, adalar, sag, sol, boyut (cep.hpp)
// No value is NaN or infinite.
using Ozellik = Json;

// True when every number of the record, nested ones too, is finite.
inline bool sonlu_kayit(const Json& j) {
  if (j.is_number_float()) return std::isfinite(j.get<double>());
  if (j.is_structured()) return std::all_of(j.begin(), j.end(), [](const Json& e) { return sonlu_kayit(e); });
  return true;
}

}  // namespace redav::freze
