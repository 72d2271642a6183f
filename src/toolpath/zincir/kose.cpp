#include "toolpath/zincir/kose.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace redav {
namespace {

constexpr double kDereceyeRad = std::numbers::pi / 180.0;
constexpr double kRadyanaDerece = 180.0 / std::numbers::pi;

double capraz(Nokta2 p, Nokta2 q) { return p.z * q.r - p.r * q.z; }

}  // namespace

Zincir kose_isle(const Zincir& zin, std::string_view tip, double deger, bool ic) {
  if ((tip != "pah" && tip != "radyus") || !(deger > 0) || zin.size() < 3) return zin;
  double sg = zin.front().z >= zin.back().z ? 1.0 : -1.0;
  if (ic) sg = -sg;

  Zincir out{zin.front()};
  for (std::size_t k = 1; k + 1 < zin.size(); ++k) {
    const Nokta2 a = out.back(), v = zin[k], b = zin[k + 1];
    const Nokta2 d1 = v - a, d2 = b - v;
    const double L1 = std::hypot(d1.z, d1.r), L2 = std::hypot(d2.z, d2.r);
    if (L1 < 1e-9 || L2 < 1e-9) {
      out.push_back(v);
      continue;
    }
    const Nokta2 u1{d1.z / L1, d1.r / L1}, u2{d2.z / L2, d2.r / L2};
    const double cp = capraz(u1, u2);
    const double cs = std::max(std::min(u1.z * u2.z + u1.r * u2.r, 1.0), -1.0);
    const double donus = std::acos(cs) * kRadyanaDerece;
    if (cp * sg <= 1e-6 || donus < 20) {
      out.push_back(v);
      continue;
    }
    if (tip == "pah") {
      const double c = std::min({deger, 0.45 * L1, 0.45 * L2});
      out.push_back(v - u1 * c);
      out.push_back(v + u2 * c);
      continue;
    }
    const double yari = (180 - donus) * kDereceyeRad / 2;
    const double d = std::min({deger / std::tan(yari), 0.45 * L1, 0.45 * L2});
    const double R = d * std::tan(yari);
    const Nokta2 T1 = v - u1 * d, T2 = v + u2 * d;
    const Nokta2 bis{-u1.z + u2.z, -u1.r + u2.r};
    const double Lb = std::hypot(bis.z, bis.r);
    const double m = R / std::sin(yari);
    const Nokta2 M = v + Nokta2{bis.z / Lb, bis.r / Lb} * m;
    const double a1 = std::atan2(T1.r - M.r, T1.z - M.z);
    const double a2 = std::atan2(T2.r - M.r, T2.z - M.z);
    double da = a2 - a1;
    while (da > std::numbers::pi) da -= 2 * std::numbers::pi;
    while (da < -std::numbers::pi) da += 2 * std::numbers::pi;
    const int n = std::max(3, static_cast<int>(std::fabs(da) / (10 * kDereceyeRad)));
    for (int j = 0; j <= n; ++j) {
      const double aci = a1 + da * j / n;
      out.push_back({M.z + R * std::cos(aci), M.r + R * std::sin(aci)});
    }
  }
  out.push_back(zin.back());
  return out;
}

}  // namespace redav
