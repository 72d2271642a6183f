#include "geometry/gorunum/gorunum.hpp"

#include <cmath>

namespace redav::kati {

Gorunum::Gorunum(double yaw, double pitch)
    : cy(std::cos(yaw)), sy(std::sin(yaw)), cp(std::cos(pitch)), sp(std::sin(pitch)) {}

Vek3 Gorunum::don(const Vek3& p) const {
  const double a = p[0], b = p[1], c = p[2];
  const double x = a * cy + c * sy;
  const double z1 = (-a) * sy + c * cy;  // depth before the pitch
  const double y = b * cp - z1 * sp;
  const double d = b * sp + z1 * cp;
  return {x, y, d};
}

}  // namespace redav::kati
