#include "geometry/gorunum/palet.hpp"

#include <algorithm>

#include "core/sayi.hpp"

namespace redav::kati {
namespace {

int kanal(int c, double k) {
  // k is within 0..1.25 and c an int, so the product is finite.
  const auto v = static_cast<int>(tam_kes(c * k));
  return std::max(0, std::min(255, v));
}

}  // namespace

Rgb _rgb(Rgb rgb, double k) {
  // std::min keeps its first operand when the comparison is false, so NaN
  // ends as 1.25.
  k = std::max(0.0, std::min(1.25, k));
  return {kanal(rgb.r, k), kanal(rgb.g, k), kanal(rgb.b, k)};
}

std::string renk_metni(Rgb rgb) {
  static constexpr char kHane[] = "0123456789abcdef";
  std::string s = "#";
  for (int c : {rgb.r, rgb.g, rgb.b}) {
    c = std::clamp(c, 0, 255);
    s += kHane[c / 16];
    s += kHane[c % 16];
  }
  return s;
}

std::string _renk(Rgb rgb, double k) { return renk_metni(_rgb(rgb, k)); }

}  // namespace redav::kati
