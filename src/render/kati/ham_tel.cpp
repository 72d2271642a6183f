#include "render/kati/ham_tel.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "geometry/kurulum/ham_poligonu.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav::kati {

std::vector<std::vector<double>> ham_tel_cizgileri(const Proje* proje, const Profil* pr, double yaw, double pitch,
                                                   double olcek, EkranNoktasi kay, int n) {
  if (n < 1) throw std::invalid_argument("stock wire needs at least one segment per ring");
  std::vector<std::vector<double>> cizgiler;
  if (!proje || !(proje->ham.cap > 0.0)) return cizgiler;
  // Without an analysis only the bar and tube outlines exist; a casting then
  // has no outline.
  const Profil bos;
  const Poligon2 dis = ham_poligonu(*proje, pr ? *pr : bos);
  if (dis.empty()) return cizgiler;

  const Gorunum g(yaw, pitch);
  auto ekle = [&](std::vector<double>& c, double z, double r, double t) {
    const EkranNoktasi e = ekrana(g.don({z, r * std::cos(t), r * std::sin(t)}), olcek, kay);
    c.push_back(e.x);
    c.push_back(e.y);
  };
  constexpr double kIkiPi = 2.0 * std::numbers::pi;
  for (const Nokta2& p : dis) {
    if (p.r <= 0.000001) continue;
    std::vector<double> c;
    c.reserve(2 * (static_cast<std::size_t>(n) + 1));
    for (int k = 0; k <= n; ++k) ekle(c, p.z, p.r, kIkiPi * k / n);
    cizgiler.push_back(std::move(c));
  }
  for (int k = 0; k < 8; ++k) {
    const double t = kIkiPi * k / 8;
    std::vector<double> c;
    c.reserve(2 * dis.size());
    for (const Nokta2& p : dis) ekle(c, p.z, p.r, t);
    cizgiler.push_back(std::move(c));
  }
  return cizgiler;
}

}  // namespace redav::kati
