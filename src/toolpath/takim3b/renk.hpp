// Colours of the tool solids and of their front views. The collision check
// tells insert from holder by these values, so they are compared by value
// and defined here once.
#pragma once

namespace redav::takim3b {

// An RGB colour, each channel 0..255.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb KARBUR{214, 178, 64};    // carbide insert faces
inline constexpr Rgb KARBUR_K{150, 120, 40};  // insert side faces
inline constexpr Rgb TIN{205, 165, 70};       // coated (gold) parts
inline constexpr Rgb GOVDE{96, 108, 124};     // holder and bar body
inline constexpr Rgb GOVDE_A{130, 142, 158};  // light body
inline constexpr Rgb CANLI{70, 90, 120};      // live-tool body
inline constexpr Rgb HSS{176, 184, 196};      // outline of a rotating tool

// True for the colours that mark the cutting insert (KARBUR, KARBUR_K, TIN).
constexpr bool uc_rengi(const Rgb& c) { return c == KARBUR || c == KARBUR_K || c == TIN; }

}  // namespace redav::takim3b
