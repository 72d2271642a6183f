#include "toolpath/finis/talas.hpp"

#include <algorithm>
#include <cmath>

namespace redav {

double _kalem_talasi(Stok& s, const std::vector<Hareket>& h, double rn, double adim) {
  double en = 0.0;
  for (std::size_t k = 1; k < h.size(); ++k) {
    const Hareket& a = h[k - 1];
    const Hareket& b = h[k];
    if (b.tur == "yan" || b.tur == "dis_dis" || b.tur == "ic_dis" || b.tur == "kilavuz" || b.freze_mi()) continue;
    const bool ic = b.tur == "ic";
    if (std::fabs(a.cr - b.cr) < 1e-9) {
      const double u0 = std::min(a.cu, b.cu), u1 = std::max(a.cu, b.cu);
      en = std::max(en, ic ? s.ic_dikdortgen(u0, u1, a.cr + rn) : s.dis_dikdortgen(u0, u1, a.cr - rn));
      en = std::max(en, ic ? s.ic_daire(a.cu, a.cr, rn) : s.dis_daire(a.cu, a.cr, rn));
      en = std::max(en, ic ? s.ic_daire(b.cu, b.cr, rn) : s.dis_daire(b.cu, b.cr, rn));
      continue;
    }
    const double L = std::hypot(b.cu - a.cu, b.cr - a.cr);
    const double nd = std::clamp(std::ceil(L / adim), 1.0, 100000.0);
    const int n = std::isfinite(nd) ? static_cast<int>(nd) : 1;
    for (int j = 0; j <= n; ++j) {
      const double t = static_cast<double>(j) / n;
      const double cu = a.cu + (b.cu - a.cu) * t, cr = a.cr + (b.cr - a.cr) * t;
      en = std::max(en, ic ? s.ic_daire(cu, cr, rn) : s.dis_daire(cu, cr, rn));
    }
  }
  return en;
}

}  // namespace redav
