#include "geometry/step/varlik_tablosu.hpp"

#include <atomic>
#include <charconv>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "geometry/step/sozdizim.hpp"

namespace redav::step_oku {

namespace {

constexpr std::uint32_t BOS = std::numeric_limits<std::uint32_t>::max();

inline bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
inline bool rakam(char c) { return c >= '0' && c <= '9'; }

struct Kayit {
  VarlikNo no;
  std::uint32_t bas;
  std::uint32_t uzun;
};

// Removes /* … */ comments outside string literals, in place.
void yorumlari_sil(std::string& m) {
  if (m.find("/*") == std::string::npos) return;
  char* s = m.data();
  const std::size_t n = m.size();
  std::size_t w = 0, i = 0;
  bool dizgi = false;
  while (i < n) {
    char c = s[i];
    if (dizgi) {
      s[w++] = c;
      ++i;
      if (c == '\'') dizgi = false;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      std::size_t e = m.find("*/", i + 2);
      if (e == std::string::npos) {
        std::memmove(s + w, s + i, n - i);
        w += n - i;
        break;
      }
      i = e + 2;
      continue;
    }
    if (c == '\'') dizgi = true;
    s[w++] = c;
    ++i;
  }
  m.resize(w);
}

}  // namespace

struct Dosya::Ic {
  std::string metin;
  std::size_t baslik_uzun = 0;
  std::vector<Kayit> kayitlar;
  // id -> position: a dense array when the ids are dense, else a hash map.
  std::vector<std::uint32_t> yogun;
  std::unordered_map<VarlikNo, std::uint32_t> seyrek;
  std::unique_ptr<std::atomic<Varlik*>[]> onbellek;
  std::vector<std::string> uyarilar;

  std::once_flag turler_bayragi;
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> turler;
  std::deque<std::string> tur_adlari;  // upper-case copies of names written in lower case

  ~Ic() {
    if (!onbellek) return;
    VarlikSilici sil;
    for (std::size_t i = 0; i < kayitlar.size(); ++i) sil(onbellek[i].load(std::memory_order_relaxed));
  }

  std::uint32_t bul(VarlikNo no) const {
    if (!yogun.empty() || seyrek.empty()) {
      if (no < 0 || static_cast<std::uint64_t>(no) >= yogun.size()) return BOS;
      return yogun[static_cast<std::size_t>(no)];
    }
    auto it = seyrek.find(no);
    return it == seyrek.end() ? BOS : it->second;
  }

  std::string_view ham(std::uint32_t k) const { return std::string_view(metin).substr(kayitlar[k].bas, kayitlar[k].uzun); }

  void tara(std::size_t govde);
  void dizinle(std::vector<Kayit>& bulunan, VarlikNo en_buyuk);
};

void Dosya::Ic::tara(std::size_t pos) {
  const char* s = metin.data();
  const std::size_t n = metin.size();
  std::vector<Kayit> bulunan;
  bulunan.reserve(n / 48 + 16);
  VarlikNo en_buyuk = 0;
  while (pos < n) {
    const void* h = std::memchr(s + pos, '#', n - pos);
    if (!h) break;
    const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(h) - s);
    std::size_t d = k + 1;
    while (d < n && rakam(s[d])) ++d;
    std::size_t e = d;
    while (e < n && bosluk(s[e])) ++e;
    if (d == k + 1 || e >= n || s[e] != '=') {
      pos = k + 1;
      continue;
    }
    ++e;
    while (e < n && bosluk(s[e])) ++e;
    // The record ends at the first ";" that is followed by a record start
    // or ENDSEC; a ";" inside a string does not end it otherwise.
    std::size_t q = e, son = std::string::npos, sonraki = n;
    while (q < n) {
      const void* sc = std::memchr(s + q, ';', n - q);
      if (!sc) break;
      const std::size_t t = static_cast<std::size_t>(static_cast<const char*>(sc) - s);
      std::size_t a = t + 1;
      while (a < n && bosluk(s[a])) ++a;
      bool bitti = false;
      if (n - a >= 6 && std::memcmp(s + a, "ENDSEC", 6) == 0) {
        bitti = true;
      } else if (a < n && s[a] == '#') {
        std::size_t b = a + 1;
        while (b < n && rakam(s[b])) ++b;
        if (b > a + 1) {
          while (b < n && bosluk(s[b])) ++b;
          bitti = b < n && s[b] == '=';
        }
      }
      if (bitti) {
        son = t;
        sonraki = a;
        break;
      }
      q = t + 1;
    }
    std::string_view rakamlar(s + k + 1, d - k - 1);
    if (son == std::string::npos) {
      // No later record can end either: the rest of the file belongs to no record.
      uyarilar.push_back("STEP dosyası eksik: #" + std::string(rakamlar) +
                         " kaydı bitmeden dosya sona eriyor (dosya kesik ya da ENDSEC yok); "
                         "bu kayıt ve sonrası okunmadı.");
      break;
    }
    VarlikNo no = 0;
    auto r = std::from_chars(rakamlar.data(), rakamlar.data() + rakamlar.size(), no);
    if (r.ec != std::errc() || no > (VarlikNo{1} << 62)) {
      uyarilar.push_back("STEP: #" + std::string(rakamlar) + " kaydının numarası çok büyük; kayıt okunmadı.");
    } else {
      bulunan.push_back({no, static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(son - e)});
      if (no > en_buyuk) en_buyuk = no;
    }
    pos = sonraki;
  }
  dizinle(bulunan, en_buyuk);
}

