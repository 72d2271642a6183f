#include "toolpath/finis/finis.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/finis/giris_cikis.hpp"
#include "toolpath/finis/kalan.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/tornalama/profil.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/tornalama/yazici.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {
namespace {

struct Paso {
  Poligon2 yol;
  double f;
};

}  // namespace

YolSonucu finis(const Stok& s, const Stok& /*hedef*/, const Zincir& zin, const Takim& t, const Json& tek,
                const GuvenliMesafeler& gm, bool ic) {
  const auto rn_ = burun_yaricapi(t.uc_r);
  if (zin.empty()) return ret(dil::c("Geometri seçilmedi."));
  if (!rn_) return ret(burun_uyarisi());
  if (!zincir_sonlu(zin)) return ret(zincir_uyarisi());
  const double rn = *rn_;
  Yazici Y(rn, ic);

  const double a = kayit::ayarli(tek, "yari_finis") ? kayit::sayi_dolu(tek, "yari_pay").value_or(0.0) : 0.0;
  const double f = kayit::gerekli(tek, "f");

  const Zincir z = _dp(zin, 0.0005);
  std::vector<Paso> pasolar;
  if (a > 1e-6) pasolar.push_back({_ofset(z, rn + a, !ic), kayit::sayi_dolu(tek, "f_yari").value_or(f)});
  pasolar.push_back({_ofset(z, rn, !ic), f});

  if (kayit::ayarli(tek, "sadece_kalan")) {
    std::vector<Paso> bolumler;
    for (const Paso& p : pasolar) {
      // Long segments are looked at every rn: material under the middle of
      // a segment counts as well as material at its ends.
      for (Poligon2& b : _kalan_bolumler(&s, _siklastir(p.yol, rn), rn, ic)) bolumler.push_back({std::move(b), p.f});
    }
    if (bolumler.empty()) {
      return ret(dil::c("Yalnız kalan malzeme seçili: bu profilde kalan malzeme yok (önceki işlemler bitirmiş)."));
    }
    pasolar = std::move(bolumler);
  }
  for (Paso& p : pasolar) p.yol = _giris_cikis(_dp(p.yol, 0.002), tek, !ic);

  const auto [u_min, u_max] = std::ranges::minmax(zin, {}, &Nokta2::z);
  const IndeksAraligi idx = s.aralik(u_min.z, u_max.z);

  if (!ic) {
    const double R = s.r_max(idx) + gm.guvenli;
    for (const Paso& p : pasolar) _profil_gec(Y, p.yol, R, p.f, gm, true, std::nullopt, &s);
  } else {
    // The narrowest bore over the chain and, since the tool comes in along
    // the axis from the stock's right face, over the stock to its right.
    double delik = std::numeric_limits<double>::infinity();
    const Indeks bas = idx.empty() ? std::max<Indeks>(0, s.indeks(u_max.z) + 1) : idx.front();
    for (Indeks i = bas; i < s.sutun_sayisi(); ++i) {
      if (s.dolu(i)) delik = std::min(delik, s.ri[static_cast<std::size_t>(i)]);
    }
    if (delik == std::numeric_limits<double>::infinity()) delik = rn + 1.0;
    const double R = delik - 0.5;
    if (R < rn) return ret(dil::c("İç finiş için delik yok — önce delme / iç kaba."));
    const double u_disari = s.u_sinir().second + gm.guvenli_z;
    for (const Paso& p : pasolar) _profil_gec(Y, p.yol, R, p.f, gm, false, u_disari, &s);
  }
  return YolSonucu{std::move(Y.h), {}};
}

Json finis_teknolojisi(const Json& tek) {
  Json tf = tek.is_object() ? tek : Json::object();
  if (auto ff = kayit::sayi_dolu(tek, "f_finis")) {
    tf["f"] = *ff;
  } else {
    tf["f"] = yuvarla(kayit::sayi_dolu(tek, "f").value_or(0.2) / 2.0, 3);
  }
  return tf;
}

}  // namespace redav
