#include "toolpath/carpisma/cakisma.hpp"

#include <algorithm>
#include <cmath>

#include "core/sayi.hpp"

namespace redav::carpisma {

namespace {

// The band of material [ri, ro] that slice position v (in column units from
// u0) meets, false when none. Nearest column, a half going up.
struct EnYakinSutun {
  const Stok& s;
  double n;
  bool operator()(double v, double& ri, double& ro) const {
    if (v < -0.5) return false;
    const double w = v + 0.5;  // not negative: its integer part is the nearest column
    if (!(w < n)) return false;
    const auto i = static_cast<std::size_t>(w);
    ro = s.ro[i];
    ri = s.ri[i];
    return ro > ri + 1e-9;
  }
};

// The material common to the two columns whose centres bracket v (the one
// column when v lies on a centre): what lies at v whichever way the outline
// runs between the two centres.
struct KusatanSutunlar {
  const Stok& s;
  double n;
  bool operator()(double v, double& ri, double& ro) const {
    if (!(v >= 0.0) || !(v <= n - 1.0)) return false;
    const double f = std::floor(v);
    const auto i = static_cast<std::size_t>(f);
    ro = s.ro[i];
    ri = s.ri[i];
    if (v > f) {
      ro = std::min(ro, s.ro[i + 1]);
      ri = std::max(ri, s.ri[i + 1]);
    }
    return ro > ri + 1e-9;
  }
};

template <class Bant>
Cakisma stok_cakisma(const Stok& s, double U, double R, Dilimler& d, KirpRef kirp, const Sinir& sn, Bant bant) {
  const double a_min = R + d.lo_min();
  const double b_max = R + d.hi_max();
  if ((a_min >= sn.r_max && a_min > 0.0) || (b_max <= -sn.r_max && b_max < 0.0)) return {};

  // Slices beyond the columns that border the filled range meet no material.
  const double x_lo = s.u0 + static_cast<double>(sn.i_a - 1) * s.du - U;
  const double x_hi = s.u0 + static_cast<double>(sn.i_b + 1) * s.du - U;
  const std::vector<double>& xs = d.xs();
  const std::size_t j0 = static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), x_lo) - xs.begin());
  const std::size_t j1 = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), x_hi) - xs.begin());
  if (j0 >= j1) return {};

  const std::vector<double>& xd = d.xd(s.du);
  const double taban = (U - s.u0) / s.du;
  Cakisma c;
  for (std::size_t j = j0; j < j1; ++j) {
    double ri = 0.0;
    double ro = 0.0;
    if (!bant(taban + xd[j], ri, ro)) continue;
    const double x = xs[j];
    for (const Aralik& ar : d.ar(j)) {
      double a = R + ar.lo;
      double b = R + ar.hi;
      if (kirp) {
        const Aralik k = kirp(x, a, b);
        a = k.lo;
        b = k.hi;
        if (b <= a) continue;
      }
      const Aralik f = katla(a, b);
      const double o = std::min(f.hi, ro) - std::max(f.lo, ri);
      if (o > c.en) {
        c.en = o;
        c.yer = Nokta2{U + x, std::max(a, ri)};
      }
    }
  }
  return c;
}

Cakisma kutular_cakisma(std::span<const Kutu> kutular, double U, double R, const Dilimler& d) {
  const double a_min = R + d.lo_min();
  const double b_max = R + d.hi_max();
  const double m_ic = (a_min <= 0.0 && 0.0 <= b_max) ? 0.0 : std::min(std::fabs(a_min), std::fabs(b_max));
  const double m_dis = std::max(std::fabs(a_min), std::fabs(b_max));
  const std::vector<double>& xs = d.xs();
  Cakisma c;
  for (const Kutu& k : kutular) {
    if (m_dis <= k.r_a || m_ic >= k.r_b) continue;
    const auto j0 = static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), k.u_a - U) - xs.begin());
    const auto j1 = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), k.u_b - U) - xs.begin());
    for (std::size_t j = j0; j < j1; ++j) {
      const double u = U + xs[j];
      for (const Aralik& ar : d.ar(j)) {
        const double o = _cakisma(R + ar.lo, R + ar.hi, k.r_a, k.r_b);
        if (o > c.en) {
          c.en = o;
          c.yer = Nokta2{u, std::max(R + ar.lo, k.r_a)};
        }
      }
    }
  }
  return c;
}

template <class Bant>
Cakisma hazir_cakisma(const Stok& s, double U, double R, Dilimler& dilimler, KirpRef kirp,
                      const std::optional<Sinir>& sinir) {
  if (dilimler.empty()) return {};
  const std::optional<Sinir> sn = sinir ? sinir : _sinir(s);
  if (!sn) return {};
  const Bant bant{s, static_cast<double>(s.sutun_sayisi())};
  if (dilimler.hazir()) return stok_cakisma(s, U, R, dilimler, kirp, *sn, bant);
  Dilimler hazir(dilimler.dilimler());
  hazir.hazirla();
  return stok_cakisma(s, U, R, hazir, kirp, *sn, bant);
}

}  // namespace

Cakisma _stok_cakisma(const Stok& s, double U, double R, Dilimler& dilimler, KirpRef kirp,
                      const std::optional<Sinir>& sinir) {
  return hazir_cakisma<EnYakinSutun>(s, U, R, dilimler, kirp, sinir);
}

Cakisma _parca_cakisma(const Stok& h, double U, double R, Dilimler& dilimler, const std::optional<Sinir>& sinir) {
  return hazir_cakisma<KusatanSutunlar>(h, U, R, dilimler, {}, sinir);
}

Cakisma _kutular_cakisma(std::span<const Kutu> kutular, double U, double R, const Dilimler& dilimler) {
  if (dilimler.empty()) return {};
  if (dilimler.hazir()) return kutular_cakisma(kutular, U, R, dilimler);
  Dilimler hazir(dilimler.dilimler());
  hazir.hazirla();
  return kutular_cakisma(kutular, U, R, hazir);
}

void _iz_kaldir(Stok& g, double U, double R, const Dilimler& dilimler, bool ic) {
  if (dilimler.empty()) return;
  const double x0 = dilimler[0].x;
  const double x1 = dilimler[dilimler.size() - 1].x;
  const auto m = static_cast<std::int64_t>(dilimler.size() - 1);
  const double olcek = static_cast<double>(m) / std::max(x1 - x0, 1e-9);
  for (const Indeks i : g.aralik(U + x0, U + x1)) {
    const auto ii = static_cast<std::size_t>(i);
    double ro = g.ro[ii];
    double ri = g.ri[ii];
    if (ro <= ri + 1e-9) continue;
    const std::int64_t j = m == 0 ? 0 : std::clamp<std::int64_t>(tam_yuvarla((g.u(i) - U - x0) * olcek), 0, m);
    for (const Aralik& ar : dilimler[static_cast<std::size_t>(j)].araliklar) {
      const Aralik f = katla(R + ar.lo, R + ar.hi);
      if (ic) {
        if (f.lo <= ri + 1e-9 && ri + 1e-9 < f.hi) {
          ri = std::min(f.hi, ro);
          g.ri[ii] = ri;
        }
      } else if (f.lo < ro && ro <= f.hi + 1e-9) {
        ro = std::max(f.lo, ri);
        g.ro[ii] = ro;
      }
    }
  }
}

}  // namespace redav::carpisma
