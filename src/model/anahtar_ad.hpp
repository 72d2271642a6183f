// Ordered tables of key -> shown text (labels are Turkish; the interface
// translates them when it shows them).
#pragma once

#include <span>
#include <string_view>

namespace redav {

struct AnahtarAd {
  std::string_view anahtar;
  std::string_view ad;
};

// The row with that key, or nullptr.
inline const AnahtarAd* tablo_bul(std::span<const AnahtarAd> tablo, std::string_view anahtar) {
  for (const auto& s : tablo)
    if (s.anahtar == anahtar) return &s;
  return nullptr;
}

inline bool tabloda_mi(std::span<const AnahtarAd> tablo, std::string_view anahtar) {
  return tablo_bul(tablo, anahtar) != nullptr;
}

}  // namespace redav
