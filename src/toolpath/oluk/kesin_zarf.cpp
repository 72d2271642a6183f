#include "toolpath/oluk/kesin_zarf.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "core/sayi.hpp"

namespace redav {
namespace {

constexpr double NEG = -1e18;  // an empty cell
constexpr double kEnCokOrnek = 2e6;

bool once(const Nokta2& a, const Nokta2& b) { return a.z < b.z || (a.z == b.z && a.r < b.r); }

// Sliding maximum (or minimum) over the cells k - h .. k + h, ignoring empty
// cells; a window without any value gives NEG. Monotonic deque: linear.
std::vector<double> kayan(const std::vector<double>& dizi, long h, bool en_buyuk) {
  const long n = static_cast<long>(dizi.size());
  std::vector<double> out(dizi.size(), NEG);
  std::deque<long> dq;
  for (long j = 0; j < n + h; ++j) {
    if (j < n && dizi[static_cast<std::size_t>(j)] > NEG) {
      const double v = dizi[static_cast<std::size_t>(j)];
      while (!dq.empty()) {
        const double b = dizi[static_cast<std::size_t>(dq.back())];
        if (en_buyuk ? b <= v : b >= v) dq.pop_back();
        else break;
      }
      dq.push_back(j);
    }
    const long k = j - h;
    if (k < 0) continue;
    while (!dq.empty() && dq.front() < k - h) dq.pop_front();
    if (!dq.empty()) out[static_cast<std::size_t>(k)] = dizi[static_cast<std::size_t>(dq.front())];
  }
  return out;
}

}  // namespace

long KesinZarf::_yari_pencere(double w) {
  const double hucre = std::floor(w / ADIM + 1e-9);
  if (!(hucre >= 7.0)) return 1;
  return std::max(1L, static_cast<long>(std::floor((std::min(hucre, 1e9) - 3.0) / 2.0)));
}

std::vector<Nokta2> KesinZarf::_dar_bosluk_dolgusu(const std::vector<Nokta2>& pts, double lo, double hi, double w) {
  std::vector<Nokta2> dolgu;
  const double A = ADIM;
  const double n_gercek = std::ceil((hi - lo) / A) + 1.0;
  if (!(n_gercek >= 3.0 && n_gercek <= 400000.0)) return dolgu;
  const long n = static_cast<long>(n_gercek);

  std::vector<double> hucre(static_cast<std::size_t>(n), NEG);
  auto bas = std::lower_bound(pts.begin(), pts.end(), lo - A / 2.0,
                              [](const Nokta2& p, double u) { return p.z < u; });
  for (auto it = bas; it != pts.end() && !(it->z > hi + A / 2.0); ++it) {
    const std::int64_t k = tam_yuvarla((it->z - lo) / A);
    if (k >= 0 && k < n && it->r > hucre[static_cast<std::size_t>(k)]) hucre[static_cast<std::size_t>(k)] = it->r;
  }

  const long h = _yari_pencere(w);
  const std::vector<double> d = kayan(hucre, h, true);
  const std::vector<double> e = kayan(d, h, false);
  for (long k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (hucre[i] > NEG && e[i] > NEG && e[i] > hucre[i] + 0.001) {
      dolgu.push_back({lo + static_cast<double>(k) * A, e[i]});
    }
  }
  return dolgu;
}

KesinZarf::KesinZarf(const ZarfProfili& pr, bool ters, double w, double rc, bool ic, double r_sinir,
                     std::optional<std::pair<double, double>> aralik)
    : w_(w), rc_(std::max(0.0, std::min(rc, w / 2.0))), ic_(ic), r_sinir_(r_sinir) {
  // Each usable edge with its ends in the work frame.
  struct Kenar {
    Nokta2 a, b;
    double L;
  };
  std::vector<Kenar> kenarlar;
  double toplam = 0.0;
  for (const Poligon2& dongu : pr.donguler) {
    const std::size_t n = dongu.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Nokta2 a = dongu[i];
      const Nokta2 b = dongu[(i + 1) % n];
      if (!std::isfinite(a.z) || !std::isfinite(a.r) || !std::isfinite(b.z) || !std::isfinite(b.r)) continue;
      Kenar k{{ters ? pr.z_min - a.z : a.z, a.r}, {ters ? pr.z_min - b.z : b.z, b.r}, 0.0};
      k.L = std::hypot(k.b.z - k.a.z, k.b.r - k.a.r);
      if (!std::isfinite(k.L)) continue;
      toplam += std::max(1.0, std::ceil(k.L / ADIM)) + 1.0;
      kenarlar.push_back(k);
    }
  }
  // A profile longer than any real part (kEnCokOrnek samples, 40 m of
  // outline) is sampled more coarsely instead of exhausting memory.
  const double adim = toplam > kEnCokOrnek ? ADIM * (toplam / kEnCokOrnek) : ADIM;
  std::vector<Nokta2> nok;
  nok.reserve(static_cast<std::size_t>(std::min(toplam, kEnCokOrnek * 2.0)));
  for (const Kenar& e : kenarlar) {
    const auto k = static_cast<long>(std::min(kEnCokOrnek, std::max(1.0, std::ceil(e.L / adim))));
    for (long j = 0; j <= k; ++j) {
      const double t = static_cast<double>(j) / static_cast<double>(k);
      const double r = e.a.r + (e.b.r - e.a.r) * t;
      nok.push_back({e.a.z + (e.b.z - e.a.z) * t, ic ? -r : r});
    }
  }
  std::sort(nok.begin(), nok.end(), once);
  if (aralik) {
    std::vector<Nokta2> dolgu = _dar_bosluk_dolgusu(nok, aralik->first - w, aralik->second + w, w);
    if (!dolgu.empty()) {
      nok.insert(nok.end(), dolgu.begin(), dolgu.end());
      std::sort(nok.begin(), nok.end(), once);
    }
  }
  us_.reserve(nok.size());
  rs_.reserve(nok.size());
  for (const Nokta2& p : nok) {
    us_.push_back(p.z);
    rs_.push_back(p.r);
  }
}

double KesinZarf::operator()(double u) const {
  const auto bas = std::lower_bound(us_.begin(), us_.end(), u + 0.001);
  const auto son = std::upper_bound(us_.begin(), us_.end(), u + w_ - 0.001);
  if (!(bas < son)) return r_sinir_;
  const double cl = u + rc_;
  const double cr_ = u + w_ - rc_;
  double en = -1e18;
  for (auto it = bas; it != son; ++it) {
    const double x = *it;
    double y = rs_[static_cast<std::size_t>(it - us_.begin())];
    if (rc_ > 0 && x < cl) {
      const double d = cl - x;
      y = y - rc_ + std::sqrt(std::max(0.0, rc_ * rc_ - d * d));
    } else if (rc_ > 0 && x > cr_) {
      const double d = x - cr_;
      y = y - rc_ + std::sqrt(std::max(0.0, rc_ * rc_ - d * d));
    }
    if (y > en) en = y;
  }
  return ic_ ? -en : en;
}

}  // namespace redav
