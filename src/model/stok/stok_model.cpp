// Models of the raw stock and of the finished part from closed section
// polygons, in part coordinates.
#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "model/stok/stok.hpp"

namespace redav {

namespace {

// Running outermost crossing per column: the first radius found sets both
// ends, later ones widen them (first minimal / maximal value kept).
struct KesitBirikimi {
  std::vector<double> lo, hi;
  std::vector<char> var;

  explicit KesitBirikimi(std::size_t n) : lo(n, 0.0), hi(n, 0.0), var(n, 0) {}

  void ekle(std::size_t i, double r) {
    if (!var[i]) {
      lo[i] = hi[i] = r;
      var[i] = 1;
      return;
    }
    if (r < lo[i]) lo[i] = r;
    if (r > hi[i]) hi[i] = r;
  }
};

// The first column whose centre is at or beyond `z`: estimated from the grid,
// then settled on the exact centres s.u(i) so the edge rule of `_kesisim`
// holds bit for bit.
Indeks ilk_sutun(const Stok& s, double z) {
  Indeks n = s.sutun_sayisi();
  double e = std::ceil((z - s.u0) / s.du);
  if (!(e >= 0.0)) e = 0.0;
  if (e > static_cast<double>(n)) e = static_cast<double>(n);
  auto i = static_cast<Indeks>(e);
  while (i > 0 && s.u(i - 1) >= z) --i;
  while (i < n && s.u(i) < z) ++i;
  return i;
}

// Adds the crossings of every edge of the closed polygon with the column
// centres it spans. Each edge visits only its own columns, so the cost is
// the polygon size plus the columns covered, not their product; the radii
// and the order in which they reach a column are those of `_kesisim`.
void kesitleri_ekle(const Poligon2& poli, const Stok& s, KesitBirikimi& b) {
  std::size_t m = poli.size();
  for (std::size_t k = 0; k < m; ++k) {
    Nokta2 p0 = poli[k];
    Nokta2 p1 = poli[(k + 1) % m];
    if (std::isnan(p0.z) || std::isnan(p1.z) || p0.z == p1.z) continue;
    double z_alt = std::min(p0.z, p1.z);
    double z_ust = std::max(p0.z, p1.z);
    Indeks bas = ilk_sutun(s, z_alt);
    Indeks son = ilk_sutun(s, z_ust);
    for (Indeks i = bas; i < son; ++i) {
      double z = s.u(i);
      double t = (z - p0.z) / (p1.z - p0.z);
      b.ekle(static_cast<std::size_t>(i), p0.r + t * (p1.r - p0.r));
    }
  }
}

void birikimi_yaz(const KesitBirikimi& b, Stok& s) {
  for (std::size_t i = 0; i < b.var.size(); ++i) {
    if (b.var[i]) {
      s.ri[i] = b.lo[i];
      s.ro[i] = b.hi[i];
    }
  }
}

}  // namespace

std::optional<std::pair<double, double>> _kesisim(const Poligon2& poli, double z) {
  std::size_t m = poli.size();
  bool var = false;
  double lo = 0.0;
  double hi = 0.0;
  for (std::size_t k = 0; k < m; ++k) {
    Nokta2 p0 = poli[k];
    Nokta2 p1 = poli[(k + 1) % m];
    if (!((p0.z <= z && z < p1.z) || (p1.z <= z && z < p0.z))) continue;
    double t = (z - p0.z) / (p1.z - p0.z);
    double r = p0.r + t * (p1.r - p0.r);
    if (!var) {
      lo = hi = r;
      var = true;
    } else {
      if (r < lo) lo = r;
      if (r > hi) hi = r;
    }
  }
  if (!var) return std::nullopt;
  return std::pair{lo, hi};
}

Stok Stok::ham_poligondan(const Poligon2& ham_poli, double pr_z_min, double pr_z_max,
                          std::optional<double> du) {
  double z0 = pr_z_min;
  double z1 = pr_z_max;
  for (Nokta2 p : ham_poli) {
    if (!std::isfinite(p.z) || !std::isfinite(p.r)) {
      throw KullaniciHatasi(dil::c("Ham stok kesitinde geçersiz sayı var."));
    }
    z0 = std::min(z0, p.z);
    z1 = std::max(z1, p.z);
  }
  z0 -= 5;
  z1 += 5;
  double genislik = (du && *du != 0.0) ? *du : _adim(z1 - z0);
  Stok s = bos(z0, z1, genislik);
  if (ham_poli.empty()) return s;
  KesitBirikimi b(s.ro.size());
  kesitleri_ekle(ham_poli, s, b);
  birikimi_yaz(b, s);
  return s;
}

Stok Stok::hedef_donguden(const std::vector<Poligon2>& donguler, const Stok& sablon) {
  std::size_t n = sablon.ro.size();
  Stok s(sablon.u0, sablon.du, std::vector<double>(n, 0.0), std::vector<double>(n, 0.0));
  KesitBirikimi b(n);
  for (const Poligon2& dongu : donguler) kesitleri_ekle(dongu, s, b);
  birikimi_yaz(b, s);
  return s;
}

}  // namespace redav
