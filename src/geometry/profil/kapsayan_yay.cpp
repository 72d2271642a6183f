#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/sayi.hpp"
#include "geometry/profil/asamalar.hpp"

namespace redav::profil {

std::optional<KapsayanYay> _kapsayan_yay(Nokta2 merkez, double r, const Poligon2& noktalar) {
  constexpr double kIkiPi = 2.0 * std::numbers::pi;
  std::vector<double> acilar;
  acilar.reserve(noktalar.size());
  for (const Nokta2& p : noktalar) {
    const double t = mod_taban(std::atan2(p.r - merkez.r, p.z - merkez.z), kIkiPi);
    if (std::isfinite(t)) acilar.push_back(t);
  }
  if (acilar.empty()) return std::nullopt;
  std::sort(acilar.begin(), acilar.end());
  const std::size_t n = acilar.size();
  double en_bosluk = -1.0;
  std::size_t bas = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double bosluk = mod_taban(acilar[(i + 1) % n] - acilar[i], kIkiPi);
    if (bosluk > en_bosluk) {
      en_bosluk = bosluk;
      bas = (i + 1) % n;
    }
  }
  const double a0 = acilar[bas];
  const double a1 = acilar[bas == 0 ? n - 1 : bas - 1];
  auto nokta = [&](double t) { return Nokta2{merkez.z + r * std::cos(t), merkez.r + r * std::sin(t)}; };
  return KapsayanYay{nokta(a0), nokta(a1), true};
}

}  // namespace redav::profil
