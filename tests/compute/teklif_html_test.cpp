// Printable HTML quotes compared with the expected pages in tests/data/teklif
// (REDAV_ALTIN_YAZ=1 rewrites them instead).
#include "compute/maliyet/teklif_html.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/hata.hpp"
#include "maliyet_yardim.hpp"
#include "support/gecici_klasor.hpp"

namespace redav::maliyet {
namespace {

namespace fs = std::filesystem;
using test::maliyet_islemi;

const Saat SAAT = test::sabit_tarih;

void altin_ile_karsilastir(const fs::path& yazilan, const std::string& ad) {
  const fs::path altin = fs::path(REDAV_TEST_DATA_DIR) / "teklif" / ad;
  const std::string metin = test::dosyadan_oku(yazilan);
  if (const char* y = std::getenv("REDAV_ALTIN_YAZ"); y && std::string(y) == "1") {
    fs::create_directories(altin.parent_path());
    test::dosyaya_yaz(altin, metin);
    return;
  }
  ASSERT_TRUE(fs::exists(altin)) << altin;
  EXPECT_EQ(metin, test::dosyadan_oku(altin)) << ad;
}

// The worked example with a named tool, the company and the quote fields.
struct TekTeklif {
  test::MaliyetOrnegi o;
  FirmaBilgisi firma = {{"ad", "Kaya & Oğulları <Torna>"},
                        {"adres", "OSB 3. Cad. No:7, Bursa"},
                        {"tel", "+90 224 000 00 00"},
                        {"eposta", "teklif@kaya.example"}};

  TekTeklif() {
    o.proje.step_yolu = "/is/flans.step";
    Takim t;
    t.no = 7;
    t.ad = "Dış kalem 'R0.8'";
    o.proje.takimlar = {t.sozluk()};
    o.proje.islemler = {maliyet_islemi(1, 3, "Alın tornalama", 0.75), maliyet_islemi(1, 7, "Kaba dış", 2.5),
                        maliyet_islemi(2, 7, "Hesaplanmamış", std::nullopt),
                        maliyet_islemi(2, 7, "Finiş <iç>", 0.75)};
    o.proje.maliyet = {{"teklif_no", "T-2026-0007"}, {"musteri", "Ali & Veli"},
                       {"not", "Teslim: 2 hafta\nÖdeme & vade: 30 gün"}};
  }
  MaliyetSonucu sonuc() const { return hesapla(o.proje, o.pr); }
};

TEST(TeklifHtml, SinglePartPageMatchesTheExpectedFile) {
  test::GeciciKlasor k;
  TekTeklif t;
  const MaliyetSonucu s = t.sonuc();
  _html(k / "teklif.html", t.o.proje, t.o.pr, t.firma, s, "/resimler/flans resmi.png", SAAT);
  altin_ile_karsilastir(k / "teklif.html", "tek_parca.html");
}

TEST(TeklifHtml, SinglePartPageWithNothingOptional) {
  test::GeciciKlasor k;
  TekTeklif t;
  t.o.proje.maliyet = Json::object();
  for (Islem& i : t.o.proje.islemler) i._yol.reset();
  _html(k / "teklif.html", t.o.proje, t.o.pr, FirmaBilgisi::object(), t.sonuc(), "", SAAT);
  altin_ile_karsilastir(k / "teklif.html", "tek_parca_bos.html");
}

TEST(TeklifHtml, SinglePartPageRowsAndEscaping) {
  TekTeklif t;
  MaliyetSonucu s = t.sonuc();
  const std::string h = tek_teklif_html(t.o.proje, t.o.pr, t.firma, s, "", SAAT);
  // Setup 1, a tool the project lacks, 0.75 min right-aligned.
  EXPECT_NE(h.find("<tr><td>1</td><td>Alın tornalama</td><td>-</td><td style='text-align:right'>0.75</td></tr>"),
            std::string::npos);
  EXPECT_NE(h.find("<td>T07 Dış kalem &#x27;R0.8&#x27;</td>"), std::string::npos);
  EXPECT_EQ(h.find("Hesaplanmamış"), std::string::npos);
  EXPECT_NE(h.find("<th>Toplam (10 adet)</th>"), std::string::npos);
  EXPECT_NE(h.find("<tr><td>İşçilik</td><td>"), std::string::npos);
  EXPECT_EQ(h.find("Ali"), std::string::npos);  // the customer is not on the page
  // No picture: the summary table follows the validity directly.
  EXPECT_NE(h.find(" gün</p><table>"), std::string::npos);
  EXPECT_EQ(h.find('\r'), std::string::npos);

  // A row with neither setup nor name prints empty cells.
  s.satirlar = {MaliyetSatiri{std::nullopt, std::nullopt, "-", 1.0}};
  EXPECT_NE(tek_teklif_html(t.o.proje, t.o.pr, t.firma, s, "", SAAT)
                .find("<tr><td></td><td></td><td>-</td><td style='text-align:right'>1.00</td></tr>"),
            std::string::npos);

  // The currency the user typed is escaped with the whole money text.
  s.para = "<€&>";
  s.iscilik = 250.0;
  s.adet = 10;
  EXPECT_NE(tek_teklif_html(t.o.proje, t.o.pr, t.firma, s, "", SAAT)
                .find("<tr><td>İşçilik</td><td>250,00 &lt;€&amp;&gt;</td><td>2.500,00 &lt;€&amp;&gt;</td></tr>"),
            std::string::npos);
}

TEST(TeklifHtml, EnglishChangesOnlyTheSummaryRows) {
  TekTeklif t;
  const MaliyetSonucu s = t.sonuc();
  const std::string tr = tek_teklif_html(t.o.proje, t.o.pr, t.firma, s, "a.png", SAAT);
  test::Ingilizce en({{"Parça", "Part"}, {"Malzeme", "Material"}, {"İşlemler", "Operations"},
                      {"Çelik (St37 / 1020)", "Steel (St37 / 1020)"}, {"Teklif", "Quote"},
                      {"İşçilik", "Labour"}, {"Alın tornalama", "Facing"}});
  std::string beklenen = tr;
  for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
           {"<tr><th>Parça</th>", "<tr><th>Part</th>"},
           {"<tr><th>Malzeme</th><td>Çelik (St37 / 1020)</td>", "<tr><th>Material</th><td>Steel (St37 / 1020)</td>"}}) {
    const auto yer = beklenen.find(a);
    ASSERT_NE(yer, std::string::npos) << a;
    beklenen.replace(yer, a.size(), b);
  }
  EXPECT_EQ(tek_teklif_html(t.o.proje, t.o.pr, t.firma, s, "a.png", SAAT), beklenen);
}

