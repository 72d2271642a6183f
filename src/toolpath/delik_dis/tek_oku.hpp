// Reading an operation's technology values (a keyed record) for the turning
// writers of drilling, threading, parting and grooving. Each reader states
// its rule; none writes anything back into the record.
//
// Conversion of a present value: finite numbers as they are, booleans as 0/1,
// text through the number parser (decimal point only, surrounding blanks
// allowed). Anything else, or text that is not a number, throws
// KullaniciHatasi("Geçersiz sayı: ...").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace redav::tek_oku {

// Absent or null: `varsayilan`; otherwise the converted value (an empty text
// is not a number and throws).
double sayi(const Json& tek, std::string_view anahtar, double varsayilan);

// Absent: `eksik`; null, false, 0 and the empty text: `bos`; otherwise the
// converted value.
double sayi_bos(const Json& tek, std::string_view anahtar, double eksik, double bos);

// Absent, null, false, 0 and the empty text all give `varsayilan`.
inline double sayi_dolu(const Json& tek, std::string_view anahtar, double varsayilan) {
  return sayi_bos(tek, anahtar, varsayilan, varsayilan);
}

// A value the caller must supply: throws KullaniciHatasi("Teknoloji değeri
// eksik: <anahtar>") when absent or null.
double gerekli(const Json& tek, std::string_view anahtar);

// Whole numbers, truncated toward zero; rules as `sayi` / `sayi_dolu`.
// Values beyond the int64 range saturate.
std::int64_t tam(const Json& tek, std::string_view anahtar, std::int64_t varsayilan);
std::int64_t tam_dolu(const Json& tek, std::string_view anahtar, std::int64_t varsayilan);

// Text value; absent, null or not a text gives `varsayilan`.
std::string metin(const Json& tek, std::string_view anahtar, const std::string& varsayilan);

// Flag: absent or null gives `varsayilan`, anything else its truth
// (false, 0, "" and empty containers are false).
bool bayrak(const Json& tek, std::string_view anahtar, bool varsayilan);

}  // namespace redav::tek_oku

namespace redav {

// Bounds on counts driven by technology values, so that no input can make a
// writer loop for long or allocate without limit.
inline constexpr double kEnCokGaga = 10000;       // pecks of one drilling, parting or grooving plunge
inline constexpr double kEnCokDisPaso = 10000;    // thread passes: starts x (depth + spring passes)
inline constexpr double kEnCokKanalDalis = 100000;  // grooving plunge positions and bottom samples

// The refusal text for a peck depth too small for the depth it must cover.
std::string gaga_cok_fazla_uyarisi(double gaga_sayisi);

// Number of pecks of depth `gaga` over `derinlik` (as a real, so that it can
// be compared with kEnCokGaga without overflow); 0 when either is not
// positive or not finite.
double gaga_sayisi(double derinlik, double gaga);

}  // namespace redav
