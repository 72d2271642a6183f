// Front view and half-section polygons of a tool.
#include "toolpath/takim3b/on_gorunus.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/sayi.hpp"
#include "toolpath/takim3b/konum.hpp"
#include "toolpath/takim3b/model.hpp"

namespace redav::takim3b {

namespace {

bool govde_rengi(const Rgb& c) { return c == GOVDE || c == GOVDE_A || c == CANLI; }

// Flat in a plane of constant y, on the +y side of its body.
bool ustten_gorunur(const KatiYuz& y) {
  const double y0 = y.noktalar.front()[2];
  for (const V3& p : y.noktalar)
    if (!(std::fabs(p[2] - y0) < 1e-9)) return false;
  return y0 >= y.ref[2];
}

RenkliPoligonlar torna_gorunusu(std::string_view tur, const Yuzler& yuzler) {
  RenkliPoligonlar v;
  if (tur == "ic_kalem") {
    double u0 = std::numeric_limits<double>::infinity(), r0 = u0, u1 = -u0, r1 = -u0;
    bool var = false;
    for (const KatiYuz& y : yuzler) {
      if (y.rgb != GOVDE_A) continue;
      for (const V3& p : y.noktalar) {
        u0 = std::min(u0, p[0]);
        u1 = std::max(u1, p[0]);
        r0 = std::min(r0, p[1]);
        r1 = std::max(r1, p[1]);
        var = true;
      }
    }
    if (var) v.push_back({{{u0, r0}, {u1, r0}, {u1, r1}, {u0, r1}}, GOVDE_A});
  }
  for (const KatiYuz& y : yuzler) {
    if (y.noktalar.empty() || !ustten_gorunur(y)) continue;
    Poligon2 p;
    p.reserve(y.noktalar.size());
    for (const V3& q : y.noktalar) p.push_back({q[0], q[1]});
    v.push_back({std::move(p), y.rgb});
  }
  std::stable_sort(v.begin(), v.end(),
                   [](const auto& a, const auto& b) { return govde_rengi(a.second) && !govde_rengi(b.second); });
  return v;
}

RenkliPoligonlar donen_gorunusu(const Yuzler& yuzler) {
  // (station key, distance from the axis) of every point, then the largest
  // distance per key.
  std::vector<std::pair<std::int64_t, double>> noktalar;
  std::size_t adet = 0;
  for (const KatiYuz& y : yuzler) adet += y.noktalar.size();
  noktalar.reserve(adet);
  for (const KatiYuz& y : yuzler)
    for (const V3& p : y.noktalar) noktalar.push_back({tam_yuvarla(p[2] * ISTASYON_OLCEK), std::hypot(p[0], p[1])});
  std::sort(noktalar.begin(), noktalar.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<Nokta2> istasyon;  // (w, largest distance), rising w
  for (std::size_t i = 0; i < noktalar.size();) {
    const std::int64_t anahtar = noktalar[i].first;
    double en = 0.0;
    for (; i < noktalar.size() && noktalar[i].first == anahtar; ++i) en = std::max(en, noktalar[i].second);
    istasyon.push_back({static_cast<double>(anahtar) / ISTASYON_OLCEK, en});
  }

  Poligon2 p;
  p.reserve(2 * istasyon.size());
  for (const Nokta2& s : istasyon) p.push_back(s);
  for (auto it = istasyon.rbegin(); it != istasyon.rend(); ++it) p.push_back({it->z, -it->r});
  return {{std::move(p), HSS}};
}

}  // namespace

RenkliPoligonlar on_gorunus_modelden(const TakimModeli& m, std::string_view tur) {
  return m.cer == Cer::torna ? torna_gorunusu(tur, m.yuzler) : donen_gorunusu(m.yuzler);
}

RenkliPoligonlar on_gorunus(const Takim& t, bool kisa) { return on_gorunus_modelden(model(t, kisa), t.tur); }

RenkliPoligonlar kesit_poligonlari(const Takim& t, const Hareket& h) {
  const TakimKonumu k = konum_hareketten(t, h);
  RenkliPoligonlar polis = on_gorunus(t, true);
  const double ku = k.u;
  const double kr = k.r.value_or(0.0);

  const auto esle = [&](const auto& f) {
    for (auto& [poli, renk] : polis)
      for (Nokta2& q : poli) q = f(q, renk);
  };
  switch (k.tur) {
    case KonumTuru::torna: {
      const TornaHaritasi M = torna_haritasi(t, k);
      esle([&](Nokta2 q, const Rgb& renk) {
        const V3 p = M({q.z, q.r, 0.0}, renk);
        return Nokta2{p[0], p[1]};
      });
      break;
    }
    case KonumTuru::eksen:
    case KonumTuru::eksenel:
      esle([&](Nokta2 q, const Rgb&) { return Nokta2{ku + q.z, kr + q.r}; });
      break;
    default:
      esle([&](Nokta2 q, const Rgb&) { return Nokta2{ku + q.r, kr + q.z}; });
      break;
  }
  return polis;
}

}  // namespace redav::takim3b
