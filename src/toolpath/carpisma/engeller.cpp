#include "toolpath/carpisma/engeller.hpp"

#include <algorithm>

#include "model/cene.hpp"

namespace redav::carpisma {

namespace {

constexpr double T30 = 0.5773502691896257;  // tan(30 degrees)

}  // namespace

Engeller engeller(const Proje& proje, const redav::Profil& pr, const Baglama* b, const Stok& s) {
  if (!b) return {};
  return engeller(proje.tz(), pr, b, s);
}

Engeller engeller(const Tezgah& tz, const redav::Profil& pr, const Baglama* b, const Stok& s) {
  Engeller e;
  if (!b) return e;
  const CeneOlculeri c = cene_olculeri(*b, tz, pr.z_min);
  e.ayna.push_back({c.u - c.kb, c.u, c.rt, c.rt + c.jh});
  const double ayna_cap = tz.ayna_cap != 0.0 ? tz.ayna_cap : 200.0;
  const double ayna_r = std::max(c.rt + c.jh, ayna_cap / 2.0);
  const double r_mil = std::min(tz.mil_deligi / 2.0, c.rt);
  e.ayna.push_back({c.u - c.kb - 400.0, c.u - c.kb, r_mil, ayna_r});
  if (!b->punta) return e;

  const double u_f = s.u_sinir().second;
  for (int k = 0; k < 10; ++k) {
    const double ua = u_f - 2.0 + 2.5 * k;
    e.punta.push_back({ua, ua + 2.5, 0.0, std::max(0.5, (ua + 2.5 - u_f + 2.0) * T30)});
  }
  e.punta.push_back({u_f + 23.0, u_f + 250.0, 0.0, 32.0});
  return e;
}

}  // namespace redav::carpisma
