#include "render/resim/rgb_resim.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace redav::kati {
namespace {

// Coordinates beyond this are treated as not finite: differences of them
// could overflow.
constexpr double kSinir = 1e150;

bool kullanilir(double v) { return std::isfinite(v) && std::fabs(v) <= kSinir; }

// v clamped to lo..hi, then converted (v is finite).
int sinirla(double v, int lo, int hi) {
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(v);
}

void boyut_denetle(int W, int H) {
  if (W < 1 || H < 1 || W > RgbResim::EN_BUYUK_KENAR || H > RgbResim::EN_BUYUK_KENAR)
    throw std::invalid_argument("image size out of range: " + std::to_string(W) + " x " + std::to_string(H));
}

// Liang-Barsky: clips the segment to [0, W] x [0, H]; false when nothing of
// it is left.
bool kirp(double& x0, double& y0, double& x1, double& y1, double W, double H) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0, W - x0, y0, H - y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double ax = x0, ay = y0;
  if (t1 < 1.0) {
    x1 = ax + t1 * dx;
    y1 = ay + t1 * dy;
  }
  if (t0 > 0.0) {
    x0 = ax + t0 * dx;
    y0 = ay + t0 * dy;
  }
  return true;
}

}  // namespace

RgbResim::RgbResim(int W, int H, Rgb zemin) : W_(W), H_(H) {
  boyut_denetle(W, H);
  veri_.resize(static_cast<std::size_t>(W) * static_cast<std::size_t>(H) * 3);
  doldur(zemin);
}

Rgb RgbResim::piksel(int i, int j) const {
  const std::size_t k = (static_cast<std::size_t>(j) * W_ + i) * 3;
  return {veri_[k], veri_[k + 1], veri_[k + 2]};
}

void RgbResim::piksel_koy(int i, int j, Rgb renk) {
  const std::size_t k = (static_cast<std::size_t>(j) * W_ + i) * 3;
  veri_[k] = static_cast<std::uint8_t>(renk.r);
  veri_[k + 1] = static_cast<std::uint8_t>(renk.g);
  veri_[k + 2] = static_cast<std::uint8_t>(renk.b);
}

void RgbResim::doldur(Rgb renk) {
  const std::uint8_t r = static_cast<std::uint8_t>(renk.r), g = static_cast<std::uint8_t>(renk.g),
                     b = static_cast<std::uint8_t>(renk.b);
  for (std::size_t k = 0; k < veri_.size(); k += 3) {
    veri_[k] = r;
    veri_[k + 1] = g;
    veri_[k + 2] = b;
  }
}

void RgbResim::cokgen(std::span<const double> xy, Rgb dolgu, const Rgb* kenar) {
  const std::size_t m = xy.size() / 2;
  if (m == 0) return;
  for (std::size_t k = 0; k < 2 * m; ++k)
    if (!kullanilir(xy[k])) return;
  if (m >= 3) {
    double ymin = xy[1], ymax = xy[1];
    for (std::size_t k = 1; k < m; ++k) {
      ymin = std::min(ymin, xy[2 * k + 1]);
      ymax = std::max(ymax, xy[2 * k + 1]);
    }
    // Rows whose centre yc satisfies ymin <= yc < ymax can meet an edge.
    const int j0 = sinirla(std::ceil(ymin - 0.5), 0, H_);
    const int j1 = sinirla(std::ceil(ymax - 0.5), 0, H_);
    const std::uint8_t r = static_cast<std::uint8_t>(dolgu.r), g = static_cast<std::uint8_t>(dolgu.g),
                       b = static_cast<std::uint8_t>(dolgu.b);
    std::array<double, 16> yerel;
    std::vector<double> genis;
    double* kes = yerel.data();
    if (m > yerel.size()) {
      genis.resize(m);
      kes = genis.data();
    }
    for (int j = j0; j < j1; ++j) {
      const double yc = j + 0.5;
      std::size_t say = 0;
      // An edge counts when exactly one of its ends lies below the centre
      // line (greater y): horizontal edges never count.
      for (std::size_t i = 0, p = m - 1; i < m; p = i++) {
        const double xi = xy[2 * i], yi = xy[2 * i + 1], xp = xy[2 * p], yp = xy[2 * p + 1];
        if ((yi > yc) != (yp > yc)) kes[say++] = (xp - xi) * (yc - yi) / (yp - yi) + xi;
      }
      std::sort(kes, kes + say);
      std::uint8_t* satir = veri_.data() + static_cast<std::size_t>(j) * W_ * 3;
      for (std::size_t k = 0; k + 1 < say; k += 2) {
        // Centres xc with kes[k] <= xc < kes[k + 1].
        const int i0 = sinirla(std::ceil(kes[k] - 0.5), 0, W_);
        const int i1 = sinirla(std::ceil(kes[k + 1] - 0.5), 0, W_);
        for (int i = i0; i < i1; ++i) {
          satir[3 * i] = r;
          satir[3 * i + 1] = g;
          satir[3 * i + 2] = b;
        }
      }
    }
  }
  if (kenar) {
    for (std::size_t i = 0, p = m - 1; i < m; p = i++) cizgi(xy[2 * p], xy[2 * p + 1], xy[2 * i], xy[2 * i + 1], *kenar);
  }
}

void RgbResim::cizgi(double x0, double y0, double x1, double y1, Rgb renk) {
  if (!kullanilir(x0) || !kullanilir(y0) || !kullanilir(x1) || !kullanilir(y1)) return;
  const bool icerde = x0 >= 0 && x0 < W_ && x1 >= 0 && x1 < W_ && y0 >= 0 && y0 < H_ && y1 >= 0 && y1 < H_;
  if (!icerde && !kirp(x0, y0, x1, y1, W_, H_)) return;
  // After clipping every coordinate lies within 0..W (0..H).
  int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
  const int ix1 = static_cast<int>(std::floor(x1)), iy1 = static_cast<int>(std::floor(y1));
  const int dx = std::abs(ix1 - ix), dy = -std::abs(iy1 - iy);
  const int adim_x = ix < ix1 ? 1 : -1, adim_y = iy < iy1 ? 1 : -1;
  int hata = dx + dy;
  const std::uint8_t r = static_cast<std::uint8_t>(renk.r), g = static_cast<std::uint8_t>(renk.g),
                     b = static_cast<std::uint8_t>(renk.b);
  for (;;) {
    if (ix >= 0 && ix < W_ && iy >= 0 && iy < H_) {
      std::uint8_t* p = veri_.data() + (static_cast<std::size_t>(iy) * W_ + ix) * 3;
      p[0] = r;
      p[1] = g;
      p[2] = b;
    }
    if (ix == ix1 && iy == iy1) break;
    const int h2 = 2 * hata;
    if (h2 >= dy) {
      hata += dy;
      ix += adim_x;
    }
    if (h2 <= dx) {
      hata += dx;
      iy += adim_y;
    }
  }
}

}  // namespace redav::kati
