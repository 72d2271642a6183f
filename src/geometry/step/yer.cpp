#include "geometry/step/yer.hpp"

namespace redav::step_oku {

Yer::Yer(Vektor3 o_, Vektor3 z_, std::optional<Vektor3> x_) : o(o_) {
  z = birim(z_);
  Vektor3 r = (!x_ || boy(capraz(z, *x_)) < 1e-12) ? dik_vektor(z) : *x_;
  x = birim(cikar(r, carp(z, nokta_c(r, z))));
  y = capraz(z, x);
}

Vektor3 Yer::nokta(double u, double v, double w) const {
  return ekle(o, ekle(carp(x, u), ekle(carp(y, v), carp(z, w))));
}

Donusum Donusum::yerden(const Yer& yer) {
  Donusum d;
  for (int i = 0; i < 3; ++i) d.R[i] = {yer.x[i], yer.y[i], yer.z[i]};
  d.t = yer.o;
  return d;
}

Vektor3 Donusum::uygula(Vektor3 p) const {
  double s[3];
  for (int i = 0; i < 3; ++i) s[i] = R[i][0] * p.x + R[i][1] * p.y + R[i][2] * p.z + t[i];
  return {s[0], s[1], s[2]};
}

Vektor3 Donusum::dondur(Vektor3 v) const {
  double s[3];
  for (int i = 0; i < 3; ++i) s[i] = R[i][0] * v.x + R[i][1] * v.y + R[i][2] * v.z;
  return {s[0], s[1], s[2]};
}

Donusum bilesik(const Donusum& A, const Donusum& B) {
  Donusum C;
  double t[3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      C.R[i][j] = A.R[i][0] * B.R[0][j] + A.R[i][1] * B.R[1][j] + A.R[i][2] * B.R[2][j];
    t[i] = A.R[i][0] * B.t.x + A.R[i][1] * B.t.y + A.R[i][2] * B.t.z + A.t[i];
  }
  C.t = {t[0], t[1], t[2]};
  return C;
}

Donusum ters(const Donusum& A) {
  Donusum B;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) B.R[i][j] = A.R[j][i];
  double t[3];
  for (int i = 0; i < 3; ++i) t[i] = -(B.R[i][0] * A.t.x + B.R[i][1] * A.t.y + B.R[i][2] * A.t.z);
  B.t = {t[0], t[1], t[2]};
  return B;
}

}  // namespace redav::step_oku
