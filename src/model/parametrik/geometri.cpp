#include "model/parametrik/geometri.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace redav::parametrik {

namespace {
constexpr double kDerece = std::numbers::pi / 180.0;
}

Nokta2 _yon(double aci, double L) {
  const double a = aci * kDerece;
  return {L * std::cos(a), L * std::sin(a)};
}

Nokta2 _topla(Nokta2 p, Nokta2 q, double k) { return {p.z + k * q.z, p.r + k * q.r}; }

Burun _uc_burun(const OlcuSozlugu& d, double a_def, double b_def) {
  const double a = d.deger("a°", a_def);
  const double b = d.deger("b°", b_def);
  const Nokta2 P2 = _yon(b, d.deger("D2", 4.0));
  const Nokta2 P1 = _yon(a + b, d.deger("D1", 8.0));
  return {{0.0, 0.0}, P1, P2};
}

KoseYuvarlama kose_yuvarla(const Poligon2& poli, std::size_t i, double R, int n) {
  KoseYuvarlama aynen{poli, std::nullopt, 0.0};
  const std::size_t adet = poli.size();
  if (!(R > 0.000001) || adet < 3) return aynen;

  const Nokta2 P = poli[i];
  const Nokta2 A = poli[i == 0 ? adet - 1 : i - 1];
  const Nokta2 B = poli[(i + 1) % adet];
  const double L1 = uzaklik(A, P);
  const double L2 = uzaklik(B, P);
  if (L1 < 1e-9 || L2 < 1e-9) return aynen;

  const Nokta2 u1{(A.z - P.z) / L1, (A.r - P.r) / L1};
  const Nokta2 u2{(B.z - P.z) / L2, (B.r - P.r) / L2};
  const double cosa = std::clamp(u1.z * u2.z + u1.r * u2.r, -1.0, 1.0);
  const double yari = std::acos(cosa) / 2.0;
  if (yari < 0.001) return aynen;

  const double d = std::min({R / std::tan(yari), 0.45 * L1, 0.45 * L2});
  const double r = d * std::tan(yari);
  const Nokta2 T1 = _topla(P, u1, d);
  const Nokta2 T2 = _topla(P, u2, d);

  // Edges running straight on have no corner to round: a zero bisector would
  // put the centre on the corner and bulge a half circle off the edge.
  const Nokta2 bis = u1 + u2;
  const double Lb = std::hypot(bis.z, bis.r);
  if (Lb < 1e-9) return aynen;
  const double m = r / std::sin(yari);
  const Nokta2 C = _topla(P, bis, m / Lb);

  const double a1 = std::atan2(T1.r - C.r, T1.z - C.z);
  const double a2 = std::atan2(T2.r - C.r, T2.z - C.z);
  double da = a2 - a1;
  // The sweep is within a few turns of zero, so these loops end at once.
  while (da > std::numbers::pi) da -= 2.0 * std::numbers::pi;
  while (da < -std::numbers::pi) da += 2.0 * std::numbers::pi;

  KoseYuvarlama sonuc{{}, C, r};
  sonuc.poligon.reserve(adet + static_cast<std::size_t>(n));
  sonuc.poligon.insert(sonuc.poligon.end(), poli.begin(), poli.begin() + static_cast<std::ptrdiff_t>(i));
  for (int k = 0; k <= n; ++k) {
    const double a = a1 + da * k / n;
    sonuc.poligon.push_back({C.z + r * std::cos(a), C.r + r * std::sin(a)});
  }
  sonuc.poligon.insert(sonuc.poligon.end(), poli.begin() + static_cast<std::ptrdiff_t>(i) + 1, poli.end());
  return sonuc;
}

Poligon2 _yuvarla(const Poligon2& poli, std::size_t i, double R, int n) {
  return kose_yuvarla(poli, i, R, n).poligon;
}

Poligon2 kesme_koseleri(const Poligon2& poli, double R) { return _yuvarla(_yuvarla(poli, 1, R), 0, R); }

}  // namespace redav::parametrik
