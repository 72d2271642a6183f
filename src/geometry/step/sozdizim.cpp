#include "geometry/step/sozdizim.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "core/utf8.hpp"

namespace redav::step_oku {

namespace {

constexpr std::size_t YOK = std::string_view::npos;

// Character classes, one table lookup per character.
enum : std::uint8_t { BOSLUK = 1, RAKAM = 2, HARF = 4, AD = 8, ENUM_H = 16, HEX = 32 };

constexpr std::array<std::uint8_t, 256> sinif_tablosu() {
  std::array<std::uint8_t, 256> t{};
  for (char c : {' ', '\t', '\n', '\r', '\f', '\v'}) t[static_cast<unsigned char>(c)] |= BOSLUK;
  for (int c = '0'; c <= '9'; ++c) t[c] |= RAKAM | AD | ENUM_H | HEX;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] |= HARF | AD | ENUM_H;
  for (int c = 'a'; c <= 'z'; ++c) t[c] |= HARF | AD;
  for (int c = 'A'; c <= 'F'; ++c) t[c] |= HEX;
  for (int c = 'a'; c <= 'f'; ++c) t[c] |= HEX;
  t['_'] |= HARF | AD | ENUM_H;
  t['-'] |= AD;
  return t;
}
constexpr std::array<std::uint8_t, 256> SINIF = sinif_tablosu();

inline bool sinifta(char c, std::uint8_t s) { return SINIF[static_cast<unsigned char>(c)] & s; }
inline bool bosluk(char c) { return sinifta(c, BOSLUK); }
inline bool rakam(char c) { return sinifta(c, RAKAM); }
inline bool harf(char c) { return sinifta(c, HARF); }
inline bool ad_harfi(char c) { return sinifta(c, AD); }
inline bool enum_harfi(char c) { return sinifta(c, ENUM_H); }
inline bool onaltilik(char c) { return sinifta(c, HEX); }

// End of a number token starting at j, or YOK:
// [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?
std::size_t sayi_sonu(std::string_view s, std::size_t j) {
  std::size_t n = s.size(), k = j;
  if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
  if (k < n && rakam(s[k])) {
    while (k < n && rakam(s[k])) ++k;
    if (k < n && s[k] == '.') {
      ++k;
      while (k < n && rakam(s[k])) ++k;
    }
  } else if (k + 1 < n && s[k] == '.' && rakam(s[k + 1])) {
    k += 1;
    while (k < n && rakam(s[k])) ++k;
  } else {
    return YOK;
  }
  if (k < n && (s[k] == 'e' || s[k] == 'E')) {
    std::size_t m = k + 1;
    if (m < n && (s[m] == '+' || s[m] == '-')) ++m;
    if (m < n && rakam(s[m])) {
      while (m < n && rakam(s[m])) ++m;
      k = m;
    }
  }
  return k;
}

// End of a string literal starting at the apostrophe j, or YOK. A doubled
// apostrophe stays inside; when the text ends before a closing apostrophe,
// the string closes at the first apostrophe of the last doubled pair (the
// backtracking of '(?:[^']|'')*').
std::size_t metin_sonu(std::string_view s, std::size_t j) {
  std::size_t n = s.size(), k = j + 1, son_cift = YOK;
  while (k < n) {
    const void* p = std::memchr(s.data() + k, '\'', n - k);
    if (!p) break;
    k = static_cast<std::size_t>(static_cast<const char*>(p) - s.data());
    if (k + 1 < n && s[k + 1] == '\'') {
      son_cift = k;
      k += 2;
      continue;
    }
    return k + 1;
  }
  return son_cift == YOK ? YOK : son_cift + 1;
}

// The token at j (j is at a non-blank character): its end, or YOK.
std::size_t jeton_sonu(std::string_view s, std::size_t j, JetonTuru& tur) {
  std::size_t n = s.size();
  char c = s[j];
  if (c == '#') {
    std::size_t k = j + 1;
    while (k < n && rakam(s[k])) ++k;
    tur = JetonTuru::Ref;
    return k > j + 1 ? k : YOK;
  }
  if (c == '\'') {
    tur = JetonTuru::Str;
    return metin_sonu(s, j);
  }
  if (c == '.') {
    std::size_t k = j + 1;
    while (k < n && enum_harfi(s[k])) ++k;
    if (k > j + 1 && k < n && s[k] == '.') {
      tur = JetonTuru::Enum;
      return k + 1;
    }
  }
  if (c == '.' || c == '+' || c == '-' || rakam(c)) {
    tur = JetonTuru::Num;
    return sayi_sonu(s, j);
  }
  if (harf(c)) {
    std::size_t k = j + 1;
    while (k < n && ad_harfi(s[k])) ++k;
    tur = JetonTuru::Kw;
    return k;
  }
  if (c == '(' || c == ')' || c == ',' || c == '$' || c == '*') {
    tur = JetonTuru::Sym;
    return j + 1;
  }
  if (c == '"') {
    std::size_t k = j + 1;
    while (k < n && onaltilik(s[k])) ++k;
    tur = JetonTuru::Bin;
    return (k < n && s[k] == '"') ? k + 1 : YOK;
  }
  return YOK;
}

[[noreturn]] void sozdizim_hatasi(std::string_view s, std::size_t i) {
  throw StepHatasi("STEP sözdizimi: " + literal(utf8_kes(s.substr(i), 40)));
}

void jetonla(std::string_view s, std::vector<Jeton>& cikti) {
  cikti.clear();
  std::size_t n = s.size(), i = 0;
  while (true) {
    std::size_t j = i;
    while (j < n && bosluk(s[j])) ++j;
    if (j == n) return;
    JetonTuru tur;
    std::size_t e = jeton_sonu(s, j, tur);
    if (e == YOK) sozdizim_hatasi(s, i);
    cikti.push_back({tur, s.substr(j, e - j)});
    i = e;
  }
}

}  // namespace

