// Drill bodies: the generic fluted drill and the fixed drill by drill type.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/matkap.hpp"
#include "toolpath/takim3b/ortak.hpp"

namespace redav::takim3b {

using detail::don_ekle;
using detail::ekle;
using detail::koni_yuksekligi;
using detail::radyan;
using detail::ya_da;

namespace {

constexpr int N = 28;  // points per ring of every drill solid

// The cone point: triangles from the apex to the first ring. Their ref is
// the apex lifted to the ring; a practically flat point (an angle near
// 180) would hold it on the triangles' plane, so it goes 1.0 into the body.
void uc_ucgenleri(Yuzler& yuz, const Halka& ilk, double R, double h_uc, Rgb renk) {
  const V3 tepe{0.0, 0.0, 0.0};
  const V3 ref{0.0, 0.0, h_uc > 1e-6 * R ? h_uc : 1.0};
  const std::size_t n = ilk.size();
  for (std::size_t i = 0; i < n; ++i) yuz.push_back({{tepe, ilk[i], ilk[(i + 1) % n]}, renk, ref});
}

// Plain rings of N points, (radius, w) each.
Halkalar duz_halkalar(std::initializer_list<std::pair<double, double>> rw) {
  Halkalar h;
  h.reserve(rw.size());
  for (const auto& [r, w] : rw) h.push_back(_halka(r, w, N));
  return h;
}

Yuzler karbur(double D, double uc, double Lmax) {
  Yuzler yuz = _matkap(D, uc, Lmax, Lmax + 0.01, 2, 30.0, false, KARBUR_G);
  const double Rs = std::max(D / 2, 3.0);
  don_ekle(yuz, duz_halkalar({{Rs, Lmax}, {Rs, Lmax + std::max(3 * D, 36.0)}}), ton(KARBUR_G, 0.9));
  return yuz;
}

// Exchangeable-crown drill: golden crown at the point, steel body, stepped
// shank.
Yuzler takma(double D, double uc, double Lmax) {
  const double R = D / 2;
  const double h_uc = koni_yuksekligi(R, uc);
  const double L_tac = std::max(0.45 * D, h_uc + 2.0);
  const OlukProfili prof = _oluk(2);
  const double burgu = std::tan(radyan(30.0)) / std::max(R, 0.5);

  Yuzler yuz;
  const Halkalar tac = _oluklu(R, h_uc, L_tac, N, burgu, prof, std::max(0.25 * R, 0.4));
  uc_ucgenleri(yuz, tac.front(), R, h_uc, KARBUR_K);
  don_ekle(yuz, tac, KARBUR, false, false);
  don_ekle(yuz, _oluklu(0.97 * R, L_tac, Lmax, N, burgu, prof, std::max(0.3 * R, 0.5)), TAKMA_G, true, false);
  const double Rs = std::max(1.25 * R, 8.0);
  don_ekle(yuz, duz_halkalar({{0.97 * R, Lmax}, {Rs, Lmax + 4}, {Rs, Lmax + std::max(2.5 * D, 40.0)}}),
                 ton(TAKMA_G, 0.9), false, true);
  return yuz;
}

// U-drill: flat bottom at w = 0.3, straight flutes, an outer and a centre
// insert reaching down to w = 0, flanged shank.
Yuzler udrill(double D, double Lmax) {
  const double R = D / 2;
  const OlukProfili prof = _oluk(2, 0.38, 0.5);
  const double a = std::max(0.28 * D, 3.0);
  const double k = std::max(0.06 * D, 1.0);
  const double Rf = std::max(1.6 * R, R + 6.0);

  Yuzler yuz = _don(_oluklu(0.96 * R, 0.3, Lmax, N, 0.0, prof, std::max(0.8 * R, 1.0)), TAKMA_G, true, false);
  ekle(yuz, _kutu(R - a, R, -k / 2, k / 2, 0.0, a, KARBUR));
  ekle(yuz, _kutu(-0.15 * a, 0.85 * a, -1.5 * k, -0.5 * k, 0.0, a, KARBUR_K));
  const double Rsap = std::max(1.25 * R, 10.0);
  don_ekle(yuz, duz_halkalar({{0.96 * R, Lmax},
                               {Rf, Lmax + 2},
                               {Rf, Lmax + 14},
                               {Rsap, Lmax + 16},
                               {Rsap, Lmax + 16 + std::max(2 * D, 50.0)}}),
                 ton(TAKMA_G, 0.9), false, true);
  return yuz;
}

}  // namespace

Yuzler _matkap(double D, double uc_acisi, double L_oluk, double L_top, std::int64_t oluk, double helis, bool duz_uc,
               Rgb renk) {
  const double R = D / 2;
  const double h_uc = duz_uc ? 0.0 : koni_yuksekligi(R, uc_acisi);
  const OlukProfili prof = _oluk(oluk);
  const double burgu = std::tan(radyan(helis)) / std::max(R, 0.5);
  const double adim = helis > 0 ? std::max(0.25 * R, 0.4) : std::max(0.8 * R, 1.0);

  Halkalar rings;
  if (duz_uc) rings.push_back(_halka(0.02 * R, 0.0, N, 0.0, prof));
  Halkalar oluklu = _oluklu(R, h_uc, L_oluk, N, burgu, prof, adim);
  rings.insert(rings.end(), std::make_move_iterator(oluklu.begin()), std::make_move_iterator(oluklu.end()));

  Yuzler yuz;
  yuz.reserve((rings.size() + 2) * N);
  if (!duz_uc) {
    uc_ucgenleri(yuz, rings.front(), R, h_uc, ton(renk, 0.95));
    don_ekle(yuz, rings, renk, false, false);
  } else {
    don_ekle(yuz, rings, renk, true, false);
  }
  don_ekle(yuz, duz_halkalar({{0.98 * R, L_oluk}, {0.98 * R, L_top}}), ton(renk, 0.9), false, true);
  return yuz;
}

Yuzler _matkap_tipli(const Takim& t, double D, double Lmax) {
  std::string tip = t.matkap_tip();
  if (tip.empty()) tip = "hss";
  const double uc = ya_da(t.uc_acisi, 118.0);
  if (tip == "hss") return _matkap(D, uc, Lmax, Lmax + std::max(2.5 * D, 25.0));
  if (tip == "karbur") return karbur(D, uc, Lmax);
  if (tip == "takma") return takma(D, uc, Lmax);
  return udrill(D, Lmax);
}

}  // namespace redav::takim3b
