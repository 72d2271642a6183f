#include "toolpath/tornalama/ofset.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace redav {
namespace {

inline double capraz(Nokta2 p, Nokta2 q) { return p.z * q.r - p.r * q.z; }

// p + k·v, component by component.
inline Nokta2 kaydir(Nokta2 p, double k, Nokta2 v) { return {p.z + k * v.z, p.r + k * v.r}; }

}  // namespace

std::optional<Nokta2> _kesisim(Nokta2 p1, Nokta2 p2, Nokta2 p3, Nokta2 p4) {
  const Nokta2 d1 = p2 - p1, d2 = p4 - p3;
  const double den = capraz(d1, d2);
  if (std::fabs(den) < 1e-12) return std::nullopt;
  const Nokta2 w = p3 - p1;
  const double t = capraz(w, d2) / den;
  const double s = capraz(w, d1) / den;
  if (t >= -1e-9 && t <= 1.000000001 && s >= -1e-9 && s <= 1.000000001) return kaydir(p1, t, d1);
  return std::nullopt;
}

Poligon2 _dongu_temizle(const Poligon2& pts, int pencere) {
  if (pts.size() < 4) return pts;
  Poligon2 out = pts;
  const std::size_t w = static_cast<std::size_t>(std::max(0, pencere));
  std::size_t i = 0;
  // Each cut removes at least one point, so the loop ends.
  while (i + 3 < out.size()) {
    bool kesti = false;
    const std::size_t ust = std::min(out.size() - 2, i + w);
    for (std::size_t j = ust; j >= i + 2; --j) {
      auto x = _kesisim(out[i], out[i + 1], out[j], out[j + 1]);
      if (x && uzaklik(*x, out[i + 1]) > 1e-9 && uzaklik(*x, out[j]) > 1e-9) {
        out[i + 1] = *x;
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i + 2), out.begin() + static_cast<std::ptrdiff_t>(j + 1));
        kesti = true;
        break;
      }
    }
    if (!kesti) ++i;
  }
  return out;
}

Poligon2 _ofset(const Zincir& zin, double rn, bool dis) {
  if (zin.size() < 2) return zin;
  const std::size_t N = zin.size();

  std::vector<Nokta2> normal(N - 1);
  std::vector<char> var(N - 1, 0);
  for (std::size_t k = 0; k + 1 < N; ++k) {
    const double du = zin[k + 1].z - zin[k].z, dr = zin[k + 1].r - zin[k].r;
    const double L = std::hypot(du, dr);
    if (L < 1e-12) continue;
    const double tu = du / L, tr = dr / L;
    normal[k] = dis ? Nokta2{tr, -tu} : Nokta2{-tr, tu};
    var[k] = 1;
  }
  for (std::size_t k = 0; k + 1 < N; ++k) {
    if (var[k]) continue;
    normal[k] = k > 0 ? normal[k - 1] : (dis ? Nokta2{0.0, 1.0} : Nokta2{0.0, -1.0});
  }

  constexpr double pi = std::numbers::pi;
  Poligon2 pts;
  pts.reserve(2 * N);
  for (std::size_t k = 0; k + 1 < N; ++k) {
    const Nokta2 a = zin[k], b = zin[k + 1], n = normal[k];
    Nokta2 A = kaydir(a, rn, n);
    const Nokta2 B = kaydir(b, rn, n);
    if (k > 0) {
      const Nokta2 P = pts.back();
      if (uzaklik(P, A) > 1e-6) {
        auto kes = _kesisim(pts[pts.size() - 2], P, A, B);
        if (kes) {
          pts.back() = *kes;
          A = *kes;
        } else {
          const Nokta2 nk = normal[k - 1];
          const double a0 = std::atan2(nk.r, nk.z), a1 = std::atan2(n.r, n.z);
          double m_ = std::fmod((a1 - a0) + pi, 2.0 * pi);
          if (m_ < 0) m_ += 2.0 * pi;
          const double sw = m_ - pi;
          const int m = std::max(2, static_cast<int>(std::fabs(sw) / (10.0 * (pi / 180.0))));
          for (int j = 1; j < m; ++j) {
            const double t = a0 + (sw * j) / m;
            pts.push_back({a.z + rn * std::cos(t), a.r + rn * std::sin(t)});
          }
        }
      }
    }
    if (pts.empty() || uzaklik(A, pts.back()) > 1e-9) pts.push_back(A);
    pts.push_back(B);
  }
  return _dongu_temizle(pts);
}

}  // namespace redav
