// Plane primitives: prisms, boxes, circles and convex hulls.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/sayi.hpp"
#include "toolpath/takim3b/ilkel.hpp"

namespace redav::takim3b {

Yuzler _prizma(const Poligon2& poli, double y0, double y1, Rgb renk, const std::optional<V3>& ic_nokta, double daralma,
               const std::optional<Rgb>& renk_yan) {
  const std::size_t n = poli.size();
  if (n < 3) return {};

  // Corner mean, not the area centroid.
  double cx = 0.0, cy = 0.0;
  for (const Nokta2& p : poli) {
    cx += p.z;
    cy += p.r;
  }
  cx /= static_cast<double>(n);
  cy /= static_cast<double>(n);

  Poligon2 alt = poli;
  if (daralma > 1e-6) {
    for (Nokta2& p : alt) {
      const double dx = p.z - cx, dy = p.r - cy;
      double L = std::sqrt(dx * dx + dy * dy);
      if (L == 0.0) L = 1.0;
      const double k = std::max(0.0, (L - daralma) / L);
      p = {cx + dx * k, cy + dy * k};
    }
  }

  const V3 ref = ic_nokta ? *ic_nokta : V3{cx, cy, (y0 + y1) / 2};
  const Rgb yan = renk_yan ? *renk_yan : ton(renk, 0.82);

  Yuzler yuz;
  yuz.reserve(n + 2);
  KatiYuz ust{{}, renk, ref}, taban{{}, renk, ref};
  ust.noktalar.reserve(n);
  taban.noktalar.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    ust.noktalar.push_back({poli[i].z, poli[i].r, y1});
    taban.noktalar.push_back({alt[i].z, alt[i].r, y0});
  }
  yuz.push_back(std::move(ust));
  yuz.push_back(std::move(taban));
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    yuz.push_back({{{poli[i].z, poli[i].r, y1}, {poli[j].z, poli[j].r, y1}, {alt[j].z, alt[j].r, y0}, {alt[i].z, alt[i].r, y0}},
                   yan,
                   ref});
  }
  return yuz;
}

Yuzler _kutu(double u0, double u1, double r0, double r1, double y0, double y1, Rgb renk) {
  return _prizma({{u0, r0}, {u1, r0}, {u1, r1}, {u0, r1}}, y0, y1, renk);
}

Poligon2 _daire(double cx, double cy, double R, int n) {
  Poligon2 p;
  if (n <= 0) return p;
  p.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n;
    p.push_back({cx + R * std::cos(a), cy + R * std::sin(a)});
  }
  return p;
}

namespace {

double donus(const Nokta2& o, const Nokta2& a, const Nokta2& b) {
  return (a.z - o.z) * (b.r - o.r) - (a.r - o.r) * (b.z - o.z);
}

}  // namespace

Poligon2 _hull(const std::vector<Nokta2>& pts) {
  Poligon2 p;
  p.reserve(pts.size());
  for (const Nokta2& q : pts) p.push_back({yuvarla(q.z, 6), yuvarla(q.r, 6)});
  std::sort(p.begin(), p.end(), [](const Nokta2& a, const Nokta2& b) { return a.z < b.z || (a.z == b.z && a.r < b.r); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;

  Poligon2 alt, ust;
  for (const Nokta2& q : p) {
    while (alt.size() >= 2 && donus(alt[alt.size() - 2], alt.back(), q) <= 0) alt.pop_back();
    alt.push_back(q);
  }
  for (auto it = p.rbegin(); it != p.rend(); ++it) {
    while (ust.size() >= 2 && donus(ust[ust.size() - 2], ust.back(), *it) <= 0) ust.pop_back();
    ust.push_back(*it);
  }
  alt.pop_back();
  ust.pop_back();
  alt.insert(alt.end(), ust.begin(), ust.end());
  return alt;
}

}  // namespace redav::takim3b
