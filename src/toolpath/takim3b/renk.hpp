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
inline constexpr Rgb TIN{205, 165, 70};       // coated (gold) tools: taps
inline constexpr Rgb GOVDE{96, 108, 124};     // holder heads, bars' heads and caps
inline constexpr Rgb GOVDE_A{130, 142, 158};  // shanks and bars
inline constexpr Rgb CANLI{70, 90, 120};      // live-tool holder (collet nut and body)
inline constexpr Rgb HSS{176, 184, 196};      // high-speed-steel tools; outline of a rotating tool
inline constexpr Rgb DELIK{40, 44, 52};       // insert fixing hole
inline constexpr Rgb KARBUR_G{118, 124, 134}; // solid carbide drills
inline constexpr Rgb TAKMA_G{88, 100, 118};   // steel bodies of insert drills

// True for the colours that mark the cutting insert (KARBUR, KARBUR_K, TIN).
constexpr bool uc_rengi(const Rgb& c) { return c == KARBUR || c == KARBUR_K || c == TIN; }

// A shade of `c`: every channel multiplied by `k` and truncated toward zero
// (255 shaded by 0.9 is 229). No clamping: callers shade by factors below 1.
constexpr Rgb ton(const Rgb& c, double k) {
  return {static_cast<int>(c.r * k), static_cast<int>(c.g * k), static_cast<int>(c.b * k)};
}

}  // namespace redav::takim3b