void Dosya::Ic::dizinle(std::vector<Kayit>& bulunan, VarlikNo en_buyuk) {
  const std::size_t adet = bulunan.size();
  const bool yogun_mu = static_cast<std::uint64_t>(en_buyuk) <= 4 * static_cast<std::uint64_t>(adet) + 1024;
  if (yogun_mu) {
    yogun.assign(static_cast<std::size_t>(en_buyuk) + 1, BOS);
  } else {
    seyrek.reserve(adet);
  }
  kayitlar.reserve(adet);
  for (const Kayit& r : bulunan) {
    std::uint32_t* yer;
    if (yogun_mu) {
      yer = &yogun[static_cast<std::size_t>(r.no)];
    } else {
      yer = &seyrek.try_emplace(r.no, BOS).first->second;
    }
    if (*yer != BOS) {
      kayitlar[*yer].bas = r.bas;  // a repeated id keeps its place, takes the later text
      kayitlar[*yer].uzun = r.uzun;
      continue;
    }
    *yer = static_cast<std::uint32_t>(kayitlar.size());
    kayitlar.push_back(r);
  }
  kayitlar.shrink_to_fit();
  std::vector<Kayit>().swap(bulunan);
}

Dosya::Dosya(std::string metin) : ic_(std::make_unique<Ic>()) {
  Ic& ic = *ic_;
  ic.metin = std::move(metin);
  if (ic.metin.size() >= BOS) throw StepHatasi("STEP dosyası çok büyük.");
  yorumlari_sil(ic.metin);
  std::size_t data = ic.metin.find("DATA;");
  if (data == std::string::npos) throw StepHatasi("Geçerli bir STEP dosyası değil (DATA bölümü yok).");
  ic.baslik_uzun = data;
  ic.tara(data + 5);
  if (ic.kayitlar.empty()) throw StepHatasi("STEP dosyasında varlık bulunamadı.");
  ic.onbellek.reset(new std::atomic<Varlik*>[ic.kayitlar.size()]);
  for (std::size_t i = 0; i < ic.kayitlar.size(); ++i) ic.onbellek[i].store(nullptr, std::memory_order_relaxed);
}

Dosya::Dosya(Dosya&&) noexcept = default;
Dosya& Dosya::operator=(Dosya&&) noexcept = default;
Dosya::~Dosya() = default;

std::string_view Dosya::baslik() const { return std::string_view(ic_->metin).substr(0, ic_->baslik_uzun); }
std::size_t Dosya::boyut() const { return ic_->kayitlar.size(); }
std::size_t Dosya::metin_boyutu() const { return ic_->metin.size(); }

std::optional<std::string_view> Dosya::ham(VarlikNo no) const {
  std::uint32_t k = ic_->bul(no);
  if (k == BOS) return std::nullopt;
  return ic_->ham(k);
}

