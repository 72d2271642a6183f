// The quote history file and the yearly quote numbers.
#include "compute/maliyet/gecmis.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/hata.hpp"
#include "maliyet_yardim.hpp"
#include "support/gecici_klasor.hpp"

namespace redav::maliyet {
namespace {

namespace fs = std::filesystem;

const Saat SAAT = test::sabit_tarih;  // 07.03.2026

TeklifKaydi giris(const std::string& no, const std::string& parca) { return {{"no", no}, {"parca", parca}}; }

std::vector<std::string> numaralar(const std::vector<TeklifKaydi>& l) {
  std::vector<std::string> v;
  for (const auto& e : l) v.push_back(e.is_object() ? e.value("no", "?") + "/" + e.value("parca", "?") : e.dump());
  return v;
}

TEST(TeklifGecmis, NoFileIsAnEmptyHistoryAndTheFirstNumber) {
  test::GeciciKlasor k;
  test::EvKlasoru ev(k.yol());
  EXPECT_EQ(gecmis_yolu(), k / ".dorvane_torna_teklifler.json");
  const Gecmis g = gecmis_oku();
  EXPECT_TRUE(g.kayitlar.empty());
  EXPECT_TRUE(g.uyari.empty());
  EXPECT_EQ(yeni_teklif_no(SAAT), "T-2026-0001");
  EXPECT_FALSE(fs::exists(gecmis_yolu()));
}

TEST(TeklifGecmis, NumberingTable) {
  struct Durum {
    const char* ad;
    std::vector<TeklifKaydi> gecmis;
    std::string sonraki;
  };
  const std::vector<Durum> durumlar = {
      {"largest of the year, other years passed over",
       {giris("T-2026-0042", "a"), giris("T-2026-7", "b"), giris("T-2025-0099", "c")},
       "T-2026-0043"},
      {"tails that do not read, lower case",
       {giris("T-2026-0007a", "a"), giris("T-2026-", "b"), giris("t-2026-0050", "c"), giris("T-2026-1.5", "d")},
       "T-2026-0001"},
      {"only the part after the last dash counts", {giris("T-2026-12-3", "a")}, "T-2026-0004"},
      {"blanks and a plus sign", {giris("T-2026- 12 ", "a"), giris("T-2026-+5", "b")}, "T-2026-0013"},
      {"past 9999 the number grows", {giris("T-2026-9999", "a")}, "T-2026-10000"},
      {"entries that are no records, have no number or a numeric one",
       {Json(5), Json::array({"T-2026-0100"}), {{"parca", "x"}}, {{"no", 2026}}, {{"no", nullptr}}},
       "T-2026-0001"},
      {"an empty list", {}, "T-2026-0001"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(yeni_teklif_no(d.gecmis, SAAT), d.sonraki) << d.ad;
}

TEST(TeklifGecmis, AddingReplacesTheSameNumberForTheSamePart) {
  test::GeciciKlasor k;
  const fs::path yol = k / "gecmis.json";
  ASSERT_TRUE(gecmis_yaz({giris("T-2026-0003", "mil"), Json("el ile"), giris("T-2026-0003", "flans"),
                          giris("", "burc"), {{"parca", "mil"}}},
                         yol));
  Gecmis g = gecmise_ekle(giris("T-2026-0003", "mil"), yol);
  EXPECT_EQ(numaralar(g.kayitlar), (std::vector<std::string>{"\"el ile\"", "T-2026-0003/flans", "/burc",
                                                               "?/mil", "T-2026-0003/mil"}));
  g = gecmise_ekle(giris("", "burc"), yol);
  EXPECT_EQ(numaralar(g.kayitlar), (std::vector<std::string>{"\"el ile\"", "T-2026-0003/flans", "?/mil",
                                                               "T-2026-0003/mil", "/burc"}));
  EXPECT_EQ(gecmis_oku(yol).kayitlar, g.kayitlar);
  // Letter case counts.
  g = gecmise_ekle(giris("t-2026-0003", "mil"), yol);
  EXPECT_EQ(g.kayitlar.size(), 6u);
}

TEST(TeklifGecmis, SinglePartEntryRoundsAndKeepsTextsAsTyped) {
  MaliyetSonucu s;
  s.adet = 10;
  s.fiyat = 479.0407;
  s.toplam = 2.675;  // just below the tie
  s.toplam_kdvli = 4790.40713;
  s.parca_dk = 14.50049;
  s.para = "TL";
  s.ayar = VARSAYILAN;
  s.ayar["teklif_no"] = "T-2026-0005";
  s.ayar["musteri"] = "Ali & Veli";
  Proje p;
  const Profil pr = test::silindir_profili(22.5, 120.5);
  const TeklifKaydi e = gecmis_kaydi(p, pr, s, "/q/teklif.pdf", SAAT);
  const TeklifKaydi beklenen = {
      {"no", "T-2026-0005"}, {"tarih", "07.03.2026"}, {"musteri", "Ali & Veli"}, {"parca", "parca"},
      {"olcu", "Ø45.00 × 120.50"}, {"malzeme", "Çelik (St37 / 1020)"}, {"adet", 10}, {"birim", 479.04},
      {"kdv_yuzde", 20.0}, {"toplam", 2.67}, {"toplam_kdvli", 4790.41}, {"para", "TL"}, {"sure_dk", 14.5},
      {"dosya", "/q/teklif.pdf"}, {"step", ""},
  };
  EXPECT_EQ(e.dump(), beklenen.dump());  // keys in order, integer and real kinds kept
  p.step_yolu = "C:\\is\\flans.son.step";
  s.ayar["kdv_yuzde"] = 18;
  s.ayar.erase("teklif_no");
  const TeklifKaydi e2 = gecmis_kaydi(p, pr, s, "", SAAT);
  EXPECT_EQ(e2["parca"], "flans.son");
  EXPECT_EQ(e2["step"], "C:\\is\\flans.son.step");
  EXPECT_EQ(e2["kdv_yuzde"].dump(), "18");
  EXPECT_EQ(e2["no"], "");
  EXPECT_EQ(e2["dosya"], "");
}

TEST(TeklifGecmis, FileKeepsCharactersAndNumberKinds) {
  test::GeciciKlasor k;
  const fs::path yol = k / "gecmis.json";
  gecmise_ekle({{"no", "T-2026-0001"}, {"parca", "flanş"}, {"olcu", "Ø45.00 × 120.50"}, {"adet", 10},
                {"birim", 479.04}, {"kdv_yuzde", 20.0}},
               yol);
  EXPECT_EQ(test::dosyadan_oku(yol),
            "[\n {\n  \"no\": \"T-2026-0001\",\n  \"parca\": \"flanş\",\n  \"olcu\": \"Ø45.00 × 120.50\",\n"
            "  \"adet\": 10,\n  \"birim\": 479.04,\n  \"kdv_yuzde\": 20.0\n }\n]\n");
  ASSERT_TRUE(gecmis_yaz({}, yol));
  EXPECT_EQ(test::dosyadan_oku(yol), "[]\n");
  // A byte-order mark in front is tolerated.
  test::dosyaya_yaz(yol, "\xEF\xBB\xBF[{\"no\": \"T-2026-0009\"}]");
  const Gecmis g = gecmis_oku(yol);
  EXPECT_TRUE(g.uyari.empty());
  EXPECT_EQ(yeni_teklif_no(g.kayitlar, SAAT), "T-2026-0010");
}

TEST(TeklifGecmis, AnUnreadableHistoryIsKeptAsideAndReported) {
  for (const std::string icerik : {"[{\"no\": ", "{\"no\": \"T-2026-0001\"}", "42", "\"metin\"", "[\"\xFF\"]"}) {
    SCOPED_TRACE(icerik);
    test::GeciciKlasor k;
    const fs::path yol = k / "gecmis.json";
    test::dosyaya_yaz(yol, icerik);
    const std::string uyari =
        "Teklif geçmişi okunamadı; eski dosya " + (k / "gecmis.json.bozuk").string() + " olarak saklandı.";
    const Gecmis g = gecmis_oku(yol);
    EXPECT_TRUE(g.kayitlar.empty());
    EXPECT_EQ(g.uyari, uyari);
    // The next quote starts a new history; the old file stays beside it.
    const Gecmis e = gecmise_ekle(giris("T-2026-0001", "mil"), yol);
    EXPECT_EQ(e.uyari, uyari);
    EXPECT_EQ(e.kayitlar.size(), 1u);
    EXPECT_EQ(test::dosyadan_oku(k / "gecmis.json.bozuk"), icerik);
    EXPECT_EQ(gecmis_oku(yol).kayitlar.size(), 1u);
    EXPECT_FALSE(fs::exists(k / "gecmis.json.bozuk.1"));
  }
}

TEST(TeklifGecmis, AFailedWriteIsReported) {
  test::GeciciKlasor k;
  // A history path below a file: nothing can be written there.
  test::dosyaya_yaz(k / "dosya", "x");
  const fs::path yol = k / "dosya" / "gecmis.json";
  EXPECT_FALSE(gecmis_yaz({giris("a", "b")}, yol));
  try {
    gecmise_ekle(giris("T-2026-0001", "mil"), yol);
    ADD_FAILURE() << "no error";
  } catch (const KullaniciHatasi& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Teklif geçmişi yazılamadı: ")) << e.what();
  }
  // A history path that is a folder can be neither read nor kept aside: it
  // is left alone.
  fs::create_directory(k / "klasor");
  const Gecmis g = gecmis_oku(k / "klasor");
  EXPECT_TRUE(g.korunamadi);
  EXPECT_TRUE(g.uyari.starts_with("Teklif geçmişi okunamadı: ")) << g.uyari;
  EXPECT_THROW(gecmise_ekle(giris("T-2026-0001", "mil"), k / "klasor"), KullaniciHatasi);
  EXPECT_TRUE(fs::is_directory(k / "klasor"));
}

TEST(TeklifGecmis, ReadOnlyFolderMakesAddingFail) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  test::GeciciKlasor k;
  fs::permissions(k.yol(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(gecmis_yaz({}, k / "gecmis.json"));
  EXPECT_THROW(gecmise_ekle(giris("T-2026-0001", "mil"), k / "gecmis.json"), KullaniciHatasi);
}

TEST(TeklifGecmis, MultiPartSummaryEntry) {
  const std::vector<TeklifKalemi> kalemler = {
      {{"no", "T-2026-0001"}, {"tarih", "01.02.2026"}, {"musteri", ""}, {"parca", "flans"}, {"adet", 2},
       {"birim", 100.0}, {"kdv_yuzde", 20.0}, {"para", "EUR"}},
      {{"musteri", "Ali"}, {"adet", 3}, {"birim", 10.5}, {"kdv_yuzde", 10}},
  };
  const TeklifKaydi e = coklu_gecmis_kaydi(kalemler, "T-2026-0002", "/q/coklu.pdf");
  const TeklifKaydi beklenen = {
      {"no", "T-2026-0002"}, {"tarih", "01.02.2026"}, {"musteri", "Ali"}, {"parca", "2 parça"}, {"olcu", ""},
      {"malzeme", ""}, {"adet", 5}, {"birim", 0.0}, {"kdv_yuzde", 0.0}, {"toplam", 231.5},
      {"toplam_kdvli", 274.65}, {"para", "EUR"}, {"dosya", "/q/coklu.pdf"}, {"coklu", true},
  };
  EXPECT_EQ(e.dump(), beklenen.dump());
  const TeklifKaydi bos = coklu_gecmis_kaydi({}, "T-2026-0003", "x.html");
  EXPECT_EQ(bos["parca"], "0 parça");
  EXPECT_EQ(bos["tarih"], "");
  EXPECT_EQ(bos["para"], "TL");
  EXPECT_EQ(bos["adet"].dump(), "0");
}

}  // namespace
}  // namespace redav::maliyet
