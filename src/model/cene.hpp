// The chuck jaws of a setup as the collision boxes and the jaw warning see
// them.
#pragma once

#include "model/proje.hpp"
#include "model/tezgah.hpp"

namespace redav {

struct CeneOlculeri {
  double u = 0.0;   // jaw face in the setup frame (mm)
  double rt = 0.0;  // gripping radius: kavrama_cap / 2
  double jh = 0.0;  // jaw height: the machine's cene_yukseklik (35 when 0), at least 10
  double kb = 0.0;  // gripping length: kavrama_boy (10 when 0), at least 5
};

// The jaws of setup `b` on machine `tz`. The jaw face is cene_yuzu_z, or
// -(cene_yuzu_z - z_min) for a turned-round setup, `z_min` being the part's
// smallest z.
CeneOlculeri cene_olculeri(const Baglama& b, const Tezgah& tz, double z_min);

}  // namespace redav
