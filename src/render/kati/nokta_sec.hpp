// Face picking on the pick list of the last solid drawing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "render/kati/ciz.hpp"

namespace redav::kati {

// Whether (x, y) lies inside the polygon x0, y0, x1, y1, ... (closed
// implicitly) by the even-odd rule: a point on a left or top side is inside,
// one on a right or bottom side outside. A one-pixel widened bounding box
// rejects far points first.
bool cokgen_icinde(std::span<const double> xy, double x, double y);

// Son çizimde (x, y) noktasındaki en yakın yüzeyin etiketi (yoksa None).
// The label of the last-drawn (nearest) facet containing the canvas point,
// searched from the end of the list; nothing when none contains it.
std::optional<int> nokta_sec(const std::vector<SecimKaydi>& secim, double x, double y);

}  // namespace redav::kati
