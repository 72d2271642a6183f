// Material removal by tool shapes. Every shape visits only the columns of
// its own stretch (found by arithmetic on the grid) and cuts each at its
// centre, as a whole.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/stok/stok.hpp"

namespace redav {

namespace {

// Outside shapes lower ro to the boundary, never below ri.
template <class Sinir>
double disardan_kes(Stok& s, IndeksAraligi idx, Sinir sinir) {
  double en = 0.0;
  double* ro = s.ro.data();
  const double* ri = s.ri.data();
  for (Indeks i : idx) {
    double b = sinir(s.u(i));
    double o = ro[i];
    double in = ri[i];
    if (o > b + 1e-9 && o > in + 1e-9) {
      double yeni = std::max(b, in);
      en = std::max(en, o - yeni);
      ro[i] = yeni;
    }
  }
  return en;
}

// Inside shapes and the drill raise ri to the boundary, never above ro.
template <class Sinir>
double iceriden_kes(Stok& s, IndeksAraligi idx, Sinir sinir) {
  double en = 0.0;
  const double* ro = s.ro.data();
  double* ri = s.ri.data();
  for (Indeks i : idx) {
    double b = sinir(s.u(i));
    double o = ro[i];
    double in = ri[i];
    if (in < b - 1e-9 && o > in + 1e-9) {
      double yeni = std::min(b, o);
      en = std::max(en, yeni - in);
      ri[i] = yeni;
    }
  }
  return en;
}

// Half-chord of the nose circle at the column centre; a centre a hair
// outside the circle (the stretch is widened by 1e-9 column) sees 0.
inline double yari_kiris(double u, double cu, double rn) {
  double d = u - cu;
  return std::sqrt(std::max(0.0, rn * rn - d * d));
}

}  // namespace

double Stok::dis_daire(double cu, double cr, double rn) {
  return disardan_kes(*this, aralik(cu - rn, cu + rn),
                      [=](double u_) { return cr - yari_kiris(u_, cu, rn); });
}

double Stok::ic_daire(double cu, double cr, double rn) {
  return iceriden_kes(*this, aralik(cu - rn, cu + rn),
                      [=](double u_) { return cr + yari_kiris(u_, cu, rn); });
}

double Stok::dis_dikdortgen(double u_a, double u_b, double r_alt) {
  return disardan_kes(*this, aralik(u_a, u_b), [=](double) { return r_alt; });
}

double Stok::ic_dikdortgen(double u_a, double u_b, double r_ust) {
  return iceriden_kes(*this, aralik(u_a, u_b), [=](double) { return r_ust; });
}

double Stok::matkap(double u_uc, double R, double uc_acisi, double u_ust) {
  double t = std::tan((uc_acisi / 2.0) * (std::numbers::pi / 180.0));
  return iceriden_kes(*this, aralik(u_uc, u_ust),
                      [=](double u_) { return std::min(R, (u_ - u_uc) * t); });
}

}  // namespace redav
