#include "geometry/profil/aralik_izgarasi.hpp"

#include <algorithm>
#include <cmath>

namespace redav::profil {
namespace {

constexpr int kEnCokKova = 1 << 20;

bool gecerli(const std::pair<double, double>& a) {
  return std::isfinite(a.first) && std::isfinite(a.second) && a.first <= a.second;
}

}  // namespace

AralikIzgarasi::AralikIzgarasi(const std::vector<std::pair<double, double>>& araliklar, int kova) {
  bool ilk = true;
  std::size_t sayi = 0;
  for (const auto& a : araliklar) {
    if (!gecerli(a)) continue;
    ++sayi;
    if (ilk) {
      lo_ = a.first;
      hi_ = a.second;
      ilk = false;
    } else {
      lo_ = std::min(lo_, a.first);
      hi_ = std::max(hi_, a.second);
    }
  }
  if (sayi == 0) {
    n_ = 0;
    bas_.assign(1, 0);
    return;
  }
  n_ = kova > 0 ? std::min(kova, kEnCokKova)
               : static_cast<int>(std::clamp<std::size_t>(sayi, 1, kEnCokKova));
  // Many long intervals would fill every bucket: fewer buckets keep the
  // total size within a budget linear in the number of intervals.
  const std::size_t butce = 16 * sayi + (1u << 16);
  for (;;) {
    w_ = std::max((hi_ - lo_) / n_, 1e-12);
    if (!std::isfinite(w_)) w_ = 1e300;
    std::size_t toplam = 0;
    for (const auto& a : araliklar) {
      if (gecerli(a)) toplam += static_cast<std::size_t>(kova_index(a.second) - kova_index(a.first) + 1);
    }
    if (toplam <= butce || n_ == 1) break;
    n_ = std::max(1, n_ / 4);
  }

  std::vector<std::size_t> sayac(static_cast<std::size_t>(n_) + 1, 0);
  for (const auto& a : araliklar) {
    if (!gecerli(a)) continue;
    for (int k = kova_index(a.first), s = kova_index(a.second); k <= s; ++k) ++sayac[k + 1];
  }
  for (int k = 0; k < n_; ++k) sayac[k + 1] += sayac[k];
  bas_ = sayac;
  oge_.resize(bas_.back());
  std::vector<std::size_t> yaz(bas_.begin(), bas_.end() - 1);
  for (std::size_t i = 0; i < araliklar.size(); ++i) {
    if (!gecerli(araliklar[i])) continue;
    for (int k = kova_index(araliklar[i].first), s = kova_index(araliklar[i].second); k <= s; ++k) {
      oge_[yaz[k]++] = i;
    }
  }
}

int AralikIzgarasi::kova_index(double x) const {
  const double q = (x - lo_) / w_;
  if (!(q > 0.0)) return 0;
  if (q >= n_) return n_ - 1;
  return static_cast<int>(q);
}

std::span<const std::size_t> AralikIzgarasi::aday(double x) const {
  if (n_ == 0 || !(x >= lo_ && x <= hi_)) return {};
  const int k = kova_index(x);
  return {oge_.data() + bas_[k], oge_.data() + bas_[k + 1]};
}

}  // namespace redav::profil
