#include "toolpath/finis/kalan.hpp"

#include <algorithm>
#include <cmath>

namespace redav {

std::vector<Poligon2> _kalan_bolumler(const Stok* s, const Poligon2& yol, double rn, bool ic, double tol) {
  if (s == nullptr || yol.size() < 2) return {yol};

  auto degiyor = [&](const Nokta2& p) {
    for (Indeks j : s->aralik(p.z - rn, p.z + rn)) {
      if (!s->dolu(j)) continue;
      const auto k = static_cast<std::size_t>(j);
      if (ic ? s->ri[k] < p.r + rn - tol : s->ro[k] > p.r - rn + tol) return true;
    }
    return false;
  };

  std::vector<Poligon2> out;
  auto kapat = [&](std::size_t bas, std::size_t son) {
    if (son > bas) out.emplace_back(yol.begin() + static_cast<std::ptrdiff_t>(bas),
                                    yol.begin() + static_cast<std::ptrdiff_t>(son + 1));
  };
  bool acik = false;
  std::size_t bas = 0;
  for (std::size_t k = 0; k < yol.size(); ++k) {
    if (degiyor(yol[k])) {
      if (!acik) bas = k == 0 ? 0 : k - 1, acik = true;
    } else if (acik) {
      kapat(bas, k);
      acik = false;
    }
  }
  if (acik) kapat(bas, yol.size() - 1);
  return out;
}

Poligon2 _siklastir(const Poligon2& yol, double adim, double en_cok) {
  if (yol.size() < 2 || !(adim > 0.0) || !std::isfinite(adim)) return yol;
  double toplam = 0.0;
  for (std::size_t k = 1; k < yol.size(); ++k) toplam += uzaklik(yol[k - 1], yol[k]);
  if (!std::isfinite(toplam)) return yol;
  adim = std::max(adim, toplam / std::max(1.0, en_cok));
  Poligon2 out;
  out.reserve(yol.size());
  out.push_back(yol.front());
  for (std::size_t k = 1; k < yol.size(); ++k) {
    const Nokta2 a = yol[k - 1], b = yol[k];
    const auto n = static_cast<std::size_t>(std::max(1.0, std::ceil(uzaklik(a, b) / adim)));
    for (std::size_t j = 1; j < n; ++j) {
      const double t = static_cast<double>(j) / static_cast<double>(n);
      out.push_back({a.z + (b.z - a.z) * t, a.r + (b.r - a.r) * t});
    }
    out.push_back(b);
  }
  return out;
}

}  // namespace redav
