#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/json.hpp"
#include "model/tezgah_kutuphane.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {
namespace fs = std::filesystem;
using test::dosyadan_oku;
using test::dosyaya_yaz;
using test::EvKlasoru;
using test::GeciciKlasor;

const char* kDosya = ".dorvane_torna_tezgahlar.json";

bool yerlesikler_mi(const std::vector<Tezgah>& liste) {
  if (liste.size() != tezgah::VARSAYILAN.size()) return false;
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].sozluk() != tezgah::VARSAYILAN[i].sozluk()) return false;
  return true;
}

TEST(TezgahKutuphanesi, LivesInTheHomeFolder) {
  GeciciKlasor k;
  EvKlasoru ev(k.yol());
  EXPECT_EQ(tezgah::kutuphane_yolu(), k / kDosya);
}

TEST(TezgahKutuphanesi, MissingFileGivesTheBuiltInMachines) {
  GeciciKlasor k;
  EvKlasoru ev(k.yol());
  EXPECT_TRUE(yerlesikler_mi(tezgah::kutuphane_oku()));
  EXPECT_FALSE(fs::exists(k / kDosya));
}

TEST(TezgahKutuphanesi, WriteThenReadGivesTheSameMachinesInOrder) {
  GeciciKlasor k;
  EvKlasoru ev(k.yol());
  Tezgah a;
  a.ad = "Özel tezgâh";
  a.taretler = {Json{{"no", 2}, {"istasyon", 8}}};
  Tezgah b = tezgah::VARSAYILAN[6];
  ASSERT_TRUE(tezgah::kutuphane_yaz({a, b}));
  auto liste = tezgah::kutuphane_oku();
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].sozluk(), a.sozluk());
  EXPECT_EQ(liste[1].sozluk(), b.sozluk());
  // Indentation 1, non-ASCII kept.
  std::string metin = dosyadan_oku(k / kDosya);
  EXPECT_EQ(metin.rfind("[\n {\n  \"ad\": \"Özel tezgâh\",", 0), 0u) << metin.substr(0, 60);
}

TEST(TezgahKutuphanesi, EmptyListGivesTheBuiltInMachines) {
  GeciciKlasor k;
  dosyaya_yaz(k / "t.json", "[]");
  EXPECT_TRUE(yerlesikler_mi(tezgah::kutuphane_oku(k / "t.json")));
}

TEST(TezgahKutuphanesi, BrokenFileIsKeptAsideAndSurvivesTheNextWrite) {
  GeciciKlasor k;
  EvKlasoru ev(k.yol());
  const std::string bozuk = "[{\"ad\": \"Benim tezgâhım\", ";
  dosyaya_yaz(k / kDosya, bozuk);
  EXPECT_TRUE(yerlesikler_mi(tezgah::kutuphane_oku()));
  ASSERT_TRUE(fs::exists(k / (std::string(kDosya) + ".bozuk")));
  ASSERT_TRUE(tezgah::kutuphane_yaz(tezgah::VARSAYILAN));
  EXPECT_EQ(dosyadan_oku(k / (std::string(kDosya) + ".bozuk")), bozuk);
  EXPECT_TRUE(yerlesikler_mi(tezgah::kutuphane_oku()));
}

TEST(TezgahKutuphanesi, DocumentThatIsNoListIsKeptAsideToo) {
  GeciciKlasor k;
  dosyaya_yaz(k / "t.json", "{\"ad\": \"tek tezgâh\"}");
  EXPECT_TRUE(yerlesikler_mi(tezgah::kutuphane_oku(k / "t.json")));
  EXPECT_EQ(dosyadan_oku(k / "t.json.bozuk"), "{\"ad\": \"tek tezgâh\"}");
}

TEST(TezgahKutuphanesi, EntriesThatAreNoRecordsAreSkippedAndTheFileKeptAside) {
  GeciciKlasor k;
  dosyaya_yaz(k / "t.json", "[3, {\"ad\": \"A\", \"max_devir\": \"çok\"}, null]");
  auto liste = tezgah::kutuphane_oku(k / "t.json");
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].ad, "A");
  EXPECT_EQ(liste[0].max_devir, 4000);
  EXPECT_TRUE(fs::exists(k / "t.json.bozuk"));
}

TEST(TezgahKutuphanesi, FolderInPlaceOfTheFileGivesTheBuiltInMachines) {
  GeciciKlasor k;
  fs::create_directory(k / "t.json");
  EXPECT_TRUE(yerlesikler_mi(tezgah::kutuphane_oku(k / "t.json")));
}

TEST(TezgahKutuphanesi, FailedWriteReturnsFalseAndKeepsTheOldFile) {
  GeciciKlasor k;
  EXPECT_FALSE(tezgah::kutuphane_yaz(tezgah::VARSAYILAN, k / "yok" / "t.json"));
  fs::create_directory(k / "kilitli");
  dosyaya_yaz(k / "kilitli" / "t.json", "[]");
  fs::permissions(k / "kilitli", fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) {  // root writes anyway
    EXPECT_FALSE(tezgah::kutuphane_yaz(tezgah::VARSAYILAN, k / "kilitli" / "t.json"));
    EXPECT_EQ(dosyadan_oku(k / "kilitli" / "t.json"), "[]");
  }
}

}  // namespace
}  // namespace redav
