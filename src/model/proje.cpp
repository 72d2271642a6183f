#include "model/proje.hpp"

#include <algorithm>

#include "core/surum.hpp"
#include "model/alan_oku.hpp"
#include "model/proje_tablolar.hpp"
#include "model/tezgah_kutuphane.hpp"

namespace redav {

Json Ham::sozluk() const {
  Json d = Json::object();
  d["tur"] = tur;
  d["cap"] = cap;
  d["ic_cap"] = ic_cap;
  d["boy"] = boy;
  d["sag_pay"] = sag_pay;
  d["sol_pay"] = sol_pay;
  d["dokum_pay"] = dokum_pay;
  d["otomatik"] = otomatik;
  d["stl_yolu"] = stl_yolu;
  return d;
}

Ham Ham::sozlukten(const Json& d) {
  const Ham v;
  Ham h;
  h.tur = json_metin(d, "tur", v.tur);
  if (!tabloda_mi(HAM_TURLERI, h.tur)) h.tur = v.tur;
  h.cap = json_sayi(d, "cap", v.cap);
  h.ic_cap = json_sayi(d, "ic_cap", v.ic_cap);
  h.boy = json_sayi(d, "boy", v.boy);
  h.sag_pay = json_sayi(d, "sag_pay", v.sag_pay);
  h.sol_pay = json_sayi(d, "sol_pay", v.sol_pay);
  h.dokum_pay = json_sayi(d, "dokum_pay", v.dokum_pay);
  h.otomatik = alan::mantiksal(d, "otomatik", v.otomatik);
  h.stl_yolu = json_metin(d, "stl_yolu", v.stl_yolu);
  return h;
}

Json Baglama::sozluk() const {
  Json d = Json::object();
  d["no"] = no;
  d["tur"] = tur;
  d["ters"] = ters;
  d["kavrama_cap"] = kavrama_cap;
  d["kavrama_boy"] = kavrama_boy;
  d["cene_yuzu_z"] = cene_yuzu_z;
  d["isleme_z0"] = isleme_z0;
  d["isleme_z1"] = isleme_z1;
  d["c_sifir"] = c_sifir;
  d["punta"] = punta;
  d["sifir"] = sifir;
  d["otomatik"] = otomatik;
  d["is_ofseti"] = is_ofseti;
  return d;
}

Baglama Baglama::sozlukten(const Json& d) {
  const Baglama v;
  Baglama b;
  b.no = alan::tam(d, "no", v.no);
  b.tur = json_metin(d, "tur", v.tur);
  if (b.tur != "ayna" && b.tur != "karsi_ayna") b.tur = v.tur;
  b.ters = alan::mantiksal(d, "ters", v.ters);
  b.kavrama_cap = json_sayi(d, "kavrama_cap", v.kavrama_cap);
  b.kavrama_boy = json_sayi(d, "kavrama_boy", v.kavrama_boy);
  b.cene_yuzu_z = json_sayi(d, "cene_yuzu_z", v.cene_yuzu_z);
  b.isleme_z0 = json_sayi(d, "isleme_z0", v.isleme_z0);
  b.isleme_z1 = json_sayi(d, "isleme_z1", v.isleme_z1);
  b.c_sifir = json_sayi(d, "c_sifir", v.c_sifir);
  b.punta = alan::mantiksal(d, "punta", v.punta);
  b.sifir = json_metin(d, "sifir", v.sifir);
  if (b.sifir != "bitmis_alin" && b.sifir != "ham_alin") b.sifir = v.sifir;
  b.otomatik = alan::mantiksal(d, "otomatik", v.otomatik);
  b.is_ofseti = json_metin(d, "is_ofseti", v.is_ofseti);
  return b;
}

Proje::Proje() : tezgah(tezgah::varsayilan_tezgahlar().front().sozluk()) {}

Tezgah Proje::tz() const { return Tezgah::sozlukten(tezgah); }

std::string Proje::kontrol_unitesi() const { return kontrol.empty() ? tz().kontrol : kontrol; }

std::int64_t en_buyuk_islem_id(const std::vector<Islem>& islemler, std::int64_t baslangic) {
  std::int64_t m = baslangic;
  for (const Islem& i : islemler) m = std::max(m, i.id());
  return m;
}

Json Proje::sozluk() const {
  Json d = Json::object();
  d["surum"] = SURUM;
  d["step_yolu"] = step_yolu;
  d["eksen_no"] = eksen_no;
  d["z_ters"] = z_ters;
  d["govde_no"] = govde_no;
  d["malzeme"] = malzeme;
  d["tezgah"] = tezgah;
  d["kontrol"] = kontrol;
  d["mod"] = mod;
  d["mod_otomatik"] = mod_otomatik;
  d["ham"] = ham.sozluk();
  d["baglamalar"] = Json::array();
  for (const auto& b : baglamalar) d["baglamalar"].push_back(b.sozluk());
  d["islemler"] = Json::array();
  for (const auto& i : islemler) d["islemler"].push_back(i.sozluk());
  d["son_islem_id"] = en_buyuk_islem_id(islemler, std::max<std::int64_t>(son_islem_id, 0));
  d["takimlar"] = Json::array();
  for (const auto& t : takimlar) d["takimlar"].push_back(t);
  d["maliyet"] = maliyet;
  d["kesme_genislik"] = kesme_genislik;
  d["dongu_m99"] = dongu_m99;
  d["tek_program"] = tek_program;
  d["aktarma_kesmesiz"] = aktarma_kesmesiz;
  d["aktarmada_yonlendir"] = aktarmada_yonlendir;
  return d;
}

}  // namespace redav
