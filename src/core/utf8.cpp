#include "core/utf8.hpp"

namespace redav {
namespace {

constexpr char32_t kYedek = 0xFFFD;

// Decodes one code point at s[i]; advances i by at least one byte.
char32_t bir_kod(std::string_view s, std::size_t& i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n = 0;
  char32_t kod = 0, en_az = 0;
  if ((c & 0xE0) == 0xC0) n = 1, kod = c & 0x1F, en_az = 0x80;
  else if ((c & 0xF0) == 0xE0) n = 2, kod = c & 0x0F, en_az = 0x800;
  else if ((c & 0xF8) == 0xF0) n = 3, kod = c & 0x07, en_az = 0x10000;
  else {
    ++i;
    return kYedek;
  }
  for (int k = 1; k <= n; ++k) {
    if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80) {
      ++i;
      return kYedek;
    }
    kod = (kod << 6) | (b(i + k) & 0x3F);
  }
  if (kod < en_az || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) {
    ++i;
    return kYedek;
  }
  i += n + 1;
  return kod;
}

// Simple one-to-one case pairs of the scripts the program meets.
char32_t kucuk_tek(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x100 && c <= 0x137 && c != 0x130) return c | 1;
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

char32_t buyuk_tek(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0xE0) return c;
  if (c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x137 && c != 0x131) return c & ~char32_t(1);
  if (c == 0x131) return 'I';
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return c & ~char32_t(1);
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
  if (c == 0x17F) return 'S';
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

}  // namespace

void utf8_ekle(std::string& h, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kYedek;
  if (c < 0x80) {
    h.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    h.push_back(static_cast<char>(0xC0 | (c >> 6)));
    h.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    h.push_back(static_cast<char>(0xE0 | (c >> 12)));
    h.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    h.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    h.push_back(static_cast<char>(0xF0 | (c >> 18)));
    h.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    h.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    h.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::vector<char32_t> utf8_coz(std::string_view s) {
  std::vector<char32_t> v;
  v.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) v.push_back(bir_kod(s, i));
  return v;
}

std::string utf8_yap(const std::vector<char32_t>& kod) {
  std::string s;
  s.reserve(kod.size());
  for (char32_t c : kod) utf8_ekle(s, c);
  return s;
}

std::size_t utf8_uzunluk(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) bir_kod(s, i);
  return n;
}

std::string utf8_alt(std::string_view s, std::size_t bas, std::size_t n) {
  std::size_t i = 0, k = 0;
  while (i < s.size() && k < bas) bir_kod(s, i), ++k;
  std::size_t ilk = i;
  std::size_t alinan = 0;
  while (i < s.size() && alinan < n) bir_kod(s, i), ++alinan;
  // Invalid bytes are kept as they are: a cut never changes the text it keeps.
  return std::string(s.substr(ilk, i - ilk));
}

std::string kucuk_harf(std::string_view s) {
  std::string h;
  h.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = bir_kod(s, i);
    if (c == 0x130) {  // İ -> i + combining dot above
      h.push_back('i');
      utf8_ekle(h, 0x307);
      continue;
    }
    utf8_ekle(h, kucuk_tek(c));
  }
  return h;
}

std::string buyuk_harf(std::string_view s) {
  std::string h;
  h.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = bir_kod(s, i);
    if (c == 0xDF) {  // ß -> SS
      h += "SS";
      continue;
    }
    if (c == 0x149) {  // ŉ -> ʼN
      utf8_ekle(h, 0x2BC);
      h.push_back('N');
      continue;
    }
    utf8_ekle(h, buyuk_tek(c));
  }
  return h;
}

std::string kucuk_harf_tr(std::string_view s) {
  std::string h;
  h.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = bir_kod(s, i);
    if (c == 'I') c = 0x131;
    else if (c == 0x130) c = 'i';
    else c = kucuk_tek(c);
    utf8_ekle(h, c);
  }
  return h;
}

std::string buyuk_harf_tr(std::string_view s) {
  std::string h;
  h.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = bir_kod(s, i);
    if (c == 'i') c = 0x130;
    else if (c == 0x131) c = 'I';
    else if (c == 0xDF) {
      h += "SS";
      continue;
    } else c = buyuk_tek(c);
    utf8_ekle(h, c);
  }
  return h;
}

std::string tr_ascii(std::string_view s) {
  std::string h;
  h.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t bas = i;
    char32_t c = bir_kod(s, i);
    switch (c) {
      case 0xE7: h.push_back('c'); break;
      case 0xC7: h.push_back('C'); break;
      case 0x11F: h.push_back('g'); break;
      case 0x11E: h.push_back('G'); break;
      case 0x131: h.push_back('i'); break;
      case 0x130: h.push_back('I'); break;
      case 0xF6: h.push_back('o'); break;
      case 0xD6: h.push_back('O'); break;
      case 0x15F: h.push_back('s'); break;
      case 0x15E: h.push_back('S'); break;
      case 0xFC: h.push_back('u'); break;
      case 0xDC: h.push_back('U'); break;
      default: h.append(s.substr(bas, i - bas));
    }
  }
  return h;
}

std::string ascii_yap(std::string_view s) {
  std::string h;
  h.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = bir_kod(s, i);
    h.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  return h;
}

namespace {

bool bosluk_mu(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

std::string_view bosluk_kirp(std::string_view s) {
  std::size_t bas = s.size(), son = 0;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t once = i;
    if (!bosluk_mu(bir_kod(s, i))) {
      if (bas == s.size()) bas = once;
      son = i;
    }
  }
  return bas < son ? s.substr(bas, son - bas) : std::string_view{};
}

bool utf8_gecerli(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t bas = i;
    char32_t c = bir_kod(s, i);
    if (c == kYedek && i - bas == 1) return false;  // a real U+FFFD takes three bytes
  }
  return true;
}

}  // namespace redav
