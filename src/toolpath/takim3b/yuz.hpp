// Tool solids: the face record and the two local frames.
//
// The module, namespace redav::takim3b:
//   renk.hpp    named colours and shades
//   ilkel.hpp   primitives: prisms, boxes, circles, rings, flute profiles,
//               revolved bodies and convex hulls
//   torna.hpp   turning, grooving and threading tools (frame "torna")
//   matkap.hpp  drills, centre drills, taps, reamers, end mills and the
//               live-tool holder (frame "donen")
//   model.hpp   the solid of a tool record, by its kind
//
// Everything here is pure and keeps no state, so the collision worker and
// the user interface may build solids at the same time.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "toolpath/takim3b/renk.hpp"

namespace redav::takim3b {

// A point of a tool frame, mm: (u, r, y) in "torna", (p, q, w) in "donen".
using V3 = std::array<double, 3>;

// One flat face of a solid. `ref` is a point inside the body the face
// bounds, never on the face: a consumer turns the face normal away from it,
// so the order of `noktalar` carries no orientation.
struct KatiYuz {
  std::vector<V3> noktalar;  // three or more corners, joined in order and last to first
  Rgb rgb;
  V3 ref{};

  friend bool operator==(const KatiYuz&, const KatiYuz&) = default;
};

using Yuzler = std::vector<KatiYuz>;

// The local frame of a tool model.
//   torna: u along the spindle axis, r radial, y normal to the insert plane;
//          the insert's top face at y = 0, the origin at the nose-arc centre
//          (grooving and parting tools: the lower left insert corner;
//          threading tools: the insert tip). Built as a right-hand external
//          tool feeding toward -u; mirroring happens at placement.
//   donen: w the tool's axis, the body toward +w, the tip at the origin,
//          (p, q) the cross-section plane.
enum class Cer { torna, donen };

// "torna" or "donen".
constexpr std::string_view cer_adi(Cer c) { return c == Cer::torna ? "torna" : "donen"; }

}  // namespace redav::takim3b
