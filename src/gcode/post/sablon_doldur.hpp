// The restricted template filler of the posts. Templates come from users
// (the user posts file) and from machine records, so the filler knows only
// named placeholders with a small format description: no attribute or index access,
// no conversions, no nested fields, a bounded width and a bounded result.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace redav {

// A placeholder value: a text (inserted as it is, never filled again) or an
// integer (written in decimal).
using SablonDegeri = std::variant<std::string, std::int64_t>;
using SablonDegerleri = std::map<std::string, SablonDegeri, std::less<>>;

// Largest width or precision a format description may ask for.
inline constexpr int kSablonEnGenis = 256;
// Largest filled text; a fill that would grow beyond it counts as malformed.
inline constexpr std::size_t kSablonEnUzun = 1u << 20;

// Fills `sablon`:
//   "{{" and "}}" stand for "{" and "}";
//   "{name}" is the value of `name`; "{name:fmt}" formats it by that description
//   ([[fill]align][sign][0][width][.precision][type], type "d" for integers,
//   "s" for texts, or none);
//   a name without a value stays as "{name}" (the description then applies to that
//   text).
// Nothing when the template is malformed: a lone brace, an empty or
// all-digit name, a name with ".", "[" or "!", a nested field, a description that
// is invalid or does not fit its value, or a result above kSablonEnUzun.
std::optional<std::string> sablon_doldur(std::string_view sablon, const SablonDegerleri& degerler);

// An integer in decimal, zero-padded to at least `genislik` characters the
// way "{:0Nd}" does it (the sign counts toward the width).
std::string sifir_dolgulu(std::int64_t v, int genislik);

}  // namespace redav
