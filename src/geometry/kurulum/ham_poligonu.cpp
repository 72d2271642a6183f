#include "geometry/kurulum/ham_poligonu.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "core/sayi.hpp"
#include "geometry/kurulum/stl_zarfi.hpp"
#include "geometry/profil/aralik_izgarasi.hpp"

namespace redav {
namespace {

bool sonlu(Nokta2 p) { return std::isfinite(p.z) && std::isfinite(p.r); }

// Part outline grown by the casting allowance (outer contour only).
Poligon2 dokum_zarfi(const Profil& pr, double pay) {
  std::vector<std::pair<Nokta2, Nokta2>> kenarlar;
  for (const Poligon2& d : pr.donguler) {
    const std::size_t n = d.size();
    for (std::size_t i = 0; i < n && n >= 2; ++i) {
      const Nokta2 p = d[i], q = d[(i + 1) % n];
      if (sonlu(p) && sonlu(q)) kenarlar.push_back({p, q});
    }
  }
  if (kenarlar.empty()) return {};
  // Rounding to 0.001 moves a z by up to 0.0005: edges are found with that
  // much slack and their radius is taken at the nearest point of their span.
  constexpr double kPay = 0.0005;
  std::vector<std::pair<double, double>> araliklar;
  araliklar.reserve(kenarlar.size());
  for (const auto& [p, q] : kenarlar) araliklar.push_back({std::min(p.z, q.z) - kPay, std::max(p.z, q.z) + kPay});
  const profil::AralikIzgarasi izgara(araliklar);

  std::map<double, double> en_buyuk;  // rounded z -> largest radius
  for (const auto& [p, q] : kenarlar) {
    for (const Nokta2& v : {p, q}) {
      const double zk = yuvarla(v.z, 3);
      if (en_buyuk.count(zk)) continue;
      double r = -INFINITY;
      for (std::size_t i : izgara.aday(zk)) {
        const auto& [a, b] = kenarlar[i];
        const double lo = std::min(a.z, b.z), hi = std::max(a.z, b.z);
        if (zk < lo - kPay || zk > hi + kPay) continue;
        if (hi - lo < 1e-12) {
          r = std::max({r, a.r, b.r});
        } else {
          const double t = std::clamp((zk - a.z) / (b.z - a.z), 0.0, 1.0);
          r = std::max(r, a.r + t * (b.r - a.r));
        }
      }
      en_buyuk[zk] = r;
    }
  }
  Poligon2 zarf;
  zarf.push_back({pr.z_min - pay, en_buyuk.begin()->second + pay});
  for (const auto& [z, r] : en_buyuk) zarf.push_back({z, r + pay});
  zarf.push_back({pr.z_max + pay, en_buyuk.rbegin()->second + pay});
  return zarf;
}

Poligon2 kapat(const Poligon2& zarf, double r0) {
  if (zarf.empty()) return {};
  Poligon2 p;
  p.reserve(zarf.size() + 2);
  p.push_back({zarf.front().z, r0});
  p.insert(p.end(), zarf.begin(), zarf.end());
  p.push_back({zarf.back().z, r0});
  return p;
}

}  // namespace

Poligon2 ham_poligonu(const Proje& proje, const Profil& pr) {
  const Ham& h = proje.ham;
  if (!(h.boy > 0.0) || !(h.cap > 0.0)) return {};
  if (h.tur == "dokum" || h.tur == "stl") {
    const double r0 = h.ic_cap > 0.0 ? h.ic_cap / 2.0 : 0.0;
    if (h.tur == "dokum") return kapat(dokum_zarfi(pr, h.dokum_pay), r0);
    return kapat(stl_zarfi(h.stl_yolu, pr), r0);
  }
  const double R = h.zarf_cap() / 2.0;
  const double r0 = h.tur == "boru" ? h.ic_cap / 2.0 : 0.0;
  return {{h.z_sol(), r0}, {h.z_sol(), R}, {h.z_sag(), R}, {h.z_sag(), r0}};
}

}  // namespace redav
