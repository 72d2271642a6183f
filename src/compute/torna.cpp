#include "compute/torna.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "compute/asiri_talas.hpp"
#include "compute/devir.hpp"
#include "compute/matkap_uyari.hpp"
#include "toolpath/talas.hpp"
#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/derinlik.hpp"
#include "toolpath/delik_dis/delme.hpp"
#include "toolpath/delik_dis/dis.hpp"
#include "toolpath/finis/finis.hpp"
#include "toolpath/finis/kopya.hpp"
#include "toolpath/finis/uc_acisi.hpp"
#include "toolpath/oluk/kanal.hpp"
#include "toolpath/oluk/kesme.hpp"
#include "toolpath/tornalama/alin.hpp"
#include "toolpath/tornalama/ic_ters.hpp"
#include "toolpath/tornalama/kaba.hpp"
#include "toolpath/zincir/islem_zinciri.hpp"

namespace redav::islem {

namespace {

void ekle(std::vector<std::string>& uy, const std::vector<std::string>& ek) {
  uy.insert(uy.end(), ek.begin(), ek.end());
}

bool icinde(const std::vector<std::string>& l, const std::string& s) {
  return std::find(l.begin(), l.end(), s) != l.end();
}

// The number of picked profile elements of the geometry.
int oge_sayisi(const Json& geo) {
  auto it = geo.find("parcalar");
  return it != geo.end() && it->is_array() ? static_cast<int>(it->size()) : 0;
}

// The drilling depth warning, if any: at or in front of the finished face,
// or more than 5 mm behind the part.
std::optional<std::string> derinlik_uyarisi(double d, double boy) {
  if (d <= 0.0) {
    return dil::c("Delik dibi (Z") + sabit(-d + 0.0, 2) +
           dil::c(") bitmiş alının önünde — derinlik 0'dan büyük olmalı.");
  }
  if (d > boy + 5.0) {
    return dil::c("Delik parçanın arkasından ") + sabit(d - boy, 1) + dil::c(" mm çıkıyor (Z") + sabit(-d, 2) +
           dil::c("; parça boyu ") + fmt_g(boy, 6) + ").";
  }
  return std::nullopt;
}

}  // namespace

std::vector<BirlesikBolge> atlanan_birlestir(std::vector<AtlananBolge> atlanan) {
  std::sort(atlanan.begin(), atlanan.end(), [](const AtlananBolge& x, const AtlananBolge& y) {
    return std::tie(x.u_a, x.u_b, x.derinlik) < std::tie(y.u_a, y.u_b, y.derinlik);
  });
  std::vector<BirlesikBolge> b;
  for (const AtlananBolge& a : atlanan) {
    if (!b.empty() && a.u_a - b.back().u_b < 1.5) {
      BirlesikBolge& s = b.back();
      s.u_b = std::max(s.u_b, a.u_b);
      s.derinlik = std::max(s.derinlik, a.derinlik);
      ++s.sayi;
    } else {
      b.push_back({a.u_a, a.u_b, a.derinlik, 1});
    }
  }
  return b;
}

std::vector<std::string> atlanan_uyarilari(const std::vector<AtlananBolge>& atlanan) {
  std::vector<std::string> uy;
  for (const BirlesikBolge& b : atlanan_birlestir(atlanan)) {
    std::string m = dil::c("Atlanan bölge Z ") + sabit(b.u_a, 2) + " … " + sabit(b.u_b, 2);
    if (b.sayi > 1) m += " (" + std::to_string(b.sayi) + dil::c(" kanal)");
    m += dil::c(", en derin ") + sabit(b.derinlik, 2) +
         dil::c(" mm — takım giremez, düz geçildi; kanal / form takımı ya da uygun finişle işleyin.");
    uy.push_back(std::move(m));
  }
  return uy;
}

Zincir ic_ters_aci_zinciri(const Zincir& zin) {
  Zincir z = zin;
  while (z.size() >= 3) {
    const Nokta2 son = z.back(), once = z[z.size() - 2];
    if (!(std::fabs(son.z - once.z) < 1e-6 && once.r > son.r)) break;
    z.pop_back();
  }
  Zincir ayna;
  ayna.reserve(z.size());
  for (auto it = z.rbegin(); it != z.rend(); ++it) ayna.push_back({-it->z, it->r});
  return ayna;
}

std::vector<Hareket> ayna_geri(const std::vector<Hareket>& h) {
  std::vector<Hareket> geri;
  geri.reserve(h.size());
  for (const Hareket& m : h) {
    Hareket n(m.g, -m.u, m.r, -m.cu, m.cr, m.f, m.tur);
    n.finis_hareketi = m.finis_hareketi;
    geri.push_back(std::move(n));
  }
  return geri;
}

YolSonucu torna_yolu(const YolGirdisi& g, Yol& y) {
  const Profil& pr = g.hp.pr();
  const std::string& tur = g.tur;
  const Takim& t = g.t;
  Json tek = g.isl.teknoloji();

  // 1. Chain and skipped regions.
  std::vector<AtlananBolge> atlanan;
  Zincir zin = islem_zinciri(pr, tur, g.isl.geometri(), tek, g.b, &t, &atlanan);
  ekle(y.uyarilar, atlanan_uyarilari(atlanan));
  y.atlanan = atlanan;

  const bool ters = json_metin(tek, "yon") == "ters";
  const bool ters_yon = ters && (tur == "dis_kaba" || tur == "dis_finis");
  const bool ic_ters = ters && (tur == "ic_kaba" || tur == "ic_finis");
  const bool sol_el = (t.el.empty() ? std::string("sag") : t.el) == "sol";

  // 2. Outer reverse cutting runs in the frame mirrored about u = 0.
  std::optional<Stok> s_ayna, h_ayna;
  if (ters_yon) {
    if (!sol_el) y.uyarilar.push_back(dil::c("Ters yönde (aynaya doğru) kesmek için sol el takım seçin."));
    s_ayna = g.s.ters(0.0);
    h_ayna = g.hedef.ters(0.0);
    Zincir z;
    z.reserve(zin.size());
    for (auto it = zin.rbegin(); it != zin.rend(); ++it) z.push_back({-it->z, it->r});
    zin = std::move(z);
  }
  const Stok& s = s_ayna ? *s_ayna : g.s;
  const Stok& hedef = h_ayna ? *h_ayna : g.hedef;

  // 3. Inner reverse cutting: the writers cut toward the bore mouth.
  Zincir zin_ayna;
  if (ic_ters) {
    if (!sol_el)
      y.uyarilar.push_back(dil::c("İç ters kater (ağza doğru +Z) için sol el bara seçin (ör. İç_Yüz_Ters)."));
    zin_ayna = ic_ters_aci_zinciri(zin);
  }

  const bool ic = tur == "ic_kaba" || tur == "ic_finis" || tur == "ic_kanal" || tur == "ic_dis";
  const bool profil_paso = kayit::bayrak_eksikse(tek, "profil_paso", true);
  const std::string kaba_tipi = json_metin(tek, "kaba_tipi", profil_paso ? "yumusak" : "kademeli");
  YolSonucu r;

  // Rough + finish: the finishing pass on the stock the roughing leaves.
  auto kaba_finis = [&](bool ters_bicim) {
    if (!(json_metin(tek, "calisma") == "kaba+finis" || kayit::bayrak_eksikse(tek, "kaba_geo_finis", false))) return;
    if (r.hareketler.empty()) return;
    Stok s2 = s.kopya();
    uygula(s2, r.hareketler, &t);
    const Json tf = finis_teknolojisi(tek);
    YolSonucu f = ters_bicim ? finis_ic_ters(s2, hedef, zin, t, tf, g.gm) : finis(s2, hedef, zin, t, tf, g.gm, ic);
    ekle(f.uyarilar, _finis_talas_kontrol(s2, f.hareketler, &t, tek, ic || ters_bicim, dil::c("Kaba + finişte")));
    if (!ters_bicim)
      for (Hareket& m : f.hareketler) m.finis_hareketi = true;
    r.hareketler.insert(r.hareketler.end(), f.hareketler.begin(), f.hareketler.end());
    const std::vector<std::string> onceki = r.uyarilar;
    for (const std::string& w : f.uyarilar)
      if (!icinde(onceki, w)) r.uyarilar.push_back(w);
    if (!ters_bicim)
      for (const std::string& w : uc_acisi_kontrol(zin, &t, ic))
        if (!icinde(onceki, w)) r.uyarilar.push_back(w);
  };

  // 4. The writer of the type.
  if (tur == "alin") {
    r = alin(s, hedef, t, tek, g.gm);
  } else if (ic_ters && tur == "ic_kaba") {
    r = kaba_ic_ters(s, hedef, zin, t, tek, g.gm);
    // Here a missing kaba_tipi counts as "yumusak" whatever profil_paso says.
    if (json_metin(tek, "kaba_tipi", "yumusak") == "yumusak") ekle(r.uyarilar, uc_acisi_kontrol(zin_ayna, &t, true));
    kaba_finis(true);
  } else if (ic_ters && tur == "ic_finis") {
    r = finis_ic_ters(s, hedef, zin, t, tek, g.gm);
    ekle(r.uyarilar, uc_acisi_kontrol(zin_ayna, &t, true));
    ekle(r.uyarilar, _finis_talas_kontrol(s, r.hareketler, &t, tek, true));
  } else if ((tur == "dis_kaba" || tur == "ic_kaba") && kaba_tipi == "kopya") {
    r = kaba_kopya(s, hedef, zin, t, tek, g.gm, ic);
    ekle(r.uyarilar, uc_acisi_kontrol(zin, &t, ic));
  } else if (tur == "dis_kaba" || tur == "ic_kaba") {
    r = kaba(s, hedef, zin, t, tek, g.gm, ic);
    if (kaba_tipi == "yumusak") ekle(r.uyarilar, uc_acisi_kontrol(zin, &t, ic));
    kaba_finis(false);
  } else if (tur == "dis_finis" || tur == "ic_finis") {
    r = finis(s, hedef, zin, t, tek, g.gm, ic);
    ekle(r.uyarilar, uc_acisi_kontrol(zin, &t, ic));
    ekle(r.uyarilar, _finis_talas_kontrol(s, r.hareketler, &t, tek, ic));
  } else if (tur == "punta" || tur == "delme" || tur == "raybalama") {
    Json tk2 = tek;
    tk2["u_alin"] = 0.0;
    if (t.matkap_tip() != "udrill") tk2["x_ofset"] = 0.0;
    std::vector<std::string> uy;
    if (tur != "punta") {
      const DelmeDerinligi dd = delme_derinligi(g.proje, g.hp.islem_profili(), g.isl, g.b);
      if (!dd.derinlik) return YolSonucu{{}, {dd.uyari}};
      const double d = *dd.derinlik;
      teknolojiye_yaz(g.isl, "derinlik", d, g.durum);
      tek["derinlik"] = d;
      tk2["derinlik"] = d;
      if (auto w = derinlik_uyarisi(d, pr.boy())) uy.push_back(*w);
    }
    r = delme(s, hedef, t, tk2, tur == "punta", g.gm);
    ekle(uy, r.uyarilar);
    ekle(uy, matkap_uyarilari(g.proje, g.isl, &t, tek));
    r.uyarilar = std::move(uy);
  } else if (tur == "dis_kanal" || tur == "ic_kanal") {
    Json tk2 = tek;
    tk2["_oge_sayisi"] = oge_sayisi(g.isl.geometri());
    r = kanal(s, hedef, zin, t, tk2, ic, &y.atlanan, ZarfProfili(pr), g.b && g.b->ters, g.gm);
  } else if (tur == "dis_dis" || tur == "ic_dis") {
    r = dis_cek(s, hedef, zin, t, tek, ic, g.gm);
  } else if (tur == "kilavuz") {
    r = kilavuz(s, t, tek, g.gm);
  } else if (tur == "kesme") {
    const double u_kes = kayit::sayi(tek, "u_kes", -pr.boy());
    r = kesme(s, hedef, t, tek, u_kes, g.gm);
  } else {
    r.uyarilar.push_back(dil::c("Bilinmeyen işlem: ") + tur);
  }

  if (ters_yon) r.hareketler = ayna_geri(r.hareketler);
  return r;
}

}  // namespace redav::islem
