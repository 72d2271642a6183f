#include "toolpath/tornalama/sutun.hpp"

#include <algorithm>
#include <cmath>

namespace redav {

bool SutunHaritasi::bos() const {
  return std::all_of(d_.begin(), d_.end(), [](double v) { return std::isnan(v); });
}

SutunHaritasi _zincir_sutun(const Stok& s, const Zincir& zin, bool dis) {
  SutunHaritasi G(s.sutun_sayisi());
  for (std::size_t k = 0; k + 1 < zin.size(); ++k) {
    const double u0 = zin[k].z, r0 = zin[k].r, u1 = zin[k + 1].z, r1 = zin[k + 1].r;
    const double a = std::min(u0, u1), b = std::max(u0, u1);
    const bool radyal = std::fabs(u1 - u0) < 1e-9;
    for (Indeks i : s.aralik(a - s.du / 2, b + s.du / 2)) {
      double r;
      if (radyal) {
        r = dis ? std::max(r0, r1) : std::min(r0, r1);
      } else {
        double t = std::clamp((s.u(i) - u0) / (u1 - u0), 0.0, 1.0);
        r = r0 + t * (r1 - r0);
      }
      if (!G.var(i)) {
        G.koy(i, r);
      } else {
        G.koy(i, dis ? std::max(G[i], r) : std::min(G[i], r));
      }
    }
  }
  return G;
}

namespace {

// The window reaches k = ceil(rn/du) + 1 columns each side; columns beyond
// the model have no boundary, so the window is clipped to it (which also
// bounds the work for an outsize nose radius).
template <bool Dis>
SutunHaritasi merkez_siniri(const Stok& s, const SutunHaritasi& G, IndeksAraligi idx, double rn) {
  const Indeks n = s.sutun_sayisi();
  SutunHaritasi C(n);
  const double du = s.du;
  double kd = std::ceil(rn / du) + 1.0;
  const Indeks k = kd >= static_cast<double>(n) || std::isnan(kd) ? n : static_cast<Indeks>(kd);
  for (Indeks i : idx) {
    if (i < 0 || i >= n) continue;
    double en = Dis ? kSinirYokDis : kSinirYokIc;
    const Indeks j0 = std::max<Indeks>(0, i - k), j1 = std::min<Indeks>(n - 1, i + k);
    for (Indeks j = j0; j <= j1; ++j) {
      if (!G.var(j)) continue;
      double d = std::max(0.0, std::fabs(static_cast<double>(j - i) * du) - 0.5 * du);
      if (d <= rn + 1e-9) {
        double h = std::sqrt(std::max(0.0, rn * rn - d * d));
        en = Dis ? std::max(en, G[j] + h) : std::min(en, G[j] - h);
      }
    }
    C.koy(i, en);
  }
  return C;
}

}  // namespace

SutunHaritasi _merkez_siniri_dis(const Stok& s, const SutunHaritasi& G, IndeksAraligi idx, double rn) {
  return merkez_siniri<true>(s, G, idx, rn);
}

SutunHaritasi _merkez_siniri_ic(const Stok& s, const SutunHaritasi& G, IndeksAraligi idx, double rn) {
  return merkez_siniri<false>(s, G, idx, rn);
}

bool _yol_serbest(const Stok& s, const SutunHaritasi& C, Nokta2 a, Nokta2 b, bool dis) {
  const double u_lo = std::min(a.z, b.z), u_hi = std::max(a.z, b.z), yarim = s.du / 2;
  auto yukseklik = [&](double u) {
    if (b.z == a.z) return dis ? std::min(a.r, b.r) : std::max(a.r, b.r);
    return a.r + (u - a.z) / (b.z - a.z) * (b.r - a.r);
  };
  for (Indeks j : s.aralik(u_lo - yarim, u_hi + yarim)) {
    if (!C.var(j)) continue;
    const double h1 = yukseklik(std::max(u_lo, s.u(j) - yarim));
    const double h2 = yukseklik(std::min(u_hi, s.u(j) + yarim));
    if (dis ? std::min(h1, h2) < C[j] - 1e-9 : std::max(h1, h2) > C[j] + 1e-9) return false;
  }
  return true;
}

SutunHaritasi _kayan_uc(const SutunHaritasi& G, Indeks k, bool en_buyuk, double ek) {
  const Indeks n = G.boyut();
  SutunHaritasi out(n);
  k = std::clamp<Indeks>(k, 0, n);
  // Monotonic queue of column indices: values strictly worse toward the back.
  std::vector<Indeks> q(static_cast<std::size_t>(n));
  std::size_t bas = 0, son = 0;
  auto daha_iyi = [&](double a, double b) { return en_buyuk ? a >= b : a <= b; };
  Indeks eklenen = 0;  // next column to enter the window
  for (Indeks i = 0; i < n; ++i) {
    const Indeks sag = std::min(n - 1, i + k);
    for (; eklenen <= sag; ++eklenen) {
      if (!G.var(eklenen)) continue;
      const double v = G[eklenen];
      while (son > bas && daha_iyi(v, G[q[son - 1]])) --son;
      q[son++] = eklenen;
    }
    while (son > bas && q[bas] < i - k) ++bas;
    if (G.var(i)) out.koy(i, G[q[bas]] + ek);
  }
  return out;
}

}  // namespace redav
