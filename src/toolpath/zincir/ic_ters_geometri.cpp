#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "toolpath/zincir/ic_r.hpp"
#include "toolpath/zincir/oneri.hpp"

namespace redav {
namespace {

// Whether the edge p-q takes part in a bore probe at z, and its radius there.
std::optional<double> kenar_r(Nokta2 p, Nokta2 q, double z) {
  if (std::fabs(q.z - p.z) < 1e-9) return std::nullopt;
  if (!(std::min(p.z, q.z) - 1e-9 <= z && z <= std::max(p.z, q.z) + 1e-9)) return std::nullopt;
  return p.r + (q.r - p.r) * (z - p.z) / (q.z - p.z);
}

std::optional<double> sonuc_r(std::optional<double> en) {
  if (!en) return std::nullopt;
  return *en < 1e-6 ? 0.0 : *en;
}

// Most walk steps of 0.05 (a part 50 m long); beyond that the walk stops.
constexpr long kEnCokAdim = 1000000;

}  // namespace

std::optional<double> _ic_r(const Profil& pr, double z) {
  std::optional<double> en;
  for (const Poligon2& d : pr.donguler) {
    const std::size_t n = d.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (auto r = kenar_r(d[i], d[(i + 1) % n], z); r && (!en || *r < *en)) en = r;
    }
  }
  return sonuc_r(en);
}

IcYaricapIndeksi::IcYaricapIndeksi(const Profil& pr) {
  std::vector<std::pair<double, double>> araliklar;
  for (const Poligon2& d : pr.donguler) {
    const std::size_t n = d.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Nokta2 p = d[i], q = d[(i + 1) % n];
      if (std::fabs(q.z - p.z) < 1e-9) continue;
      kenarlar_.push_back({p, q});
      araliklar.push_back({std::min(p.z, q.z) - 1e-9, std::max(p.z, q.z) + 1e-9});
    }
  }
  izgara_ = profil::AralikIzgarasi(araliklar);
}

std::optional<double> IcYaricapIndeksi::operator()(double z) const {
  std::optional<double> en;
  for (std::size_t i : izgara_.aday(z)) {
    if (auto r = kenar_r(kenarlar_[i].first, kenarlar_[i].second, z); r && (!en || *r < *en)) en = r;
  }
  return sonuc_r(en);
}

ParcaListesi ic_ters_geometri(const Profil& pr, const Baglama* b) {
  if (b == nullptr) return {};
  const bool ters = b->ters;
  auto uz = [&](double z) { return ters ? -(z - pr.z_min) : z; };
  auto zu = [&](double u) { return ters ? pr.z_min - u : u; };
  constexpr double T = 0.001;
  const double z_alt = std::min(b->isleme_z0, b->isleme_z1), z_ust = std::max(b->isleme_z0, b->isleme_z1);
  const IcYaricapIndeksi ic_r(pr);

  std::optional<std::pair<double, double>> secilen;  // (uf, r_sag), the greatest
  for (const Parca2& p : pr.parcalar) {
    if (p.taraf != "IC" || p.tur() != "DUZLEM" || std::fabs(p.a().z - p.b().z) > T) continue;
    if (!(z_alt - T <= p.a().z && p.a().z <= z_ust + T)) continue;
    const double uf = uz(p.a().z);
    const auto r_sag = ic_r(zu(uf + 0.05));
    const auto r_sol = ic_r(zu(uf - 0.05));
    if (!r_sag || !r_sol || !(*r_sag < *r_sol - 0.001)) continue;
    const std::pair<double, double> aday{uf, *r_sag};
    if (!secilen || aday > *secilen) secilen = aday;
  }
  if (!secilen) return {};
  const auto [uf, r_agiz] = *secilen;

  double u_sol = uf - 0.05;
  const double alt_u = std::min(uz(pr.z_min), uz(pr.z_max));
  for (long adim = 0; u_sol > alt_u + 0.05 && adim < kEnCokAdim; ++adim) {
    const auto r = ic_r(zu(u_sol - 0.05));
    if (!r || *r <= r_agiz + 0.001) break;
    u_sol -= 0.05;
  }

  ParcaListesi sonuc;
  for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
    const Parca2& p = pr.parcalar[i];
    if (p.taraf != "IC") continue;
    const double a = std::min(uz(p.a().z), uz(p.b().z)), c = std::max(uz(p.a().z), uz(p.b().z));
    if (a >= u_sol - 0.06 && c <= uf + T) sonuc.push_back(i);
  }
  return sonuc;
}

}  // namespace redav
