// Longitudinal roughing: the common set-up and the outside passes.
#include "toolpath/tornalama/kaba.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "toolpath/tornalama/araliklar.hpp"
#include "toolpath/tornalama/kaba_ortak.hpp"
#include "toolpath/tornalama/ofset.hpp"
#include "toolpath/tornalama/profil.hpp"
#include "toolpath/tornalama/teknoloji.hpp"
#include "toolpath/zincir/kirpma.hpp"

namespace redav {

double KabaTeknolojisi::f() const { return kayit::gerekli(f_kaydi, "f"); }

KabaTeknolojisi kaba_teknolojisi(const Json& tek) {
  KabaTeknolojisi k;
  if (tek.is_object() && tek.contains("f")) k.f_kaydi["f"] = tek["f"];
  k.ap = ap_oku(tek);
  k.geri = kayit::sayi_dolu(tek, "geri").value_or(GERI);
  if (kayit::ayarli(tek, "kaba_tipi")) {
    k.profil_paso = json_metin(tek, "kaba_tipi") == "yumusak";
  } else {
    k.profil_paso = kayit::bayrak_eksikse(tek, "profil_paso", k.profil_paso);
  }
  k.pay_r = kayit::sayi_dolu(tek, "pay_x").value_or(0.0) / 2.0;
  k.pay_u = kayit::sayi_dolu(tek, "pay_z").value_or(0.0);
  if (json_metin(tek, "ofset_tip") == "ofset") {
    double p = kayit::sayi_bos(tek, "pay_ofset", 0.2, 0.0);
    k.pay_r = k.pay_u = p;
  }
  k.esit_adim = kayit::ayarli(tek, "esit_adim");
  k.uyarlanmis = kayit::ayarli(tek, "uyarlanmis");
  k.alin = json_metin(tek, "kesme_yonu") == "alin";
  return k;
}

namespace {

YolSonucu dis_paso(KabaBolgesi& b, double ap, bool kirp) {
  const Stok& s = b.s;
  const KabaTeknolojisi& tk = b.tk;
  const double rn = b.rn;
  const Indeks n = s.sutun_sayisi();
  const IndeksAraligi idx = b.idx;
  const SutunHaritasi C = _merkez_siniri_dis(s, b.G, idx, rn);
  const double r_ust = s.r_max(idx);

  double g_alt = std::numeric_limits<double>::infinity();
  double c_alt = std::numeric_limits<double>::infinity();
  for (Indeks i : idx) {
    if (b.G.var(i)) g_alt = std::min(g_alt, b.G[i]);
    if (C.var(i)) c_alt = std::min(c_alt, C[i]);
  }
  if (!(r_ust > g_alt + 1e-6)) return ret(dil::c("Bu bölgede kaldırılacak malzeme yok."));
  const double R_hava = r_ust + b.gm.guvenli;

  double c = r_ust + rn;
  const double D = c - c_alt;
  if (tk.esit_adim && D > 1e-6) ap = D / std::max(1.0, std::ceil(D / ap - 1e-9));
  if (tk.alin) return _kaba_alin(s, b.zin, tk, C, idx, rn, ap, tk.geri, b.Y, std::move(b.uy), r_ust, b.gm);
  if (seviye_fazla(D, ap)) return ret(seviye_uyarisi());

  std::vector<double> seviyeler;
  while (c - ap > c_alt + 1e-6) {
    c = c - ap;
    seviyeler.push_back(c);
  }
  const std::size_t ns = seviyeler.size();
  if (tk.uyarlanmis && ns >= 2 && (seviyeler[ns - 1] - c_alt) < 0.5 * ap) {
    seviyeler[ns - 1] = (seviyeler[ns - 2] + c_alt) / 2 + 1e-6;
  }

  TembelF f(tk);
  const double geri = tk.geri, gz = b.gm.guvenli_z;
  const Indeks kk = sutun_tavan(rn / s.du, n);
  const Indeks m_ = sutun_tavan((gz + rn) / s.du, n);
  const Indeks son_idx = idx.back();
  auto malzeme = [&](Indeks j, double p) {
    return s.dolu(j) && s.ro[static_cast<std::size_t>(j)] > p + 0.001;
  };
  std::vector<SutunKosusu> kosular;
  for (double cs : seviyeler) {
    const double p = cs - rn;
    _araliklar(idx, [&](Indeks i) { return C.var(i) && C[i] <= cs + 1e-9; }, kosular);
    for (auto it = kosular.rbegin(); it != kosular.rend(); ++it) {
      Indeks i0 = it->first, i1 = it->second;
      const Indeks j0 = std::max<Indeks>(0, i0 - kk), j1 = std::min<Indeks>(n - 1, i1 + kk);
      Indeks mal_ilk = -1, mal_son = -1;
      for (Indeks j = j0; j <= j1; ++j) {
        if (!malzeme(j, p)) continue;
        if (mal_ilk < 0) mal_ilk = j;
        mal_son = j;
        if (!kirp) break;
      }
      if (mal_ilk < 0) continue;

      bool kirpildi = false;
      if (kirp) {
        const Indeks sag = std::min(i1, mal_son + m_);
        const Indeks sol = std::max(i0, mal_ilk - kk);
        kirpildi = sag < i1;
        i0 = sol;
        i1 = sag;
      }
      bool uc_sag = i1 == son_idx || kirpildi;
      if (uc_sag && !kirpildi) {
        for (Indeks j : s.aralik(s.u(i1) + s.du, s.u(i1) + gz + 2 * rn)) {
          if (malzeme(j, p)) {
            uc_sag = false;
            break;
          }
        }
      }
      const double cu_sag = uc_sag && !kirpildi ? s.u(i1) + gz : s.u(i1);
      const double cu_sol = s.u(i0);
      const double fv = f();
      b.Y.git(0, cu_sag, R_hava + rn);
      if (uc_sag) {
        b.Y.git(0, cu_sag, cs, fv);
      } else {
        b.Y.git(1, cu_sag, cs, 0.5 * fv);
      }
      b.Y.git(1, cu_sol, cs, fv);
      const double cu_geri = _yol_serbest(s, C, {cu_sol, cs}, {cu_sol + geri, cs + geri}, true) ? cu_sol + geri : cu_sol;
      b.Y.git(1, cu_geri, cs + geri, fv);
      b.Y.git(0, cu_geri, R_hava + rn);
    }
  }

  if (tk.profil_paso) {
    Poligon2 yol = _ofset(_dp(b.zin, 0.001), rn + tk.pay_r, true);
    if (yol.size() >= 2) _profil_gec(b.Y, yol, R_hava, f(), b.gm, true, std::nullopt, &s);
  }
  return YolSonucu{std::move(b.Y.h), std::move(b.uy)};
}

}  // namespace

YolSonucu kaba(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
               const GuvenliMesafeler& gm, bool ic, bool kirp) {
  const KabaTeknolojisi tk = kaba_teknolojisi(tek);
  if (!tk.ap) return ret(ap_uyarisi());
  const auto rn = burun_yaricapi(t.uc_r);
  if (!rn) return ret(burun_uyarisi());
  if (zin.empty()) return ret(dil::c("Geometri seçilmedi."));
  if (!zincir_sonlu(zin)) return ret(zincir_uyarisi());
  if (hedef.sutun_sayisi() != s.sutun_sayisi()) throw std::invalid_argument("kaba: hedef is not on the stock's grid");

  auto [ia, ib] = std::minmax_element(zin.begin(), zin.end(), [](Nokta2 a, Nokta2 b) { return a.z < b.z; });
  const double ua = ia->z, ub = ib->z;
  const IndeksAraligi idx = s.aralik(ua, ub);
  if (idx.empty()) return ret(dil::c("Zincir ham dışında."));

  SutunHaritasi Gz = _zincir_sutun(s, zin, !ic);
  for (Indeks i : idx) {
    if (!Gz.var(i) || !hedef.dolu(i)) continue;
    const auto k = static_cast<std::size_t>(i);
    Gz.koy(i, ic ? std::min(Gz[i], hedef.ri[k]) : std::max(Gz[i], hedef.ro[k]));
  }
  const Indeks k = tk.pay_u > 0 ? sutun_tavan(tk.pay_u / s.du, s.sutun_sayisi()) : 0;

  KabaBolgesi b{s, t, tk, gm, zin, *rn, ua, ub, idx,
                _kayan_uc(Gz, k, !ic, ic ? -tk.pay_r : tk.pay_r), Yazici(*rn, ic), {}};
  if (ic) return kaba_ic_devam(b);
  return dis_paso(b, *tk.ap, kirp);
}

}  // namespace redav