std::optional<std::size_t> Dosya::sira(VarlikNo no) const {
  std::uint32_t k = ic_->bul(no);
  if (k == BOS) return std::nullopt;
  return k;
}

std::vector<VarlikNo> Dosya::numaralar() const {
  std::vector<VarlikNo> v;
  v.reserve(ic_->kayitlar.size());
  for (const Kayit& k : ic_->kayitlar) v.push_back(k.no);
  return v;
}

const Varlik& Dosya::operator[](VarlikNo no) const {
  std::uint32_t k = ic_->bul(no);
  if (k == BOS) throw StepHatasi(std::to_string(no));
  std::atomic<Varlik*>& yuva = ic_->onbellek[k];
  if (Varlik* v = yuva.load(std::memory_order_acquire)) return *v;
  VarlikPtr yeni = varlik_ayristir(ic_->ham(k), no);
  Varlik* beklenen = nullptr;
  Varlik* p = const_cast<Varlik*>(yeni.get());
  if (yuva.compare_exchange_strong(beklenen, p, std::memory_order_acq_rel)) {
    yeni.release();
    return *p;
  }
  return *beklenen;  // another thread was first
}

VarlikPtr Dosya::ayristir(VarlikNo no) const {
  std::uint32_t k = ic_->bul(no);
  if (k == BOS) throw StepHatasi(std::to_string(no));
  return varlik_ayristir(ic_->ham(k), no);
}

std::string Dosya::tur(VarlikNo no) const {
  std::uint32_t k = ic_->bul(no);
  if (k == BOS) return "*KARMA";
  std::string tampon;
  return std::string(kayit_adi(ic_->ham(k), tampon));
}

std::vector<VarlikNo> Dosya::turune_gore(std::initializer_list<std::string_view> turler) const {
  Ic& ic = *ic_;
  std::call_once(ic.turler_bayragi, [&ic] {
    std::string tampon;
    for (std::uint32_t k = 0; k < ic.kayitlar.size(); ++k) {
      std::string_view ad = kayit_adi(ic.ham(k), tampon);
      if (ad.data() == tampon.data()) {
        auto it = ic.turler.find(ad);
        if (it == ic.turler.end()) {
          ic.tur_adlari.push_back(tampon);
          it = ic.turler.emplace(std::string_view(ic.tur_adlari.back()), std::vector<std::uint32_t>{}).first;
        }
        it->second.push_back(k);
      } else {
        ic.turler[ad].push_back(k);
      }
    }
  });
  std::vector<VarlikNo> sonuc;
  for (std::string_view t : turler) {
    auto it = ic.turler.find(t);
    if (it == ic.turler.end()) continue;
    for (std::uint32_t k : it->second) sonuc.push_back(ic.kayitlar[k].no);
  }
  return sonuc;
}

const std::vector<std::string>& Dosya::uyarilar() const { return ic_->uyarilar; }

namespace {

// Valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool gecerli_utf8(std::string_view s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    if (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if ((w & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    unsigned char b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t ek;
    unsigned char alt = 0x80, ust = 0xbf;
    if (b >= 0xc2 && b <= 0xdf) {
      ek = 1;
    } else if (b >= 0xe0 && b <= 0xef) {
      ek = 2;
      if (b == 0xe0) alt = 0xa0;
      if (b == 0xed) ust = 0x9f;
    } else if (b >= 0xf0 && b <= 0xf4) {
      ek = 3;
      if (b == 0xf0) alt = 0x90;
      if (b == 0xf4) ust = 0x8f;
    } else {
      return false;
    }
    if (i + ek >= n) return false;
    if (p[i + 1] < alt || p[i + 1] > ust) return false;
    for (std::size_t k = 2; k <= ek; ++k)
      if ((p[i + k] & 0xc0) != 0x80) return false;
    i += ek + 1;
  }
  return true;
}

}  // namespace

std::string step_metni_coz(std::string bayt) {
  if (gecerli_utf8(bayt)) return bayt;
  std::string s;
  s.reserve(bayt.size() + bayt.size() / 8);
  for (char c : bayt) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      s += c;
    } else {
      s += static_cast<char>(0xc0 | (b >> 6));
      s += static_cast<char>(0x80 | (b & 0x3f));
    }
  }
  return s;
}

}  // namespace redav::step_oku
