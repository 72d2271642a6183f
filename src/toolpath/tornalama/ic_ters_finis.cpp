// Internal reverse finishing: an optional semi-finishing pass, then the
// finishing pass along the finished inner contour.
#include <algorithm>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "toolpath/tornalama/ic_ters.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {

YolSonucu finis_ic_ters(const Stok& s, const Stok& /*hedef*/, const Zincir& zin, const Takim& t, const Json& tek,
                        const GuvenliMesafeler& gm) {
  const auto rn_ = burun_yaricapi(t.uc_r);
  if (!rn_) return ret(burun_uyarisi());
  const double rn = *rn_;
  if (zin.empty()) return ret(dil::c("Geometri seçilmedi."));
  if (!zincir_sonlu(zin)) return ret(zincir_uyarisi());
  std::vector<std::string> uy;
  const auto hz = _ic_ters_hazirla(s, zin, t, uy, gm);
  if (!hz) return YolSonucu{{}, std::move(uy)};
  const auto [r_yol, u_disari] = *hz;

  Yazici Y(rn, true, true);
  const double f = kayit::gerekli(tek, "f");
  const double yari = kayit::ayarli(tek, "yari_finis") ? kayit::sayi_dolu(tek, "yari_pay").value_or(0.0) : 0.0;
  auto paso = [&](double mesafe, double fv) {
    Poligon2 yol = _ofset(_dp(zin, 0.0005), mesafe, false);
    std::reverse(yol.begin(), yol.end());
    _profil_gec_ic_ters(Y, yol, r_yol, fv, u_disari);
  };
  if (yari > 1e-06) paso(rn + yari, kayit::sayi_dolu(tek, "f_yari").value_or(f));
  paso(rn, f);
  return YolSonucu{std::move(Y.h), std::move(uy)};
}

}  // namespace redav
