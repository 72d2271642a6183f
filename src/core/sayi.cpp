#include "core/sayi.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace redav {
namespace {

constexpr int kEnCokOndalik = 17;

std::string sonlu_olmayan(double v) {
  if (std::isnan(v)) return "nan";
  return v < 0 ? "-inf" : "inf";
}

// Large enough for any double in fixed notation with 17 decimals.
using Tampon = std::array<char, 400>;

}  // namespace

std::string sabit(double v, int ondalik) {
  if (!std::isfinite(v)) return sonlu_olmayan(v);
  ondalik = std::clamp(ondalik, 0, kEnCokOndalik);
  Tampon b;
  auto r = std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::fixed, ondalik);
  return std::string(b.data(), r.ptr);
}

std::string _f(double v, int ondalik) {
  std::string s = sabit(v, ondalik);
  if (!std::isfinite(v)) return s;
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string fmt_g(double v, int hassasiyet) {
  if (!std::isfinite(v)) return sonlu_olmayan(v);
  hassasiyet = std::clamp(hassasiyet, 1, kEnCokOndalik);
  Tampon b;
  auto r = std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::general, hassasiyet);
  return std::string(b.data(), r.ptr);
}

std::string kisa(double v) {
  if (!std::isfinite(v)) return sonlu_olmayan(v);
  Tampon b;
  auto r = std::to_chars(b.data(), b.data() + b.size(), v);
  return std::string(b.data(), r.ptr);
}

double yuvarla(double v, int ondalik) {
  if (!std::isfinite(v)) return v;
  // to_chars rounds the exact binary value, ties to even; reading the text
  // back gives the nearest double to the rounded decimal.
  std::string s = sabit(v, ondalik);
  double sonuc = 0.0;
  std::from_chars(s.data(), s.data() + s.size(), sonuc);
  if (sonuc == 0.0) sonuc = std::copysign(0.0, v);
  return sonuc;
}

std::int64_t tam_yuvarla(double v) {
  if (std::isnan(v)) return 0;
  double t = std::floor(v);
  double fark = v - t;  // exact for |v| < 2^52, and 0 beyond
  if (fark > 0.5 || (fark == 0.5 && std::fmod(t, 2.0) != 0.0)) t += 1.0;
  return tam_kes(t);
}

std::int64_t tam_kes(double v) {
  if (std::isnan(v)) return 0;
  constexpr double ust = 9223372036854775807.0;  // rounds up to 2^63
  if (v >= ust) return std::numeric_limits<std::int64_t>::max();
  if (v <= -ust) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

double mod_taban(double a, double b) {
  if (b == 0.0 || !std::isfinite(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  if (std::isinf(b)) {
    // Python: a % inf is a for same signs, inf otherwise; keep it simple and exact.
    if (a == 0.0 || (a < 0) == (b < 0)) return a;
    return b;
  }
  double r = std::fmod(a, b);
  if (r != 0.0) {
    if ((r < 0) != (b < 0)) r += b;
  } else {
    r = std::copysign(0.0, b);
  }
  return r;
}

std::int64_t mod_taban(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return 0;  // avoids INT64_MIN % -1 overflow
  std::int64_t r = a % b;
  if (r != 0 && ((r < 0) != (b < 0))) r += b;
  return r;
}

std::string sayi_metni(double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) {
    std::array<char, 32> b;
    auto r = std::to_chars(b.data(), b.data() + b.size(), static_cast<std::int64_t>(v));
    return std::string(b.data(), r.ptr);
  }
  return kisa(v);
}

}  // namespace redav
