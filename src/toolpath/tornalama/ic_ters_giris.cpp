// Internal reverse work: entry check and the pass along a path.
#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/sayi.hpp"
#include "toolpath/tornalama/ic_ters.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {

std::optional<double> _gecis_r(const Stok& s, double u_sol) {
  const double u_ham = s.u_sinir().second;
  std::optional<double> en;
  for (Indeks j : s.aralik(u_sol + s.du, u_ham)) {
    if (!s.dolu(j)) continue;
    const double r = s.ri[static_cast<std::size_t>(j)];
    if (!en || r < *en) en = r;
  }
  return en;
}

std::optional<std::pair<double, double>> _ic_ters_hazirla(const Stok& s, const Zincir& zin, const Takim& t,
                                                           std::vector<std::string>& uy,
                                                           const GuvenliMesafeler& gm) {
  const double rn = std::max(t.uc_r, 0.05);
  double u_sol = zin.front().z;
  for (const Nokta2& p : zin) u_sol = std::min(u_sol, p.z);
  const auto r_gec = _gecis_r(s, u_sol);
  if (!r_gec) {
    uy.push_back(dil::c("Bu bölgede malzeme yok."));
    return std::nullopt;
  }
  if (*r_gec < rn + 0.5) {
    uy.push_back(dil::c("İç ters kater için önce delik açılmalı (delme / iç kaba)."));
    return std::nullopt;
  }
  if (t.cap > 2 * *r_gec + 1e-06) {
    uy.push_back(dil::c("Bara delik ağzından geçmez: takım en az Ø") + fmt_g(t.cap, 6) +
                 dil::c(" ister, yol üstündeki en dar delik Ø") + sabit(2 * *r_gec, 1) + ".");
  }
  return std::pair{*r_gec - 0.5 - rn, s.u_sinir().second + gm.guvenli_z};
}

void _profil_gec_ic_ters(Yazici& Y, const Poligon2& yol, double r_yol, double f, double u_disari) {
  if (yol.size() < 2) return;
  const Poligon2 p = _dp(yol, 0.002);
  const Nokta2 bas = p.front(), son = p.back();
  Y.git(0, u_disari, r_yol);
  Y.git(0, bas.z, r_yol);
  Y.git(1, bas.z, bas.r, f * 0.5);
  for (std::size_t i = 1; i < p.size(); ++i) Y.git(1, p[i].z, p[i].r, f);
  Y.git(1, son.z - GERI, son.r - GERI, f);
  Y.git(0, son.z - GERI, r_yol);
  Y.git(0, u_disari, r_yol);
}

}  // namespace redav
