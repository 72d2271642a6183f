#include "toolpath/tornalama/teknoloji.hpp"

#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"

namespace redav {

std::optional<double> ap_oku(const Json& tek) {
  if (!kayit::var_mi(tek, "ap")) kayit::eksik_hatasi("ap");
  auto x = kayit::sayi_okunursa(tek, "ap");
  if (!x || !(*x >= kApEnAz)) return std::nullopt;
  return x;
}

bool seviye_fazla(double derinlik, double ap) { return !(derinlik / ap <= kSeviyeSiniri); }

std::optional<double> burun_yaricapi(double uc_r) {
  if (!std::isfinite(uc_r)) return std::nullopt;
  return std::max(uc_r, 0.05);
}

Indeks sutun_tavan(double x, Indeks n) {
  const double c = std::ceil(x);
  if (!(c < static_cast<double>(n))) return n;
  return c > 0 ? static_cast<Indeks>(c) : 0;
}

bool zincir_sonlu(const Zincir& zin) {
  return std::all_of(zin.begin(), zin.end(),
                     [](const Nokta2& p) { return std::isfinite(p.z) && std::isfinite(p.r); });
}

std::string ap_uyarisi() { return dil::c("Kesme derinliği (ap) geçersiz: en az 0.01 mm olmalı."); }

std::string seviye_uyarisi() {
  return dil::c("Çok fazla paso gerekiyor; kesme derinliği (ap) bu bölge için çok küçük.");
}

std::string burun_uyarisi() { return dil::c("Takım uç yarıçapı geçersiz."); }

std::string zincir_uyarisi() { return dil::c("Zincir geçersiz sayı içeriyor."); }

YolSonucu ret(std::string mesaj) { return YolSonucu{{}, {std::move(mesaj)}}; }

}  // namespace redav
