// Face roughing: passes at axial levels stepping from the rightmost material
// toward the chuck, each cut radially to the nose-centre limit.
#include <cmath>
#include <optional>

#include "core/dil.hpp"
#include "toolpath/tornalama/kaba.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/tornalama/profil.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {
namespace {

// Levels from u_bas + rn toward u_son; nothing when there are too many.
std::optional<std::vector<double>> alin_seviyeleri(double u_bas, double u_son, double rn, double ap) {
  double cu = u_bas + rn;
  if (seviye_fazla(cu - u_son, ap)) return std::nullopt;
  std::vector<double> sev;
  while (cu - ap > u_son - 1e-06) {
    cu = cu - ap;
    sev.push_back(cu);
  }
  return sev;
}

}  // namespace

YolSonucu _kaba_alin(const Stok& s, const Zincir& zin, const KabaTeknolojisi& tk, const SutunHaritasi& C,
                     IndeksAraligi idx, double rn, double ap, double geri, Yazici& Y, std::vector<std::string> uy,
                     double r_ust, const GuvenliMesafeler& gm) {
  const double R_hava = r_ust + gm.guvenli;
  const double f = tk.f();
  auto ro = [&](Indeks i) { return s.ro[static_cast<std::size_t>(i)]; };

  std::optional<double> u_bas;
  for (Indeks i : idx) {
    if (s.dolu(i) && C.var(i) && ro(i) > C[i] - rn + 0.001) u_bas = s.u(i);
  }
  if (!u_bas || idx.empty()) return ret(dil::c("Bu bölgede kaldırılacak malzeme yok."));
  const double u_son = s.u(idx.front());
  auto sev = alin_seviyeleri(*u_bas, u_son, rn, ap);
  if (!sev) return ret(seviye_uyarisi());
  std::vector<double>& seviyeler = *sev;
  const std::size_t ns = seviyeler.size();
  if (tk.uyarlanmis && ns >= 2 && (seviyeler[ns - 1] - u_son) < 0.5 * ap) {
    seviyeler[ns - 1] = (seviyeler[ns - 2] + u_son) / 2;
  }

  const double R = R_hava + rn;
  for (double cu : seviyeler) {
    const Indeks i = s.indeks(cu);
    if (!C.var(i)) continue;
    const double r_son = C[i];
    bool var = false;
    for (Indeks j : s.aralik(cu - rn, cu + rn)) {
      if (s.dolu(j) && ro(j) > r_son - rn + 0.001) {
        var = true;
        break;
      }
    }
    if (!var) continue;
    Y.git(0, cu + geri, R);
    Y.git(0, cu, R);
    Y.git(1, cu, r_son, f);
    const double cu_geri = _yol_serbest(s, C, {cu, r_son}, {cu + geri, r_son + geri}, true) ? cu + geri : cu;
    Y.git(1, cu_geri, r_son + geri, f);
    Y.git(0, cu_geri, R);
  }

  if (tk.profil_paso) {
    Poligon2 yol = _ofset(_dp(zin, 0.001), rn + tk.pay_r, true);
    _profil_gec(Y, yol, R_hava, f, gm, true, std::nullopt, &s);
  }
  return YolSonucu{std::move(Y.h), std::move(uy)};
}

YolSonucu _kaba_alin_ic(const Stok& s, const Zincir& zin, const KabaTeknolojisi& tk, const SutunHaritasi& C,
                        IndeksAraligi idx, double rn, double ap, double geri, Yazici& Y,
                        std::vector<std::string> uy, double R_ic, double u_disari, const GuvenliMesafeler& gm) {
  const double f = tk.f();
  auto ri = [&](Indeks i) { return s.ri[static_cast<std::size_t>(i)]; };

  std::optional<double> u_bas;
  for (Indeks i : idx) {
    if (s.dolu(i) && C.var(i) && ri(i) < C[i] + rn - 0.001) u_bas = s.u(i);
  }
  if (!u_bas || idx.empty()) {
    uy.push_back(dil::c("Bu bölgede kaldırılacak malzeme yok."));
    return YolSonucu{{}, std::move(uy)};
  }
  auto sev = alin_seviyeleri(*u_bas, s.u(idx.front()), rn, ap);
  if (!sev) return ret(seviye_uyarisi());

  const double R = R_ic - rn;
  for (double cu : *sev) {
    const Indeks i = s.indeks(cu);
    if (!C.var(i)) continue;
    const double r_son = C[i];
    bool var = false;
    for (Indeks j : s.aralik(cu - rn, cu + rn)) {
      if (s.dolu(j) && ri(j) < r_son + rn - 0.001) {
        var = true;
        break;
      }
    }
    if (!var) continue;
    Y.git(0, u_disari, R);
    Y.git(0, cu + geri, R);
    Y.git(0, cu, R);
    Y.git(1, cu, r_son, f);
    const double cu_geri = _yol_serbest(s, C, {cu, r_son}, {cu + geri, r_son - geri}, false) ? cu + geri : cu;
    Y.git(1, cu_geri, r_son - geri, f);
    Y.git(0, cu_geri, R);
    Y.git(0, u_disari, R);
  }

  if (tk.profil_paso) {
    Poligon2 yol = _ofset(_dp(zin, 0.001), rn + tk.pay_r, false);
    _profil_gec(Y, yol, R_ic, f, gm, false, u_disari);
  }
  return YolSonucu{std::move(Y.h), std::move(uy)};
}

}  // namespace redav
