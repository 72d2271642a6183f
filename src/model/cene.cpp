#include "model/cene.hpp"

#include <algorithm>

namespace redav {

namespace {

// A value that is zero (or not a number) takes the fall-back.
double sifirsa(double v, double yedek) { return v > 0.0 || v < 0.0 ? v : yedek; }

}  // namespace

CeneOlculeri cene_olculeri(const Baglama& b, const Tezgah& tz, double z_min) {
  CeneOlculeri c;
  c.u = b.ters ? -(b.cene_yuzu_z - z_min) : b.cene_yuzu_z;
  c.rt = b.kavrama_cap / 2.0;
  c.jh = std::max(10.0, sifirsa(tz.cene_yukseklik, 35.0));
  c.kb = std::max(5.0, sifirsa(b.kavrama_boy, 10.0));
  return c;
}

}  // namespace redav
