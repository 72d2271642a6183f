#include "toolpath/finis/uc_acisi.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dil.hpp"
#include "core/sayi.hpp"

namespace redav {

std::vector<std::string> uc_acisi_kontrol(const Zincir& zin, const Takim* t, bool ic) {
  std::vector<std::string> uy;
  if (t == nullptr || (t->tur != "dis_kalem" && t->tur != "ic_kalem") || zin.size() < 2 || t->uc_sekil == "R") {
    return uy;
  }
  auto aci = [](double v, double varsayilan) { return v != 0.0 && std::isfinite(v) ? v : varsayilan; };
  const double kr = aci(t->yaklasma, 95.0);
  const double eps = aci(t->uc_aci, 80.0);
  const double sinir_inis = std::max(0.0, 180.0 - kr - eps - 2.0);
  constexpr double derece = 180.0 / std::numbers::pi;

  double en_inis = 0.0, en_cikis = 0.0;
  for (std::size_t k = 0; k + 1 < zin.size(); ++k) {
    const double du = zin[k + 1].z - zin[k].z;
    const double dr = ic ? -(zin[k + 1].r - zin[k].r) : zin[k + 1].r - zin[k].r;
    if (du > 1e-6 || (std::fabs(du) < 1e-6 && std::fabs(dr) < 1e-6)) continue;
    if (dr < -1e-6) {
      en_inis = std::max(en_inis, std::atan2(-dr, -du) * derece);
    } else if (dr > 1e-6) {
      en_cikis = std::max(en_cikis, std::atan2(dr, -du) * derece);
    }
  }

  const std::string& ad = t->uc_kodu.empty() ? t->ad : t->uc_kodu;
  if (en_inis > sinir_inis + 0.5) {
    uy.push_back(dil::c("Uç açısı yetersiz: profilde ") + sabit(en_inis, 0) + dil::c("° iniş var; ") + ad +
                 " (κr " + fmt_g(kr, 6) + "°, ε " + fmt_g(eps, 6) + dil::c("°) en çok ") + sabit(sinir_inis, 0) +
                 dil::c("° inebilir — arka kenar parçaya sürter. Daha ince uç (ör. V 35°, κr 93°) seçin."));
  }
  if (kr < 90.0 && en_cikis > kr + 0.5) {
    uy.push_back(dil::c("Yaklaşma açısı κr ") + fmt_g(kr, 6) + dil::c("° — profildeki ") + sabit(en_cikis, 0) +
                 dil::c("° omuz bu tutucuyla tam işlenemez."));
  }
  return uy;
}

}  // namespace redav
