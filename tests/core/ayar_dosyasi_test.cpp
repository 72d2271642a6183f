#include "core/ayar_dosyasi.hpp"

#include <filesystem>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/gecici_klasor.hpp"

namespace redav {
namespace {

namespace fs = std::filesystem;
using test::dosyadan_oku;
using test::dosyaya_yaz;
using test::GeciciKlasor;

TEST(AyarDosyasi, TheFileLivesInTheHomeFolder) {
  GeciciKlasor k;
  test::EvKlasoru ev(k.yol());
  EXPECT_EQ(AYAR_YOLU(), k.yol() / ".dorvane_torna.json");
}

TEST(AyarDosyasi, FourLineExampleIsWrittenExactly) {
  GeciciKlasor k;
  Json a = Json::object();
  a["geometri"] = "1400x860";
  a["dil"] = "tr";
  ASSERT_TRUE(_ayar_yaz(a, k / "a.json"));
  EXPECT_EQ(dosyadan_oku(k / "a.json"), "{\n \"geometri\": \"1400x860\",\n \"dil\": \"tr\"\n}");
}

TEST(AyarDosyasi, LayoutOfNestedEmptyAndTurkishValues) {
  struct Durum {
    const char* ad;
    Json kayit;
    std::string metin;
  };
  Json firma = Json::object();
  firma["ad"] = "Öztürk Makine Şti.";
  firma["tel"] = "0212 \"555\"";
  Json ic = Json::object();
  ic["firma"] = firma;
  ic["qt_geometri"] = "01d9d0cb";
  const Durum durumlar[] = {
      {"empty record", Json::object(), "{}"},
      {"company block two deep, letters kept, quotes escaped", ic,
       "{\n \"firma\": {\n  \"ad\": \"Öztürk Makine Şti.\",\n  \"tel\": \"0212 \\\"555\\\"\"\n },\n"
       " \"qt_geometri\": \"01d9d0cb\"\n}"},
      {"control character escaped", Json{{"not", "a\tb\n"}}, "{\n \"not\": \"a\\tb\\n\"\n}"},
  };
  for (const auto& d : durumlar) {
    GeciciKlasor k;
    ASSERT_TRUE(_ayar_yaz(d.kayit, k / "a.json")) << d.ad;
    EXPECT_EQ(dosyadan_oku(k / "a.json"), d.metin) << d.ad;
    EXPECT_EQ(_ayar_oku(k / "a.json"), d.kayit) << d.ad;
  }
}

TEST(AyarDosyasi, UnusableFilesReadAsAnEmptyRecord) {
  struct Durum {
    const char* ad;
    std::string icerik;
  };
  const Durum durumlar[] = {
      {"not JSON", "{\"geometri\": "},
      {"a list", "[1, 2]"},
      {"a number", "42"},
      {"a text", "\"x\""},
      {"bytes that are not UTF-8", "{\"firma\": {\"ad\": \"\xC7\xFE\"}}"},
      {"empty file", ""},
  };
  for (const auto& d : durumlar) {
    GeciciKlasor k;
    dosyaya_yaz(k / "a.json", d.icerik);
    Json a = _ayar_oku(k / "a.json");
    EXPECT_TRUE(a.is_object()) << d.ad;
    EXPECT_TRUE(a.empty()) << d.ad;
  }
  GeciciKlasor k;
  EXPECT_EQ(_ayar_oku(k / "yok.json"), Json::object());
  EXPECT_EQ(_ayar_oku(k.yol()), Json::object());  // a folder
}

TEST(AyarDosyasi, UnknownKeysKeepTheirPlaceThroughAReadAndWrite) {
  GeciciKlasor k;
  const std::string metin = "{\n \"zz_baska\": [1, {\"a\": null}],\n \"geometri\": \"1200x700+10+20\",\n \"dil\": \"en\"\n}";
  dosyaya_yaz(k / "a.json", metin);
  Json a = _ayar_oku(k / "a.json");
  a["son_klasor"] = "/tmp/parcalar";
  ASSERT_TRUE(_ayar_yaz(a, k / "a.json"));
  EXPECT_EQ(dosyadan_oku(k / "a.json"),
            "{\n \"zz_baska\": [\n  1,\n  {\n   \"a\": null\n  }\n ],\n \"geometri\": \"1200x700+10+20\",\n"
            " \"dil\": \"en\",\n \"son_klasor\": \"/tmp/parcalar\"\n}");
}

TEST(AyarDosyasi, EmptyBracesAreAnEmptyRecordAndWriteBackAsSuch) {
  GeciciKlasor k;
  dosyaya_yaz(k / "a.json", "{}");
  Json a = _ayar_oku(k / "a.json");
  EXPECT_TRUE(a.is_object() && a.empty());
  ASSERT_TRUE(_ayar_yaz(a, k / "a.json"));
  EXPECT_EQ(dosyadan_oku(k / "a.json"), "{}");
  EXPECT_FALSE(fs::exists(k / "a.json.bozuk"));
}

TEST(AyarDosyasi, LanguageIsLowerCasedAndAnythingElseIsTurkish) {
  struct Durum {
    Json deger;
    const char* dil;
  };
  const Durum durumlar[] = {{"EN", "en"}, {"en", "en"}, {"En", "en"}, {"TR", "tr"}, {"de", "tr"},
                            {"", "tr"},   {1, "tr"},    {nullptr, "tr"}};
  for (const auto& d : durumlar) {
    Json a = Json::object();
    a["dil"] = d.deger;
    EXPECT_EQ(ayar_dili(a), d.dil) << d.deger.dump();
  }
  EXPECT_EQ(ayar_dili(Json::object()), "tr");
}

TEST(AyarDosyasi, AnUnreadableFileIsCopiedAsideBeforeTheFirstWriteReplacesIt) {
  GeciciKlasor k;
  dosyaya_yaz(k / "a.json", "{bozuk");
  Json a = _ayar_oku(k / "a.json");
  // Reading alone copies nothing.
  EXPECT_FALSE(fs::exists(k / "a.json.bozuk"));
  a["dil"] = "tr";
  ASSERT_TRUE(_ayar_yaz(a, k / "a.json"));
  EXPECT_EQ(dosyadan_oku(k / "a.json.bozuk"), "{bozuk");
  EXPECT_EQ(dosyadan_oku(k / "a.json"), "{\n \"dil\": \"tr\"\n}");
  // The file now reads: later writes copy nothing more.
  ASSERT_TRUE(_ayar_yaz(a, k / "a.json"));
  EXPECT_FALSE(fs::exists(k / "a.json.bozuk.1"));
}

TEST(AyarDosyasi, AFailedWriteIsSilentAndLeavesThePreviousFile) {
  GeciciKlasor k;
  dosyaya_yaz(k / "a.json", "{\n \"dil\": \"en\"\n}");
  // Text that is no valid UTF-8 cannot be written as JSON.
  Json kotu = Json::object();
  kotu["firma"] = std::string("\xFF\xFE");
  EXPECT_FALSE(_ayar_yaz(kotu, k / "a.json"));
  EXPECT_EQ(dosyadan_oku(k / "a.json"), "{\n \"dil\": \"en\"\n}");
  // A folder that cannot be written: nothing is left behind, nothing thrown.
  if (::geteuid() != 0) {
    fs::create_directory(k / "kilitli");
    dosyaya_yaz(k / "kilitli" / "a.json", "{}");
    fs::permissions(k / "kilitli", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(_ayar_yaz(Json{{"dil", "tr"}}, k / "kilitli" / "a.json"));
    fs::permissions(k / "kilitli", fs::perms::owner_all);
    EXPECT_EQ(dosyadan_oku(k / "kilitli" / "a.json"), "{}");
  }
  EXPECT_FALSE(_ayar_yaz(Json{{"dil", "tr"}}, k / "yok" / "a.json"));
}

TEST(AyarDosyasi, ConcurrentUpdatesLoseNoKey) {
  GeciciKlasor k;
  const fs::path yol = k / "a.json";
  std::vector<std::thread> isler;
  for (int t = 0; t < 4; ++t) {
    isler.emplace_back([t, &yol] {
      for (int i = 0; i < 10; ++i) {
        ayar_guncelle([&](Json& a) { a["k" + std::to_string(t) + "_" + std::to_string(i)] = i; }, yol);
      }
    });
  }
  for (auto& t : isler) t.join();
  EXPECT_EQ(_ayar_oku(yol).size(), 40u);
}

}  // namespace
}  // namespace redav
