// Colour texts of the canvas options. "#RRGGBB" and "#RGB" are opaque,
// "#RRGGBBAA" carries an alpha (the last pair, 0 transparent ... 255
// opaque). Colour names ("white") are left to the toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace redav {

struct Renk {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // "#RRGGBB", or "#RRGGBBAA" when not opaque; lower-case digits.
  std::string metin() const;
  friend bool operator==(const Renk&, const Renk&) = default;
};

// The colour of a hexadecimal colour text; nothing for any other text.
std::optional<Renk> renk_oku(std::string_view metin);

}  // namespace redav
