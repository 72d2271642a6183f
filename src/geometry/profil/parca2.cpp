#include "geometry/profil/parca2.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "core/sayi.hpp"

namespace redav {
namespace {

constexpr double kIkiPi = 2.0 * std::numbers::pi;

bool yay_mi(const std::string& tip, const std::optional<Nokta2>& m, const std::optional<double>& r) {
  return tip != "dogru" && m.has_value() && r.has_value();
}

bool sonlu(Nokta2 p) { return std::isfinite(p.z) && std::isfinite(p.r); }

}  // namespace

bool operator<(const ParcaAnahtari& x, const ParcaAnahtari& y) {
  return std::tie(x.tip, x.k.z, x.k.r, x.b.z, x.b.r) < std::tie(y.tip, y.k.z, y.k.r, y.b.z, y.b.r);
}

Parca2::Parca2(std::string tip, Nokta2 a, Nokta2 b, const Yuzey* yuzey, std::string tur,
               std::optional<Nokta2> merkez, std::optional<double> yaricap, bool ccw)
    : tip_(std::move(tip)),
      a_(a),
      b_(b),
      yuzey_(yuzey),
      tur_(std::move(tur)),
      merkez_(merkez),
      yaricap_(yaricap),
      ccw_(ccw) {
  noktalar_ = noktalar(0);
  z_alt_ = z_ust_ = noktalar_.front().z;
  r_alt_ = r_ust_ = noktalar_.front().r;
  for (const Nokta2& p : noktalar_) {
    z_alt_ = std::min(z_alt_, p.z);
    z_ust_ = std::max(z_ust_, p.z);
    r_alt_ = std::min(r_alt_, p.r);
    r_ust_ = std::max(r_ust_, p.r);
  }
}

Parca2 Parca2::ters() const {
  Parca2 t(tip_, b_, a_, yuzey_, tur_, merkez_, yaricap_, !ccw_);
  t.taraf = taraf;
  return t;
}

Poligon2 Parca2::noktalar(int n) const {
  if (!yay_mi(tip_, merkez_, yaricap_)) return {a_, b_};
  const double cz = merkez_->z, cr = merkez_->r, R = *yaricap_;
  const double a0 = std::atan2(a_.r - cr, a_.z - cz);
  const double a1 = std::atan2(b_.r - cr, b_.z - cz);
  double sw = ccw_ ? mod_taban(a1 - a0, kIkiPi) : -mod_taban(a0 - a1, kIkiPi);
  if (!std::isfinite(sw)) sw = 0.0;
  n = std::min(n, 1 << 20);
  if (n <= 0) {
    // One segment per full 5 degrees; the quotient is at most 72 for a finite sweep.
    n = std::max(6, static_cast<int>(std::fabs(sw) / (std::numbers::pi / 36.0)));
  }
  Poligon2 p;
  p.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const double t = a0 + sw * i / n;
    p.push_back({cz + R * std::cos(t), cr + R * std::sin(t)});
  }
  p.front() = a_;
  p.back() = b_;
  return p;
}

Nokta2 Parca2::orta() const {
  if (!yay_mi(tip_, merkez_, yaricap_)) return {(a_.z + b_.z) / 2.0, (a_.r + b_.r) / 2.0};
  Poligon2 p = noktalar(8);
  return p[p.size() / 2];
}

double Parca2::uzunluk() const {
  double s = 0.0;
  for (std::size_t i = 1; i < noktalar_.size(); ++i) s += uzaklik(noktalar_[i - 1], noktalar_[i]);
  return s;
}

ParcaAnahtari Parca2::anahtar() const {
  Nokta2 p{yuvarla(a_.z, 3), yuvarla(a_.r, 3)};
  Nokta2 q{yuvarla(b_.z, 3), yuvarla(b_.r, 3)};
  if (std::tie(q.z, q.r) < std::tie(p.z, p.r)) std::swap(p, q);
  return {tip_, p, q};
}

bool Parca2::sonlu_mu() const {
  if (!sonlu(a_) || !sonlu(b_)) return false;
  if (merkez_ && !sonlu(*merkez_)) return false;
  if (yaricap_ && !std::isfinite(*yaricap_)) return false;
  return true;
}

}  // namespace redav
