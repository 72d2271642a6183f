#include "geometry/kurulum/stl_zarfi.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "model/stl_oku.hpp"

namespace redav {
namespace fs = std::filesystem;
namespace {

constexpr std::int64_t kEnCokDilim = 1'000'000;
constexpr std::int64_t kEnCokParca = 20'000'000;
constexpr std::size_t kOnbellekBoyu = 16;

using Anahtar = std::tuple<std::string, std::int64_t, std::uintmax_t, std::array<double, 6>, double>;

struct Onbellek {
  std::mutex kilit;
  std::map<Anahtar, std::shared_ptr<const Poligon2>> kayitlar;
  std::deque<Anahtar> sira;  // oldest first
};

Onbellek& onbellek() {
  static Onbellek o;
  return o;
}

using V3 = step_oku::Vektor3;


// A corner of a clipped piece: its axial coordinate and its radius.
struct Kose {
  double s;
  double r;
};

// Cuts the polygon to s >= sinir (ust false) or s <= sinir (ust true). Along
// an edge the point moves linearly in space; its radius is worked out from
// the interpolated space point, not interpolated itself.
std::vector<std::pair<Kose, V3>> kirp(const std::vector<std::pair<Kose, V3>>& p, double sinir, bool ust,
                                      const Eksen& e) {
  std::vector<std::pair<Kose, V3>> out;
  auto icerde = [&](const Kose& k) { return ust ? k.s <= sinir : k.s >= sinir; };
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % n];
    const bool ai = icerde(a.first), bi = icerde(b.first);
    if (ai) out.push_back(a);
    if (ai != bi) {
      const double t = (sinir - a.first.s) / (b.first.s - a.first.s);
      const V3 q = step_oku::ekle(a.second, step_oku::carp(step_oku::cikar(b.second, a.second), t));
      out.push_back({Kose{sinir, e.zr(q).second}, q});
    }
  }
  return out;
}

Poligon2 zarf_hesapla(const std::vector<StlUcgen>& ucgenler, const Eksen& e, double adim) {
  // Axial coordinates and the body's z range.
  double s_min = INFINITY, s_max = -INFINITY;
  for (const StlUcgen& u : ucgenler)
    for (const auto& k : u.kose) {
      const double s = e.eksenel({k[0], k[1], k[2]});
      s_min = std::min(s_min, s);
      s_max = std::max(s_max, s);
    }
  if (!(std::isfinite(s_min) && std::isfinite(s_max))) return {};

  // Widen the slabs until the work is bounded.
  for (int deneme = 0;; ++deneme) {
    if (deneme > 200) return {};
    const double k0 = std::floor(s_min / adim), k1 = std::floor(s_max / adim);
    bool sigar = k1 - k0 + 1 <= static_cast<double>(kEnCokDilim);
    if (sigar) {
      double parca = 0.0;
      for (const StlUcgen& u : ucgenler) {
        double a = INFINITY, b = -INFINITY;
        for (const auto& k : u.kose) {
          const double s = e.eksenel({k[0], k[1], k[2]});
          a = std::min(a, s);
          b = std::max(b, s);
        }
        parca += std::floor(b / adim) - std::floor(a / adim) + 1.0;
        if (parca > static_cast<double>(kEnCokParca)) {
          sigar = false;
          break;
        }
      }
    }
    if (sigar) break;
    adim *= 2.0;
  }

  const std::int64_t k_bas = static_cast<std::int64_t>(std::floor(s_min / adim));
  const std::int64_t k_son = static_cast<std::int64_t>(std::floor(s_max / adim));
  std::vector<double> dilim(static_cast<std::size_t>(k_son - k_bas + 1), -1.0);

  for (const StlUcgen& u : ucgenler) {
    std::vector<std::pair<Kose, V3>> ucg;
    double a = INFINITY, b = -INFINITY;
    for (const auto& k : u.kose) {
      const V3 p{k[0], k[1], k[2]};
      const auto [s, r] = e.zr(p);
      ucg.push_back({Kose{s, r}, p});
      a = std::min(a, s);
      b = std::max(b, s);
    }
    const std::int64_t ka = static_cast<std::int64_t>(std::floor(a / adim));
    const std::int64_t kb = static_cast<std::int64_t>(std::floor(b / adim));
    for (std::int64_t k = ka; k <= kb; ++k) {
      const double lo = static_cast<double>(k) * adim, hi = static_cast<double>(k + 1) * adim;
      double en = -1.0;
      if (a >= lo && b <= hi) {
        for (const auto& c : ucg) en = std::max(en, c.first.r);
      } else {
        const auto parca = kirp(kirp(ucg, lo, false, e), hi, true, e);
        for (const auto& c : parca) en = std::max(en, c.first.r);
      }
      double& d = dilim[static_cast<std::size_t>(k - k_bas)];
      d = std::max(d, en);
    }
  }

  Poligon2 zarf;
  for (std::size_t i = 0; i < dilim.size(); ++i) {
    const double r = dilim[i];
    if (r < 0.0) continue;
    const double k = static_cast<double>(k_bas + static_cast<std::int64_t>(i));
    const double z0 = std::max(k * adim, s_min), z1 = std::min((k + 1.0) * adim, s_max);
    if (zarf.size() >= 2 && zarf.back().r == r && zarf.back().z == z0 && zarf[zarf.size() - 2].r == r) {
      zarf.back().z = z1;
      continue;
    }
    zarf.push_back({z0, r});
    zarf.push_back({z1, r});
  }
  return zarf;
}

}  // namespace

Poligon2 stl_zarfi(const fs::path& yol, const Profil& pr, double adim) {
  try {
    if (yol.empty() || !pr.eksen || !(std::isfinite(adim) && adim > 0.0)) return {};
    std::error_code ec;
    if (!fs::is_regular_file(yol, ec) || ec) return {};
    const auto zaman = fs::last_write_time(yol, ec);
    if (ec) return {};
    const std::uintmax_t boy = fs::file_size(yol, ec);
    if (ec) return {};
    const Eksen& e = *pr.eksen;
    Anahtar anahtar{yol.string(), static_cast<std::int64_t>(zaman.time_since_epoch().count()), boy,
                    {e.o()[0], e.o()[1], e.o()[2], e.z()[0], e.z()[1], e.z()[2]}, adim};
    Onbellek& ob = onbellek();
    {
      std::lock_guard kilit(ob.kilit);
      auto it = ob.kayitlar.find(anahtar);
      if (it != ob.kayitlar.end()) return *it->second;
    }
    // Read and bin outside the lock: another thread may do the same file at
    // the same time; both get the same result.
    Poligon2 zarf;
    try {
      zarf = zarf_hesapla(stl_oku(yol), e, adim);
    } catch (const std::exception&) {
      zarf.clear();
    }
    auto kayit = std::make_shared<const Poligon2>(zarf);
    std::lock_guard kilit(ob.kilit);
    if (ob.kayitlar.emplace(anahtar, kayit).second) {
      ob.sira.push_back(anahtar);
      while (ob.sira.size() > kOnbellekBoyu) {
        ob.kayitlar.erase(ob.sira.front());
        ob.sira.pop_front();
      }
    }
    return zarf;
  } catch (...) {
    return {};
  }
}

void stl_zarfi_onbellek_temizle() {
  Onbellek& ob = onbellek();
  std::lock_guard kilit(ob.kilit);
  ob.kayitlar.clear();
  ob.sira.clear();
}

std::size_t stl_zarfi_onbellek_boyu() {
  Onbellek& ob = onbellek();
  std::lock_guard kilit(ob.kilit);
  return ob.kayitlar.size();
}

}  // namespace redav
