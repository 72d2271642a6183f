// The orthographic yaw/pitch view that every 3D picture of the program uses.
//
// Part frame (a, b, c): a along the rotation axis (the part's z), b and c
// across it, a x b = c; the half-profile point (z, r) turned by theta lies at
// (z, r cos theta, r sin theta). View frame (x, y, d): x to the right, y up,
// d toward the viewer (a larger d is nearer). Millimetres throughout.
#pragma once

#include <array>

namespace redav::kati {

using Vek3 = std::array<double, 3>;

// A canvas position in pixels (y grows downward).
struct EkranNoktasi {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const EkranNoktasi&, const EkranNoktasi&) = default;
};

// A turn by yaw about the part's b axis, then by pitch about the screen's
// horizontal axis, both right-handed; angles in radians. Immutable.
class Gorunum {
 public:
  Gorunum(double yaw, double pitch);

  // Part frame -> view frame (x, y, d). Keeps lengths.
  Vek3 don(const Vek3& p) const;

  // cos/sin of yaw and pitch; the solid drawing applies don() inline.
  const double cy;
  const double sy;
  const double cp;
  const double sp;
};

// Canvas position of a view point: (ox + x * olcek, oy - y * olcek), olcek
// in pixels per millimetre, kay the canvas position of the frame origin. The
// depth is not used.
inline EkranNoktasi ekrana(const Vek3& v, double olcek, EkranNoktasi kay) {
  return {kay.x + v[0] * olcek, kay.y - v[1] * olcek};
}

}  // namespace redav::kati
