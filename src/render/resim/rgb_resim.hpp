// An RGB raster image (3 bytes a pixel, rows top to bottom) with the few
// drawing operations the software renderer needs. Pixel (i, j) covers the
// square [i, i+1) x [j, j+1) of canvas coordinates; its centre is
// (i + 0.5, j + 0.5).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/gorunum/palet.hpp"

namespace redav::kati {

class RgbResim {
 public:
  // Largest width and height accepted.
  static constexpr int EN_BUYUK_KENAR = 16384;

  // A W x H image filled with `zemin`. Throws std::invalid_argument when W or
  // H lies outside 1..EN_BUYUK_KENAR.
  RgbResim(int W, int H, Rgb zemin = {0, 0, 0});

  int W() const { return W_; }
  int H() const { return H_; }
  // Row-major bytes R, G, B of every pixel; 3 * W * H of them.
  const std::vector<std::uint8_t>& veri() const { return veri_; }

  // The pixel at (i, j); both must be inside the image.
  Rgb piksel(int i, int j) const;
  void piksel_koy(int i, int j, Rgb renk);

  void doldur(Rgb renk);

  // Fills the polygon given as a flat list x0, y0, x1, y1, ... (closed
  // implicitly) by the even-odd rule: a pixel is filled when its centre is
  // inside, a point on a left or top edge counting as inside and one on a
  // right or bottom edge as outside. Then, when `kenar` is given, draws the
  // outline as 1-pixel lines over the fill, so that neighbouring facets
  // leave no gap. A polygon with a non-finite coordinate draws nothing.
  void cokgen(std::span<const double> xy, Rgb dolgu, const Rgb* kenar = nullptr);

  // A 1-pixel line from (x0, y0) to (x1, y1), both end pixels included;
  // clipped to the image. Nothing for non-finite coordinates.
  void cizgi(double x0, double y0, double x1, double y1, Rgb renk);

  // A copy resized to W2 x H2 with the Lanczos filter of radius 3 (widened
  // when shrinking, so that every source pixel counts). Throws like the
  // constructor for a bad size.
  RgbResim boyutlandir(int W2, int H2) const;

 private:
  int W_;
  int H_;
  std::vector<std::uint8_t> veri_;
};

// The image as PNG file bytes (8-bit RGB, libpng's default compression).
// Throws std::runtime_error when the encoder fails.
std::string png_kodla(const RgbResim& resim);

}  // namespace redav::kati
