#include "toolpath/tornalama/alin.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/tornalama/yazici.hpp"

namespace redav {

YolSonucu alin(const Stok& s, const Stok& /*hedef*/, const Takim& t, const Json& tek, const GuvenliMesafeler& gm,
               double b_sag_u) {
  const double rn = t.uc_r;
  const auto ap_ = ap_oku(tek);
  if (!ap_) return ret(ap_uyarisi());
  if (!std::isfinite(rn)) return ret(burun_uyarisi());
  const double ap = *ap_;
  const std::string mod = kayit::metin_eksikse(tek, "mod", "kaba+finis");
  const bool kaba_modu = mod == "kaba" || mod == "kaba+finis";
  const double pay = kaba_modu ? kayit::sayi_dolu(tek, "pay_z").value_or(0.0) : 0.0;

  const double u_ham = s.u_sinir().second;
  const double R = s.r_max() + gm.guvenli;

  double r_son;
  const double d_son = kayit::sayi_dolu(tek, "d_son").value_or(0.0);
  const bool r_son_var = kayit::var_mi(tek, "r_son");
  if (d_son > 0) {
    r_son = d_son / 2.0;
  } else if (r_son_var) {
    r_son = kayit::gerekli(tek, "r_son");
  } else {
    // A bore at the face: the smallest inner radius of the 8 rightmost
    // filled columns.
    double r_delik = std::numeric_limits<double>::infinity();
    int sayi = 0;
    for (Indeks j = s.sutun_sayisi() - 1; j >= 0 && sayi < 8; --j) {
      if (!s.dolu(j)) continue;
      r_delik = std::min(r_delik, s.ri[static_cast<std::size_t>(j)]);
      ++sayi;
    }
    if (sayi == 0) r_delik = 0.0;
    r_son = r_delik > rn + 1.0 ? r_delik - 1.0 : -rn;
  }

  Yazici Y(rn);
  const double f_kaba = kayit::gerekli(tek, "f");
  const auto f_finis = kayit::sayi_dolu(tek, "f_finis");
  const double f_fin = f_finis ? *f_finis : yuvarla(f_kaba / 2.0, 3);

  const double ust = b_sag_u + pay;
  if (seviye_fazla(u_ham - ust, ap)) return ret(seviye_uyarisi());
  std::vector<std::pair<double, double>> seviyeler;
  double u = u_ham;
  while (u - ap > ust + 1e-6) {
    u = u - ap;
    seviyeler.emplace_back(u, f_kaba);
  }
  if (u > ust + 1e-6 || mod == "finis" || (mod == "kaba" && seviyeler.empty())) seviyeler.emplace_back(ust, f_kaba);
  if (mod == "kaba+finis" && pay > 0) seviyeler.emplace_back(b_sag_u, f_fin);

  const double gz = gm.guvenli_z;
  for (auto [us, f] : seviyeler) {
    const double cu = us + rn;
    Y.git(0, cu, R + rn);
    Y.git(1, cu, r_son + rn, f);
    Y.git(0, cu + GERI, r_son + rn + GERI);
    Y.git(0, cu + GERI + gz, r_son + rn + GERI);
    Y.git(0, cu + GERI + gz, R + rn);
  }
  return YolSonucu{std::move(Y.h), {}};
}

}  // namespace redav
