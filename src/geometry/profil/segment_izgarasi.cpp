#include "geometry/profil/segment_izgarasi.hpp"

#include <algorithm>
#include <cmath>

namespace redav::profil {
namespace {

constexpr std::int64_t kSinir = std::int64_t{1} << 30;

bool sonlu(Nokta2 p) { return std::isfinite(p.z) && std::isfinite(p.r); }

std::uint64_t anahtar(std::int64_t ix, std::int64_t iy) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) << 32) |
         static_cast<std::uint32_t>(iy);
}

}  // namespace

SegmentIzgarasi::SegmentIzgarasi(const std::vector<std::pair<Nokta2, Nokta2>>& segmentler) {
  double zlo = 0, zhi = 0, rlo = 0, rhi = 0, toplam = 0;
  std::size_t n = 0;
  for (const auto& [a, b] : segmentler) {
    if (!sonlu(a) || !sonlu(b)) continue;
    if (n == 0) {
      zlo = zhi = a.z;
      rlo = rhi = a.r;
    }
    zlo = std::min({zlo, a.z, b.z});
    zhi = std::max({zhi, a.z, b.z});
    rlo = std::min({rlo, a.r, b.r});
    rhi = std::max({rhi, a.r, b.r});
    toplam += uzaklik(a, b);
    ++n;
  }
  if (n == 0) return;
  // About one cell per segment, and cells no smaller than a quarter of the
  // mean segment length, so that every segment touches few cells.
  const double alan = (zhi - zlo) * (rhi - rlo);
  h_ = std::max({std::sqrt(alan / static_cast<double>(n)), toplam / (4.0 * static_cast<double>(n)), 1e-3});
  if (!std::isfinite(h_)) h_ = 1e300;
  std::vector<std::uint64_t> anahtarlar;
  for (std::size_t i = 0; i < segmentler.size(); ++i) {
    const auto& [a, b] = segmentler[i];
    if (!sonlu(a) || !sonlu(b)) continue;
    anahtarlar.clear();
    hucreler(a, b, 0.0, anahtarlar);
    for (std::uint64_t k : anahtarlar) hucre_[k].push_back(i);
  }
}

std::int64_t SegmentIzgarasi::idx(double x) const {
  const double q = std::floor(x / h_);
  if (!(q > -static_cast<double>(kSinir))) return -kSinir;
  if (q > static_cast<double>(kSinir)) return kSinir;
  return static_cast<std::int64_t>(q);
}

void SegmentIzgarasi::hucreler(Nokta2 a, Nokta2 b, double marj,
                               std::vector<std::uint64_t>& anahtarlar) const {
  if (!sonlu(a) || !sonlu(b)) return;
  const double dz = b.z - a.z;
  const std::int64_t ix0 = idx(std::min(a.z, b.z) - marj);
  const std::int64_t ix1 = idx(std::max(a.z, b.z) + marj);
  for (std::int64_t ix = ix0; ix <= ix1; ++ix) {
    double rlo, rhi;
    if (std::fabs(dz) < 1e-300 || ix0 == ix1) {
      rlo = std::min(a.r, b.r);
      rhi = std::max(a.r, b.r);
    } else {
      // The stretch of the segment over this column (widened by marj).
      const double c0 = static_cast<double>(ix) * h_ - marj;
      const double c1 = static_cast<double>(ix + 1) * h_ + marj;
      double t0 = std::clamp((c0 - a.z) / dz, 0.0, 1.0);
      double t1 = std::clamp((c1 - a.z) / dz, 0.0, 1.0);
      if (t0 > t1) std::swap(t0, t1);
      const double r0 = a.r + (b.r - a.r) * t0;
      const double r1 = a.r + (b.r - a.r) * t1;
      rlo = std::min(r0, r1);
      rhi = std::max(r0, r1);
    }
    const std::int64_t iy0 = idx(rlo - marj);
    const std::int64_t iy1 = idx(rhi + marj);
    for (std::int64_t iy = iy0; iy <= iy1; ++iy) anahtarlar.push_back(anahtar(ix, iy));
  }
}

}  // namespace redav::profil
