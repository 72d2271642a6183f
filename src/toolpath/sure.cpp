#include "toolpath/sure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/kayit_oku.hpp"

namespace redav {

double sure_hesapla(const std::vector<Hareket>& hareketler, const DevirBilgisi& devir, double hizli) {
  if (hareketler.empty()) return 0.0;
  const bool sabit_kesme = kayit::bayrak(devir, "sabit_kesme", false);
  const double vc = sabit_kesme ? kayit::gerekli(devir, "vc") : 0.0;
  const double n_max = kayit::sayi(devir, "max", 4000.0);
  const double n_min = kayit::sayi_dolu(devir, "min", 0.0);
  const double n_sabit = kayit::sayi(devir, "s", 1000.0);
  const bool f_dk = kayit::bayrak(devir, "f_dk", false);

  double t = 0.0;
  const Hareket* p = &hareketler.front();
  for (std::size_t i = 1; i < hareketler.size(); ++i) {
    const Hareket& h = hareketler[i];
    double L = std::sqrt((h.u - p->u) * (h.u - p->u) + (h.r - p->r) * (h.r - p->r));
    if (h.freze_mi()) {
      double dy = h.y - p->y;
      L = std::sqrt(L * L + dy * dy);
      if (h.g == 0) {
        t += L / hizli;
        if (h.c.value_or(0.0) != p->c.value_or(0.0)) t += 1.0 / 120.0;
      } else {
        t += L / std::max(1.0, h.f);
      }
    } else if (h.g == 4) {
      t += h.f / 60.0;
    } else if (h.g == 0) {
      t += L / hizli;
    } else {
      double n = n_sabit;
      if (sabit_kesme) {
        double rho = std::max(0.5, (std::abs(h.r) + std::abs(p->r)) / 2.0);
        n = std::min(n_max, std::max(n_min, 1000.0 * vc / (2.0 * std::numbers::pi * rho)));
      }
      double f = h.f > 0 ? h.f : 0.1;
      double F = f_dk ? f : f * n;
      t += L / std::max(1e-06, F);
    }
    p = &h;
  }
  return t;
}

}  // namespace redav
