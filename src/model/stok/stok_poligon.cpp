// Section polygons of the stock for display and export.
#include <cmath>

#include "model/stok/stok.hpp"

namespace redav {

Poligon2 _sadelestir(const Poligon2& pts, double tol) {
  if (pts.size() < 3) return pts;
  Poligon2 cikis;
  cikis.push_back(pts.front());
  for (std::size_t k = 1; k + 1 < pts.size(); ++k) {
    Nokta2 a = cikis.back();
    Nokta2 b = pts[k];
    Nokta2 c = pts[k + 1];
    double dz = c.z - a.z;
    double dr = c.r - a.r;
    double L = std::sqrt(dz * dz + dr * dr);
    if (L == 0.0) L = 1e-12;
    double d = std::abs(dz * (b.r - a.r) - dr * (b.z - a.z)) / L;
    if (d > tol) cikis.push_back(b);
  }
  cikis.push_back(pts.back());
  return cikis;
}

std::vector<Poligon2> Stok::poligonlar(double tol) const {
  std::vector<Poligon2> sonuc;
  Indeks n = sutun_sayisi();
  Indeks i = 0;
  while (i < n) {
    if (!dolu(i)) {
      ++i;
      continue;
    }
    // Columns join the run only while their intervals overlap over a
    // non-zero length; touching intervals start a new piece.
    Indeks j = i;
    while (j + 1 < n && dolu(j + 1) && ri[j + 1] < ro[j] && ro[j + 1] > ri[j]) ++j;

    Poligon2 ust, alt;
    ust.reserve(static_cast<std::size_t>(j - i + 1));
    alt.reserve(static_cast<std::size_t>(j - i + 1));
    for (Indeks k = i; k <= j; ++k) {
      ust.push_back({u(k), ro[static_cast<std::size_t>(k)]});
      alt.push_back({u(k), ri[static_cast<std::size_t>(k)]});
    }
    ust = _sadelestir(ust, tol);
    alt = _sadelestir(alt, tol);
    double ua = u(i) - du / 2;
    double ub = u(j) + du / 2;

    Poligon2 poli;
    poli.reserve(ust.size() + alt.size() + 4);
    poli.push_back({ua, ust.front().r});
    poli.insert(poli.end(), ust.begin(), ust.end());
    poli.push_back({ub, ust.back().r});
    poli.push_back({ub, alt.back().r});
    poli.insert(poli.end(), alt.rbegin(), alt.rend());
    poli.push_back({ua, alt.front().r});
    sonuc.push_back(std::move(poli));
    i = j + 1;
  }
  return sonuc;
}

}  // namespace redav
