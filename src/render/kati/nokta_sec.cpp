#include "render/kati/nokta_sec.hpp"

#include <algorithm>

namespace redav::kati {

bool cokgen_icinde(std::span<const double> xy, double x, double y) {
  const std::size_t m = xy.size() / 2;
  if (m == 0) return false;
  double x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
  for (std::size_t i = 1; i < m; ++i) {
    x0 = std::min(x0, xy[2 * i]);
    x1 = std::max(x1, xy[2 * i]);
    y0 = std::min(y0, xy[2 * i + 1]);
    y1 = std::max(y1, xy[2 * i + 1]);
  }
  if (!(x0 - 1 <= x && x <= x1 + 1 && y0 - 1 <= y && y <= y1 + 1)) return false;
  bool ic = false;
  for (std::size_t i = 0, j = m - 1; i < m; j = i++) {
    const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi + 1e-12) + xi) ic = !ic;
  }
  return ic;
}

std::optional<int> nokta_sec(const std::vector<SecimKaydi>& secim, double x, double y) {
  for (auto it = secim.rbegin(); it != secim.rend(); ++it)
    if (cokgen_icinde(it->xy, x, y)) return it->etiket;
  return std::nullopt;
}

}  // namespace redav::kati
