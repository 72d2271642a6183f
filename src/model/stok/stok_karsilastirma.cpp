// Gouge check and remaining material: a stock compared with the finished
// part on the same grid and in the same frame.
#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "model/stok/stok.hpp"

namespace redav {

namespace {

void ayni_izgara(const Stok& s, const Stok& hedef) {
  if (hedef.ro.size() != s.ro.size() || hedef.ri.size() != s.ri.size()) {
    throw std::invalid_argument("Stok: target is not on the stock's grid");
  }
}

// Ring of axial length du between two radii.
inline double halka(double dis, double ic, double du) {
  return std::numbers::pi * (dis * dis - ic * ic) * du;
}

}  // namespace

std::vector<DalmaNoktasi> Stok::dalma(const Stok& hedef, double tol) const {
  ayni_izgara(*this, hedef);
  std::vector<DalmaNoktasi> sonuc;
  Indeks n = sutun_sayisi();
  for (Indeks i = 0; i < n; ++i) {
    auto k = static_cast<std::size_t>(i);
    double ho = hedef.ro[k];
    double hi = hedef.ri[k];
    if (!(ho > hi + 1e-9)) continue;
    if (ro[k] < ho - tol) {
      sonuc.push_back({u(i), ho - ro[k]});
    } else if (ri[k] > hi + tol) {
      sonuc.push_back({u(i), ri[k] - hi});
    }
  }
  return sonuc;
}

KalanMalzeme Stok::kalan(const Stok& hedef) const {
  ayni_izgara(*this, hedef);
  Indeks n = hedef.sutun_sayisi();
  Indeks ilk = 0;
  while (ilk < n && !hedef.dolu(ilk)) ++ilk;
  if (ilk == n) return {};
  Indeks son = n - 1;
  while (!hedef.dolu(son)) --son;

  KalanMalzeme k;
  for (Indeks i = ilk; i <= son; ++i) {
    if (!dolu(i)) continue;
    auto j = static_cast<std::size_t>(i);
    double so = ro[j];
    double si = ri[j];
    // A target column that is empty (a gap between pieces of the part)
    // counts as no target at all: the whole stock column is excess.
    double ho = 0.0;
    double hi = 0.0;
    if (hedef.ro[j] > hedef.ri[j]) {
      ho = hedef.ro[j];
      hi = hedef.ri[j];
    }
    double dis = ho > 0 ? std::max(0.0, so - std::max(ho, si)) : so - si;
    double ic = ho > 0 ? std::max(0.0, std::min(hi, so) - si) : 0.0;
    k.en = std::max({k.en, dis, ic});
    if (ho > 0 && so > ho) k.hacim += halka(so, std::max(ho, si), du);
    if (ho > 0 && hi > si) k.hacim += halka(std::min(hi, so), si, du);
    if (ho <= 0) k.hacim += halka(so, si, du);
  }
  return k;
}

}  // namespace redav
