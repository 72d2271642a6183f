#include "model/takim/kutuphane.hpp"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/json.hpp"
#include "model/takim/hazir.hpp"
#include "support/gecici_klasor.hpp"

namespace redav::takim {
namespace {
namespace fs = std::filesystem;
using test::GeciciKlasor;

std::vector<std::string> adlar(const std::vector<Takim>& l) {
  std::vector<std::string> r;
  for (const Takim& t : l) r.push_back(t.ad);
  return r;
}

TEST(KutuphaneOku, MissingFileGivesTheDefaultListAndCreatesNothing) {
  GeciciKlasor k;
  std::vector<Takim> l = kutuphane_oku(k / "yok.json");
  EXPECT_EQ(adlar(l), adlar(varsayilan_takimlar()));
  EXPECT_FALSE(fs::exists(k / "yok.json"));
}

TEST(KutuphaneOku, DefaultListIsAUsableTurret) {
  std::vector<Takim> l = varsayilan_takimlar();
  ASSERT_EQ(l.size(), 22u);
  std::set<std::int64_t> nolar;
  std::set<std::string> turler;
  for (const Takim& t : l) {
    nolar.insert(t.no);
    turler.insert(t.tur);
    EXPECT_EQ(t.ofset, t.no);
    EXPECT_FALSE(t.ad.empty());
    EXPECT_EQ(t.kesme.size(), 7u) << t.ad;
  }
  EXPECT_EQ(nolar.size(), l.size());
  EXPECT_EQ(*nolar.begin(), 1);
  EXPECT_EQ(*nolar.rbegin(), 22);
  for (const char* tur : {"dis_kalem", "ic_kalem", "dis_kanal", "kesme", "dis_dis", "punta", "matkap",
                          "doner_matkap", "parmak_freze", "doner_kilavuz", "kilavuz"})
    EXPECT_TRUE(turler.count(tur)) << tur;
  EXPECT_EQ(l[12].no, 13);
  EXPECT_EQ(l[12].ad, canli_varsayilanlar()[0].ad);
}

TEST(KutuphaneOku, BrokenFileIsKeptAsideAndDefaultsGiven) {
  GeciciKlasor k;
  const std::string bozuk = "[{\"no\": 3, \"ad\": \"yarım";
  test::dosyaya_yaz(k / "l.json", bozuk);
  std::vector<Takim> l = kutuphane_oku(k / "l.json");
  EXPECT_EQ(l.size(), varsayilan_takimlar().size());
  EXPECT_EQ(test::dosyadan_oku(k / "l.json"), bozuk);
  EXPECT_EQ(test::dosyadan_oku(k / "l.json.bozuk"), bozuk);
}

TEST(KutuphaneOku, EmptyListGivesDefaults) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "l.json", "[]");
  EXPECT_EQ(kutuphane_oku(k / "l.json").size(), varsayilan_takimlar().size());
  EXPECT_FALSE(fs::exists(k / "l.json.bozuk"));
}

TEST(KutuphaneOku, NonListOrNonRecordEntriesKeepTheFileAside) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "nesne.json", R"({"no": 1})");
  EXPECT_EQ(kutuphane_oku(k / "nesne.json").size(), varsayilan_takimlar().size());
  EXPECT_TRUE(fs::exists(k / "nesne.json.bozuk"));

  test::dosyaya_yaz(k / "karisik.json", R"([{"no": 5, "tur": "dis_kalem", "ad": "Benim"}, 7, "x"])");
  std::vector<Takim> l = kutuphane_oku(k / "karisik.json");
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0].ad, "Benim");
  EXPECT_TRUE(fs::exists(k / "karisik.json.bozuk"));
}

TEST(KutuphaneOku, TooManyEntriesAreRefusedAndKeptAside) {
  GeciciKlasor k;
  std::string metin = "[";
  for (std::size_t i = 0; i <= KUTUPHANE_EN_COK; ++i) metin += i ? ",{}" : "{}";
  metin += "]";
  test::dosyaya_yaz(k / "l.json", metin);
  EXPECT_EQ(kutuphane_oku(k / "l.json").size(), varsayilan_takimlar().size());
  EXPECT_TRUE(fs::exists(k / "l.json.bozuk"));
}

TEST(KutuphaneOku, HostileValuesInRecordsFallBackToFieldDefaults) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "l.json",
                    R"([{"ad": "Benim", "no": "x", "tur": 5, "cap": "y", "kesme": [], "olcu": 1, "sogutma": "evet"}])");
  std::vector<Takim> l = kutuphane_oku(k / "l.json");
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0].ad, "Benim");
  EXPECT_EQ(l[0].no, 1);
  EXPECT_EQ(l[0].tur, "dis_kalem");
  EXPECT_TRUE(l[0].sogutma);
  EXPECT_DOUBLE_EQ(l[0].cap, 10.0);
}

