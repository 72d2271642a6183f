// Number text and rounding for the whole program. Locale-free: every
// conversion goes through std::to_chars / std::from_chars.
#pragma once

#include <cstdint>
#include <string>

namespace redav {

// Fixed decimals, trailing zeros and a trailing point stripped; a value that
// prints as zero prints "0" (never "-0"). Non-finite values print "nan",
// "inf" or "-inf". `ondalik` is clamped to 0..17.
std::string _f(double v, int ondalik = 3);

// printf("%.*g")-style text (trailing zeros removed), locale-free.
std::string fmt_g(double v, int hassasiyet = 6);

// Exactly `ondalik` decimals, no stripping (printf("%.*f")-style).
std::string sabit(double v, int ondalik);

// Shortest text that reads back to the same double ("0.1", "1e+300").
std::string kisa(double v);

// The exact binary value rounded to `ondalik` decimals, an exact tie going to
// the even last digit (0.125 -> 0.12, 2.675 -> 2.67). Non-finite values are
// returned unchanged. `ondalik` is clamped to 0..17.
double yuvarla(double v, int ondalik);

// Nearest integer, an exact tie going to the even one (16.5 -> 16).
// NaN gives 0; values beyond the int64 range saturate.
std::int64_t tam_yuvarla(double v);

// Truncation toward zero (Python int()): 2.9 -> 2, -2.9 -> -2.
// NaN gives 0; values beyond the int64 range saturate.
std::int64_t tam_kes(double v);

// Floor modulo: the result has the sign of the divisor (-1 mod 360 = 359).
// A zero divisor gives NaN for reals and 0 for integers.
double mod_taban(double a, double b);
std::int64_t mod_taban(std::int64_t a, std::int64_t b);

// Whole numbers print without a fraction ("220"), others as `kisa`.
std::string sayi_metni(double v);

}  // namespace redav
