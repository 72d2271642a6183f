// A point of the half section: the first coordinate runs along the rotation
// axis (part z, or u in a setup frame), the second is the radius.
#pragma once

#include <cmath>
#include <vector>

namespace redav {

struct Nokta2 {
  double z = 0.0;
  double r = 0.0;

  friend bool operator==(const Nokta2&, const Nokta2&) = default;
  friend Nokta2 operator+(Nokta2 a, Nokta2 b) { return {a.z + b.z, a.r + b.r}; }
  friend Nokta2 operator-(Nokta2 a, Nokta2 b) { return {a.z - b.z, a.r - b.r}; }
  friend Nokta2 operator*(Nokta2 a, double k) { return {a.z * k, a.r * k}; }
};

inline double uzaklik(Nokta2 a, Nokta2 b) { return std::hypot(a.z - b.z, a.r - b.r); }

// A polyline or closed polygon of section points.
using Poligon2 = std::vector<Nokta2>;

}  // namespace redav
