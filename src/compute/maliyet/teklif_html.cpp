#include "compute/maliyet/teklif_html.hpp"

#include <cmath>

#include "compute/maliyet/ozet.hpp"
#include "core/dosya.hpp"
#include "core/hata.hpp"
#include "core/html.hpp"
#include "core/sayi.hpp"

namespace redav::maliyet {
namespace {

std::string E(std::string_view metin) { return html_kacis(metin); }

std::string firma_blogu(const FirmaBilgisi& firma) {
  return "<div>" + E(json_metin(firma, "ad")) + "<br>" + E(json_metin(firma, "adres")) + "<br>" +
         E(json_metin(firma, "tel")) + " " + E(json_metin(firma, "eposta")) + "</div>";
}

std::string no_ya_da_tire(const std::string& no) { return no.empty() ? "-" : E(no); }

// Validity in whole days as stored; 15 when missing or not a number.
std::string gecerlilik_metni(const MaliyetAyarlari& a) {
  auto it = a.find("gecerlilik_gun");
  if (it != a.end() && it->is_number()) {
    const double v = it->get<double>();
    if (std::isfinite(v)) return sayi_metni(v);
  }
  return "15";
}

void yaz(const std::filesystem::path& yol, const std::string& sayfa) {
  std::string hata;
  if (!dosya_yaz_atomik(yol, sayfa, &hata)) throw KullaniciHatasi(hata);
}

}  // namespace

std::string tek_teklif_html(const Proje& proje, const Profil& pr, const FirmaBilgisi& firma, const MaliyetSonucu& s,
                            const std::string& resim_png, const Saat& saat) {
  auto M = [&](double v) { return E(_para(v, s.para)); };
  const double adet = static_cast<double>(s.adet);

  std::string islemler;
  for (const MaliyetSatiri& x : s.satirlar) {
    if (!x.dk) continue;
    islemler += "<tr><td>" + (x.baglama ? std::to_string(*x.baglama) : std::string()) + "</td><td>" +
                E(x.ad.value_or("")) + "</td><td>" + E(x.takim) + "</td><td style='text-align:right'>" +
                sabit(*x.dk, 2) + "</td></tr>";
  }
  std::string ozet;
  for (const auto& [etiket, deger] : _ozet_satirlari(proje, pr, s))
    ozet += "<tr><th>" + E(etiket) + "</th><td>" + E(deger) + "</td></tr>";
  const std::string resim =
      resim_png.empty() ? std::string()
                        : "<img src='" + E(dosya_adi(resim_png)) + "' style='max-width:160px;float:right'>";

  std::string h;
  h += "<!doctype html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>Teklif</title>\n";
  h += "<style>body{font-family:Segoe UI,Arial;margin:30px;color:#111}table{border-collapse:collapse;margin:10px 0}\n";
  h += "td,th{border:1px solid #cbd5e1;padding:4px 8px;font-size:13px}th{background:#f1f5f9;text-align:left}\n";
  h += "h1{color:#1e3a8a}</style></head><body>\n";
  h += firma_blogu(firma) + "\n";
  h += "<h1>CNC Torna İşleme Teklifi</h1><p>No: " + no_ya_da_tire(json_metin(s.ayar, "teklif_no")) +
       " · Tarih: " + tarih_metni(saat()) + " ·\n";
  h += "Geçerlilik: " + gecerlilik_metni(s.ayar) + " gün</p>" + resim + "<table>" + ozet + "</table>\n";
  h += "<h3>İşlemler</h3><table><tr><th>Bağlama</th><th>İşlem</th><th>Takım</th><th>Süre (dk)</th></tr>" +
       islemler + "</table>\n";
  h += "<h3>Fiyat</h3><table><tr><th></th><th>Parça başı</th><th>Toplam (" + std::to_string(s.adet) +
       " adet)</th></tr>\n";
  h += "<tr><td>İşçilik</td><td>" + M(s.iscilik) + "</td><td>" + M(s.iscilik * adet) + "</td></tr>\n";
  h += "<tr><td>Malzeme</td><td>" + M(s.malzeme) + "</td><td>" + M(s.malzeme * adet) + "</td></tr>\n";
  h += "<tr><th>Birim fiyat (KDV hariç)</th><th>" + M(s.fiyat) + "</th><th>" + M(s.toplam) + "</th></tr>\n";
  h += "<tr><th>KDV dahil</th><th>" + M(s.kdvli) + "</th><th>" + M(s.toplam_kdvli) + "</th></tr></table>\n";
  h += "<p>" + E(json_metin(s.ayar, "not")) + "</p></body></html>";
  return h;
}

void _html(const std::filesystem::path& yol, const Proje& proje, const Profil& pr, const FirmaBilgisi& firma,
           const MaliyetSonucu& s, const std::string& resim_png, const Saat& saat) {
  yaz(yol, tek_teklif_html(proje, pr, firma, s, resim_png, saat));
}

std::string coklu_teklif_html(const FirmaBilgisi& firma, const std::string& musteri,
                              const std::vector<TeklifKalemi>& kalemler, const std::string& teklif_no,
                              std::int64_t gecerlilik, const std::string& not_, const Saat& saat) {
  const std::string p = coklu_para(kalemler);
  const CokluToplam t = coklu_hesap(kalemler);
  auto M = [&](double v) { return E(_para(v, p)); };

  std::string satirlar;
  std::size_t i = 0;
  for (const TeklifKalemi& k : kalemler) {
    ++i;
    const double birim = kalem_sayisi(k, "birim", i);
    const double adet = kalem_sayisi(k, "adet", i);
    satirlar += "<tr><td>" + std::to_string(i) + "</td><td>" + E(json_metin(k, "parca")) + "</td><td>" +
                E(json_metin(k, "malzeme")) + "</td><td>" + E(json_metin(k, "olcu")) +
                "</td><td style='text-align:right'>" + sayi_metni(adet) + "</td><td style='text-align:right'>" +
                M(birim) + "</td><td style='text-align:right'>" + M(birim * adet) + "</td></tr>";
  }

  std::string h;
  h += "<!doctype html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>Teklif</title>\n";
  h += "<style>body{font-family:Segoe UI,Arial;margin:30px;color:#111}table{border-collapse:collapse;margin:10px 0}\n";
  h += "td,th{border:1px solid #cbd5e1;padding:4px 8px;font-size:13px}th{background:#1e3a8a;color:#fff}"
       "h1{color:#1e3a8a}</style>\n";
  h += "</head><body>" + firma_blogu(firma) + "\n";
  h += "<h1>CNC Torna İşleme Teklifi</h1><p>No: " + no_ya_da_tire(teklif_no) + " · Tarih: " +
       tarih_metni(saat()) + " · Geçerlilik: " + std::to_string(gecerlilik) + " gün</p>\n<p>";
  if (!musteri.empty()) h += "Sayın " + E(musteri) + ",";
  h += "</p>\n<table><tr><th>#</th><th>Parça</th><th>Malzeme</th><th>Ölçü</th><th>Adet</th><th>Birim fiyat</th>"
       "<th>Tutar</th></tr>";
  h += satirlar;
  h += "\n<tr><td colspan=6 style='text-align:right'>Ara toplam</td><td style='text-align:right'>" + M(t.ara);
  h += "</td></tr>\n<tr><td colspan=6 style='text-align:right'>KDV</td><td style='text-align:right'>" + M(t.kdv);
  h += "</td></tr>\n<tr><th colspan=6 style='text-align:right'>GENEL TOPLAM</th><th style='text-align:right'>" +
       M(t.genel);
  h += "</th></tr></table>\n<p>" + E(not_) + "</p></body></html>";
  return h;
}

void _coklu_html(const std::filesystem::path& yol, const FirmaBilgisi& firma, const std::string& musteri,
                 const std::vector<TeklifKalemi>& kalemler, const std::string& teklif_no, std::int64_t gecerlilik,
                 const std::string& not_, const Saat& saat) {
  yaz(yol, coklu_teklif_html(firma, musteri, kalemler, teklif_no, gecerlilik, not_, saat));
}

}  // namespace redav::maliyet
