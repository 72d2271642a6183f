// Rings, flute profiles and bodies of revolution.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "core/sayi.hpp"
#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/ortak.hpp"

namespace redav::takim3b {

double OlukProfili::operator()(double t) const {
  const double x = mod_taban(t * static_cast<double>(sayi) / (2 * std::numbers::pi), 1.0);
  const double d = std::abs(x - 0.5) / (gen / 2);
  if (d < 1) return 1.0 - derin * std::max(0.0, 1 - d * d);
  return 1.0;
}

OlukProfili _oluk(std::int64_t sayi, double derin, double gen) {
  if (!(gen > 0)) throw std::invalid_argument("flute width must be above 0");
  return {sayi, derin, gen};
}

namespace {

// What the rings of one body share: the angles 2 pi k / n of their points
// and the profile read there (the phase leaves both alone).
struct HalkaSablonu {
  std::vector<double> c, s, carpan;
};

HalkaSablonu sablon(int n, const std::optional<OlukProfili>& profil) {
  HalkaSablonu h;
  if (n <= 0) return h;
  const auto N = static_cast<std::size_t>(n);
  h.c.reserve(N);
  h.s.reserve(N);
  h.carpan.reserve(N);
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n;
    h.c.push_back(std::cos(a));
    h.s.push_back(std::sin(a));
    h.carpan.push_back(profil ? (*profil)(a) : 1.0);
  }
  return h;
}

// The ring at height w, turned by `faz`.
Halka halka_sablondan(const HalkaSablonu& h, double R, double w, double faz) {
  const double cf = std::cos(faz), sf = std::sin(faz);
  Halka r;
  r.reserve(h.c.size());
  for (std::size_t k = 0; k < h.c.size(); ++k) {
    const double rr = R * h.carpan[k];
    r.push_back({rr * (h.c[k] * cf - h.s[k] * sf), rr * (h.s[k] * cf + h.c[k] * sf), w});
  }
  return r;
}

}  // namespace

Halka _halka(double R, double w, int n, double faz, const std::optional<OlukProfili>& profil) {
  return halka_sablondan(sablon(n, profil), R, w, faz);
}

double halka_adimi(double uzunluk, double adim) {
  if (uzunluk > 0 && uzunluk / adim > HALKA_SINIRI) return uzunluk / HALKA_SINIRI;
  return adim;
}

Halkalar _oluklu(double R, double w0, double w1, int n, double burgu, const std::optional<OlukProfili>& prof,
                 double adim) {
  if (!(adim > 0)) throw std::invalid_argument("ring step must be above 0");
  adim = halka_adimi(w1 - w0, adim);
  const HalkaSablonu h = sablon(n, prof);
  Halkalar rings;
  // The count bound also ends the loop where w + adim no longer moves w.
  double w = w0;
  for (int k = 0; w < w1 && k < HALKA_SINIRI; ++k) {
    rings.push_back(halka_sablondan(h, R, w, w * burgu));
    w += adim;
  }
  rings.push_back(halka_sablondan(h, R, w1, w1 * burgu));
  return rings;
}

namespace {

// Mean height and mean distance from the axis of the first n points.
struct HalkaOrtasi {
  double w = 0.0;
  double r = 0.0;
};

HalkaOrtasi ortasi(const Halka& h, std::size_t n) {
  HalkaOrtasi o;
  for (std::size_t i = 0; i < n; ++i) {
    o.w += h[i][2];
    o.r += std::sqrt(h[i][0] * h[i][0] + h[i][1] * h[i][1]);
  }
  o.w /= static_cast<double>(n);
  o.r /= static_cast<double>(n);
  return o;
}

}  // namespace

Yuzler _don(const Halkalar& rings, Rgb renk, bool kapak_bas, bool kapak_son, const std::optional<Rgb>& renk_kapak) {
  Yuzler yuz;
  detail::don_ekle(yuz, rings, renk, kapak_bas, kapak_son, renk_kapak);
  return yuz;
}

void detail::don_ekle(Yuzler& yuz, const Halkalar& rings, Rgb renk, bool kapak_bas, bool kapak_son,
                      const std::optional<Rgb>& renk_kapak) {
  if (rings.empty()) throw std::invalid_argument("a body of revolution needs a ring");
  std::size_t toplam = 0;
  for (std::size_t k = 0; k + 1 < rings.size(); ++k) toplam += rings[k].size();
  yuz.reserve(yuz.size() + toplam + 2);

  HalkaOrtasi ob{};
  for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
    const Halka& a = rings[k];
    const Halka& b = rings[k + 1];
    const std::size_t n = a.size();
    if (n == 0) throw std::invalid_argument("a band needs points on its first ring");
    if (b.size() < n) throw std::invalid_argument("a band's second ring has fewer points than its first");
    // A ring is measured once, as the second ring of one band and the first
    // of the next, unless the next band reads fewer of its points.
    const HalkaOrtasi oa = k > 0 && rings[k - 1].size() == n ? ob : ortasi(a, n);
    ob = ortasi(b, n);
    double w_ref = (oa.w + ob.w) / 2;
    // A flat band would hold its mid-height ref on its own plane.
    const double dr = ob.r - oa.r;
    if (dr != 0.0 && std::abs(ob.w - oa.w) <= 1e-6 * std::abs(dr)) w_ref += dr > 0 ? 1.0 : -1.0;
    const V3 ref{0.0, 0.0, w_ref};
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      yuz.push_back({{a[i], a[j], b[j], b[i]}, renk, ref});
    }
  }

  const Rgb rk = renk_kapak ? *renk_kapak : ton(renk, 0.9);
  const auto kapak = [&](const Halka& h, double yon) {
    if (h.size() < 3) return;
    double w = 0.0;
    for (const V3& p : h) w += p[2];
    w /= static_cast<double>(h.size());
    yuz.push_back({h, rk, {0.0, 0.0, w - yon * 1.0}});
  };
  if (kapak_bas) kapak(rings.front(), -1.0);
  if (kapak_son) kapak(rings.back(), +1.0);
}

}  // namespace redav::takim3b
