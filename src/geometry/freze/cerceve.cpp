#include "geometry/freze/cerceve.hpp"

#include <cmath>
#include <numbers>

#include "core/sayi.hpp"
#include "model/proje.hpp"

namespace redav::freze {

using step_oku::capraz;
using step_oku::cikar;
using step_oku::nokta_c;

Cerceve _cerceve(const Eksen& e) {
  const Vektor3 x = step_oku::dik_vektor(e.z());
  return {e.o(), e.z(), x, capraz(e.z(), x)};
}

std::optional<Cerceve> _cerceve(const Profil& pr) {
  if (!pr.eksen) return std::nullopt;
  return _cerceve(*pr.eksen);
}

Yerel _yerel(const Cerceve& cer, Vektor3 p) {
  const Vektor3 v = cikar(p, cer.o);
  return {nokta_c(v, cer.z), nokta_c(v, cer.x), nokta_c(v, cer.y)};
}

Yerel _yon(const Cerceve& cer, Vektor3 d) { return {nokta_c(d, cer.z), nokta_c(d, cer.x), nokta_c(d, cer.y)}; }

double _aci(double vx, double vy) {
  double a = std::atan2(vy, vx) * 180.0 / std::numbers::pi;
  a = mod_taban(yuvarla(a, 4), 360.0);
  return std::fabs(a - 360.0) < 1e-6 ? 0.0 : a;
}

double alan(std::span<const NoktaXY> poli) {
  const std::size_t n = poli.size();
  if (n < 3) return 0.0;
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const NoktaXY a = poli[i], b = poli[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return 0.5 * s;
}

KurulumDonusumu _donustur(const Profil& pr, const Baglama* b) {
  if (b && b->ters) return {true, pr.z_min, -1.0};
  return {};
}

Json dizi(const Yerel& v) { return Json::array({v.z, v.x, v.y}); }

}  // namespace redav::freze
