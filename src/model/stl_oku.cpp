#include "model/stl_oku.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "core/dosya.hpp"
#include "core/hata.hpp"
#include "core/sayi_oku.hpp"

namespace redav {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kBaslik = 80;
constexpr std::size_t kIkiliBas = kBaslik + 4;
constexpr std::size_t kIkiliUcgen = 50;

[[noreturn]] void hata(const std::string& neden) { throw KullaniciHatasi("STL dosyası okunamadı: " + neden); }

std::uint32_t le32(const char* p) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

float le_float(const char* p) {
  static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
  return std::bit_cast<float>(le32(p));
}

bool koordinat_uygun(double v) { return std::isfinite(v) && std::fabs(v) <= kStlEnBuyukKoordinat; }

[[noreturn]] void koordinat_hatasi() {
  hata("geçersiz koordinat (sayı değil, sonsuz ya da çok büyük).");
}

std::vector<StlUcgen> ikili_oku(std::string_view veri, std::size_t adet) {
  std::vector<StlUcgen> ucgenler;
  ucgenler.reserve(adet);
  const char* p = veri.data() + kIkiliBas;
  for (std::size_t i = 0; i < adet; ++i, p += kIkiliUcgen) {
    StlUcgen u;
    // 12 bytes of normal first; it is not used.
    for (int k = 0; k < 3; ++k)
      for (int e = 0; e < 3; ++e) {
        float v = le_float(p + 12 + 12 * k + 4 * e);
        if (!koordinat_uygun(v)) koordinat_hatasi();
        u.kose[k][e] = v;
      }
    ucgenler.push_back(u);
  }
  return ucgenler;
}

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

char kucuk(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool ayni_kelime(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kucuk(a[i]) != b[i]) return false;
  return true;
}

bool solid_ile_basliyor(std::string_view veri) {
  std::size_t i = 0;
  if (veri.size() >= 3 && veri.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  while (i < veri.size() && bosluk(veri[i])) ++i;
  return veri.size() - i >= 5 && ayni_kelime(veri.substr(i, 5), "solid") &&
         (veri.size() - i == 5 || bosluk(veri[i + 5]));
}

// Whitespace-separated words with their line numbers.
class Kelimeler {
 public:
  explicit Kelimeler(std::string_view v) : v_(v) {
    if (v_.size() >= 3 && v_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
  }

  std::optional<std::string_view> sonraki() {
    while (i_ < v_.size() && bosluk(v_[i_])) {
      if (v_[i_] == '\n') ++satir_;
      ++i_;
    }
    if (i_ >= v_.size()) return std::nullopt;
    std::size_t b = i_;
    while (i_ < v_.size() && !bosluk(v_[i_])) ++i_;
    return v_.substr(b, i_ - b);
  }

  // Skips the rest of the current line (a solid's name).
  void satir_sonuna() {
    while (i_ < v_.size() && v_[i_] != '\n') ++i_;
  }

  std::size_t satir() const { return satir_; }

 private:
  std::string_view v_;
  std::size_t i_ = 0;
  std::size_t satir_ = 1;
};

class AsciiOkuyucu {
 public:
  AsciiOkuyucu(std::string_view veri, std::size_t en_cok) : k_(veri), en_cok_(en_cok) {}

  std::vector<StlUcgen> oku() {
    std::vector<StlUcgen> ucgenler;
    bool solid_ici = false;
    while (auto w = k_.sonraki()) {
      if (!solid_ici) {
        if (!ayni_kelime(*w, "solid")) bozuk("\"solid\" bekleniyordu");
        k_.satir_sonuna();
        solid_ici = true;
        continue;
      }
      if (ayni_kelime(*w, "endsolid")) {
        k_.satir_sonuna();
        solid_ici = false;
        continue;
      }
      if (!ayni_kelime(*w, "facet")) bozuk("\"facet\" ya da \"endsolid\" bekleniyordu");
      if (ucgenler.size() >= en_cok_) cok_ucgen(en_cok_);
      ucgenler.push_back(yuzey());
    }
    if (solid_ici) bozuk("dosya \"endsolid\" olmadan bitiyor (kesik dosya)");
    return ucgenler;
  }

 private:
  [[noreturn]] void bozuk(const std::string& neden) {
    hata("satır " + std::to_string(k_.satir()) + ": " + neden + ".");
  }

  [[noreturn]] static void cok_ucgen(std::size_t en_cok) {
    hata("üçgen sayısı çok büyük (en çok " + std::to_string(en_cok) + ").");
  }

  std::string_view kelime() {
    auto w = k_.sonraki();
    if (!w) bozuk("dosya yarıda bitiyor (kesik dosya)");
    return *w;
  }

  void bekle(std::string_view anahtar) {
    if (!ayni_kelime(kelime(), anahtar)) bozuk("\"" + std::string(anahtar) + "\" bekleniyordu");
  }

  StlUcgen yuzey() {
    bekle("normal");
    // The normal is not used; exporters write anything there.
    for (int i = 0; i < 3; ++i) kelime();
    bekle("outer");
    bekle("loop");
    StlUcgen u;
    for (int k = 0; k < 3; ++k) {
      auto w = kelime();
      if (ayni_kelime(w, "endloop")) bozuk("üçgende 3 köşe olmalı");
      if (!ayni_kelime(w, "vertex")) bozuk("\"vertex\" bekleniyordu");
      for (int e = 0; e < 3; ++e) u.kose[k][e] = sayi();
    }
    auto w = kelime();
    if (ayni_kelime(w, "vertex")) bozuk("üçgende 3 köşe olmalı");
    if (!ayni_kelime(w, "endloop")) bozuk("\"endloop\" bekleniyordu");
    bekle("endfacet");
    return u;
  }

  float sayi() {
    auto w = kelime();
    std::optional<double> v = sayi_oku(w);
    if (!v) {
      // sayi_oku refuses "nan", "inf" and overflow as well as garbage.
      bozuk("geçersiz koordinat \"" + std::string(w.substr(0, 40)) + "\"");
    }
    if (!koordinat_uygun(*v)) koordinat_hatasi();
    return static_cast<float>(*v);
  }

  Kelimeler k_;
  std::size_t en_cok_;
};

}  // namespace

std::vector<StlUcgen> stl_coz(std::string_view veri, std::size_t en_cok_ucgen) {
  if (veri.size() > kStlEnBuyukDosya) hata("dosya çok büyük (en çok 200 MB).");
  std::vector<StlUcgen> ucgenler;
  std::optional<std::uint64_t> ikili_adet;
  if (veri.size() >= kIkiliBas) ikili_adet = le32(veri.data() + kBaslik);
  const bool boy_tutuyor = ikili_adet && kIkiliBas + kIkiliUcgen * *ikili_adet == veri.size();
  if (boy_tutuyor) {
    if (*ikili_adet > en_cok_ucgen)
      hata("üçgen sayısı çok büyük (" + std::to_string(*ikili_adet) + ", en çok " + std::to_string(en_cok_ucgen) + ").");
    ucgenler = ikili_oku(veri, static_cast<std::size_t>(*ikili_adet));
  } else if (solid_ile_basliyor(veri)) {
    ucgenler = AsciiOkuyucu(veri, en_cok_ucgen).oku();
  } else if (!ikili_adet) {
    hata("dosya çok kısa, STL değil.");
  } else if (*ikili_adet > en_cok_ucgen) {
    hata("üçgen sayısı çok büyük (" + std::to_string(*ikili_adet) + ", en çok " + std::to_string(en_cok_ucgen) + ").");
  } else {
    const std::uint64_t beklenen = kIkiliBas + kIkiliUcgen * *ikili_adet;
    if (veri.size() < beklenen)
      hata("dosya kesik: " + std::to_string(*ikili_adet) + " üçgen bildiriliyor, dosyada " +
           std::to_string((veri.size() - kIkiliBas) / kIkiliUcgen) + " üçgenlik veri var.");
    hata("üçgen sayısı (" + std::to_string(*ikili_adet) + ") dosya boyuyla uyuşmuyor.");
  }
  if (ucgenler.empty()) hata("dosyada üçgen yok.");
  return ucgenler;
}

std::vector<StlUcgen> stl_oku(const fs::path& yol) {
  std::error_code ec;
  auto boy = fs::file_size(yol, ec);
  if (!ec && boy > kStlEnBuyukDosya) hata("dosya çok büyük (en çok 200 MB): " + yol.string());
  DosyaOkuma okuma = dosya_oku(yol, kStlEnBuyukDosya);
  if (!okuma.icerik) throw KullaniciHatasi("STL dosyası okunamadı: " + okuma.hata);
  return stl_coz(*okuma.icerik);
}

}  // namespace redav
