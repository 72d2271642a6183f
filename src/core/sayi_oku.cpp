#include "core/sayi_oku.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/hata.hpp"

namespace redav {
namespace {

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool rakam(char c) { return c >= '0' && c <= '9'; }

std::string_view kirp(std::string_view s) {
  while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
  while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
  return s;
}

// For a normalised text that from_chars found out of range: true when the
// magnitude is too large (rather than too small).
bool tasma_mi(const std::string& n) {
  size_t e = n.find('e');
  std::string_view govde(n.data(), e == std::string::npos ? n.size() : e);
  long long us = 0;
  if (e != std::string::npos) {
    size_t j = e + 1;
    bool eksi = false;
    if (j < n.size() && (n[j] == '+' || n[j] == '-')) eksi = n[j++] == '-';
    for (; j < n.size(); ++j) us = std::min<long long>(us * 10 + (n[j] - '0'), 1000000000LL);
    if (eksi) us = -us;
  }
  if (!govde.empty() && govde.front() == '-') govde.remove_prefix(1);
  size_t nokta = govde.find('.');
  std::string_view tam = govde.substr(0, nokta);
  while (!tam.empty() && tam.front() == '0') tam.remove_prefix(1);
  if (!tam.empty()) return us + static_cast<long long>(tam.size()) > 0;
  // Only a fraction: count its leading zeros.
  long long sifir = 0;
  if (nokta != std::string_view::npos) {
    for (size_t j = nokta + 1; j < govde.size() && govde[j] == '0'; ++j) ++sifir;
  }
  return us - sifir > 0;
}

}  // namespace

std::optional<double> sayi_oku(std::string_view metin, Virgul virgul) {
  std::string_view s = kirp(metin);
  if (s.empty() || s.size() > 400) return std::nullopt;

  // Validate the grammar by hand, building a normalised copy for from_chars
  // (which accepts neither a leading "+" nor a decimal comma).
  std::string n;
  n.reserve(s.size());
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') {
    if (s[i] == '-') n.push_back('-');
    ++i;
  }
  size_t tam = 0, kesir = 0;
  while (i < s.size() && rakam(s[i])) n.push_back(s[i++]), ++tam;
  if (i < s.size() && (s[i] == '.' || (s[i] == ',' && virgul == Virgul::Kabul))) {
    n.push_back('.');
    ++i;
    while (i < s.size() && rakam(s[i])) n.push_back(s[i++]), ++kesir;
  }
  if (tam + kesir == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    n.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.push_back(s[i++]);
    size_t us = 0;
    while (i < s.size() && rakam(s[i])) n.push_back(s[i++]), ++us;
    if (us == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;

  double v = 0.0;
  auto r = std::from_chars(n.data(), n.data() + n.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is not a finite number.
    return tasma_mi(n) ? std::nullopt : std::optional<double>((n[0] == '-') ? -0.0 : 0.0);
  }
  if (r.ec != std::errc() || r.ptr != n.data() + n.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int64_t> tamsayi_oku(std::string_view metin) {
  std::string_view s = kirp(metin);
  if (s.empty()) return std::nullopt;
  if (s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  std::int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

double sayi_oku_veya_hata(std::string_view metin, Virgul virgul) {
  if (auto v = sayi_oku(metin, virgul)) return *v;
  throw KullaniciHatasi("Geçersiz sayı: " + std::string(metin));
}

}  // namespace redav
