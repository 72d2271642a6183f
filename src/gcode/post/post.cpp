#include "gcode/post/post.hpp"

#include <charconv>
#include <cmath>

#include "core/dil.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"
#include "core/utf8.hpp"

namespace redav {
namespace {

// A line step beyond this is refused, so the N counter can never overflow.
constexpr std::int64_t kEnBuyukAdim = 1'000'000'000;

std::optional<std::int64_t> adim_oku(const Json& d) {
  std::optional<std::int64_t> v;
  if (d.is_number_integer()) {
    if (d.is_number_unsigned() && d.get<std::uint64_t>() > static_cast<std::uint64_t>(kEnBuyukAdim)) return {};
    v = d.get<std::int64_t>();
  } else if (d.is_number_float()) {
    double x = d.get<double>();
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(kEnBuyukAdim)) return {};
    v = tam_kes(x);
  } else if (d.is_string()) {
    const std::string& m = d.get_ref<const std::string&>();
    v = tamsayi_oku(m);
  }
  if (v && (*v > kEnBuyukAdim || *v < -kEnBuyukAdim)) return {};
  return v;
}

// Plain printable ASCII for a program line: control characters become a
// blank, other non-ASCII characters a "?".
std::string duz_satir(std::string_view metin) {
  bool temiz = true;
  for (unsigned char c : metin) {
    if (c < 0x20 || c >= 0x7F) {
      temiz = false;
      break;
    }
  }
  std::string t = temiz ? std::string(metin) : ascii_yap(metin);
  if (!temiz) {
    for (char& c : t) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
  }
  return t;
}

}  // namespace

// ---------------------------------------------------------------- ModalBellek

const std::string* ModalBellek::bul(std::string_view harf) const {
  for (const auto& [k, v] : girdiler_) {
    if (k == harf) return &v;
  }
  return nullptr;
}

void ModalBellek::ata(std::string_view harf, std::string metin) {
  for (auto& [k, v] : girdiler_) {
    if (k == harf) {
      v = std::move(metin);
      return;
    }
  }
  girdiler_.emplace_back(std::string(harf), std::move(metin));
}

void ModalBellek::sil(std::string_view harf) {
  for (auto it = girdiler_.begin(); it != girdiler_.end(); ++it) {
    if (it->first == harf) {
      girdiler_.erase(it);
      return;
    }
  }
}

// ---------------------------------------------------------------- free helpers

std::string tam_metni(std::int64_t v) {
  char b[32];
  auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

std::string _sayi(double v, bool nokta_zorunlu, int basamak) {
  std::string t = sabit(v, basamak < 1 ? 1 : basamak);
  if (t.find('.') != std::string::npos) {
    while (!t.empty() && t.back() == '0') t.pop_back();
  }
  if (!t.empty() && t.back() == '.' && !nokta_zorunlu) t.pop_back();
  if (t == "-0." || t == "-0" || t == "-") t = nokta_zorunlu ? "0." : "0";
  return t;
}

std::string _ascii(std::string_view metin) {
  std::string kaynak(metin);
  if (dil::EN()) {
    try {
      kaynak = dil::c(kaynak);
    } catch (...) {
      // The untranslated text is used.
    }
  }
  std::string t;
  t.reserve(kaynak.size());
  for (char32_t k : utf8_coz(kaynak)) {
    switch (k) {
      case U'ç': t += 'c'; continue;
      case U'ğ': t += 'g'; continue;
      case U'ı': t += 'i'; continue;
      case U'ö': t += 'o'; continue;
      case U'ş': t += 's'; continue;
      case U'ü': t += 'u'; continue;
      case U'Ç': t += 'C'; continue;
      case U'Ğ': t += 'G'; continue;
      case U'İ': t += 'I'; continue;
      case U'Ö': t += 'O'; continue;
      case U'Ş': t += 'S'; continue;
      case U'Ü': t += 'U'; continue;
      case U'(': t += '['; continue;
      case U')': t += ']'; continue;
      case U'Ø': t += 'D'; continue;
      case U'ø': t += 'D'; continue;
      case U'×': t += 'X'; continue;
      case U'â': t += 'a'; continue;
      case U'Â': t += 'A'; continue;
      case U'î': t += 'i'; continue;
      case U'û': t += 'u'; continue;
      case U'°': t += " DER"; continue;
      default: break;
    }
    if (k < 0x20 || k == 0x7F) {
      t += ' ';  // a line break or control character must not reach the program
    } else if (k < 0x7F && k != U'?') {
      t += static_cast<char>(k);
    }
  }
  return t;
}

bool f_kelimesi_var(std::string_view m) {
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] != 'F') continue;
    if (i > 0) {
      char o = m[i - 1];
      if ((o >= 'A' && o <= 'Z') || o == '_') continue;
    }
    std::size_t j = i + 1;
    if (j < m.size() && m[j] == '-') ++j;
    if (j < m.size() && ((m[j] >= '0' && m[j] <= '9') || m[j] == '.')) return true;
  }
  return false;
}

// ---------------------------------------------------------------- Post

Post::Post(PostSinifiPtr sinif, std::optional<Tezgah> tz, std::optional<bool> satir_numarasi)
    : tezgah(std::move(tz)), sinif_(sinif ? std::move(sinif) : temel_sinif()) {
  static_cast<PostAyarlari&>(*this) = sinif_->ayar;
  const Json& k = sinif_->KULLANICI;
  if (k.is_object()) {
    for (const AyarAlani& a : AYAR_ALANLARI) {
      auto it = k.find(a.ad);
      if (it == k.end()) continue;
      if (a.ad == "satir_no") satir_no = json_dogru_mu(*it);
      else if (a.ad == "nokta_zorunlu") nokta_zorunlu = json_dogru_mu(*it);
      else if (a.ad == "f_modal") f_modal = json_dogru_mu(*it);
      else if (a.ad == "uzanti") {
        if (it->is_string()) uzanti = it->get<std::string>();
      } else if (a.ad == "satir_adim") {
        if (auto v = adim_oku(*it)) satir_adim = *v;
      }
    }
  }
  if (satir_numarasi) satir_no = *satir_numarasi;
}

void Post::yaz(std::string_view metin, bool numarasiz) {
  std::string t = duz_satir(metin);
  if (!_f_kendi && !t.empty()) {
    std::string_view on = t;
    if (!yorum_ac.empty()) on = on.substr(0, on.find(yorum_ac));
    if (f_kelimesi_var(on)) _f_son.reset();
  }
  if (satir_no && !numarasiz && !t.empty() && t[0] != '%' && t[0] != 'O' && t[0] != ';' && t[0] != 'N') {
    _n += satir_adim;
    t = "N" + tam_metni(_n) + " " + t;
  }
  satirlar.push_back(std::move(t));
}

std::string Post::metin() const {
  std::string t;
  for (const auto& s : satirlar) {
    t += s;
    t += '\n';
  }
  if (satirlar.empty()) t = "\n";
  return t;
}

std::string Post::yorum(std::string_view metin) const {
  std::string t = _ascii(metin);
  for (char& c : t) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return yorum_ac + t + yorum_kapa;
}

std::string Post::_f_kelime(std::optional<double> f) {
  if (!f || *f == 0.0) return "";
  std::string fs = s(*f, 3);
  if (f_modal && _f_son && *_f_son == fs) return "";
  _f_son = fs;
  return " F" + fs;
}

void Post::_kesme_yaz(std::string_view metin) {
  struct Geri {
    bool& b;
    ~Geri() { b = false; }
  } geri{_f_kendi};
  _f_kendi = true;
  yaz(metin);
}

}  // namespace redav
