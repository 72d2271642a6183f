// The one number parser for typed and stored values.
//
// Grammar (surrounding blanks ignored):
//   [+|-] digits [ sep digits ] [ (e|E) [+|-] digits ]   or   [+|-] sep digits [...]
// where sep is "." and, when `virgul` allows it, also ",". No thousands
// separators, no hex, no "inf"/"nan": a result is always finite.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace redav {

enum class Virgul { Red, Kabul };

// The value, or nothing when the text is not a finite number.
std::optional<double> sayi_oku(std::string_view metin, Virgul virgul = Virgul::Red);

// An integer: optional sign and digits only. Nothing when out of int64 range.
std::optional<std::int64_t> tamsayi_oku(std::string_view metin);

// As sayi_oku, but throws KullaniciHatasi("Geçersiz sayı: <metin>").
double sayi_oku_veya_hata(std::string_view metin, Virgul virgul = Virgul::Red);

}  // namespace redav
