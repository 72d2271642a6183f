#include "toolpath/zincir/kirpma.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/kayit_oku.hpp"

namespace redav {

Zincir seviyeleri_uygula(const Zincir& zin, const Json& tek, bool ic) {
  if (zin.empty()) return zin;
  if (!kayit::ayarli(tek, "seviye")) return zin;

  auto sag = kayit::sayi_girili(tek, "z_sag");
  auto sol = kayit::sayi_girili(tek, "z_sol");
  double u_hi = sag ? *sag : 1e9;
  double u_lo = sol ? *sol : -1e9;
  if (u_lo > u_hi) std::swap(u_lo, u_hi);
  double bind = kayit::sayi_girili(tek, "bindirme_z").value_or(0.0);
  if (bind > 0) {
    if (u_hi < 1e8) u_hi += bind;
    if (u_lo > -1e8) u_lo -= bind;
  }
  Zincir kirpik = _kirp_u(zin, u_lo, u_hi);

  auto xs = kayit::sayi_girili(tek, "x_sinir");
  if (!xs || !(*xs > 0)) return kirpik;
  double rs = *xs / 2.0;
  Zincir tek_;
  tek_.reserve(kirpik.size());
  for (Nokta2 q : kirpik) {
    q.r = ic ? std::min(q.r, rs) : std::max(q.r, rs);
    if (tek_.empty() || uzaklik(tek_.back(), q) > 1e-9) tek_.push_back(q);
  }
  return tek_;
}

Zincir _kirp_u(const Zincir& zin, double u_lo, double u_hi) {
  if (zin.size() < 2) {
    Zincir out;
    for (const auto& p : zin) {
      if (p.z >= u_lo - 1e-9 && p.z <= u_hi + 1e-9) out.push_back(p);
    }
    return out;
  }
  Zincir out;
  for (std::size_t i = 0; i + 1 < zin.size(); ++i) {
    const Nokta2 a = zin[i], c = zin[i + 1];
    double du = c.z - a.z;
    double t0, t1;
    if (std::fabs(du) < 1e-12) {
      bool icinde = a.z >= u_lo - 1e-9 && a.z <= u_hi + 1e-9;
      t0 = icinde ? 0.0 : 1.0;
      t1 = icinde ? 1.0 : 0.0;
    } else {
      double ta = (u_lo - a.z) / du;
      double tb = (u_hi - a.z) / du;
      t0 = std::max(0.0, std::min(ta, tb));
      t1 = std::min(1.0, std::max(ta, tb));
    }
    if (t1 < t0 - 1e-12) {
      if (!out.empty()) break;
      continue;
    }
    for (double t : {t0, t1}) {
      Nokta2 q{a.z + du * t, a.r + (c.r - a.r) * t};
      if (out.empty() || uzaklik(out.back(), q) > 1e-9) out.push_back(q);
    }
  }
  return out;
}

Zincir _zincir_kirp(const Zincir& zin, double u_min) {
  std::vector<Zincir> parcalar;
  Zincir cur;
  for (std::size_t i = 0; i + 1 < zin.size(); ++i) {
    const Nokta2 a = zin[i], b = zin[i + 1];
    bool ia = a.z >= u_min - 1e-9;
    bool ib = b.z >= u_min - 1e-9;
    if (ia && cur.empty()) cur.push_back(a);
    if (ia != ib) {
      double t_ = (u_min - a.z) / (b.z - a.z);
      Nokta2 x{u_min, a.r + (b.r - a.r) * t_};
      if (ia) {
        cur.push_back(x);
        parcalar.push_back(std::move(cur));
        cur.clear();
      } else {
        cur = {x, b};
      }
    } else if (ib) {
      cur.push_back(b);
    }
  }
  if (!cur.empty()) parcalar.push_back(std::move(cur));
  if (parcalar.empty()) return {};
  auto boy = [](const Zincir& z) {
    double s = 0.0;
    for (std::size_t i = 0; i + 1 < z.size(); ++i) s += uzaklik(z[i], z[i + 1]);
    return s;
  };
  std::size_t en_iyi = 0;
  double en_boy = boy(parcalar[0]);
  for (std::size_t k = 1; k < parcalar.size(); ++k) {
    double b = boy(parcalar[k]);
    if (b > en_boy) en_boy = b, en_iyi = k;
  }
  return parcalar[en_iyi];
}

Poligon2 _dp(const Poligon2& pts, double tol) {
  const std::size_t n = pts.size();
  if (n < 3) return pts;
  // Explicit stack of inclusive index ranges; ranges are processed left to
  // right, so kept points come out in order with the same splits as the
  // recursive rule.
  std::vector<char> tut(n, 0);
  tut[0] = tut[n - 1] = 1;
  std::vector<std::pair<std::size_t, std::size_t>> yigin{{0, n - 1}};
  while (!yigin.empty()) {
    auto [ilk, son] = yigin.back();
    yigin.pop_back();
    if (son - ilk < 2) continue;
    const Nokta2 a = pts[ilk], b = pts[son];
    double du = b.z - a.z, dr = b.r - a.r;
    double L = std::hypot(du, dr);
    double en = -1.0;
    std::size_t ei = ilk;
    for (std::size_t i = ilk + 1; i < son; ++i) {
      const Nokta2 p = pts[i];
      double d = L > 1e-12 ? std::fabs(du * (p.r - a.r) - dr * (p.z - a.z)) / L : uzaklik(p, a);
      if (d > en) en = d, ei = i;
    }
    if (en <= tol) continue;
    tut[ei] = 1;
    yigin.push_back({ei, son});
    yigin.push_back({ilk, ei});
  }
  Poligon2 out;
  for (std::size_t i = 0; i < n; ++i) {
    if (tut[i]) out.push_back(pts[i]);
  }
  return out;
}

}  // namespace redav
