#include "toolpath/finis/yan.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/finis/finis.hpp"
#include "toolpath/finis/uc_acisi.hpp"
#include "toolpath/finis/yan_stok.hpp"
#include "toolpath/tornalama/kaba.hpp"
#include "toolpath/tornalama/sutun.hpp"
#include "toolpath/tornalama/teknoloji.hpp"

namespace redav {
namespace {

void degistir(std::string& metin, const std::string& eski, const std::string& yeni) {
  for (std::size_t p = metin.find(eski); p != std::string::npos; p = metin.find(eski, p + yeni.size())) {
    metin.replace(p, eski.size(), yeni);
  }
}

}  // namespace

YolSonucu yan_yol(const Stok& s_, const Stok& /*hedef*/, const Zincir& zin_, const Takim& t, const Json& tek,
                  const GuvenliMesafeler& gm, bool kaba_mi, bool disa, const std::vector<Hareket>* /*kaba_sonrasi*/) {
  if (zin_.size() < 2) return ret(dil::c("Geometri seçilmedi."));
  const auto rn_ = burun_yaricapi(t.uc_r);
  if (!rn_) return ret(burun_uyarisi());
  if (!zincir_sonlu(zin_)) return ret(zincir_uyarisi());
  const double rn = *rn_;

  std::optional<Stok> ayna;
  if (disa) ayna = s_.ters(0.0);
  const Stok& s = disa ? *ayna : s_;
  Zincir zin = zin_;
  if (disa) {
    for (Nokta2& p : zin) p.z = -p.z;
  }
  if (zin.front().r < zin.back().r) std::ranges::reverse(zin);
  Poligon2 zs;
  zs.reserve(zin.size());
  for (const Nokta2& p : zin) zs.push_back({p.r, p.z});

  std::vector<std::string> uy;
  for (std::size_t k = 0; k + 1 < zs.size(); ++k) {
    if (zs[k + 1].z > zs[k].z + 1e-6) {
      uy.push_back(dil::c("Seçili zincir yarıçap yönünde geri dönüyor (aynı çapta iki yüzey) — dönük takım bu "
                          "bölümü tam işleyemez; zinciri girintiyle sınırlayın."));
      break;
    }
  }

  const double pay = 2 * gm.guvenli_z + 2 * rn + 6.0;
  const auto [zlo, zhi] = std::ranges::minmax(zs, {}, &Nokta2::z);
  const double U_lo = std::max(0.0, zlo.z - pay);
  const double U_hi = zhi.z + pay;
  const Stok S = _yan_stok(s, U_lo, U_hi, 0.05);
  Stok H = S.kopya();
  const SutunHaritasi G = _zincir_sutun(S, zs, true);
  for (Indeks i = 0; i < G.boyut(); ++i) {
    if (G.var(i)) H.ro[static_cast<std::size_t>(i)] = G[i];
  }

  Json tek_s = tek.is_object() ? tek : Json::object();
  tek_s["kesme_yonu"] = "boyuna";
  tek_s["pay_x"] = 2.0 * kayit::sayi_dolu(tek, "pay_z").value_or(0.0);
  tek_s["pay_z"] = kayit::sayi_dolu(tek, "pay_x").value_or(0.0) / 2.0;

  YolSonucu w = kaba_mi ? kaba(S, H, zs, t, tek_s, gm, false, true) : finis(S, H, zs, t, tek_s, gm);
  uy.insert(uy.end(), w.uyarilar.begin(), w.uyarilar.end());

  for (std::string m : uc_acisi_kontrol(zs, &t, false)) {
    degistir(m, "profilde", "girintide");
    uy.push_back(std::move(m));
  }

  if (t.tur == "dis_kanal" || t.tur == "kesme") {
    const auto acik = _yan_agiz(zs);
    if (acik && t.genislik > *acik + 1e-6) {
      uy.push_back(dil::c("Kanal takımı genişliği ") + fmt_g(t.genislik, 6) + dil::c(" mm, girinti ağzı ≈ ") +
                   sabit(*acik, 2) + dil::c(" mm — takım sığmaz."));
    }
  }

  std::vector<Hareket> h;
  h.reserve(w.hareketler.size());
  for (const Hareket& m : w.hareketler) {
    const double u = disa ? -m.r : m.r;
    const double cu = disa ? -m.cr : m.cr;
    h.emplace_back(m.g, u, m.u, cu, m.cu, m.f, "yan");
  }
  return YolSonucu{std::move(h), std::move(uy)};
}

}  // namespace redav
