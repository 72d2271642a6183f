// Buckets of closed intervals on one axis: a query value finds every interval
// that contains it by scanning a single bucket. Built once, then read-only.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace redav::profil {

class AralikIzgarasi {
 public:
  AralikIzgarasi() = default;
  // Interval i is [araliklar[i].first, araliklar[i].second]; intervals with a
  // non-finite end or lo > hi are left out. `kova` <= 0 picks a count from
  // the number of intervals.
  explicit AralikIzgarasi(const std::vector<std::pair<double, double>>& araliklar, int kova = 0);

  // The indices (ascending) of a superset of the intervals containing x;
  // callers test the exact condition themselves.
  std::span<const std::size_t> aday(double x) const;

 private:
  int kova_index(double x) const;

  double lo_ = 0.0;
  double hi_ = 0.0;
  double w_ = 1.0;
  int n_ = 0;
  std::vector<std::size_t> bas_;     // n_ + 1 offsets into oge_
  std::vector<std::size_t> oge_;
};

}  // namespace redav::profil
