#include "compute/maliyet/hacim.hpp"

#include <cmath>
#include <numbers>

#include "geometry/kurulum/ham_poligonu.hpp"
#include "model/proje_tablolar.hpp"

namespace redav::maliyet {
namespace {

// Adds the frustum terms of a closed outline to `toplam`, in point order.
void terimleri_ekle(const Poligon2& poli, double& toplam) {
  const std::size_t n = poli.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Nokta2 a = poli[i];
    const Nokta2 b = poli[(i + 1) % n];
    toplam += std::numbers::pi / 3.0 * (a.r * a.r + a.r * b.r + b.r * b.r) * (b.z - a.z);
  }
}

}  // namespace

double donel_hacim(const Poligon2& poli) {
  double s = 0.0;
  terimleri_ekle(poli, s);
  return s;
}

double ham_hacmi(const Proje& proje, const Profil& pr) {
  const Ham& h = proje.ham;
  if (kose_carpani(h.tur) && h.cap > 0.0 && h.boy > 0.0) {
    const double alan = h.tur == "altigen" ? std::sqrt(3.0) / 2.0 * h.cap * h.cap : h.cap * h.cap;
    return alan * h.boy;
  }
  const Poligon2 poli = ham_poligonu(proje, pr);
  if (poli.empty()) return 0.0;
  return std::fabs(donel_hacim(poli));
}

double parca_hacmi(const Profil& pr) {
  double toplam = 0.0;
  for (const Poligon2& d : pr.donguler) terimleri_ekle(d, toplam);
  return std::fabs(toplam);
}

}  // namespace redav::maliyet
