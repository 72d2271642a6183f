// The raw stock as a wire over a 3D picture of the part: its half section
// turned about the axis, as circles at the outline's vertices and eight
// lines along the outline. Placed with the same view, scale and offset as
// the solid drawing, so it lies around the drawn part.
#pragma once

#include <vector>

#include "geometry/gorunum/gorunum.hpp"

namespace redav {
struct Profil;
struct Proje;
}  // namespace redav

namespace redav::kati {

// The wire's polylines in canvas pixels, each a flat list x0, y0, x1, y1, ...:
// first a closed ring of n segments (n + 1 points) at every outline vertex
// with r > 1e-6, in outline order; then the eight open lines through every
// vertex at 0, 45, ..., 315 degrees. Empty without a project, with a stock
// diameter <= 0 or an empty outline; `pr` (may be null) only feeds the stock
// outline of a casting. Throws std::invalid_argument for n < 1.
std::vector<std::vector<double>> ham_tel_cizgileri(const Proje* proje, const Profil* pr, double yaw, double pitch,
                                                   double olcek, EkranNoktasi kay, int n = 48);

}  // namespace redav::kati
