// The 16 x 16 node icons of the classic interface's CAM-manager tree,
// painted from a handful of single-colour region fills. The painting steps
// know no toolkit: they fill any PikselHedefi, the raster below in tests and
// a Tk photo image in the classic program.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "render/tuval/renk.hpp"

namespace redav::simge {

// Width and height of a classic icon in pixels.
inline constexpr int KLASIK_KENAR = 16;

// The twelve names of the classic icons, in the order `klasik_boya` tests them.
inline constexpr std::array<std::string_view, 12> KLASIK_ADLAR = {
    "parca", "koord",    "ham",   "hedef",       "baglama", "tezgah",
    "kontrol", "takim", "islemler", "islem", "islem_freze", "grup"};

// What the steps paint on: a fill of every pixel with x0 <= x < x1 and
// y0 <= y < y1 (right and bottom edges left out) in one opaque colour
// "#RRGGBB"; a later fill overwrites an earlier one.
class PikselHedefi {
 public:
  virtual ~PikselHedefi() = default;
  virtual void doldur(int x0, int y0, int x1, int y1, std::string_view renk) = 0;
};

// The region (x0, y0)-(x1, y1), right and bottom edges excluded.
void _dikdortgen(PikselHedefi& img, int x0, int y0, int x1, int y1, std::string_view renk);
// Row y, columns x0 .. x1 - 1.
void _cizgi_y(PikselHedefi& img, int x0, int x1, int y, std::string_view renk);
// Column x, rows y0 .. y1 - 1.
void _cizgi_d(PikselHedefi& img, int x, int y0, int y1, std::string_view renk);

// Paints the icon `ad` (exact, case-sensitive name) on a blank `img`.
// A name outside KLASIK_ADLAR paints nothing and gives false.
bool klasik_boya(PikselHedefi& img, std::string_view ad);

// A 16 x 16 RGBA raster that starts fully transparent.
class PikselSimge : public PikselHedefi {
 public:
  // Clipped to the raster. Throws std::invalid_argument for a colour that
  // is not "#" and six hexadecimal digits.
  void doldur(int x0, int y0, int x1, int y1, std::string_view renk) override;

  // Pixel (x, y), column x and row y, both 0 .. 15; alpha 0 where nothing
  // was painted. Throws std::out_of_range outside the raster.
  Renk piksel(int x, int y) const;
  // "#RRGGBB" in upper case, or "" for a transparent pixel.
  std::string renk(int x, int y) const;
  // Fills made so far.
  std::size_t dolgu_sayisi() const { return dolgu_; }

 private:
  std::array<Renk, KLASIK_KENAR * KLASIK_KENAR> p_ = bos();
  std::size_t dolgu_ = 0;
  static std::array<Renk, KLASIK_KENAR * KLASIK_KENAR> bos();
};

}  // namespace redav::simge