std::string_view jeton_turu_adi(JetonTuru t) {
  switch (t) {
    case JetonTuru::Ref: return "ref";
    case JetonTuru::Str: return "str";
    case JetonTuru::Enum: return "enum";
    case JetonTuru::Num: return "num";
    case JetonTuru::Kw: return "kw";
    case JetonTuru::Sym: return "sym";
    case JetonTuru::Bin: return "bin";
  }
  return "";
}

std::vector<Jeton> _jetonlar(std::string_view metin) {
  std::vector<Jeton> j;
  jetonla(metin, j);
  return j;
}

void _jetonlar(std::string_view metin, std::vector<Jeton>& cikti) { jetonla(metin, cikti); }

std::string_view kayit_adi(std::string_view ham, std::string& tampon) {
  std::size_t i = 0, n = ham.size();
  while (i < n && bosluk(ham[i])) ++i;
  if (i == n || !harf(ham[i])) return "*KARMA";
  std::size_t j = i + 1;
  bool kucuk = ham[i] >= 'a' && ham[i] <= 'z';
  while (j < n && ad_harfi(ham[j])) {
    kucuk |= ham[j] >= 'a' && ham[j] <= 'z';
    ++j;
  }
  std::string_view ad = ham.substr(i, j - i);
  if (!kucuk) return ad;
  tampon.assign(ad);
  for (char& c : tampon)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return tampon;
}

// Builds one Varlik from its tokens. Values are first laid out in scratch
// arrays with indices, then copied into one block with real pointers.
class VarlikKurucu {
 public:
  VarlikPtr kur(std::string_view metin, VarlikNo no);
  // Gives back scratch memory that one very large record made grow.
  void kucult() {
    if (jet_.capacity() > (1u << 16)) std::vector<Jeton>().swap(jet_);
    if (cikti_.capacity() > (1u << 16)) std::vector<StepDegeri>().swap(cikti_);
    if (bekleyen_.capacity() > (1u << 16)) std::vector<StepDegeri>().swap(bekleyen_);
    if (cerceve_.capacity() > (1u << 12)) std::vector<Cerceve>().swap(cerceve_);
    if (harfler_.capacity() > (1u << 16)) std::string().swap(harfler_);
  }

