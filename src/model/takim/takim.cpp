#include "model/takim/takim.hpp"

#include <type_traits>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "model/takim/tablolar.hpp"
#include "model/takim/tamamla.hpp"

namespace redav {

namespace {

// Calls f(name, field) for every field, in field order (the key order of the
// keyed form).
template <typename T, typename F>
void her_alan(T& t, F&& f) {
  f("no", t.no);
  f("ofset", t.ofset);
  f("ad", t.ad);
  f("tur", t.tur);
  f("el", t.el);
  f("yon", t.yon);
  f("uc_kodu", t.uc_kodu);
  f("uc_r", t.uc_r);
  f("uc_aci", t.uc_aci);
  f("yaklasma", t.yaklasma);
  f("genislik", t.genislik);
  f("max_derinlik", t.max_derinlik);
  f("cap", t.cap);
  f("uc_acisi", t.uc_acisi);
  f("tutucu", t.tutucu);
  f("sogutma", t.sogutma);
  f("aciklama", t.aciklama);
  f("yonelim", t.yonelim);
  f("agiz", t.agiz);
  f("hatve", t.hatve);
  f("kategori", t.kategori);
  f("ic_sogutma", t.ic_sogutma);
  f("taret", t.taret);
  f("istasyon", t.istasyon);
  f("konum", t.konum);
  f("uc_sekil", t.uc_sekil);
  f("uc_bosluk", t.uc_bosluk);
  f("uc_tolerans", t.uc_tolerans);
  f("uc_tip", t.uc_tip);
  f("ic_cap", t.ic_cap);
  f("kalinlik", t.kalinlik);
  f("sap_h", t.sap_h);
  f("sap_b", t.sap_b);
  f("tutucu_boy", t.tutucu_boy);
  f("bara_cap", t.bara_cap);
  f("matkap_tipi", t.matkap_tipi);
  f("cap2", t.cap2);
  f("basamak_boy", t.basamak_boy);
  f("kesme", t.kesme);
  f("duzeltme", t.duzeltme);
  f("id_no", t.id_no);
  f("montaj", t.montaj);
  f("sogutma_m", t.sogutma_m);
  f("ofset_x", t.ofset_x);
  f("ofset_z", t.ofset_z);
  f("uc_yonu_t", t.uc_yonu_t);
  f("mesaj", t.mesaj);
  f("bakis", t.bakis);
  f("yuva", t.yuva);
  f("parametrik", t.parametrik);
  f("olcu", t.olcu);
}

bool eksenel_tur_mu(const std::string& tur) {
  return tur == "punta" || tur == "matkap" || tur == "rayba" || tur == "kademeli_matkap";
}

}  // namespace

std::string Takim::matkap_tip() const {
  if (tur != "matkap") return "";
  return takim::matkap_tipi_bul(matkap_tipi) ? matkap_tipi : std::string("hss");
}

const MatkapBilgisi* Takim::matkap_bilgi() const {
  std::string tip = matkap_tip();
  return tip.empty() ? nullptr : takim::matkap_tipi_bul(tip);
}

bool Takim::yan_mi() const { return (bakis == "aynaya" || bakis == "disa") && takim::yan_tur_mu(tur); }

bool Takim::eksenel_mi() const { return eksenel_tur_mu(tur); }

bool Takim::ic_mi() const { return tur == "ic_kalem" || tur == "ic_kanal" || tur == "ic_dis"; }

bool Takim::canli_mi() const { return takim::canli_tur_mu(tur); }

std::string Takim::yuva_tipi() const {
  if (yuva == "radyal" || yuva == "eksenel") return yuva;
  if (canli_mi()) return yonelim == "eksenel" ? "eksenel" : "radyal";
  if (eksenel_mi() || yan_mi() || ic_mi() || tur == "kilavuz") return "eksenel";
  return "radyal";
}

std::int64_t Takim::uc_yonu() const {
  if (uc_yonu_t != 0) return uc_yonu_t;
  if (eksenel_mi()) return 0;
  bool sol = el == "sol";
  if (ic_mi()) return sol ? 1 : 2;
  return sol ? 4 : 3;
}

std::string Takim::tur_adi() const {
  const std::string_view* ad = takim::tur_adi_bul(tur);
  return ad ? std::string(*ad) : tur;
}

Json Takim::sozluk() const {
  Json j = Json::object();
  her_alan(*this, [&](const char* ad, const auto& deger) { j[ad] = deger; });
  return j;
}

Takim Takim::sozlukten(const Json& d) {
  if (!d.is_object()) throw KullaniciHatasi(dil::c("Geçersiz takım kaydı."));
  Takim t;
  her_alan(t, [&](const char* ad, auto& alan) {
    using Tip = std::remove_cvref_t<decltype(alan)>;
    if constexpr (std::is_same_v<Tip, std::int64_t>) {
      alan = json_tam(d, ad, alan);
    } else if constexpr (std::is_same_v<Tip, double>) {
      alan = json_sayi(d, ad, alan);
    } else if constexpr (std::is_same_v<Tip, std::string>) {
      alan = json_metin(d, ad, alan);
    } else if constexpr (std::is_same_v<Tip, bool>) {
      alan = json_bool(d, ad, alan);
    } else {
      static_assert(std::is_same_v<Tip, Json>);
      auto it = d.find(ad);
      if (it != d.end() && it->is_object()) alan = *it;
    }
  });
  takim::tamamla(t);
  return t;
}

}  // namespace redav
