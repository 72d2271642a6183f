// Palette, light direction and colour helpers of the software solid
// renderer. The milling maps shade their faces with them too, so they sit
// below the drawing code.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace redav::kati {

// An RGB colour, each channel 0..255.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colour of a solid face without a colour of its own.
inline constexpr Rgb METAL{158, 168, 184};
// The palette's milling colour.
inline constexpr Rgb FREZE{232, 150, 62};
// Colour of selected faces.
inline constexpr Rgb SECIM{250, 204, 21};
// Colour of the raw-stock wire, as canvas colour text.
inline constexpr const char* HAM = "#EA580C";
// Edge colour as text; the solid drawing draws its edges in KENAR_RGB.
inline constexpr const char* KENAR = "#1F2937";
inline constexpr Rgb KENAR_RGB{31, 41, 55};
// Default background of the solid drawing.
inline constexpr Rgb ZEMIN_RGB{255, 255, 255};

// Direction toward the light in the view frame (x right, y up, d toward the
// viewer): _birim of (-0.35, 0.55, 0.76), from the upper left in front of the
// screen. Stays fixed to the viewer when the part turns.
inline constexpr std::array<double, 3> ISIK{-0.34954588533198816, 0.5492863912359816, 0.7590139224351744};

// The raster image module is always built in: the solid drawing always
// paints into an image and PNG export always works.
inline constexpr bool RESIM_VAR = true;

// Brightness scaling: k clamped to 0..1.25 (a NaN factor acts as 1.25), each
// channel multiplied, truncated toward zero and clamped to 0..255.
Rgb _rgb(Rgb rgb, double k);

// The same as colour text "#rrggbb" with lower-case digits.
std::string _renk(Rgb rgb, double k);

// "#rrggbb" with lower-case digits.
std::string renk_metni(Rgb rgb);

// The vector scaled to unit length; a zero vector comes back as zeros.
template <std::size_t N>
std::array<double, N> _birim(const std::array<double, N>& v) {
  double L = 0.0;
  for (double x : v) L += x * x;
  L = std::sqrt(L);
  if (L == 0.0) L = 1.0;
  std::array<double, N> s{};
  for (std::size_t i = 0; i < N; ++i) s[i] = v[i] / L;
  return s;
}

}  // namespace redav::kati
