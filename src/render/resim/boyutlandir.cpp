// Lanczos-3 resampling, one axis at a time.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "render/resim/rgb_resim.hpp"

namespace redav::kati {
namespace {

double lanczos3(double x) {
  x = std::fabs(x);
  if (x < 1e-12) return 1.0;
  if (x >= 3.0) return 0.0;
  const double px = std::numbers::pi * x;
  return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

struct Pencere {
  int bas = 0;
  std::vector<double> w;
};

// For each target pixel the source pixels it takes and their weights (which
// add up to 1). Shrinking widens the filter by the ratio.
std::vector<Pencere> pencereler(int kaynak, int hedef) {
  const double oran = static_cast<double>(kaynak) / hedef;
  const double f = std::max(oran, 1.0);
  const double destek = 3.0 * f;
  std::vector<Pencere> v(static_cast<std::size_t>(hedef));
  for (int o = 0; o < hedef; ++o) {
    const double merkez = (o + 0.5) * oran;
    const int bas = std::max(0, static_cast<int>(std::floor(merkez - destek)));
    const int son = std::min(kaynak, static_cast<int>(std::ceil(merkez + destek)) + 1);
    Pencere& p = v[static_cast<std::size_t>(o)];
    p.bas = bas;
    double toplam = 0.0;
    for (int i = bas; i < son; ++i) {
      const double w = lanczos3((i + 0.5 - merkez) / f);
      p.w.push_back(w);
      toplam += w;
    }
    if (std::fabs(toplam) < 1e-12) {
      // Cannot happen for a window around the centre; keep the nearest pixel.
      p.bas = std::clamp(static_cast<int>(merkez), 0, kaynak - 1);
      p.w.assign(1, 1.0);
    } else {
      for (double& w : p.w) w /= toplam;
    }
  }
  return v;
}

std::uint8_t bayt(double v) { return static_cast<std::uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); }

}  // namespace

RgbResim RgbResim::boyutlandir(int W2, int H2) const {
  RgbResim sonuc(W2, H2);
  const std::vector<Pencere> px = pencereler(W_, W2);
  const std::vector<Pencere> py = pencereler(H_, H2);
  // Across: H_ rows of W2 pixels.
  std::vector<double> ara(static_cast<std::size_t>(H_) * W2 * 3);
  for (int j = 0; j < H_; ++j) {
    const std::uint8_t* satir = veri_.data() + static_cast<std::size_t>(j) * W_ * 3;
    double* hedef = ara.data() + static_cast<std::size_t>(j) * W2 * 3;
    for (int o = 0; o < W2; ++o) {
      const Pencere& p = px[static_cast<std::size_t>(o)];
      double r = 0.0, g = 0.0, b = 0.0;
      for (std::size_t k = 0; k < p.w.size(); ++k) {
        const std::uint8_t* s = satir + (p.bas + k) * 3;
        r += p.w[k] * s[0];
        g += p.w[k] * s[1];
        b += p.w[k] * s[2];
      }
      hedef[3 * o] = r;
      hedef[3 * o + 1] = g;
      hedef[3 * o + 2] = b;
    }
  }
  // Down: H2 rows from the H_ intermediate rows.
  for (int o = 0; o < H2; ++o) {
    const Pencere& p = py[static_cast<std::size_t>(o)];
    std::uint8_t* hedef = sonuc.veri_.data() + static_cast<std::size_t>(o) * W2 * 3;
    for (int i = 0; i < W2 * 3; ++i) {
      double t = 0.0;
      for (std::size_t k = 0; k < p.w.size(); ++k) t += p.w[k] * ara[(p.bas + k) * W2 * 3 + i];
      hedef[i] = bayt(t);
    }
  }
  return sonuc;
}

}  // namespace redav::kati
