#include "geometry/profil/bolge.hpp"

#include <algorithm>
#include <cmath>

namespace redav {
namespace {

bool sonlu(Nokta2 p) { return std::isfinite(p.z) && std::isfinite(p.r); }

}  // namespace

BolgeIzgara::BolgeIzgara(const std::vector<Poligon2>& donguler, int kova) {
  for (const Poligon2& poli : donguler) {
    if (poli.size() < 2) continue;
    const bool kapali = uzaklik(poli.front(), poli.back()) < 1e-9;
    const std::size_t n = poli.size();
    const std::size_t son = kapali ? n - 1 : n;
    for (std::size_t i = 0; i < son; ++i) {
      const Nokta2 p = poli[i];
      const Nokta2 q = poli[(i + 1) % n];
      if (!sonlu(p) || !sonlu(q)) continue;
      kenarlar_.push_back({p, q});
    }
  }
  std::vector<std::pair<double, double>> araliklar;
  araliklar.reserve(kenarlar_.size());
  for (std::size_t i = 0; i < kenarlar_.size(); ++i) {
    const auto& [p, q] = kenarlar_[i];
    araliklar.push_back({std::min(p.z, q.z), std::max(p.z, q.z)});
    if (i == 0) {
      z0_ = araliklar.back().first;
      z1_ = araliklar.back().second;
    } else {
      z0_ = std::min(z0_, araliklar.back().first);
      z1_ = std::max(z1_, araliklar.back().second);
    }
  }
  izgara_ = profil::AralikIzgarasi(araliklar, std::max(1, kova));
}

bool BolgeIzgara::icinde(Nokta2 p) const {
  if (kenarlar_.empty() || p.z < z0_ || p.z > z1_) return false;
  bool ic = false;
  for (std::size_t i : izgara_.aday(p.z)) {
    const auto& [a, b] = kenarlar_[i];
    if ((a.z > p.z) == (b.z > p.z)) continue;
    const double rc = (b.r - a.r) * (p.z - a.z) / (b.z - a.z) + a.r;
    if (p.r < rc) ic = !ic;
  }
  return ic;
}

std::vector<double> BolgeIzgara::kesit(double z) const {
  std::vector<double> rs;
  if (kenarlar_.empty() || z < z0_ || z > z1_) return rs;
  for (std::size_t i : izgara_.aday(z)) {
    const auto& [a, b] = kenarlar_[i];
    if ((a.z > z) == (b.z > z)) continue;
    rs.push_back((b.r - a.r) * (z - a.z) / (b.z - a.z) + a.r);
  }
  std::sort(rs.begin(), rs.end());
  return rs;
}

bool bolge_icinde(const Profil& pr, Nokta2 p) {
  if (pr.bolge) return pr.bolge->icinde(p);
  return BolgeIzgara(pr.donguler).icinde(p);
}

void bolge_kur(Profil& pr) {
  std::size_t kenar = 0;
  for (const Poligon2& d : pr.donguler) kenar += d.size();
  const int kova = static_cast<int>(std::clamp<std::size_t>(kenar, 256, 1 << 20));
  pr.bolge = std::make_shared<const BolgeIzgara>(pr.donguler, kova);
}

std::optional<double> _oge_r(const Parca2& p, double z, bool en_buyuk) {
  std::optional<double> sonuc;
  const Poligon2& pts = p.noktalar();
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const Nokta2 a = pts[i - 1], b = pts[i];
    if (std::fabs(b.z - a.z) < 1e-9) continue;
    if (!(std::min(a.z, b.z) - 1e-9 <= z && z <= std::max(a.z, b.z) + 1e-9)) continue;
    const double r = a.r + (b.r - a.r) * (z - a.z) / (b.z - a.z);
    if (!sonuc || (en_buyuk ? r > *sonuc : r < *sonuc)) sonuc = r;
  }
  return sonuc;
}

}  // namespace redav
