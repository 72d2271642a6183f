// Grooving, parting and threading tool solids.
#include <algorithm>
#include <cmath>

#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/ortak.hpp"
#include "toolpath/takim3b/torna.hpp"

namespace redav::takim3b {

using detail::ekle;
using detail::radyan;
using detail::ya_da;

Yuzler _kanal(const Takim& t) {
  const double w = ya_da(t.genislik, 3.0);
  const double rr = std::min(ya_da(t.uc_r, 0.2), w / 2.5);
  const double derin = ya_da(t.max_derinlik, 8.0);

  Poligon2 uc;
  uc.reserve(18);
  for (int k = 0; k <= 6; ++k) {
    const double a = radyan(180.0 + 15.0 * k);
    uc.push_back({rr + rr * std::cos(a), rr + rr * std::sin(a)});
  }
  for (int k = 0; k <= 6; ++k) {
    const double a = radyan(270.0 + 15.0 * k);
    uc.push_back({w - rr + rr * std::cos(a), rr + rr * std::sin(a)});
  }
  uc.insert(uc.end(), {{w, 4.0}, {0.93 * w, 6.0}, {0.07 * w, 6.0}, {0.0, 4.0}});

  Yuzler yuz = _prizma(uc, -5.0, 0.0, KARBUR, std::nullopt, 0.0, KARBUR_K);
  const Poligon2 bicak{{0.12 * w, 6.0}, {0.88 * w, 6.0}, {0.88 * w, derin + 4}, {0.12 * w, derin + 4}};
  ekle(yuz, _prizma(bicak, -22.0, 0.5, GOVDE));

  const double h = ya_da(t.sap_h, 25.0);
  const double b = ya_da(t.sap_b, 25.0);
  if (t.tur == "ic_kanal") {
    const double d = ya_da(t.bara_cap, 16.0);
    ekle(yuz, _kutu(-1.0, 120.0, derin + 4, derin + 4 + d, -d, 0.0, GOVDE_A));
  } else {
    ekle(yuz, _kutu(0.0, b, derin + 4, derin + 4 + ya_da(t.tutucu_boy, 150.0), -h, 0.0, GOVDE_A));
  }
  return yuz;
}

Yuzler _dis(const Takim& t) {
  const Poligon2 uc = _hull({{0.0, 0.0}, {5.6, 5.4}, {5.6, 11.0}, {-5.6, 11.0}, {-5.6, 5.4}});
  Yuzler yuz = _prizma(uc, -3.5, 0.0, KARBUR, std::nullopt, 0.0, KARBUR_K);

  const double h = ya_da(t.sap_h, 25.0);
  const double b = ya_da(t.sap_b, 25.0);
  if (t.tur == "ic_dis") {
    const double d = ya_da(t.bara_cap, 16.0);
    ekle(yuz, _kutu(5.0, 160.0, 4.0, 4.0 + d, -d, 0.0, GOVDE_A));
  } else {
    const Poligon2 kafa{{-7.0, 4.0}, {b - 5.0, 4.0}, {b - 5.0, 16.0}, {-7.0, 16.0}};
    ekle(yuz, _prizma(kafa, -h, -3.55, GOVDE));
    ekle(yuz, _kutu(-7.0, b - 5.0, 16.0, 16.0 + ya_da(t.tutucu_boy, 150.0), -h, 0.0, GOVDE_A));
  }
  return yuz;
}

}  // namespace redav::takim3b
