#include "toolpath/zincir/kopru.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace redav {
namespace {

constexpr double E = 1e-7;

// A point in the working frame: s along the cut, h away from the material.
struct Nokta {
  double s;
  double h;
  friend bool operator==(const Nokta&, const Nokta&) = default;
};

}  // namespace

KopruSonucu kopru_zincir(const Zincir& zin, bool ic, double aci, bool ters_yon) {
  if (zin.size() < 2) return {zin, {}};
  const double yon = ters_yon ? 1.0 : -1.0;
  const bool ters_sira = (zin.back().z - zin.front().z) * yon < 0;
  const double sr = ic ? -1.0 : 1.0;
  const std::size_t n = zin.size();
  std::vector<Nokta> P(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Nokta2 p = ters_sira ? zin[n - 1 - i] : zin[i];
    P[i] = {p.z * yon, p.r * sr};
  }
  if (!std::isfinite(aci)) aci = 0.0;
  aci = std::clamp(aci, 0.0, EN_BUYUK_INIS_ACISI);
  const double eg = std::tan(aci * (std::numbers::pi / 180.0));

  struct Bolge {
    double s0, s1, derin;
  };
  std::vector<Nokta> out{P[0]};
  std::vector<Bolge> atl;
  std::size_t k = 0;
  while (k + 1 < n) {
    const Nokta a = P[k], c = P[k + 1];
    const double ds = c.s - a.s, dh = c.h - a.h;
    const bool inis = ds < -E || (dh < -E && (ds <= E || -dh > eg * ds + 1e-9));
    if (!inis) {
      out.push_back(c);
      ++k;
      continue;
    }
    const Nokta B = a;
    auto hat = [&](double s) { return B.h - eg * (s - B.s); };
    double derin = 0.0;
    std::optional<std::pair<std::size_t, Nokta>> bulundu;
    for (std::size_t j = k + 1; j + 1 < n; ++j) {
      const Nokta p = P[j], q = P[j + 1];
      const double fp = p.h - hat(p.s), fq = q.h - hat(q.s);
      if (p.s > B.s + E) derin = std::max(derin, -fp);
      if (fp < -E && fq >= -E) {
        const double t = std::fabs(fp - fq) > 1e-12 ? fp / (fp - fq) : 1.0;
        const Nokta x{p.s + (q.s - p.s) * t, p.h + (q.h - p.h) * t};
        if (x.s > B.s + E) {
          bulundu = {{j, x}};
          break;
        }
      } else if (fp >= -E && p.s > B.s + E && j > k + 1) {
        bulundu = {{j - 1, p}};
        break;
      }
    }
    if (!bulundu) {
      double s_son = P[k].s;
      for (std::size_t i = k; i < n; ++i) s_son = std::max(s_son, P[i].s);
      for (std::size_t i = k + 1; i < n; ++i) {
        if (P[i].s > B.s + E) derin = std::max(derin, hat(P[i].s) - P[i].h);
      }
      if (s_son > B.s + E) {
        out.push_back({s_son, hat(s_son)});
        atl.push_back({B.s, s_son, derin});
      }
      break;
    }
    const auto [j, x] = *bulundu;
    if (x.s - B.s > 1e-6) {
      out.push_back(x);
      atl.push_back({B.s, x.s, derin});
    }
    if (!(x == P[j + 1])) {
      P[j] = x;
      k = j;
    } else {
      k = j + 1;
    }
  }

  KopruSonucu sonuc;
  for (const Nokta& p : out) {
    const Nokta2 q{p.s * yon, p.h * sr};
    if (!sonuc.zincir.empty() && !(uzaklik(sonuc.zincir.back(), q) > 1e-7)) continue;
    sonuc.zincir.push_back(q);
  }
  for (const Bolge& b : atl) {
    if (!(b.derin > 0.02)) continue;
    const double u0 = b.s0 * yon, u1 = b.s1 * yon;
    sonuc.bolgeler.push_back({std::min(u0, u1), std::max(u0, u1), b.derin});
  }
  if (ters_sira) std::reverse(sonuc.zincir.begin(), sonuc.zincir.end());
  return sonuc;
}

}  // namespace redav
