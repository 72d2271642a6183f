// UTF-8 text helpers. Lengths and cuts count code points. Invalid bytes
// decode as U+FFFD, one per byte, so no input can break a loop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace redav {

std::vector<char32_t> utf8_coz(std::string_view s);
std::string utf8_yap(const std::vector<char32_t>& kod);
void utf8_ekle(std::string& hedef, char32_t kod);

// Number of code points.
std::size_t utf8_uzunluk(std::string_view s);

// The code points [bas, bas + n) (clipped to the text).
std::string utf8_alt(std::string_view s, std::size_t bas, std::size_t n = std::string::npos);

// The text cut to at most n code points.
inline std::string utf8_kes(std::string_view s, std::size_t n) { return utf8_alt(s, 0, n); }

// Case mapping as Python's str.lower / str.upper do it (language-neutral):
// "I".lower() is "i", "İ".lower() is "i" + U+0307, "ı".upper() is "I".
std::string kucuk_harf(std::string_view s);
std::string buyuk_harf(std::string_view s);

// Turkish case mapping: "i" <-> "İ", "ı" <-> "I"; other letters as above.
std::string kucuk_harf_tr(std::string_view s);
std::string buyuk_harf_tr(std::string_view s);

// Turkish letters to their plain ASCII forms (ç->c, ğ->g, ı->i, İ->I, ö->o,
// ş->s, ü->u and capitals); other text unchanged.
std::string tr_ascii(std::string_view s);

// Plain ASCII for G-code: every non-ASCII code point becomes one "?".
std::string ascii_yap(std::string_view s);

// The text without white space at either end (Python's str.strip(): ASCII
// blanks and controls 0x09-0x0D, 0x1C-0x1F, and Unicode white space).
std::string_view bosluk_kirp(std::string_view s);

// True when the bytes are valid UTF-8.
bool utf8_gecerli(std::string_view s);

}  // namespace redav
