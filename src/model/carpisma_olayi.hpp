// One collision found on an operation by the tool-section check.
#pragma once

#include "core/json.hpp"

namespace redav {

// A keyed record with text keys: "k" (move index), "t" (fraction along that
// move, 0..1), "tur" (kind), "derin" (penetration, mm), "u", "r" (place,
// setup frame) and "mesaj" (display text); neighbour-tool events also carry
// "ad" and "yer". Written by the collision check; the compute pipeline only
// stores lists of them.
struct CarpismaOlayi {
  Json kayit = Json::object();

  friend bool operator==(const CarpismaOlayi&, const CarpismaOlayi&) = default;
};

}  // namespace redav
