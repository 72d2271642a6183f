// ISO turning insert on its holder or boring bar.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/iso_uc/iso_uc.hpp"
#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/ortak.hpp"
#include "toolpath/takim3b/torna.hpp"

namespace redav::takim3b {

using detail::ekle;
using detail::radyan;
using detail::ya_da;

namespace {

// A holder code whose clamping letter is C, M or D carries a top clamp.
bool ustten_pabuclu(const std::string& tutucu) {
  if (tutucu.empty()) return false;
  const char c = tutucu[0] >= 'a' && tutucu[0] <= 'z' ? static_cast<char>(tutucu[0] - 'a' + 'A') : tutucu[0];
  return c == 'C' || c == 'M' || c == 'D';
}

// The outline and the outline shifted by `kay` in u and r, then `ek`.
std::vector<Nokta2> kafa_noktalari(const Poligon2& poli, double kay, std::initializer_list<Nokta2> ek) {
  std::vector<Nokta2> p(poli.begin(), poli.end());
  for (const Nokta2& q : poli) p.push_back({q.z + kay, q.r + kay});
  p.insert(p.end(), ek);
  return p;
}

void tutucu(Yuzler& yuz, const Takim& t, const Poligon2& poli, double s, double cx, double cy) {
  const double h = ya_da(t.sap_h, 25.0);
  const double b = ya_da(t.sap_b, 25.0);
  const double L = ya_da(t.tutucu_boy, 150.0);
  double u_min = poli[0].z, r_max = poli[0].r;
  for (const Nokta2& q : poli) {
    u_min = std::min(u_min, q.z);
    r_max = std::max(r_max, q.r);
  }
  const double u0 = u_min + 0.5;
  const double r_bas = r_max + 2.0;
  const Poligon2 kafa =
      _hull(kafa_noktalari(poli, 1.6, {{u0, r_bas}, {u0 + b, r_bas}, {u0, r_bas + 6}, {u0 + b, r_bas + 6}}));
  ekle(yuz, _prizma(kafa, -h, -s - 0.05, GOVDE));
  ekle(yuz, _kutu(u0, u0 + b, r_bas + 6, r_bas + 6 + L, -h, 0.0, GOVDE_A));
  if (ustten_pabuclu(t.tutucu)) ekle(yuz, _kutu(cx - 3, cx + 3, cy, r_bas + 6, 0.0, 3.0, GOVDE));
}

void bara(Yuzler& yuz, const Takim& t, const Poligon2& poli, double s) {
  constexpr int n = 20;
  const double d = ya_da(t.bara_cap, 16.0);
  const double L = ya_da(t.tutucu_boy, 200.0);
  const double f = ya_da(t.cap, 1.25 * d) / 2.0;
  const double yc = -s / 2;
  double u_max = poli[0].z;
  for (const Nokta2& q : poli) u_max = std::max(u_max, q.z);
  const double u0 = u_max + 0.5;
  const Poligon2 kafa = _hull(kafa_noktalari(poli, 1.2, {{u0 + 4, f - d / 2}, {u0 + 4, f + d / 2}}));
  ekle(yuz, _prizma(kafa, -d / 2 - 0.5 - s, -s - 0.05, GOVDE));

  // The bar overlaps the head by 2, its far end stays open.
  const auto halka = [&](double u) {
    std::vector<V3> h;
    h.reserve(n);
    for (int i = 0; i < n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      h.push_back({u, f + (d / 2) * std::cos(a), yc + (d / 2) * std::sin(a)});
    }
    return h;
  };
  const std::vector<V3> bas = halka(u0 + 2), son = halka(u0 + L);
  const V3 ref{((u0 + 2) + (u0 + L)) / 2, f, yc};
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    yuz.push_back({{bas[i], bas[j], son[j], son[i]}, GOVDE_A, ref});
  }
  yuz.push_back({std::vector<V3>(bas.rbegin(), bas.rend()), GOVDE, {u0 + 10, f, yc}});
}

}  // namespace

Yuzler _uc_ve_tutucu(const Takim& t, bool ic_takim) {
  const std::string sekil = t.uc_sekil.empty() ? std::string("C") : t.uc_sekil;
  const double ic = ya_da(t.ic_cap, 12.7);
  const double s = ya_da(t.kalinlik, 4.76);
  const double kr = ya_da(t.yaklasma, 95.0);
  const Poligon2 poli = iso_uc::yerlestir_uc(sekil, ic, t.uc_r, kr);
  if (poli.empty()) throw std::invalid_argument("no insert outline for this inscribed circle");

  // The clearance draws the bottom face in, so the sides lean inward.
  const auto* bosluk = iso_uc::harf_bul(iso_uc::BOSLUK, t.uc_bosluk.empty() ? std::string_view("N") : t.uc_bosluk);
  const double bos = bosluk ? bosluk->deger : 0.0;
  Yuzler yuz = _prizma(poli, -s, 0.0, KARBUR, std::nullopt, s * std::tan(radyan(bos)), KARBUR_K);

  double cx = 0.0, cy = 0.0;
  if (sekil != "R") {
    for (const Nokta2& q : poli) {
      cx += q.z;
      cy += q.r;
    }
    cx /= static_cast<double>(poli.size());
    cy /= static_cast<double>(poli.size());
  }

  // The fixing hole lies just above the top face, so it is drawn over it.
  const auto* tip = iso_uc::harf_bul(iso_uc::TURLER, t.uc_tip.empty() ? std::string_view("M") : t.uc_tip);
  if (!tip || tip->delik) {
    KatiYuz delik{{}, DELIK, {cx, cy, -1.0}};
    for (const Nokta2& q : _daire(cx, cy, iso_uc::delik_cap(ic) / 2, 16)) delik.noktalar.push_back({q.z, q.r, 0.02});
    yuz.push_back(std::move(delik));
  }

  if (ic_takim) bara(yuz, t, poli, s);
  else tutucu(yuz, t, poli, s, cx, cy);
  return yuz;
}

}  // namespace redav::takim3b
