#include "model/tezgah.hpp"

#include "model/alan_oku.hpp"

namespace redav {

Json Tezgah::sozluk() const {
  Json d = Json::object();
  d["ad"] = ad;
  d["kontrol"] = kontrol;
  d["max_devir"] = max_devir;
  d["ayna_cap"] = ayna_cap;
  d["cene_boy"] = cene_boy;
  d["cene_yukseklik"] = cene_yukseklik;
  d["mil_deligi"] = mil_deligi;
  d["taret_istasyon"] = taret_istasyon;
  d["takim_degistirme_x"] = takim_degistirme_x;
  d["takim_degistirme_z"] = takim_degistirme_z;
  d["x_kurs"] = x_kurs;
  d["z_kurs"] = z_kurs;
  d["karsi_ayna"] = karsi_ayna;
  d["c_ekseni"] = c_ekseni;
  d["y_ekseni"] = y_ekseni;
  d["b_ekseni"] = b_ekseni;
  d["punta"] = punta;
  d["sogutma_m"] = sogutma_m;
  d["ic_sogutma"] = ic_sogutma;
  d["doner_max_devir"] = doner_max_devir;
  d["c_ac"] = c_ac;
  d["c_kapa"] = c_kapa;
  d["doner_ac"] = doner_ac;
  d["doner_dur"] = doner_dur;
  d["doner_ters"] = doner_ters;
  d["karsi_b_sifir"] = karsi_b_sifir;
  d["karsi_b_geri"] = karsi_b_geri;
  d["aciklama"] = aciklama;
  d["taretler"] = Json::array();
  for (const auto& t : taretler) d["taretler"].push_back(t);
  return d;
}

Tezgah Tezgah::sozlukten(const Json& d) {
  const Tezgah v;
  Tezgah t;
  t.ad = json_metin(d, "ad", v.ad);
  t.kontrol = json_metin(d, "kontrol", v.kontrol);
  t.max_devir = alan::tam(d, "max_devir", v.max_devir);
  t.ayna_cap = json_sayi(d, "ayna_cap", v.ayna_cap);
  t.cene_boy = json_sayi(d, "cene_boy", v.cene_boy);
  t.cene_yukseklik = json_sayi(d, "cene_yukseklik", v.cene_yukseklik);
  t.mil_deligi = json_sayi(d, "mil_deligi", v.mil_deligi);
  t.taret_istasyon = alan::tam(d, "taret_istasyon", v.taret_istasyon);
  t.takim_degistirme_x = json_sayi(d, "takim_degistirme_x", v.takim_degistirme_x);
  t.takim_degistirme_z = json_sayi(d, "takim_degistirme_z", v.takim_degistirme_z);
  t.x_kurs = json_sayi(d, "x_kurs", v.x_kurs);
  t.z_kurs = json_sayi(d, "z_kurs", v.z_kurs);
  t.karsi_ayna = alan::mantiksal(d, "karsi_ayna", v.karsi_ayna);
  t.c_ekseni = alan::mantiksal(d, "c_ekseni", v.c_ekseni);
  t.y_ekseni = alan::mantiksal(d, "y_ekseni", v.y_ekseni);
  t.b_ekseni = alan::mantiksal(d, "b_ekseni", v.b_ekseni);
  t.punta = alan::mantiksal(d, "punta", v.punta);
  t.sogutma_m = json_metin(d, "sogutma_m", v.sogutma_m);
  t.ic_sogutma = alan::mantiksal(d, "ic_sogutma", v.ic_sogutma);
  t.doner_max_devir = alan::tam(d, "doner_max_devir", v.doner_max_devir);
  t.c_ac = json_metin(d, "c_ac", v.c_ac);
  t.c_kapa = json_metin(d, "c_kapa", v.c_kapa);
  t.doner_ac = json_metin(d, "doner_ac", v.doner_ac);
  t.doner_dur = json_metin(d, "doner_dur", v.doner_dur);
  t.doner_ters = json_metin(d, "doner_ters", v.doner_ters);
  t.karsi_b_sifir = json_sayi(d, "karsi_b_sifir", v.karsi_b_sifir);
  t.karsi_b_geri = json_sayi(d, "karsi_b_geri", v.karsi_b_geri);
  t.aciklama = json_metin(d, "aciklama", v.aciklama);
  if (d.is_object()) {
    auto it = d.find("taretler");
    if (it != d.end() && it->is_array()) t.taretler.assign(it->begin(), it->end());
  }
  return t;
}

}  // namespace redav
