#include "model/iso_uc/profil.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/iso_uc/ortak.hpp"
#include "model/iso_uc/tablolar.hpp"

namespace redav::iso_uc {

namespace {

using detay::radyan;

constexpr Sekil VARSAYILAN{'C', "Elmas 80°", 80.0, "eskenar"};

const Sekil& satir(std::string_view sekil) {
  const Sekil* s = sekil_bul(sekil);
  return s ? *s : VARSAYILAN;
}

bool yuvarlak(std::string_view sekil) {
  const Sekil* s = sekil_bul(sekil);
  return sekil == "R" || (s && s->sinif == "yuvarlak");
}

}  // namespace

std::vector<double> _normaller(std::string_view sekil) {
  const Sekil& s = satir(sekil);
  if (s.sinif == "eskenar") {
    const double a = s.aci / 2.0;
    return {90 - a, 90 + a, 270 - a, 270 + a};
  }
  if (s.sinif == "ucgen") return {60, 180, 300};
  if (s.sinif == "trigon") return {-10, 10, 110, 130, 230, 250};
  const int m = s.sinif == "duzgun5" ? 5 : s.sinif == "duzgun6" ? 6 : s.sinif == "duzgun8" ? 8 : 4;
  std::vector<double> n;
  for (int k = 0; k < m; ++k) n.push_back(180.0 / m + k * 360.0 / m);
  return n;
}

Nokta2 _kesisim(double a1, double a2, double d) {
  const double a = radyan(a1), b = radyan(a2);
  const double det = std::sin(b - a);
  return {(d * std::sin(b) - d * std::sin(a)) / det, (d * std::cos(a) - d * std::cos(b)) / det};
}

UcProfili uc_profili(std::string_view sekil, double ic, double r, int n_yay) {
  UcProfili p;
  if (!std::isfinite(ic)) return p;
  const double rho = ic / 2.0;
  if (yuvarlak(sekil)) {
    for (int i = 0; i < 48; ++i) {
      const double t = 2.0 * std::numbers::pi * i / 48.0;
      p.noktalar.push_back({rho * std::cos(t), rho * std::sin(t)});
    }
    return p;
  }
  n_yay = std::max(n_yay, 1);
  const std::vector<double> N = _normaller(sekil);
  const std::size_t m = N.size();
  // max/min in this order: a NaN radius gives sharp corners.
  const double rr = std::max(0.0, std::min(r, 0.9 * rho));
  for (std::size_t i = 0; i < m; ++i) {
    const double onceki = N[(i + m - 1) % m];
    const double a = onceki;
    double b = N[i];
    if (b < a) b += 360.0;
    const Nokta2 c = _kesisim(onceki, N[i], rho - rr);
    if (i == 0) {
      p.merkez = c;
      p.aciortay = (a + b) / 2.0;
    }
    if (rr <= 1e-09) {
      p.noktalar.push_back(_kesisim(onceki, N[i], rho));
      continue;
    }
    for (int k = 0; k <= n_yay; ++k) {
      const double t = radyan(a + (b - a) * k / n_yay);
      p.noktalar.push_back({c.z + rr * std::cos(t), c.r + rr * std::sin(t)});
    }
  }
  return p;
}

Poligon2 yerlestir_uc(std::string_view sekil, double ic, double r, double kr, int n_yay) {
  UcProfili p = uc_profili(sekil, ic, r, n_yay);
  if (sekil == "R") return std::move(p.noktalar);
  const double eps = satir(sekil).aci;
  const double delta = radyan(-kr - eps / 2.0 - p.aciortay);
  const double cd = std::cos(delta), sd = std::sin(delta);
  Poligon2 sonuc;
  sonuc.reserve(p.noktalar.size());
  for (const Nokta2& n : p.noktalar) {
    const Nokta2 q = n - p.merkez;
    sonuc.push_back({q.z * cd - q.r * sd, q.z * sd + q.r * cd});
  }
  return sonuc;
}

std::pair<double, double> kenar_acilari(double kr, double eps) { return {180.0 - kr, 180.0 - kr - eps}; }

double _ic_kenardan(std::string_view sekil, double L) {
  const Sekil& s = satir(sekil);
  double ic = L;
  if (s.sinif == "eskenar")
    ic = L * std::sin(radyan(s.aci));
  else if (s.sinif == "ucgen")
    ic = L / std::sqrt(3.0);
  return *en_yakin(STANDART_IC, ic, [](double v) { return v; });
}

}  // namespace redav::iso_uc
