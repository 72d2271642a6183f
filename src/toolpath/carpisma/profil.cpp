#include "toolpath/carpisma/profil.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace redav::carpisma {

namespace {

// Slices one class of the section into `d` and prepares it.
void dilimle(const TakimKesiti& kesit, Sinif sinif, double w, Dilimler& d) {
  double u0 = INFINITY;
  double u1 = -INFINITY;
  bool var = false;
  for (const KesitParcasi& p : kesit) {
    if (p.sinif != sinif) continue;
    for (const Nokta2& q : p.noktalar) {
      u0 = std::min(u0, q.z);
      u1 = std::max(u1, q.z);
      var = true;
    }
  }
  if (var) {
    if (u1 - u0 > 4.0 * KENAR) {
      u0 += KENAR;
      u1 -= KENAR;
    }
    const double adet = std::ceil((u1 - u0) / w);
    const int n = !(adet <= DILIM_SINIRI) ? DILIM_SINIRI : std::max(1, static_cast<int>(adet));
    for (int j = 0; j <= n; ++j) {
      double x = u0 + ((u1 - u0) * j) / n;
      x = std::max(x, u0 + 1e-6);
      x = std::min(x, u1 - 1e-6);
      Dilim dl{x, {}};
      for (const KesitParcasi& p : kesit) {
        if (p.sinif != sinif) continue;
        for (const Aralik& a : _dilim(p.noktalar, x)) dl.araliklar.push_back(a);
      }
      if (!dl.araliklar.empty()) d.push_back(std::move(dl));
    }
  }
  d.hazirla();
}

}  // namespace

Profil::Profil(Takim t_, const Gorunus& gorunus) : Profil(t_, kesit(t_, gorunus)) {}

Profil::Profil(Takim t_, const TakimKesiti& k) : t(std::move(t_)) {
  ters_bara = t.ic_mi() && t.el == "sol";
  if (k.empty()) return;
  bos = false;
  dilimle(k, Sinif::uc, DILIM, siniflar.uc);
  dilimle(k, Sinif::tutucu, DILIM_T, siniflar.tutucu);
}

std::optional<Sinir> _sinir(const Stok& s) {
  const Indeks n = s.sutun_sayisi();
  Indeks i_a = 0;
  while (i_a < n && !s.dolu(i_a)) ++i_a;
  if (i_a == n) return std::nullopt;
  Indeks i_b = n - 1;
  while (!s.dolu(i_b)) --i_b;
  double r_max = s.ro[static_cast<std::size_t>(i_a)];
  for (Indeks i = i_a + 1; i <= i_b; ++i) r_max = std::max(r_max, s.ro[static_cast<std::size_t>(i)]);
  return Sinir{i_a, i_b, r_max};
}

double _cakisma(double lo, double hi, double a, double b) {
  const Aralik k = katla(lo, hi);
  return std::min(k.hi, b) - std::max(k.lo, a);
}

}  // namespace redav::carpisma
