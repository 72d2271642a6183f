// Segments of the Z-R plane hashed into square cells, so that the segments
// near a query segment are found without scanning all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/nokta.hpp"

namespace redav::profil {

class SegmentIzgarasi {
 public:
  // Segment i is parcalar[i]; segments with non-finite ends are left out.
  explicit SegmentIzgarasi(const std::vector<std::pair<Nokta2, Nokta2>>& segmentler);

  // Calls f(i) for a superset of the segments that come within `marj` of the
  // segment a-b (an index may be reported more than once).
  template <class F>
  void tara(Nokta2 a, Nokta2 b, double marj, F&& f) const {
    std::vector<std::uint64_t> anahtarlar;
    hucreler(a, b, marj, anahtarlar);
    for (std::uint64_t k : anahtarlar) {
      auto it = hucre_.find(k);
      if (it == hucre_.end()) continue;
      for (std::size_t i : it->second) f(i);
    }
  }

 private:
  // The keys of the cells that the segment a-b widened by marj touches.
  void hucreler(Nokta2 a, Nokta2 b, double marj, std::vector<std::uint64_t>& anahtarlar) const;
  std::int64_t idx(double x) const;

  double h_ = 1.0;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> hucre_;
};

}  // namespace redav::profil
