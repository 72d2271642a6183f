#include "gkod_okuyucu.hpp"

#include <cctype>
#include <charconv>

namespace redav::sistem {
namespace {

std::vector<std::string> parcala(const std::string& s) {
  std::vector<std::string> v;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!cur.empty()) v.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) v.push_back(cur);
  return v;
}

std::optional<double> sayi(const std::string& s) {
  if (s.empty()) return std::nullopt;
  double v = 0.0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

int tam(const std::string& s) {
  int v = -1;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

}  // namespace

const Kelime* OkunanSatir::kelime(char h) const {
  for (const Kelime& k : kelimeler)
    if (k.harf == h) return &k;
  return nullptr;
}

std::vector<std::string> OkunanSatir::g_kodlari() const {
  std::vector<std::string> v;
  for (const Kelime& k : kelimeler)
    if (k.harf == 'G') v.push_back(k.metin);
  return v;
}

bool OkunanSatir::g_var(const std::string& kod) const {
  for (const Kelime& k : kelimeler)
    if (k.harf == 'G' && tam(k.metin) == tam(kod)) return true;
  return false;
}

bool OkunanSatir::m_var(int kod) const {
  for (const Kelime& k : kelimeler)
    if (k.harf == 'M' && tam(k.metin) == kod) return true;
  return false;
}

std::vector<OkunanSatir> programi_oku(const std::string& metin, bool siemens) {
  std::vector<OkunanSatir> v;
  std::size_t bas = 0, sira = 0;
  while (bas < metin.size()) {
    std::size_t son = metin.find('\n', bas);
    if (son == std::string::npos) son = metin.size();
    OkunanSatir s;
    s.sira = sira++;
    s.ham = metin.substr(bas, son - bas);
    bas = son + 1;
    // Comments out.
    std::string govde;
    if (siemens) {
      govde = s.ham.substr(0, s.ham.find(';'));
    } else {
      int derin = 0;
      for (char c : s.ham) {
        if (c == '(') ++derin;
        else if (c == ')') --derin;
        else if (derin == 0) govde += c;
      }
    }
    for (const std::string& t : parcala(govde)) {
      if (siemens && t.size() > 1 && t.back() == ':' && s.kelimeler.empty() && s.etiket.empty()) {
        s.etiket = t.substr(0, t.size() - 1);
        continue;
      }
      const char h = t[0];
      const bool harf = h >= 'A' && h <= 'Z';
      const std::optional<double> d = t.size() > 1 && harf ? sayi(t.substr(1)) : std::nullopt;
      const bool sayisal_bas =
          t.size() > 1 && (std::isdigit(static_cast<unsigned char>(t[1])) || t[1] == '-' || t[1] == '.');
      if (harf && d) {
        if (h == 'N' && s.kelimeler.empty() && !s.n) {
          s.n = static_cast<long>(*d);
        } else {
          s.kelimeler.push_back({h, *d, t.substr(1)});
        }
      } else if (harf && sayisal_bas && t.find('=') == std::string::npos && t.find('(') == std::string::npos) {
        s.bozuk.push_back(t);
      } else {
        s.diger.push_back(t);
      }
    }
    v.push_back(std::move(s));
  }
  return v;
}

}  // namespace redav::sistem
