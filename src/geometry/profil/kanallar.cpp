// Turned grooves: a short cylinder floor with a plane wall at each end rising
// above it (outer side) or dropping below it toward the axis (inner side).
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"

namespace redav::profil {
namespace {

// The planes of one side list found by their z, in list order.
class DuvarDizini {
 public:
  DuvarDizini(const Profil& pr, const std::vector<std::size_t>& liste) : pr_(pr) {
    for (std::size_t k = 0; k < liste.size(); ++k) {
      const Parca2& q = pr.parcalar[liste[k]];
      if (q.tur() == "DUZLEM" && std::isfinite(q.a().z)) kova_[hucre(q.a().z)].push_back(liste[k]);
    }
    for (std::size_t k = 0; k < liste.size(); ++k) sira_[liste[k]] = k;
  }

  // Planes with |a.z - z| < TOL, in list order.
  std::vector<std::size_t> z_de(double z) const {
    std::vector<std::size_t> v;
    const long long h = hucre(z);
    for (long long k = h - 1; k <= h + 1; ++k) {
      auto it = kova_.find(k);
      if (it == kova_.end()) continue;
      for (std::size_t i : it->second) {
        if (std::fabs(pr_.parcalar[i].a().z - z) < TOL) v.push_back(i);
      }
    }
    std::sort(v.begin(), v.end(), [&](std::size_t x, std::size_t y) { return sira_.at(x) < sira_.at(y); });
    return v;
  }

 private:
  static long long hucre(double z) {
    const double q = std::floor(z / TOL);
    return static_cast<long long>(std::clamp(q, -1e15, 1e15));
  }
  const Profil& pr_;
  std::unordered_map<long long, std::vector<std::size_t>> kova_;
  std::unordered_map<std::size_t, std::size_t> sira_;
};

void kanal_ara(Profil& pr, bool dis) {
  const std::vector<std::size_t>& liste = dis ? pr.dis : pr.ic;
  const DuvarDizini duvarlar(pr, liste);
  for (std::size_t i : liste) {
    const Parca2& p = pr.parcalar[i];
    if (p.tur() != "SILINDIR") continue;
    const double z0 = std::min(p.a().z, p.b().z), z1 = std::max(p.a().z, p.b().z), r = p.a().r;
    auto duvar = [&](double z) -> const Parca2* {
      for (std::size_t k : duvarlar.z_de(z)) {
        const Parca2& q = pr.parcalar[k];
        const double lo = std::min(q.a().r, q.b().r), hi = std::max(q.a().r, q.b().r);
        const bool uyar = dis ? (lo <= r + TOL && hi > r + TOL) : (hi >= r - TOL && lo < r - TOL);
        if (uyar) return &q;
      }
      return nullptr;
    };
    const Parca2* sol = duvar(z0);
    const Parca2* sag = duvar(z1);
    if (!sol || !sag) continue;
    auto ust = [](const Parca2* q) { return std::max(q->a().r, q->b().r); };
    auto alt = [](const Parca2* q) { return std::min(q->a().r, q->b().r); };
    const double derin = dis ? std::min(ust(sol), ust(sag)) - r : r - std::max(alt(sol), alt(sag));
    const double gen = z1 - z0;
    if (!(gen <= std::max(10.0, 3.0 * derin))) continue;
    Json j = Json::object();
    j["tur"] = dis ? "Kanal (dış)" : "Kanal (iç)";
    std::string aciklama =
        "genişlik " + _f(gen, 2) + "  derinlik " + _f(derin, 2) + "  dip Ø" + _f(2.0 * r, 2);
    if (dis) aciklama += "  (Z " + _f(z1, 2) + " … " + _f(z0, 2) + ")";
    j["aciklama"] = aciklama;
    j["taraf"] = dis ? "Dış" : "İç";
    j["parca"] = i;
    pr.ozellikler.push_back(std::move(j));
  }
}

}  // namespace

void _kanallar(Profil& pr) {
  kanal_ara(pr, true);
  kanal_ara(pr, false);
}

}  // namespace redav::profil
