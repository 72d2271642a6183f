// Centre drills, taps, stepped drills, reamers, end mills and the holder of
// live tools.
#include <algorithm>
#include <cmath>
#include <utility>

#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/matkap.hpp"
#include "toolpath/takim3b/ortak.hpp"

namespace redav::takim3b {

using detail::don_ekle;
using detail::ekle;
using detail::koni_yuksekligi;
using detail::radyan;

namespace {

// The end mill's own colour.
constexpr Rgb FREZE_RENGI{150, 158, 172};

}  // namespace

Yuzler _punta(double D, double uc_acisi, double L) {
  constexpr int n = 20;
  const double d = std::max(1.0, 0.4 * D);
  const double h1 = (d / 2) / std::tan(radyan(59.0));
  const double L1 = 1.2 * d;
  const double h2 = koni_yuksekligi(D / 2 - d / 2, uc_acisi);
  const Halkalar rings{_halka(0.01, 0.0, n),
                       _halka(d / 2, h1, n),
                       _halka(d / 2, h1 + L1, n),
                       _halka(D / 2, h1 + L1 + h2, n),
                       _halka(D / 2, L, n)};
  return _don(rings, HSS, false, true);
}

Yuzler _kilavuz(double D, double P, double L) {
  // A pitch of 0 or below would divide by zero or walk backwards for ever.
  if (!(P > 0)) P = 1.0;
  constexpr int n = 20;
  const double R = D / 2;
  const double hd = 0.6 * P;
  const double L_dis = std::min(0.5 * L, 2.5 * D + 3 * P);
  const double adim = halka_adimi(L_dis, P / 2);

  Halkalar rings;
  double w = 0.0;
  for (int k = 0; w <= L_dis && k < HALKA_SINIRI; ++k) {
    const double pah = std::min(1.0, w / (3 * P));
    const double r_ = R - hd * (1 - pah) - 0.15;
    rings.push_back(_halka(k % 2 == 1 ? r_ : r_ - 0.9 * hd * pah, w, n));
    w += adim;
  }
  rings.push_back(_halka(0.8 * R, L_dis + 0.5, n));
  rings.push_back(_halka(0.8 * R, L, n));
  return _don(rings, TIN);
}

Yuzler _kademeli(double D1, double D2, double L1, double uc_acisi, double L_top) {
  constexpr int n = 28;
  Yuzler yuz = _matkap(D1, uc_acisi, L1, L1 + 0.01);
  const double R2 = D2 / 2;
  const double h2 = (R2 - D1 / 2) / std::tan(radyan(45.0));
  // Each ring at or above the one before, so that no band folds back on a
  // short drill; a ring that repeats the one before (no step, or no room
  // left for the D2 section) is left out rather than giving faces without
  // area.
  const double w1 = L1;
  const double w2 = std::max(L1 + h2, w1);
  const double w3 = std::max(std::min(L1 + h2 + std::max(3 * D2, 20.0), L_top), w2);
  const double w4 = std::max(L_top, w3);
  Halkalar rings;
  double r_son = 0.0, w_son = 0.0;
  for (const auto& [r, w] : {std::pair{D1 / 2, w1}, std::pair{R2, w2}, std::pair{R2, w3}, std::pair{0.98 * R2, w4}}) {
    if (!rings.empty() && r == r_son && w == w_son) continue;
    rings.push_back(_halka(r, w, n));
    r_son = r;
    w_son = w;
  }
  don_ekle(yuz, rings, HSS, false, true);
  return yuz;
}

Yuzler _rayba(double D, double L_oluk, double L) { return _matkap(D, 90.0, L_oluk, L, 6, 0.0, true); }

Yuzler _freze(double D, double L_oluk, double L, std::int64_t agiz) {
  return _matkap(D, 180.0, L_oluk, L, agiz, 30.0, true, FREZE_RENGI);
}

Yuzler _canli_govde(double D, double w0) {
  constexpr int n = 24;
  const double Rn = std::max(D / 2 + 6, 12.0);
  const Halkalar rings{_halka(0.8 * Rn, w0, n),
                       _halka(Rn, w0 + 4, n),
                       _halka(Rn, w0 + 22, n),
                       _halka(1.35 * Rn, w0 + 24, n),
                       _halka(1.35 * Rn, w0 + 70, n)};
  return _don(rings, CANLI);
}

}  // namespace redav::takim3b