TEST(KutuphaneOku, PresetsOfMissingKindsAreAppendedAfterTheLargestNumber) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "l.json",
                    R"([{"no": 30, "tur": "dis_kalem", "ad": "A"}, {"no": 5, "tur": "matkap", "ad": "B"}])");
  std::vector<Takim> l = kutuphane_oku(k / "l.json");
  ASSERT_GT(l.size(), 2u);
  EXPECT_EQ(l[0].ad, "A");
  EXPECT_EQ(l[1].ad, "B");
  std::int64_t beklenen = 31;
  std::vector<std::string> eklenen;
  for (std::size_t i = 2; i < l.size(); ++i) {
    EXPECT_EQ(l[i].no, beklenen++);
    EXPECT_EQ(l[i].ofset, l[i].no);
    EXPECT_NE(l[i].tur, "dis_kalem");
    EXPECT_NE(l[i].tur, "matkap");
    eklenen.push_back(l[i].tur);
  }
  std::vector<std::string> hazir;
  for (const Takim& t : hazir_takimlar())
    if (t.tur != "dis_kalem" && t.tur != "matkap") hazir.push_back(t.tur);
  EXPECT_EQ(eklenen, hazir);
  EXPECT_FALSE(fs::exists(k / "l.json.bozuk"));
}

TEST(KutuphaneOku, LibraryWithEveryPresetKindGetsNothingAppended) {
  GeciciKlasor k;
  std::vector<Takim> hepsi = hazir_takimlar();
  ASSERT_TRUE(kutuphane_yaz(hepsi, k / "l.json"));
  EXPECT_EQ(adlar(kutuphane_oku(k / "l.json")), adlar(hepsi));
}

TEST(KutuphaneYaz, WritesAJsonListThatReadsBackEqual) {
  GeciciKlasor k;
  std::vector<Takim> l = {yeni_takim("dis_kalem", 1, "kaba"), yeni_takim("kilavuz", 2, "kilavuz")};
  l[1].ad = "Kılavuz M10 — özel";
  ASSERT_TRUE(kutuphane_yaz(l, k / "l.json"));
  std::string metin = test::dosyadan_oku(k / "l.json");
  EXPECT_EQ(metin.rfind("[\n {\n  \"no\": 1,", 0), 0u);
  EXPECT_NE(metin.find("Kılavuz M10 — özel"), std::string::npos);

  std::vector<Takim> geri = kutuphane_oku(k / "l.json");
  ASSERT_GE(geri.size(), 2u);
  EXPECT_EQ(geri[0].sozluk(), l[0].sozluk());
  EXPECT_EQ(geri[1].sozluk(), l[1].sozluk());
}

TEST(KutuphaneYaz, MissingFolderReturnsFalse) {
  GeciciKlasor k;
  EXPECT_FALSE(kutuphane_yaz({Takim{}}, k / "olmayan_klasor" / "l.json"));
  EXPECT_FALSE(fs::exists(k / "olmayan_klasor"));
}

TEST(KutuphaneYaz, TargetThatIsAFolderReturnsFalseAndStays) {
  GeciciKlasor k;
  fs::create_directory(k / "l.json");
  test::dosyaya_yaz(k / "l.json" / "icerik", "x");
  EXPECT_FALSE(kutuphane_yaz({Takim{}}, k / "l.json"));
  EXPECT_EQ(test::dosyadan_oku(k / "l.json" / "icerik"), "x");
}

TEST(KutuphaneYaz, UnwritableFolderReturnsFalseAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  GeciciKlasor k;
  fs::create_directory(k / "salt_okunur");
  test::dosyaya_yaz(k / "salt_okunur" / "l.json", "[]");
  fs::permissions(k / "salt_okunur", fs::perms::owner_read | fs::perms::owner_exec);
  bool yazildi = kutuphane_yaz({Takim{}}, k / "salt_okunur" / "l.json");
  fs::permissions(k / "salt_okunur", fs::perms::owner_all);
  EXPECT_FALSE(yazildi);
  EXPECT_EQ(test::dosyadan_oku(k / "salt_okunur" / "l.json"), "[]");
}

TEST(Kutuphane, DefaultPathIsInTheHomeFolder) {
  GeciciKlasor k;
  test::EvKlasoru ev(k.yol());
  EXPECT_EQ(KUTUPHANE_YOLU(), k / ".dorvane_torna_takimlar.json");
  std::vector<Takim> l = {yeni_takim("rayba", 4, "rayba")};
  ASSERT_TRUE(kutuphane_yaz(l));
  ASSERT_TRUE(fs::exists(k / ".dorvane_torna_takimlar.json"));
  EXPECT_EQ(kutuphane_oku().front().tur, "rayba");
}

}  // namespace
}  // namespace redav::takim
