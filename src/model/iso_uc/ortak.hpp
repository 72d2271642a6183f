// Small helpers shared by the files of this module.
#pragma once

#include <charconv>
#include <cstdint>
#include <numbers>
#include <string>

namespace redav::iso_uc::detay {

// A whole number with at least two digits, zero-padded after the sign:
// 7 -> "07", 125 -> "125", -5 -> "-5" (printf "%02d").
inline std::string iki_hane(std::int64_t n) {
  char tampon[24];
  auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, n);
  std::string s(tampon, son);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return s;
}

// Degrees to radians, as x * (pi / 180).
inline double radyan(double derece) {
  constexpr double DERECE = std::numbers::pi / 180.0;
  return derece * DERECE;
}

}  // namespace redav::iso_uc::detay