 private:
  struct Cerceve {
    bool tipli;
    std::size_t bas;      // first child in bekleyen_
    std::size_t ad_ofs;   // Tipli: name in harfler_
    std::uint32_t ad_uzun;
  };
  struct ParcaYeri {
    std::size_t ad_ofs;
    std::uint32_t ad_uzun;
    std::size_t bas;
    std::uint32_t sayi;
  };

  std::size_t harf_ekle(std::string_view s) {
    std::size_t o = harfler_.size();
    harfler_.append(s);
    return o;
  }
  StepDegeri metin_dugumu(DegerTuru t, std::size_t ofs, std::size_t uzun) {
    StepDegeri d;
    d.tur_ = t;
    d.i_ = static_cast<std::int64_t>(ofs);
    d.n_ = static_cast<std::uint32_t>(uzun);
    return d;
  }
  StepDegeri deger(const Jeton& j);
  // Reads the list whose values begin at token i (the token before it is
  // taken as its "("); returns the index after its ")".
  std::size_t liste_oku(std::size_t i, std::size_t& bas, std::uint32_t& sayi);
  VarlikPtr blok_yap(VarlikNo no, std::string_view ad, bool karma, std::size_t arg_bas,
                     std::uint32_t arg_sayi);

  std::vector<Jeton> jet_;
  std::vector<StepDegeri> cikti_, bekleyen_;
  std::vector<Cerceve> cerceve_;
  std::vector<ParcaYeri> parcalar_;
  std::string harfler_;
};

StepDegeri VarlikKurucu::deger(const Jeton& j) {
  StepDegeri d;
  std::string_view t = j.metin;
  switch (j.tur) {
    case JetonTuru::Ref: {
      d.tur_ = DegerTuru::Ref;
      std::int64_t v = 0;
      auto r = std::from_chars(t.data() + 1, t.data() + t.size(), v);
      if (r.ec != std::errc()) throw StepHatasi("STEP: sayı çok büyük: " + std::string(t));
      d.i_ = v;
      return d;
    }
    case JetonTuru::Num: {
      std::string_view u = t;
      if (!u.empty() && u[0] == '+') u.remove_prefix(1);
      if (u.find_first_of(".eE") == YOK) {
        d.tur_ = DegerTuru::Tamsayi;
        std::int64_t v = 0;
        auto r = std::from_chars(u.data(), u.data() + u.size(), v);
        if (r.ec != std::errc()) throw StepHatasi("STEP: sayı çok büyük: " + std::string(t));
        d.i_ = v;
        return d;
      }
      d.tur_ = DegerTuru::Gercek;
      double v = 0.0;
      auto r = std::from_chars(u.data(), u.data() + u.size(), v);
      if (r.ec == std::errc::result_out_of_range) {
        // Overflow gives ±inf (rejected where a number is used), underflow ±0.
        bool eksi = u[0] == '-';
        std::size_t k = eksi ? 1 : 0;
        long basamak = 0;  // position of the first non-zero digit relative to the point
        bool nokta = false, bulundu = false;
        long tam = 0, kesir_sifir = 0;
        for (; k < u.size() && u[k] != 'e' && u[k] != 'E'; ++k) {
          if (u[k] == '.') {
            nokta = true;
            continue;
          }
          if (!bulundu && u[k] == '0') {
            if (nokta) ++kesir_sifir;
            continue;
          }
          bulundu = true;
          if (!nokta) ++tam;
        }
        long us = 0;
        if (k < u.size()) {
          std::string_view e = u.substr(k + 1);
          if (!e.empty() && e[0] == '+') e.remove_prefix(1);
          long long ev = 0;
          auto er = std::from_chars(e.data(), e.data() + e.size(), ev);
          if (er.ec != std::errc()) ev = (e.size() && e[0] == '-') ? -100000 : 100000;
          us = static_cast<long>(std::max(-100000LL, std::min(100000LL, ev)));
        }
        basamak = tam > 0 ? tam + us : us - kesir_sifir;
        v = basamak > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (eksi) v = -v;
      } else if (r.ec != std::errc()) {
        throw StepHatasi("STEP sözdizimi: " + literal(t));
      }
      d.d_ = v;
      return d;
    }
    case JetonTuru::Str: {
      std::size_t ofs = harfler_.size();
      std::string_view ic = t.substr(1, t.size() - 2);
      for (std::size_t k = 0; k < ic.size(); ++k) {
        harfler_ += ic[k];
        if (ic[k] == '\'' && k + 1 < ic.size() && ic[k + 1] == '\'') ++k;
      }
      return metin_dugumu(DegerTuru::Metin, ofs, harfler_.size() - ofs);
    }
    case JetonTuru::Enum: {
      std::string_view ic = t.substr(1, t.size() - 2);
      return metin_dugumu(DegerTuru::Enum, harf_ekle(ic), ic.size());
    }
    case JetonTuru::Bin: return metin_dugumu(DegerTuru::Ikili, harf_ekle(t), t.size());
    default: break;
  }
  return d;  // "$" and "*"
}

