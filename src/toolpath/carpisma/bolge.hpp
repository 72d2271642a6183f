// Where the tool overlaps what it hit, for the collision detail drawing.
#pragma once

#include <string_view>
#include <vector>

#include "toolpath/carpisma/surucu.hpp"

namespace redav::carpisma {

// One overlap rectangle in the setup frame, above the axis: u0 < u1,
// 0 <= r0 < r1 (mm).
struct BolgeDikdortgeni {
  double u0 = 0.0;
  double u1 = 0.0;
  double r0 = 0.0;
  double r1 = 0.0;

  friend bool operator==(const BolgeDikdortgeni&, const BolgeDikdortgeni&) = default;
};

// The rectangles, DILIM wide and centred on each slice position, where the
// placed section of state `d` overlaps what a finding of kind `tur` hit:
// "ayna" / "punta" the boxes of that kind (a slice inside a box, ends
// included), "parca" the finished part, "uc" the shadow stock before the
// step's footprint (the shadow stock when there is none), every other kind
// the shadow stock. "tutucu" reads holder slices, "uc" insert slices, the
// rest both, insert first. A slice meets the column nearest to it, skipped
// outside the model or over an empty column; intervals beyond the axis are
// folded onto the near side; an overlap 1e-6 mm high or less gives nothing.
// Rectangles are neither merged nor sorted. Empty for no state, a tool
// without section or "parca" without a finished part.
std::vector<BolgeDikdortgeni> cakisan_bolge(const AnDurumu* d, std::string_view tur = {});

}  // namespace redav::carpisma
