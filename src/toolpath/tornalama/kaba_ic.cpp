// Longitudinal roughing in a bore: passes enter through the bore mouth along
// the axis, feed outward to their level and cut toward the chuck.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/dil.hpp"
#include "core/sayi.hpp"
#include "toolpath/tornalama/araliklar.hpp"
#include "toolpath/tornalama/kaba_ortak.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/tornalama/profil.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {
namespace {

std::string delik_ac() { return dil::c("İç tornalama için önce delik açılmalı (delme işlemi)."); }

}  // namespace

YolSonucu kaba_ic_devam(KabaBolgesi& b) {
  const Stok& s = b.s;
  const KabaTeknolojisi& tk = b.tk;
  const double rn = b.rn;
  const Indeks n = s.sutun_sayisi();
  auto ri = [&](Indeks i) { return s.ri[static_cast<std::size_t>(i)]; };

  if (std::ranges::none_of(b.idx, [&](Indeks i) { return s.dolu(i); })) {
    return ret(dil::c("Bu bölgede malzeme yok."));
  }
  const auto u_dip = delik_dibi(s, rn + 0.5);
  if (!u_dip || *u_dip > b.ub - s.du) {
    b.uy.push_back(delik_ac());
    return YolSonucu{{}, std::move(b.uy)};
  }
  if (*u_dip > b.ua + s.du) {
    b.uy.push_back(dil::c("Delik Z") + sabit(*u_dip, 2) + dil::c("'de bitiyor; iç kaba Z") + sabit(*u_dip, 2) +
                   dil::c("'ye kadar yapıldı. Tamamı için delme derinliğini artırın (gereken ≈ Z") +
                   sabit(b.ua, 2) + ").");
    Indeks ilk = b.idx.front();
    while (ilk <= b.idx.back() && s.u(ilk) < *u_dip - 1e-09) ++ilk;
    b.idx = IndeksAraligi(ilk, std::max(ilk, b.idx.back() + 1));
    b.zin = _zincir_kirp(b.zin, *u_dip);
    if (b.idx.empty() || b.zin.size() < 2) return YolSonucu{{}, std::move(b.uy)};
  }
  const IndeksAraligi idx = b.idx;
  const SutunHaritasi C = _merkez_siniri_ic(s, b.G, idx, rn);

  double r_alt = std::numeric_limits<double>::infinity();
  bool mevcut = false;
  for (Indeks i : idx) {
    if (!s.dolu(i)) continue;
    r_alt = std::min(r_alt, ri(i));
    mevcut = true;
  }
  if (!mevcut || idx.empty()) {
    b.uy.push_back(dil::c("Bu bölgede malzeme yok."));
    return YolSonucu{{}, std::move(b.uy)};
  }
  if (r_alt < rn + 0.5) {
    b.uy.push_back(delik_ac());
    return YolSonucu{{}, std::move(b.uy)};
  }
  if (b.t.cap > 2 * r_alt + 1e-06) {
    b.uy.push_back(dil::c("Kalem en az Ø") + fmt_g(b.t.cap, 6) + dil::c(" delik ister; mevcut delik Ø") +
                   sabit(2 * r_alt, 1) + ".");
  }

  const double R_ic = r_alt - 0.5;
  double c = r_alt - rn;
  double c_ust = -std::numeric_limits<double>::infinity();
  for (Indeks i : idx) {
    if (C.var(i)) c_ust = std::max(c_ust, C[i]);
  }
  const double D = c_ust - c;
  double ap = *tk.ap;
  if (tk.esit_adim && D > 1e-06) ap = D / std::max(1.0, std::ceil(D / ap - 1e-09));
  const double u_disari = s.u_sinir().second + b.gm.guvenli_z;
  if (tk.alin) {
    return _kaba_alin_ic(s, b.zin, tk, C, idx, rn, ap, tk.geri, b.Y, std::move(b.uy), R_ic, u_disari, b.gm);
  }
  if (seviye_fazla(D, ap)) return ret(seviye_uyarisi());

  std::vector<double> seviyeler;
  while (c + ap < c_ust - 1e-06) {
    c = c + ap;
    seviyeler.push_back(c);
  }
  const std::size_t ns = seviyeler.size();
  if (tk.uyarlanmis && ns >= 2 && (c_ust - seviyeler[ns - 1]) < 0.5 * ap) {
    seviyeler[ns - 1] = (seviyeler[ns - 2] + c_ust) / 2 - 1e-06;
  }

  TembelF f(tk);
  const double geri = tk.geri, gz = b.gm.guvenli_z;
  const Indeks kk = sutun_tavan(rn / s.du, n);
  const double R = R_ic - rn;  // nose centre in the bore's air
  std::vector<SutunKosusu> kosular;
  for (double cs : seviyeler) {
    const double p = cs + rn;
    _araliklar(idx, [&](Indeks i) { return C.var(i) && C[i] >= cs - 1e-09; }, kosular);
    for (auto it = kosular.rbegin(); it != kosular.rend(); ++it) {
      const Indeks i0 = it->first, i1 = it->second;
      const Indeks j0 = std::max<Indeks>(0, i0 - kk), j1 = std::min<Indeks>(n - 1, i1 + kk);
      bool var = false;
      for (Indeks j = j0; j <= j1 && !var; ++j) var = s.dolu(j) && ri(j) < p - 0.001;
      if (!var) continue;
      const bool uc_sag = i1 == idx.back();
      const double cu_sag = uc_sag ? s.u(i1) + gz : s.u(i1);
      const double cu_sol = s.u(i0);
      const double fv = f();
      b.Y.git(0, u_disari, R);
      b.Y.git(0, cu_sag, R);
      b.Y.git(1, cu_sag, cs, fv);
      b.Y.git(1, cu_sol, cs, fv);
      const double cu_geri = _yol_serbest(s, C, {cu_sol, cs}, {cu_sol + geri, cs - geri}, false) ? cu_sol + geri : cu_sol;
      b.Y.git(1, cu_geri, cs - geri, fv);
      b.Y.git(0, cu_geri, R);
      b.Y.git(0, u_disari, R);
    }
  }

  if (tk.profil_paso) {
    Poligon2 yol = _ofset(_dp(b.zin, 0.001), rn + tk.pay_r, false);
    if (yol.size() >= 2) _profil_gec(b.Y, yol, R_ic, f(), b.gm, false, u_disari);
  }
  return YolSonucu{std::move(b.Y.h), std::move(b.uy)};
}

}  // namespace redav
