#include "geometry/profil/eksen.hpp"

#include <cmath>

#include "core/sayi.hpp"

namespace redav {
namespace {

using namespace step_oku;

std::string bilesen(double v) { return std::fabs(v) > 1e-9 ? _f(v, 3) : "0"; }
std::string vektor(const Vektor3& v) { return bilesen(v.x) + ", " + bilesen(v.y) + ", " + bilesen(v.z); }

}  // namespace

Eksen::Eksen(Vektor3 o, Vektor3 z) : o_(o), z_(step_oku::birim(z)) {}

std::pair<double, double> Eksen::zr(const Vektor3& p) const {
  const Vektor3 v = cikar(p, o_);
  const double w = nokta_c(v, z_);
  return {w, boy(cikar(v, carp(z_, w)))};
}

bool Eksen::ayni_mi(const Vektor3& o, const Vektor3& z, double tol) const {
  const double c = nokta_c(birim(z), z_);
  if (!(1.0 - std::fabs(c) < profil::ACI_TOL)) return false;
  return mesafe(o) < tol;
}

std::string Eksen::aciklama() const {
  static const Vektor3 eksenler[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  static const char* harfler[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    const double c = nokta_c(z_, eksenler[i]);
    if (1.0 - std::fabs(c) < 1e-6) {
      // The minus sign is U+2212.
      return std::string(c > 0 ? "+" : "\u2212") + harfler[i] + " yönünde, nokta (" + vektor(o_) + ")";
    }
  }
  return "yön (" + vektor(z_) + "), nokta (" + vektor(o_) + ")";
}

}  // namespace redav
