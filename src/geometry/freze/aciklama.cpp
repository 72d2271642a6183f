#include "geometry/freze/aciklama.hpp"

#include <cmath>

#include "core/dil.hpp"
#include "core/sayi.hpp"

namespace redav::freze {
namespace {

double sayi(const Ozellik& f, const char* k) { return json_sayi(f, k, 0.0); }
bool bayrak(const Ozellik& f, const char* k) { return json_bool(f, k, false); }
std::string u2(const Ozellik& f, const char* k) { return _f(sayi(f, k), 2); }
std::string a1(const Ozellik& f, const char* k) { return _f(sayi(f, k), 1); }
std::string c(const char* t) { return dil::c(t); }

std::string egik(const Ozellik& f) {
  std::string s = c("Eğik delik Ø") + u2(f, "cap") + "  Z" + u2(f, "z") + "  C" + a1(f, "c") + c("°  eğim ") +
                  a1(f, "b") + c("°  derinlik ") + u2(f, "derinlik");
  if (std::fabs(sayi(f, "y")) > 0.05) s += "  Y" + u2(f, "y");
  return s;
}

std::string cep(const Ozellik& f) {
  double a = 0.0, b = 0.0;
  if (const auto it = f.find("boyut"); it != f.end() && it->is_array() && it->size() == 2) {
    a = json_gercek((*it)[0]).value_or(0.0);
    b = json_gercek((*it)[1]).value_or(0.0);
  }
  std::string s = c("Alın cebi ") + _f(a, 2) + "×" + _f(b, 2) + c("  derinlik ") +
                  _f(std::fabs(sayi(f, "z_ust") - sayi(f, "z")), 2) + "  " + (bayrak(f, "sag") ? c("sağ") : c("sol")) +
                  c(" alında");
  if (const auto it = f.find("adalar"); it != f.end() && it->is_array() && !it->empty())
    s += "  " + std::to_string(it->size()) + c(" ada");
  return s;
}

std::string grup(const Ozellik& f, long long n) {
  return grup_adi(n) + " SW" + _f(2.0 * sayi(f, "d"), 2) + c(" (grup ") + std::to_string(json_tam(f, "grup", 0)) +
         c(") — yüz C") + a1(f, "c") + "°  Z" + u2(f, "z1") + "…" + u2(f, "z0");
}

std::string radyal(const Ozellik& f) {
  std::string s = c("Radyal delik Ø") + u2(f, "cap") + "  Z" + u2(f, "z") + "  C" + a1(f, "c") + "°  ";
  s += bayrak(f, "boydan") ? c("boydan") : c("derinlik ") + _f(sayi(f, "ust") - sayi(f, "alt"), 2);
  if (std::fabs(sayi(f, "y")) > 0.05) s += "  Y" + u2(f, "y") + c(" (eksen dışı)");
  return s;
}

std::string eksenel(const Ozellik& f) {
  const double rho = sayi(f, "rho");
  std::string s = c("Eksenel delik Ø") + u2(f, "cap") + "  R" + _f(rho, 2) + " (X" + _f(2.0 * rho, 2) + ")  C" +
                  a1(f, "c") + c("°  derinlik ") + _f(sayi(f, "z_ust") - sayi(f, "z_alt"), 2) + "  ";
  if (bayrak(f, "boydan")) return s + c("boydan");
  return s + (bayrak(f, "sag") ? c("sağ alından") : c("sol alından"));
}

std::string duz(const Ozellik& f) {
  return (bayrak(f, "kama") ? c("Kama yolu") : c("Düz yüzey")) + "  C" + a1(f, "c") + c("°  eksenden ") + u2(f, "d") +
         "  Z" + u2(f, "z1") + "…" + u2(f, "z0") + c("  genişlik ") + _f(sayi(f, "y1") - sayi(f, "y0"), 2);
}

}  // namespace

std::string grup_adi(long long n) {
  switch (n) {
    case 2: return dil::c("Anahtar ağzı");
    case 3: return dil::c("Üçgen");
    case 4: return dil::c("Kare");
    case 6: return dil::c("Altıgen");
    case 8: return dil::c("Sekizgen");
    default: return std::to_string(n) + dil::c(" yüzlü");
  }
}

std::string aciklama(const Ozellik& f) {
  const std::string tur = json_metin(f, "tur");
  if (tur == "egik") return egik(f);
  if (tur == "cep") return cep(f);
  const long long grup_n = json_tam(f, "grup_n", 0);
  if (tur == "duz" && grup_n >= 2) return grup(f, grup_n);
  if (tur == "radyal") return radyal(f);
  if (tur == "eksenel") return eksenel(f);
  return duz(f);
}

}  // namespace redav::freze
