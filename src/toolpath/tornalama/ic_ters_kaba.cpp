// Internal reverse roughing: levels outward from the narrowest bore of the
// zone, every pass cut from deep in the bore toward the mouth.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/dil.hpp"
#include "toolpath/tornalama/araliklar.hpp"
#include "toolpath/tornalama/ic_ters.hpp"
#include "toolpath/tornalama/kaba.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/tornalama/sutun.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {
YolSonucu kaba_ic_ters(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                       const GuvenliMesafeler& gm) {
  const KabaTeknolojisi tk = kaba_teknolojisi(tek);
  if (!tk.ap) return ret(ap_uyarisi());
  const auto rn_ = burun_yaricapi(t.uc_r);
  if (!rn_) return ret(burun_uyarisi());
  const double rn = *rn_;
  if (zin.empty()) return ret(dil::c("Geometri seçilmedi."));
  if (!zincir_sonlu(zin)) return ret(zincir_uyarisi());
  if (hedef.sutun_sayisi() != s.sutun_sayisi()) {
    throw std::invalid_argument("kaba_ic_ters: hedef is not on the stock's grid");
  }

  auto [ia, ib] = std::minmax_element(zin.begin(), zin.end(), [](Nokta2 a, Nokta2 b) { return a.z < b.z; });
  const double ua = ia->z, ub = ib->z;
  const IndeksAraligi idx = s.aralik(ua, ub);
  if (idx.empty()) return ret(dil::c("Zincir ham dışında."));

  std::vector<std::string> uy;
  const auto hz = _ic_ters_hazirla(s, zin, t, uy, gm);
  if (!hz) return YolSonucu{{}, std::move(uy)};
  const auto [r_yol, u_disari] = *hz;

  const Indeks n = s.sutun_sayisi();
  auto h_ri = [&](Indeks i) { return hedef.ri[static_cast<std::size_t>(i)]; };
  SutunHaritasi Gz = _zincir_sutun(s, zin, false);
  for (Indeks i : idx) {
    if (Gz.var(i) && hedef.dolu(i)) Gz.koy(i, std::min(Gz[i], h_ri(i)));
  }
  // The finished bore just beyond both chain ends, within the reach of the
  // nose and the axial allowance, bounds the cut too.
  const double uzak = rn + tk.pay_u + 2 * s.du;
  for (IndeksAraligi yan : {s.aralik(ua - uzak, ua), s.aralik(ub, ub + uzak)}) {
    for (Indeks j : yan) {
      if (!Gz.var(j) && hedef.dolu(j)) Gz.koy(j, h_ri(j));
    }
  }
  const Indeks k = tk.pay_u > 0 ? sutun_tavan(tk.pay_u / s.du, n) : 0;
  const SutunHaritasi G = _kayan_uc(Gz, k, false, -tk.pay_r);
  const SutunHaritasi C = _merkez_siniri_ic(s, G, idx, rn);

  auto ri = [&](Indeks i) { return s.ri[static_cast<std::size_t>(i)]; };
  double r_alt = std::numeric_limits<double>::infinity();
  bool mevcut = false;
  for (Indeks i : idx) {
    if (!s.dolu(i)) continue;
    r_alt = std::min(r_alt, ri(i));
    mevcut = true;
  }
  if (!mevcut) return ret(dil::c("Bu bölgede malzeme yok."));

  double c = r_alt - rn;
  double c_ust = -std::numeric_limits<double>::infinity();
  for (Indeks i : idx) {
    if (C.var(i)) c_ust = std::max(c_ust, C[i]);
  }
  double ap = *tk.ap;
  const double D = c_ust - c;
  if (tk.esit_adim && D > 1e-6) ap = D / std::max(1.0, std::ceil(D / ap - 1e-9));
  if (seviye_fazla(D, ap)) return ret(seviye_uyarisi());
  std::vector<double> seviyeler;
  while (c + ap < c_ust - 1e-6) {
    c += ap;
    seviyeler.push_back(c);
  }
  const std::size_t ns = seviyeler.size();
  if (tk.uyarlanmis && ns >= 2 && c_ust - seviyeler[ns - 1] < 0.5 * ap) {
    seviyeler[ns - 1] = (seviyeler[ns - 2] + c_ust) / 2 - 1e-6;
  }

  Yazici Y(rn, true, true);
  const double f = tk.f();
  const double geri = tk.geri, gz = gm.guvenli_z;
  const Indeks kk = sutun_tavan(rn / s.du, n);
  std::vector<SutunKosusu> kosular;
  for (double cs : seviyeler) {
    const double p = cs + rn;
    auto malzeme = [&](Indeks j) { return s.dolu(j) && ri(j) < p - 0.001; };
    _araliklar(idx, [&](Indeks i) { return C.var(i) && C[i] >= cs - 1e-9; }, kosular);
    for (auto [i0, i1] : kosular) {
      const Indeks j0 = std::max<Indeks>(0, i0 - kk), j1 = std::min<Indeks>(n - 1, i1 + kk);
      bool var = false;
      for (Indeks j = j0; j <= j1 && !var; ++j) var = malzeme(j);
      if (!var) continue;
      bool sol_bos = i0 == idx.front();
      if (sol_bos) {
        for (Indeks j : s.aralik(s.u(i0) - gz - 2 * rn, s.u(i0) - s.du)) {
          if (malzeme(j)) {
            sol_bos = false;
            break;
          }
        }
      }
      const double cu_sol = sol_bos ? s.u(i0) - gz : s.u(i0);
      const double cu_sag = s.u(i1);
      Y.git(0, u_disari, r_yol);
      Y.git(0, cu_sol, r_yol);
      if (sol_bos) {
        Y.git(0, cu_sol, cs, f);
      } else {
        Y.git(1, cu_sol, cs, 0.5 * f);
      }
      Y.git(1, cu_sag, cs, f);
      const double cu_geri = _yol_serbest(s, C, {cu_sag, cs}, {cu_sag - geri, cs - geri}, false) ? cu_sag - geri : cu_sag;
      Y.git(1, cu_geri, cs - geri, f);
      Y.git(0, cu_geri, r_yol);
      Y.git(0, u_disari, r_yol);
    }
  }

  if (tk.profil_paso) {
    Poligon2 yol = _ofset(_dp(zin, 0.001), rn + tk.pay_r, false);
    std::reverse(yol.begin(), yol.end());
    _profil_gec_ic_ters(Y, yol, r_yol, f, u_disari);
  }
  return YolSonucu{std::move(Y.h), std::move(uy)};
}

}  // namespace redav
