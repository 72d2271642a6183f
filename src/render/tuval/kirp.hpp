// Clipping of canvas coordinates to a box, for canvases that cannot clip
// while drawing (the Tk canvas): polylines are cut into the pieces inside,
// polygons are cut to the box.
#pragma once

#include <vector>

#include "render/tuval/tuval.hpp"

namespace redav {

// The pieces of the polyline k (x0, y0, x1, y1, ...) inside the box, each
// with at least two points.
std::vector<std::vector<double>> cizgi_kirp(const std::vector<double>& k, const Kutu& b);

// The polygon k cut to the box (empty when nothing is inside).
std::vector<double> cokgen_kirp(const std::vector<double>& k, const Kutu& b);

// True when the two boxes overlap (touching counts).
bool kesisir(const Kutu& a, const Kutu& b);

// The box of two corners in any order.
Kutu kutu_duzelt(double x0, double y0, double x1, double y1);

}  // namespace redav