TEST(TeklifHtml, WritingReplacesAndFailuresReachTheCaller) {
  test::GeciciKlasor k;
  TekTeklif t;
  const MaliyetSonucu s = t.sonuc();
  test::dosyaya_yaz(k / "teklif.html", std::string(100000, 'x'));
  _html(k / "teklif.html", t.o.proje, t.o.pr, t.firma, s, "", SAAT);
  const std::string yazilan = test::dosyadan_oku(k / "teklif.html");
  EXPECT_TRUE(yazilan.starts_with("<!doctype html>"));  // no byte-order mark
  EXPECT_EQ(yazilan, tek_teklif_html(t.o.proje, t.o.pr, t.firma, s, "", SAAT));
  EXPECT_THROW(_html(k / "yok" / "teklif.html", t.o.proje, t.o.pr, t.firma, s, "", SAAT), KullaniciHatasi);
  EXPECT_FALSE(fs::exists(k / "yok"));
}

// Two parts, the first in EUR, the second in TL.
std::vector<TeklifKalemi> kalemler() {
  return {
      {{"parca", "flans"}, {"malzeme", "Çelik (St37 / 1020)"}, {"olcu", "Ø45.00 × 120.50"}, {"adet", 2},
       {"birim", 1234.5}, {"kdv_yuzde", 20.0}, {"para", "EUR"}},
      {{"parca", "mil <uzun>"}, {"malzeme", "Pirinç"}, {"olcu", "Ø<20"}, {"adet", 10}, {"birim", 12.34},
       {"kdv_yuzde", 10}, {"para", "TL"}},
  };
}

TEST(TeklifHtml, MultiPartPageMatchesTheExpectedFile) {
  test::GeciciKlasor k;
  const FirmaBilgisi firma = {{"ad", "Kaya & Oğulları"}, {"tel", "+90 224 000 00 00"}};
  _coklu_html(k / "coklu.html", firma, "Ali & Veli", kalemler(), "T-2026-0012", 30, "Fiyatlar\nEUR'dur.", SAAT);
  altin_ile_karsilastir(k / "coklu.html", "coklu.html");
  // English chosen: the page stays Turkish.
  test::Ingilizce en({{"Parça", "Part"}, {"Ara toplam", "Subtotal"}, {"GENEL TOPLAM", "GRAND TOTAL"}});
  _coklu_html(k / "coklu.html", firma, "Ali & Veli", kalemler(), "T-2026-0012", 30, "Fiyatlar\nEUR'dur.", SAAT);
  altin_ile_karsilastir(k / "coklu.html", "coklu.html");
}

TEST(TeklifHtml, MultiPartPageOfNoItems) {
  test::GeciciKlasor k;
  _coklu_html(k / "coklu.html", FirmaBilgisi::object(), "", {}, "", 15, "", SAAT);
  altin_ile_karsilastir(k / "coklu.html", "coklu_bos.html");
}

TEST(TeklifHtml, MultiPartItemsAreCheckedBeforeTheFileIsWritten) {
  test::GeciciKlasor k;
  auto l = kalemler();
  l[1].erase("birim");
  EXPECT_THROW(_coklu_html(k / "coklu.html", {}, "", l, "", 15, "", SAAT), KullaniciHatasi);
  EXPECT_FALSE(fs::exists(k / "coklu.html"));
  // One item of 1234.5 x 2 at 20 %.
  const std::string h = coklu_teklif_html({}, "", {kalemler()[0]}, "", 15, "", SAAT);
  EXPECT_NE(h.find("<td style='text-align:right'>2</td><td style='text-align:right'>1.234,50 EUR</td>"
                   "<td style='text-align:right'>2.469,00 EUR</td></tr>"),
            std::string::npos);
  EXPECT_NE(h.find("Ara toplam</td><td style='text-align:right'>2.469,00 EUR</td>"), std::string::npos);
  EXPECT_NE(h.find("KDV</td><td style='text-align:right'>493,80 EUR</td>"), std::string::npos);
  EXPECT_NE(h.find("GENEL TOPLAM</th><th style='text-align:right'>2.962,80 EUR</th>"), std::string::npos);
}

}  // namespace
}  // namespace redav::maliyet
