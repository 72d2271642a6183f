#include "toolpath/tornalama/profil.hpp"

#include <stdexcept>

#include "toolpath/zincir/kirpma.hpp"

namespace redav {

void _profil_gec(Yazici& Y, const Poligon2& yol, double R_guvenli, double f, const GuvenliMesafeler& gm, bool dis,
                 std::optional<double> u_disari, const Stok* s) {
  if (yol.size() < 2) return;
  if (!dis && !u_disari) throw std::invalid_argument("_profil_gec: an inside pass needs u_disari");
  const double rn = Y.rn;
  const Poligon2 p = _dp(yol, 0.002);
  const double cu0 = p.front().z, cr0 = p.front().r;

  bool serbest = true;
  if (s != nullptr) {
    for (Indeks j : s->aralik(cu0 - rn, cu0 + gm.guvenli_z + rn)) {
      if (!s->dolu(j)) continue;
      const auto k = static_cast<std::size_t>(j);
      if (dis ? s->ro[k] > cr0 - rn + 0.001 : s->ri[k] < cr0 + rn - 0.001) {
        serbest = false;
        break;
      }
    }
  }

  // The nose centre at the safe radius.
  const double R = dis ? R_guvenli + rn : R_guvenli - rn;
  if (!dis) Y.git(0, *u_disari + rn, R);
  if (serbest) {
    Y.git(0, cu0 + gm.guvenli_z, R);
    Y.git(0, cu0 + gm.guvenli_z, cr0);
  } else {
    Y.git(0, cu0, R);
  }
  Y.git(1, cu0, cr0, f);
  for (std::size_t i = 1; i < p.size(); ++i) Y.git(1, p[i].z, p[i].r, f);

  const double cu = p.back().z, cr = p.back().r;
  Y.git(1, cu + GERI, dis ? cr + GERI : cr - GERI, f);
  Y.git(0, cu + GERI, R);
  if (!dis) Y.git(0, *u_disari + rn, R);
}

}  // namespace redav
