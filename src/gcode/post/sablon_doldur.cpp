#include "gcode/post/sablon_doldur.hpp"

#include <charconv>

#include "core/utf8.hpp"

namespace redav {
namespace {

struct Bicim {
  std::string dolgu = " ";  // one code point
  char hiza = 0;            // '<', '>', '^', '=' or 0 for the default
  char isaret = 0;          // '+', '-', ' ' or 0
  bool sifir = false;
  int genislik = 0;
  std::optional<int> hassasiyet;
  char tur = 0;             // 'd', 's' or 0
};

bool hiza_mi(char c) { return c == '<' || c == '>' || c == '^' || c == '='; }
bool rakam_mi(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits as a bounded count; false when it exceeds the bound.
bool sayi_oku(std::string_view s, std::size_t& i, int& deger) {
  deger = 0;
  while (i < s.size() && rakam_mi(s[i])) {
    deger = deger * 10 + (s[i] - '0');
    if (deger > kSablonEnGenis) return false;
    ++i;
  }
  return true;
}

// Length in bytes of the UTF-8 sequence that starts with byte c (1 for a
// stray byte, so every step advances).
std::size_t kod_boyu(unsigned char c) {
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

std::optional<Bicim> bicim_coz(std::string_view s) {
  Bicim b;
  std::size_t i = 0;
  if (!s.empty()) {
    std::size_t n = std::min(kod_boyu(static_cast<unsigned char>(s[0])), s.size());
    if (n < s.size() && hiza_mi(s[n])) {
      b.dolgu = std::string(s.substr(0, n));
      b.hiza = s[n];
      i = n + 1;
    } else if (hiza_mi(s[0])) {
      b.hiza = s[0];
      i = 1;
    }
  }
  if (i < s.size() && (s[i] == '+' || s[i] == '-' || s[i] == ' ')) b.isaret = s[i++];
  if (i < s.size() && s[i] == '0') {
    b.sifir = true;
    ++i;
  }
  if (!sayi_oku(s, i, b.genislik)) return std::nullopt;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (i >= s.size() || !rakam_mi(s[i])) return std::nullopt;
    int h = 0;
    if (!sayi_oku(s, i, h)) return std::nullopt;
    b.hassasiyet = h;
  }
  if (i < s.size()) {
    if (s[i] != 'd' && s[i] != 's') return std::nullopt;
    b.tur = s[i++];
  }
  if (i != s.size()) return std::nullopt;
  return b;
}

std::string tekrar(const std::string& dolgu, std::size_t n) {
  std::string r;
  r.reserve(dolgu.size() * n);
  for (std::size_t k = 0; k < n; ++k) r += dolgu;
  return r;
}

std::string hizala(std::string govde, std::size_t uzunluk, const Bicim& b, char hiza, std::size_t isaret_boyu) {
  if (uzunluk >= static_cast<std::size_t>(b.genislik)) return govde;
  std::size_t eksik = static_cast<std::size_t>(b.genislik) - uzunluk;
  switch (hiza) {
    case '<': return govde + tekrar(b.dolgu, eksik);
    case '^': return tekrar(b.dolgu, eksik / 2) + govde + tekrar(b.dolgu, eksik - eksik / 2);
    case '=': return govde.substr(0, isaret_boyu) + tekrar(b.dolgu, eksik) + govde.substr(isaret_boyu);
    default: return tekrar(b.dolgu, eksik) + govde;
  }
}

std::optional<std::string> tam_bicimle(std::int64_t v, Bicim b) {
  if (b.tur != 0 && b.tur != 'd') return std::nullopt;
  if (b.hassasiyet) return std::nullopt;
  char tampon[32];
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
  std::string rakamlar(tampon, r.ptr);
  std::string isaret;
  if (!rakamlar.empty() && rakamlar[0] == '-') {
    isaret = "-";
    rakamlar.erase(0, 1);
  } else if (b.isaret == '+' || b.isaret == ' ') {
    isaret = std::string(1, b.isaret);
  }
  char hiza = b.hiza;
  if (b.sifir && hiza == 0) {
    b.dolgu = "0";
    hiza = '=';
  }
  if (hiza == 0) hiza = '>';
  std::string govde = isaret + rakamlar;
  return hizala(govde, govde.size(), b, hiza, isaret.size());
}

std::optional<std::string> metin_bicimle(const std::string& v, const Bicim& b) {
  if (b.tur != 0 && b.tur != 's') return std::nullopt;
  if (b.isaret != 0 || b.sifir || b.hiza == '=') return std::nullopt;
  std::string govde = b.hassasiyet ? utf8_kes(v, static_cast<std::size_t>(*b.hassasiyet)) : v;
  return hizala(govde, utf8_uzunluk(govde), b, b.hiza == 0 ? '<' : b.hiza, 0);
}

bool ad_gecerli(std::string_view ad) {
  if (ad.empty()) return false;
  bool hep_rakam = true;
  for (char c : ad) {
    if (c == '.' || c == '[' || c == '!') return false;
    if (!rakam_mi(c)) hep_rakam = false;
  }
  return !hep_rakam;
}

}  // namespace

std::optional<std::string> sablon_doldur(std::string_view t, const SablonDegerleri& degerler) {
  std::string cikti;
  std::size_t i = 0;
  while (i < t.size()) {
    char c = t[i];
    if (c == '}') {
      if (i + 1 < t.size() && t[i + 1] == '}') {
        cikti.push_back('}');
        i += 2;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      cikti.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < t.size() && t[i + 1] == '{') {
      cikti.push_back('{');
      i += 2;
      continue;
    }
    std::size_t son = i + 1;
    while (son < t.size() && t[son] != '}') {
      if (t[son] == '{') return std::nullopt;  // nested fields are not supported
      ++son;
    }
    if (son >= t.size()) return std::nullopt;
    std::string_view alan = t.substr(i + 1, son - i - 1);
    std::size_t iki_nokta = alan.find(':');
    std::string_view ad = alan.substr(0, iki_nokta);
    if (!ad_gecerli(ad)) return std::nullopt;
    std::optional<Bicim> b = Bicim{};
    if (iki_nokta != std::string_view::npos) b = bicim_coz(alan.substr(iki_nokta + 1));
    if (!b) return std::nullopt;

    std::optional<std::string> parca;
    auto it = degerler.find(ad);
    if (it == degerler.end()) {
      parca = metin_bicimle("{" + std::string(ad) + "}", *b);
    } else if (const auto* m = std::get_if<std::string>(&it->second)) {
      parca = metin_bicimle(*m, *b);
    } else {
      parca = tam_bicimle(std::get<std::int64_t>(it->second), *b);
    }
    if (!parca) return std::nullopt;
    cikti += *parca;
    if (cikti.size() > kSablonEnUzun) return std::nullopt;
    i = son + 1;
  }
  return cikti;
}

std::string sifir_dolgulu(std::int64_t v, int genislik) {
  Bicim b;
  b.sifir = true;
  b.genislik = genislik;
  return *tam_bicimle(v, b);
}

}  // namespace redav