std::size_t VarlikKurucu::liste_oku(std::size_t i, std::size_t& bas, std::uint32_t& sayi) {
  const std::size_t n = jet_.size();
  const std::size_t taban = cerceve_.size();
  cerceve_.push_back({false, bekleyen_.size(), 0, 0});
  while (true) {
    if (i >= n) throw StepHatasi("STEP: liste kapanmadan kayıt bitti");
    const Jeton& j = jet_[i];
    if (j.tur == JetonTuru::Sym) {
      char c = j.metin[0];
      if (c == ',') {
        ++i;
        continue;
      }
      if (c == '(' || c == ')') {
        if (c == '(') {
          if (cerceve_.size() - taban >= static_cast<std::size_t>(kEnDerinListe))
            throw StepHatasi("STEP: iç içe liste çok derin");
          cerceve_.push_back({false, bekleyen_.size(), 0, 0});
          ++i;
          continue;
        }
        Cerceve f = cerceve_.back();
        cerceve_.pop_back();
        std::size_t adet = bekleyen_.size() - f.bas;
        StepDegeri sonuc;
        if (f.tipli && adet == 1) {
          sonuc = bekleyen_[f.bas];
        } else {
          sonuc.tur_ = DegerTuru::Liste;
          sonuc.i_ = static_cast<std::int64_t>(cikti_.size());
          sonuc.n_ = static_cast<std::uint32_t>(adet);
          cikti_.insert(cikti_.end(), bekleyen_.begin() + static_cast<std::ptrdiff_t>(f.bas), bekleyen_.end());
        }
        bekleyen_.resize(f.bas);
        ++i;
        if (cerceve_.size() == taban) {
          bas = static_cast<std::size_t>(sonuc.i_);
          sayi = sonuc.n_;
          return i;
        }
        if (f.tipli) {
          StepDegeri t;
          t.tur_ = DegerTuru::Tipli;
          t.n_ = 2;
          t.i_ = static_cast<std::int64_t>(cikti_.size());
          cikti_.push_back(metin_dugumu(DegerTuru::Metin, f.ad_ofs, f.ad_uzun));
          cikti_.push_back(sonuc);
          sonuc = t;
        }
        bekleyen_.push_back(sonuc);
        continue;
      }
    }
    if (j.tur == JetonTuru::Kw) {
      // NAME(...): the token after the name is taken as its "(".
      if (cerceve_.size() - taban >= static_cast<std::size_t>(kEnDerinListe))
        throw StepHatasi("STEP: iç içe liste çok derin");
      cerceve_.push_back({true, bekleyen_.size(), harf_ekle(j.metin), static_cast<std::uint32_t>(j.metin.size())});
      i += 2;
      continue;
    }
    bekleyen_.push_back(deger(j));
    ++i;
  }
}

