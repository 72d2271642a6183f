#include "geometry/profil/eksen.hpp"

#include <cmath>

#include "core/sayi.hpp"

namespace redav {
namespace {

double nokta_c(const Nokta3& a, const Nokta3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Nokta3 cikar(const Nokta3& a, const Nokta3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Nokta3 carp(const Nokta3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
double boy(const Nokta3& a) { return std::sqrt(nokta_c(a, a)); }
Nokta3 birim(const Nokta3& a) {
  const double L = boy(a);
  return L > 1e-15 ? Nokta3{a[0] / L, a[1] / L, a[2] / L} : Nokta3{0.0, 0.0, 1.0};
}

std::string bilesen(double v) { return std::fabs(v) > 1e-9 ? _f(v, 3) : "0"; }
std::string vektor(const Nokta3& v) { return bilesen(v[0]) + ", " + bilesen(v[1]) + ", " + bilesen(v[2]); }

}  // namespace

Eksen::Eksen(Nokta3 o, Nokta3 z) : o_(o), z_(birim(z)) {}

std::pair<double, double> Eksen::zr(const Nokta3& p) const {
  const Nokta3 v = cikar(p, o_);
  const double w = nokta_c(v, z_);
  return {w, boy(cikar(v, carp(z_, w)))};
}

bool Eksen::ayni_mi(const Nokta3& o, const Nokta3& z, double tol) const {
  const double c = nokta_c(birim(z), z_);
  if (!(1.0 - std::fabs(c) < profil::ACI_TOL)) return false;
  return mesafe(o) < tol;
}

std::string Eksen::aciklama() const {
  static const Nokta3 eksenler[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  static const char* harfler[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    const double c = nokta_c(z_, eksenler[i]);
    if (1.0 - std::fabs(c) < 1e-6) {
      return std::string(c > 0 ? "+" : "\u2212") + harfler[i] + " yönünde, nokta (" + vektor(o_) + ")";
    }
  }
  return "yön (" + vektor(z_) + "), nokta (" + vektor(o_) + ")";
}

}  // namespace redav
