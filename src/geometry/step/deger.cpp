#include "geometry/step/deger.hpp"

#include <charconv>

namespace redav::step_oku {

namespace {

void hex_ekle(std::string& o, char32_t c, int basamak) {
  static const char* H = "0123456789abcdef";
  for (int k = basamak - 1; k >= 0; --k) o += H[(c >> (4 * k)) & 0xF];
}

bool yazdirilamaz(char32_t c) {
  if (c < 0x20 || c == 0x7f) return true;
  if (c >= 0x80 && c <= 0xa0) return true;
  if (c == 0xad || c == 0x1680 || c == 0x180e) return true;
  if (c >= 0x2000 && c <= 0x200f) return true;
  if (c >= 0x2028 && c <= 0x202f) return true;
  if (c >= 0x205f && c <= 0x206f) return true;
  if (c == 0x3000 || c == 0xfeff) return true;
  if (c >= 0xd800 && c <= 0xf8ff) return true;  // surrogates and private use
  if (c >= 0xfff9 && c <= 0xfffb) return true;
  return false;
}

// Reads one UTF-8 code point at i; an invalid byte gives its value | 0x80000000.
char32_t kod_oku(std::string_view s, std::size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int ek = (b >= 0xf0 && b < 0xf5) ? 3 : (b >= 0xe0 && b < 0xf0) ? 2 : (b >= 0xc2 && b < 0xe0) ? 1 : -1;
  if (ek < 0 || i + static_cast<std::size_t>(ek) >= s.size()) {
    ++i;
    return 0x80000000u | b;
  }
  char32_t c = b & (0x3f >> ek);
  for (int k = 1; k <= ek; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xc0) != 0x80) {
      ++i;
      return 0x80000000u | b;
    }
    c = (c << 6) | (d & 0x3f);
  }
  i += 1 + ek;
  return c;
}

}  // namespace

std::string literal(std::string_view s) {
  bool tek = s.find('\'') != std::string_view::npos, cift = s.find('"') != std::string_view::npos;
  char q = (tek && !cift) ? '"' : '\'';
  std::string o;
  o.reserve(s.size() + 2);
  o += q;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t bas = i;
    char32_t c = kod_oku(s, i);
    if (c & 0x80000000u) {
      o += "\\x";
      hex_ekle(o, c & 0xff, 2);
      continue;
    }
    if (c == static_cast<char32_t>(q) || c == '\\') {
      o += '\\';
      o += static_cast<char>(c);
    } else if (c == '\n') {
      o += "\\n";
    } else if (c == '\r') {
      o += "\\r";
    } else if (c == '\t') {
      o += "\\t";
    } else if (yazdirilamaz(c)) {
      if (c <= 0xff) {
        o += "\\x";
        hex_ekle(o, c, 2);
      } else {
        o += "\\u";
        hex_ekle(o, c, 4);
      }
    } else {
      o.append(s.substr(bas, i - bas));
    }
  }
  o += q;
  return o;
}

const Varlik::Parca* Varlik::parca(std::string_view ad) const {
  for (const Parca& p : parcalar_)
    if (p.ad == ad) return &p;
  return nullptr;
}

void VarlikSilici::operator()(const Varlik* v) const {
  if (!v) return;
  v->~Varlik();
  ::operator delete(const_cast<Varlik*>(v));
}

std::string deger_metni(const StepDegeri& d) {
  // Display only; nesting is bounded by kEnDerinListe.
  switch (d.tur()) {
    case DegerTuru::Yok: return "$";
    case DegerTuru::Tamsayi: return std::to_string(d.tamsayi());
    case DegerTuru::Gercek: {
      char b[40];
      auto r = std::to_chars(b, b + sizeof b, d.gercek());
      return std::string(b, r.ptr);
    }
    case DegerTuru::Metin: return literal(d.metin());
    case DegerTuru::Enum: return "." + std::string(d.metin()) + ".";
    case DegerTuru::Ref: return "#" + std::to_string(d.ref());
    case DegerTuru::Ikili: return std::string(d.metin());
    case DegerTuru::Tipli: return std::string(d.tipli_ad()) + "(" + deger_metni(d.tipli_deger()) + ")";
    case DegerTuru::Liste: {
      std::string o = "(";
      bool ilk = true;
      for (const StepDegeri& e : d.liste()) {
        if (!ilk) o += ", ";
        ilk = false;
        o += deger_metni(e);
      }
      return o + ")";
    }
  }
  return "";
}

}  // namespace redav::step_oku