VarlikPtr VarlikKurucu::blok_yap(VarlikNo no, std::string_view ad, bool karma, std::size_t arg_bas,
                                 std::uint32_t arg_sayi) {
  std::size_t ad_ofs = harf_ekle(ad);
  const std::size_t nd = cikti_.size(), np = parcalar_.size(), nh = harfler_.size();
  static_assert(alignof(Varlik) <= alignof(std::max_align_t));
  static_assert(sizeof(Varlik) % alignof(StepDegeri) == 0);
  std::size_t ofs_d = sizeof(Varlik);
  std::size_t ofs_p = ofs_d + nd * sizeof(StepDegeri);
  ofs_p = (ofs_p + alignof(Varlik::Parca) - 1) / alignof(Varlik::Parca) * alignof(Varlik::Parca);
  std::size_t ofs_h = ofs_p + np * sizeof(Varlik::Parca);
  std::size_t toplam = ofs_h + nh;
  char* blok = static_cast<char*>(::operator new(toplam));
  Varlik* v = new (blok) Varlik();
  StepDegeri* dugum = reinterpret_cast<StepDegeri*>(blok + ofs_d);
  Varlik::Parca* parca = reinterpret_cast<Varlik::Parca*>(blok + ofs_p);
  char* harf = blok + ofs_h;
  if (nh) std::memcpy(harf, harfler_.data(), nh);
  for (std::size_t k = 0; k < nd; ++k) {
    StepDegeri d = cikti_[k];
    switch (d.tur_) {
      case DegerTuru::Liste:
      case DegerTuru::Tipli: d.c_ = dugum + d.i_; break;
      case DegerTuru::Metin:
      case DegerTuru::Enum:
      case DegerTuru::Ikili: d.s_ = harf + d.i_; break;
      default: break;
    }
    new (dugum + k) StepDegeri(d);
  }
  for (std::size_t k = 0; k < np; ++k) {
    const ParcaYeri& p = parcalar_[k];
    new (parca + k) Varlik::Parca{std::string_view(harf + p.ad_ofs, p.ad_uzun),
                                  std::span<const StepDegeri>(dugum + p.bas, p.sayi)};
  }
  v->no_ = no;
  v->karma_ = karma;
  v->ad_ = std::string_view(harf + ad_ofs, ad.size());
  v->argumanlar_ = std::span<const StepDegeri>(dugum + arg_bas, arg_sayi);
  v->parcalar_ = std::span<const Varlik::Parca>(parca, np);
  return VarlikPtr(v);
}

VarlikPtr VarlikKurucu::kur(std::string_view metin, VarlikNo no) {
  jetonla(metin, jet_);
  cikti_.clear();
  bekleyen_.clear();
  cerceve_.clear();
  parcalar_.clear();
  harfler_.clear();
  const std::size_t n = jet_.size();
  if (n == 0) return blok_yap(no, "", false, 0, 0);
  const Jeton& ilk = jet_[0];
  if (ilk.tur == JetonTuru::Sym && ilk.metin == "(") {
    std::size_t i = 1;
    std::string ad;
    while (i < n && !(jet_[i].tur == JetonTuru::Sym && jet_[i].metin == ")")) {
      if (jet_[i].tur != JetonTuru::Kw) throw StepHatasi("STEP karma varlık");
      ad.assign(jet_[i].metin);
      for (char& c : ad)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      std::size_t bas;
      std::uint32_t sayi;
      i = liste_oku(i + 2, bas, sayi);
      bool vardi = false;
      for (ParcaYeri& p : parcalar_) {
        if (std::string_view(harfler_).substr(p.ad_ofs, p.ad_uzun) == ad) {
          p.bas = bas;
          p.sayi = sayi;
          vardi = true;
        }
      }
      if (!vardi) parcalar_.push_back({harf_ekle(ad), static_cast<std::uint32_t>(ad.size()), bas, sayi});
    }
    return blok_yap(no, "*KARMA", true, 0, 0);
  }
  std::string ad = ilk.tur == JetonTuru::Kw ? std::string(ilk.metin) : buyuk_harf(ilk.metin);
  for (char& c : ad)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::size_t bas;
  std::uint32_t sayi;
  liste_oku(2, bas, sayi);
  return blok_yap(no, ad, false, bas, sayi);
}

VarlikPtr varlik_ayristir(std::string_view metin, VarlikNo no) {
  thread_local VarlikKurucu kurucu;
  struct Kucult {
    VarlikKurucu& k;
    ~Kucult() { k.kucult(); }
  } kucult{kurucu};
  return kurucu.kur(metin, no);
}

}  // namespace redav::step_oku
