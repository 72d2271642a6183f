// The template table and its letter lists.
#include <algorithm>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "model/parametrik/kurucular.hpp"
#include "model/parametrik/parametrik.hpp"

namespace redav::parametrik {

const std::vector<HarfTanimi>& DIS_H() {
  static const std::vector<HarfTanimi> liste{
      {"A", "Gövde (şaft) genişliği", 20.0},
      {"B", "Uç çıkıntısı (gövdeden)", 5.0},
      {"C", "Baş yüksekliği", 20.0},
      {"D", "Toplam boy", 100.0},
      {"E", "Tabla kalınlığı", 5.0},
      {"F", "Tabla genişliği", 30.0},
      {"D1", "Ana kesici kenar boyu", 8.0},
      {"D2", "Yardımcı kenar boyu", 4.0},
      {"a°", "Uç açısı ε", 80.0},
      {"b°", "Yardımcı kenar açısı κr'", 5.0},
      {"Ra", "Burun yarıçapı", 0.8},
      {"Kalınlık", "Kalınlık", 20.0},
  };
  return liste;
}

const std::vector<HarfTanimi>& IC_H() {
  static const std::vector<HarfTanimi> liste{
      {"A", "Bara çapı", 16.0},
      {"B", "Uç – bara mesafesi", 3.0},
      {"C", "Baş boyu", 12.0},
      {"D", "Kullanma boyu", 120.0},
      {"D1", "Ana kesici kenar boyu", 7.0},
      {"D2", "Yardımcı kenar boyu", 4.0},
      {"a°", "Uç açısı ε", 80.0},
      {"b°", "Yardımcı kenar açısı κr'", 5.0},
      {"Ra", "Burun yarıçapı", 0.4},
      {"Kalınlık", "Kalınlık", 16.0},
  };
  return liste;
}

std::vector<HarfTanimi> _degistir(const std::vector<HarfTanimi>& liste, const Degisiklikler& kw) {
  static constexpr std::string_view kDerece = "°";
  std::vector<HarfTanimi> sonuc;
  sonuc.reserve(liste.size());
  for (const HarfTanimi& h : liste) {
    std::string ad = h.harf;
    for (auto p = ad.find(kDerece); p != std::string::npos; p = ad.find(kDerece, p + 1))
      ad.replace(p, kDerece.size(), "_");
    const auto it = std::find_if(kw.begin(), kw.end(), [&](const auto& o) { return o.first == ad; });
    sonuc.push_back({h.harf, h.aciklama, it != kw.end() ? it->second : h.varsayilan});
  }
  return sonuc;
}

namespace {

std::vector<ParametrikSablon> tablo() {
  const std::vector<HarfTanimi> dis_kanal{
      {"A", "Kesme genişliği", 3.0},
      {"B", "Gövde genişliği", 20.0},
      {"C", "Kanal derinliği (bıçak boyu)", 10.0},
      {"D", "Toplam boy", 100.0},
      {"E", "Tabla kalınlığı", 5.0},
      {"F", "Tabla genişliği", 30.0},
      {"Ra", "Köşe yarıçapı", 0.2},
      {"Kalınlık", "Kalınlık", 20.0},
  };
  const std::vector<HarfTanimi> dis_dis{
      {"A", "Gövde genişliği", 20.0},
      {"B", "Uç çıkıntısı", 6.0},
      {"C", "Baş yüksekliği", 15.0},
      {"D", "Toplam boy", 100.0},
      {"E", "Tabla kalınlığı", 5.0},
      {"F", "Tabla genişliği", 30.0},
      {"D1", "Uç yüksekliği", 5.0},
      {"a°", "Profil açısı", 60.0},
      {"Ra", "Uç yarıçapı", 0.1},
      {"Kalınlık", "Kalınlık", 20.0},
  };
  const std::vector<HarfTanimi> ic_kanal{
      {"A", "Kesme genişliği", 2.0},
      {"B", "Bara çapı", 16.0},
      {"C", "Kanal derinliği", 3.0},
      {"D", "Kullanma boyu", 100.0},
      {"Ra", "Köşe yarıçapı", 0.1},
      {"Kalınlık", "Kalınlık", 16.0},
  };
  const std::vector<HarfTanimi> ic_dis{
      {"A", "Bara çapı", 14.0},
      {"B", "Uç – bara mesafesi", 4.0},
      {"D", "Kullanma boyu", 100.0},
      {"D1", "Uç yüksekliği", 3.5},
      {"a°", "Profil açısı", 60.0},
      {"Ra", "Uç yarıçapı", 0.1},
      {"Kalınlık", "Kalınlık", 14.0},
  };
  return {
      {"dis_kaba", "Dış_Kaba", "dis_kalem", false, "", DIS_H(), _dis_tornalama, _dis_tornalama_olcu},
      {"dis_kontur", "Dış_Kontur", "dis_kalem", false, "",
       _degistir(DIS_H(), {{"D1", 10.0}, {"D2", 7.0}, {"a_", 35.0}, {"b_", 52.0}, {"Ra", 0.4}}), _dis_tornalama,
       _dis_tornalama_olcu},
      {"dis_kanal", "Dış_Kanal", "dis_kanal", false, "", dis_kanal, _dis_kanal, _dis_kanal_olcu},
      {"dis_dis", "Dış_Diş", "dis_dis", false, "", dis_dis, _dis_dis, _dis_dis_olcu},
      {"ic_kaba", "İç_Kaba", "ic_kalem", true, "", IC_H(), _ic_tornalama, _ic_tornalama_olcu},
      {"ic_kontur", "İç_Kontur", "ic_kalem", true, "",
       _degistir(IC_H(), {{"D1", 8.0}, {"D2", 6.0}, {"a_", 55.0}, {"b_", 30.0}, {"Ra", 0.4}}), _ic_tornalama,
       _ic_tornalama_olcu},
      {"ic_yuz_ters", "İç_Yüz_Ters", "ic_kalem", true, "sol", _degistir(IC_H(), {{"a_", 80.0}, {"b_", 10.0}}),
       _ic_tornalama, _ic_tornalama_olcu},
      {"ic_kanal", "İç_Kanal", "ic_kanal", true, "", ic_kanal, _ic_kanal, _ic_kanal_olcu},
      {"ic_dis", "İç_Diş", "ic_dis", true, "", ic_dis, _ic_dis, _ic_dis_olcu},
  };
}

}  // namespace

const std::vector<ParametrikSablon>& SABLONLAR() {
  static const std::vector<ParametrikSablon> sablonlar = tablo();
  return sablonlar;
}

const ParametrikSablon* sablon_bul(std::string_view anahtar) {
  for (const ParametrikSablon& s : SABLONLAR())
    if (s.anahtar == anahtar) return &s;
  return nullptr;
}

bool sablon_var(std::string_view anahtar) { return sablon_bul(anahtar) != nullptr; }

const ParametrikSablon& sablon(std::string_view anahtar) {
  const ParametrikSablon* s = sablon_bul(anahtar);
  if (!s) throw KullaniciHatasi(dil::c("Parametrik şablon bulunamadı: ") + std::string(anahtar));
  return *s;
}

}  // namespace redav::parametrik
