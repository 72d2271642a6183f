#include "compute/yan.hpp"

#include <algorithm>

#include "compute/devir.hpp"
#include "compute/islem_yolu.hpp"
#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "toolpath/finis/finis.hpp"
#include "toolpath/finis/yan.hpp"
#include "toolpath/zincir/islem_zinciri.hpp"

namespace redav::islem {

Yol& _yan_yol(const YolGirdisi& g, Yol& y) {
  const Json& tek = g.isl.teknoloji();
  const Zincir zin = islem_zinciri(g.hp.pr(), g.tur, g.isl.geometri(), tek, g.b, &g.t);
  const bool kaba = g.tur == "dis_kaba";
  const bool disa = g.t.bakis == "disa";

  YolSonucu r = yan_yol(g.s, g.hedef, zin, g.t, tek, g.gm, kaba, disa);
  std::vector<Hareket> h = r.hareketler;
  std::vector<std::string> uy = r.uyarilar;
  const bool finis_de = json_metin(tek, "calisma") == "kaba+finis" || kayit::ayarli(tek, "kaba_geo_finis");
  if (kaba && !r.hareketler.empty() && finis_de) {
    const Json tf = finis_teknolojisi(tek);
    YolSonucu f = yan_yol(g.s, g.hedef, zin, g.t, tf, g.gm, false, disa, &r.hareketler);
    h.insert(h.end(), f.hareketler.begin(), f.hareketler.end());
    for (const std::string& w : f.uyarilar)
      if (std::find(r.uyarilar.begin(), r.uyarilar.end(), w) == r.uyarilar.end()) uy.push_back(w);
  }
  y.hareketler = std::move(h);
  y.uyarilar.insert(y.uyarilar.end(), uy.begin(), uy.end());
  y.uyarilar.push_back(dil::c("Dönük takım (uç ") + (g.t.bakis == "aynaya" ? dil::c("aynaya") : dil::c("dışa")) +
                       dil::c(" bakıyor): yan girinti simülasyondaki kalan malzemeye yansımaz (sütun modeli alttan "
                              "kesik bölgeyi gösteremez)."));
  hareket_siniri(y);
  return _devir_sure(g.proje, g.isl, g.t, y, g.durum);
}

}  // namespace redav::islem
