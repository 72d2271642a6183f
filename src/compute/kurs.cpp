#include "compute/kurs.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/dil.hpp"
#include "core/sayi.hpp"
#include "model/islem/tablolar.hpp"

namespace redav::islem {

std::vector<std::string> kurs_kontrol(const Proje& proje, const Islem& isl, const std::vector<Hareket>& h,
                                      const Baglama* b, const Profil* pr) {
  std::vector<std::string> uy;
  const Tezgah tz = proje.tz();
  if (h.empty()) return uy;

  const std::string tur = isl.tur();
  const bool kartezyen = kartezyen_mi(tur);
  double x_en = -INFINITY;
  for (const Hareket& m : h) {
    const double x = kartezyen ? 2.0 * std::sqrt(m.r * m.r + m.y * m.y) : 2.0 * m.r;
    x_en = std::max(x_en, x);
  }
  if (!std::isfinite(x_en) || !std::isfinite(tz.x_kurs)) return uy;
  if (tz.x_kurs != 0.0 && x_en > tz.x_kurs + 0.001) {
    uy.push_back(dil::c("X kursu aşılıyor: Ø") + sabit(x_en, 1) + dil::c(" > tezgâh X kursu Ø") + fmt_g(tz.x_kurs, 6) +
                 ".");
  }

  double z_bas = 0.0;
  if (b) {
    if (b->ters) {
      if (!pr) return uy;
      z_bas = pr->z_min - b->cene_yuzu_z;
    } else {
      z_bas = b->cene_yuzu_z;
    }
  }
  const auto [u_min, u_max] = std::ranges::minmax(h, {}, &Hareket::u);
  const double z_uz = u_max.u - std::min(u_min.u, z_bas);
  if (!std::isfinite(z_uz) || !std::isfinite(tz.z_kurs)) return uy;
  if (tz.z_kurs != 0.0 && z_uz > tz.z_kurs + 0.001) {
    uy.push_back(dil::c("Z kursu aşılıyor: ") + sabit(z_uz, 1) + dil::c(" mm > tezgâh Z kursu ") + fmt_g(tz.z_kurs, 6) +
                 " mm.");
  }
  return uy;
}

}  // namespace redav::islem
