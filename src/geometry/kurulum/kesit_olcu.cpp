#include "geometry/kurulum/kesit_olcu.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/profil/bolge.hpp"

namespace redav::kurulum {
namespace {

// A radius below this lies on the axis (as in the analysis).
constexpr double kEksende = 0.01;
// A narrower bore counts only when it is narrower by more than this.
constexpr double kDarlik = 0.001;

double dogrusal(double z0, double f0, double z1, double f1, double z) {
  if (z1 - z0 <= 0.0) return std::max(f0, f1);
  return f0 + (f1 - f0) * ((z - z0) / (z1 - z0));
}

}  // namespace

KesitOlcu::KesitOlcu(const Profil& pr) {
  std::unique_ptr<BolgeIzgara> yerel;
  const BolgeIzgara* izgara = pr.bolge.get();
  if (!izgara) {
    yerel = std::make_unique<BolgeIzgara>(pr.donguler);
    izgara = yerel.get();
  }
  std::vector<double> zs;
  for (const Poligon2& d : pr.donguler)
    for (const Nokta2& p : d)
      if (std::isfinite(p.z) && std::isfinite(p.r)) zs.push_back(p.z);
  std::sort(zs.begin(), zs.end());
  zs.erase(std::unique(zs.begin(), zs.end(), [](double a, double b) { return b - a <= 1e-9; }), zs.end());

  for (std::size_t i = 0; i + 1 < zs.size(); ++i) {
    const double za = zs[i], zb = zs[i + 1], w = zb - za;
    // Every edge is straight across the stretch and no two cross inside it,
    // so the values at the quarter points give the end limits exactly.
    const std::vector<double> k1 = izgara->kesit(za + w / 4.0);
    const std::vector<double> k3 = izgara->kesit(zb - w / 4.0);
    if (k1.size() < 2 || k3.size() < 2) continue;
    KesitAraligi a;
    a.z0 = za;
    a.z1 = zb;
    a.dis0 = k1.back() - (k3.back() - k1.back()) / 2.0;
    a.dis1 = k3.back() + (k3.back() - k1.back()) / 2.0;
    a.ic0 = std::max(0.0, k1.front() - (k3.front() - k1.front()) / 2.0);
    a.ic1 = std::max(0.0, k3.front() + (k3.front() - k1.front()) / 2.0);
    araliklar_.push_back(a);
  }
}

double KesitOlcu::en_buyuk_dis(double za, double zb) const {
  const double lo = std::min(za, zb), hi = std::max(za, zb);
  double en = 0.0;
  for (const KesitAraligi& a : araliklar_) {
    if (a.z1 < lo || a.z0 > hi) continue;
    const double s0 = std::max(a.z0, lo), s1 = std::min(a.z1, hi);
    en = std::max({en, dogrusal(a.z0, a.dis0, a.z1, a.dis1, s0), dogrusal(a.z0, a.dis0, a.z1, a.dis1, s1)});
  }
  return en;
}

double KesitOlcu::ortalama_dis(double za, double zb) const {
  const double lo = std::min(za, zb), hi = std::max(za, zb);
  double alan = 0.0, boy = 0.0;
  for (const KesitAraligi& a : araliklar_) {
    if (a.z1 <= lo || a.z0 >= hi) continue;
    const double s0 = std::max(a.z0, lo), s1 = std::min(a.z1, hi);
    const double f0 = dogrusal(a.z0, a.dis0, a.z1, a.dis1, s0);
    const double f1 = dogrusal(a.z0, a.dis0, a.z1, a.dis1, s1);
    alan += (f0 + f1) / 2.0 * (s1 - s0);
    boy += s1 - s0;
  }
  if (boy > 0.0) return alan / boy;
  return en_buyuk_dis(lo, hi);
}

AlinAcilisi KesitOlcu::acilis(bool sol) const {
  AlinAcilisi a;
  if (araliklar_.empty()) return a;
  const double yuz_z = sol ? araliklar_.front().z0 : araliklar_.back().z1;
  const double yuz_r = sol ? araliklar_.front().ic0 : araliklar_.back().ic1;
  if (yuz_r <= kEksende) return a;
  a.delik = true;
  a.cap = 2.0 * yuz_r;
  double capa_r = yuz_r, capa_z = yuz_z, en_dar = yuz_r, onceki = yuz_z;
  const std::size_t n = araliklar_.size();
  for (std::size_t k = 0; k < n; ++k) {
    const KesitAraligi& ar = araliklar_[sol ? k : n - 1 - k];
    const double yz = sol ? ar.z0 : ar.z1, yr = sol ? ar.ic0 : ar.ic1;  // near end
    const double uz = sol ? ar.z1 : ar.z0, ur = sol ? ar.ic1 : ar.ic0;  // far end
    if (std::fabs(yz - onceki) > 1e-6) break;  // no material between: the bore ends open
    if (yr <= kEksende || ur <= kEksende) {
      a.kor = true;
      a.z_son = yr <= kEksende ? yz : yz + (uz - yz) * ((yr - kEksende) / (yr - ur));
      a.en_dar_r = 0.0;
      return a;
    }
    for (auto [z, r] : {std::pair{yz, yr}, std::pair{uz, ur}}) {
      if (r < capa_r - kDarlik) {
        capa_r = r;
        capa_z = z;
      }
      en_dar = std::min(en_dar, r);
    }
    onceki = uz;
  }
  a.boydan_boya = std::fabs(onceki - (sol ? araliklar_.back().z1 : araliklar_.front().z0)) <= 1e-6;
  a.z_son = capa_z;
  a.en_dar_r = en_dar;
  return a;
}

namespace {

// Adds what the edge p-q gives on the line z to the pair s.
void kenar_kesisimi(Nokta2 p, Nokta2 q, double z, std::optional<std::pair<double, double>>& s) {
  auto ekle = [&](double r) {
    if (!s) s = {r, r};
    else s = std::pair{std::min(s->first, r), std::max(s->second, r)};
  };
  const double zlo = std::min(p.z, q.z), zhi = std::max(p.z, q.z);
  if (!(z >= zlo - 1e-9 && z <= zhi + 1e-9)) return;
  if (zhi - zlo < 1e-12) {
    ekle(p.r);
    ekle(q.r);
  } else {
    const double t = std::clamp((z - p.z) / (q.z - p.z), 0.0, 1.0);
    ekle(p.r + t * (q.r - p.r));
  }
}

}  // namespace

std::optional<std::pair<double, double>> kapsayan_kesisim(const Poligon2& poli, double z) {
  std::optional<std::pair<double, double>> s;
  const std::size_t n = poli.size();
  for (std::size_t i = 0; i < n; ++i) kenar_kesisimi(poli[i], poli[(i + 1) % n], z, s);
  return s;
}

PoligonKesiti::PoligonKesiti(const Poligon2& poli) {
  const std::size_t n = poli.size();
  std::vector<std::pair<double, double>> araliklar;
  for (std::size_t i = 0; i < n; ++i) {
    const Nokta2 p = poli[i], q = poli[(i + 1) % n];
    kenarlar_.push_back({p, q});
    araliklar.push_back({std::min(p.z, q.z) - 1e-9, std::max(p.z, q.z) + 1e-9});
  }
  izgara_ = profil::AralikIzgarasi(araliklar);
}

std::optional<std::pair<double, double>> PoligonKesiti::kesisim(double z) const {
  std::optional<std::pair<double, double>> s;
  for (std::size_t i : izgara_.aday(z)) kenar_kesisimi(kenarlar_[i].first, kenarlar_[i].second, z, s);
  return s;
}

}  // namespace redav::kurulum
