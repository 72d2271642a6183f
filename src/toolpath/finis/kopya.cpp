#include "toolpath/finis/kopya.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "toolpath/finis/finis.hpp"
#include "toolpath/finis/kalan.hpp"
#include "toolpath/finis/talas.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/tornalama/profil.hpp"
#include "toolpath/tornalama/sutun.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/tornalama/yazici.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {
namespace {

// Most column looks the rest-material tests of all offsets of one call may
// take together (points times the columns under one nose).
constexpr double kIsButcesi = 100000000.0;

// The largest radial thickness of material over the contour: at every
// column of `idx`, between the stock surface and the chain radius at the
// column centre (largest outside, smallest inside), and between the surface
// and the chain points within max(du, 0.5) of the centre.
double kalinlik(const Stok& s, const Zincir& z, const std::vector<Indeks>& idx, bool ic) {
  const SutunHaritasi G = _zincir_sutun(s, z, !ic);
  const double pencere = std::max(s.du, 0.5);
  // Chain points sorted by u, so each column finds its neighbours quickly.
  Poligon2 noktalar = z;
  std::ranges::sort(noktalar, {}, &Nokta2::z);
  double kalin = 0.0;
  for (Indeks i : idx) {
    const auto k = static_cast<std::size_t>(i);
    const double uu = s.u(i);
    if (G.var(i)) kalin = std::max(kalin, ic ? G[i] - s.ri[k] : s.ro[k] - G[i]);
    auto it = std::ranges::lower_bound(noktalar, uu - pencere, {}, &Nokta2::z);
    std::optional<double> yak;
    for (; it != noktalar.end() && it->z <= uu + pencere; ++it) {
      if (std::fabs(it->z - uu) > pencere) continue;
      yak = !yak ? it->r : (ic ? std::min(*yak, it->r) : std::max(*yak, it->r));
    }
    if (yak) kalin = std::max(kalin, ic ? *yak - s.ri[k] : s.ro[k] - *yak);
  }
  return kalin;
}

std::string delik_ac() { return dil::c("İç tornalama için önce delik açılmalı (delme işlemi)."); }

}  // namespace

YolSonucu kaba_kopya(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                     const GuvenliMesafeler& gm, bool ic) {
  const auto rn_ = burun_yaricapi(t.uc_r);
  if (zin.empty()) return ret(dil::c("Geometri seçilmedi."));
  if (!rn_) return ret(burun_uyarisi());
  if (!zincir_sonlu(zin)) return ret(zincir_uyarisi());
  const double rn = *rn_;

  const double ap = std::max(0.05, kayit::sayi_dolu(tek, "ap").value_or(1.0));
  const double pay = std::max(kayit::sayi_dolu(tek, "pay_x").value_or(0.0) / 2.0, kayit::sayi_dolu(tek, "pay_z").value_or(0.0));
  const Zincir z = _dp(zin, 0.0005);
  const auto [lo, hi] = std::ranges::minmax(z, {}, &Nokta2::z);
  const double u_lo = lo.z, u_hi = hi.z;

  const IndeksAraligi bolge = s.aralik(u_lo - rn, u_hi + rn);
  std::vector<Indeks> idx;
  for (Indeks i : bolge) {
    if (s.dolu(i)) idx.push_back(i);
  }
  if (idx.empty()) return ret(dil::c("Bu bölgede malzeme yok."));

  const double kalin = kalinlik(s, z, idx, ic);
  const double adet = std::ceil((kalin - pay) / ap - 1e-9);
  if (!(adet <= kSeviyeSiniri)) return ret(seviye_uyarisi());
  const int n = std::max(0, static_cast<int>(adet));
  if (n == 0) return ret(dil::c("Finiş payından fazla malzeme yok — kopya kaba gerekmez."));

  const double R = s.r_max(std::span<const Indeks>(idx)) + gm.guvenli;
  double R_ic = 0.0, u_disari = 0.0;
  if (ic) {
    double delik = std::numeric_limits<double>::infinity();
    for (Indeks i : idx) {
      const double ri = s.ri[static_cast<std::size_t>(i)];
      if (ri > 0.0) delik = std::min(delik, ri);
    }
    if (delik == std::numeric_limits<double>::infinity()) delik = rn + 1.0;
    // The tool reaches the region along the axis from the stock's right
    // face: the bore there must let it pass as well.
    for (Indeks i = bolge.back() + 1; i < s.sutun_sayisi(); ++i) {
      if (s.dolu(i)) delik = std::min(delik, s.ri[static_cast<std::size_t>(i)]);
    }
    R_ic = delik - 0.5;
    if (R_ic < rn) return ret(delik_ac());
    u_disari = s.u_sinir().second + gm.guvenli_z;
  }

  // Long offset segments are looked at every rn, so that material under
  // their middle is found; the whole call stays within a point budget.
  const std::size_t nokta = std::max<std::size_t>(2, _siklastir(_ofset(z, rn + pay, !ic), rn).size());
  const double burun_sutun = 1.0 + std::min(static_cast<double>(s.sutun_sayisi()), 2.0 * rn / s.du);
  if (static_cast<double>(n) * static_cast<double>(nokta) * burun_sutun > kIsButcesi) return ret(seviye_uyarisi());

  Yazici Y(rn, ic);
  std::optional<double> f;
  for (int k = n - 1; k >= 0; --k) {
    const double d = rn + pay + k * ap;
    const Poligon2 yol = _siklastir(_ofset(z, d, !ic), rn);
    for (const Poligon2& b : _kalan_bolumler(&s, yol, rn, ic, 0.05)) {
      if (!f) f = kayit::gerekli(tek, "f");
      if (ic) {
        _profil_gec(Y, _dp(b, 0.002), R_ic, *f, gm, false, u_disari, &s);
      } else {
        _profil_gec(Y, _dp(b, 0.002), R, *f, gm, true, std::nullopt, &s);
      }
    }
  }

  YolSonucu sonuc{std::move(Y.h), {}};
  if (json_metin(tek, "calisma") == "kaba+finis") {
    // The finishing pass is planned on the stock as the roughing leaves it.
    Stok kalan = s.kopya();
    _kalem_talasi(kalan, sonuc.hareketler, rn);
    YolSonucu fin = finis(kalan, hedef, zin, t, finis_teknolojisi(tek), gm, ic);
    sonuc.hareketler.insert(sonuc.hareketler.end(), fin.hareketler.begin(), fin.hareketler.end());
    sonuc.uyarilar.insert(sonuc.uyarilar.end(), fin.uyarilar.begin(), fin.uyarilar.end());
  }
  return sonuc;
}

}  // namespace redav
