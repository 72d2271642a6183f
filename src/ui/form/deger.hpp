// The value a form field holds: absent, a truth value, a whole number, a
// real number or a text, kept exactly as it was stored.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace redav {

using Deger = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

// Truth value: a boolean itself, a number when not zero, a text when not
// empty; an absent value is false.
bool dogruluk(const Deger& d);

// Plain text: a text unchanged, a whole number in decimal digits, a real as
// the shortest text that reads back to it ("0.5", "2"), a boolean "1" or
// "0", an absent value the empty text.
std::string metin_bicimi(const Deger& d);

inline bool bos_mu(const Deger& d) { return std::holds_alternative<std::monostate>(d); }

}  // namespace redav
