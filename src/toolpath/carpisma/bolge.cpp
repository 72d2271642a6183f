#include "toolpath/carpisma/bolge.hpp"

#include <algorithm>

namespace redav::carpisma {

namespace {

constexpr double W = DILIM;

// Appends the overlap of the section interval lo..hi (radii, negative beyond
// the axis) with the band a..b at slice position u.
void ekle(std::vector<BolgeDikdortgeni>& l, double u, double lo, double hi, double a, double b) {
  const Aralik f = katla(lo, hi);
  const double r0 = std::max(f.lo, a);
  const double r1 = std::min(f.hi, b);
  if (r1 > r0 + 1e-6) l.push_back({u - W / 2.0, u + W / 2.0, r0, r1});
}

}  // namespace

std::vector<BolgeDikdortgeni> cakisan_bolge(const AnDurumu* d, std::string_view tur) {
  std::vector<BolgeDikdortgeni> l;
  if (!d || d->P.bos) return l;
  const double U = d->U;
  const double R = d->R;

  if (tur == "ayna" || tur == "punta") {
    const std::vector<Kutu>& kutular = tur == "ayna" ? d->eng.ayna : d->eng.punta;
    for (const Sinif sn : {Sinif::uc, Sinif::tutucu}) {
      for (const Dilim& dl : d->P.siniflar[sn]) {
        const double u = U + dl.x;
        for (const Kutu& k : kutular) {
          if (!(k.u_a <= u && u <= k.u_b)) continue;
          for (const Aralik& ar : dl.araliklar) ekle(l, u, R + ar.lo, R + ar.hi, k.r_a, k.r_b);
        }
      }
    }
    return l;
  }

  const Stok* s = &d->g;
  if (tur == "parca") {
    s = d->h.get();
  } else if (tur == "uc" && d->g_on && *d->g_on) {
    s = &**d->g_on;
  }
  if (!s) return l;

  std::vector<Sinif> siniflar{Sinif::uc, Sinif::tutucu};
  if (tur == "uc") siniflar = {Sinif::uc};
  if (tur == "tutucu") siniflar = {Sinif::tutucu};
  const Indeks n = s->sutun_sayisi();
  for (const Sinif sn : siniflar) {
    for (const Dilim& dl : d->P.siniflar[sn]) {
      const std::int64_t i = s->indeks(U + dl.x);
      if (i < 0 || i >= n) continue;
      const auto ii = static_cast<std::size_t>(i);
      const double ro = s->ro[ii];
      const double ri = s->ri[ii];
      if (!(ro > ri + 1e-9)) continue;
      for (const Aralik& ar : dl.araliklar) ekle(l, U + dl.x, R + ar.lo, R + ar.hi, ri, ro);
    }
  }
  return l;
}

}  // namespace redav::carpisma
