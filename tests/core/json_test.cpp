#include "core/json.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/dosya.hpp"
#include "core/sha1.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {
namespace fs = std::filesystem;
using test::GeciciKlasor;

TEST(JsonDosya, WritesIndentOneKeepsNonAsciiAndKeyOrder) {
  GeciciKlasor k;
  Json j = Json::object();
  j["z"] = 1;
  j["ad"] = "Çelik ıİşğ";
  j["a"] = Json::array({1.0, 2.5});
  ASSERT_TRUE(json_yaz(k / "x.json", j));
  std::string metin = test::dosyadan_oku(k / "x.json");
  EXPECT_EQ(metin, "{\n \"z\": 1,\n \"ad\": \"Çelik ıİşğ\",\n \"a\": [\n  1.0,\n  2.5\n ]\n}\n");
  auto okuma = json_oku(k / "x.json");
  ASSERT_TRUE(okuma.veri);
  EXPECT_EQ(*okuma.veri, j);
  EXPECT_EQ(okuma.veri->begin().key(), "z");
}

TEST(JsonDosya, ByteOrderMarkIsTolerated) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "b.json", "\xEF\xBB\xBF{\"a\": 1}");
  auto okuma = json_oku(k / "b.json");
  ASSERT_TRUE(okuma.veri);
  EXPECT_EQ((*okuma.veri)["a"], 1);
}

TEST(JsonDosya, BrokenFileIsCopiedAsideOnceAndReported) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "c.json", "{\"a\": [1, 2");
  auto okuma = json_oku_korumali(k / "c.json");
  EXPECT_TRUE(okuma.var);
  EXPECT_FALSE(okuma.veri);
  EXPECT_FALSE(okuma.hata.empty());
  EXPECT_EQ(test::dosyadan_oku(k / "c.json.bozuk"), "{\"a\": [1, 2");
  // Reading again makes no second copy of the same content.
  json_oku_korumali(k / "c.json");
  EXPECT_FALSE(fs::exists(k / "c.json.bozuk.1"));
  // A different broken content gets its own copy.
  test::dosyaya_yaz(k / "c.json", "nope");
  json_oku_korumali(k / "c.json");
  EXPECT_EQ(test::dosyadan_oku(k / "c.json.bozuk.1"), "nope");
}

TEST(JsonDosya, MissingFileIsNotCopied) {
  GeciciKlasor k;
  auto okuma = json_oku_korumali(k / "yok.json");
  EXPECT_FALSE(okuma.var);
  EXPECT_FALSE(okuma.veri);
  EXPECT_TRUE(fs::is_empty(k.yol()));
}

TEST(JsonDosya, TooDeepNestingIsRefused) {
  std::string derin(100000, '[');
  std::string hata;
  EXPECT_FALSE(json_coz(derin, &hata));
  EXPECT_FALSE(hata.empty());
  std::string sig = std::string(50, '[') + std::string(50, ']');
  EXPECT_TRUE(json_coz(sig));
}

TEST(JsonDosya, FailedWriteIsReportedAndOldFileKept) {
  GeciciKlasor k;
  ASSERT_TRUE(json_yaz(k / "d.json", Json{{"a", 1}}));
  std::string hata;
  EXPECT_FALSE(json_yaz(k / "yok" / "d.json", Json{{"a", 2}}, &hata));
  EXPECT_FALSE(hata.empty());
  if (::geteuid() != 0) {
    fs::permissions(k.yol(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(json_yaz(k / "d.json", Json{{"a", 3}}));
    fs::permissions(k.yol(), fs::perms::owner_all);
  }
  EXPECT_EQ((*json_oku(k / "d.json").veri)["a"], 1);
  // No temporary file is left behind.
  int n = 0;
  for (auto& e : fs::directory_iterator(k.yol())) (void)e, ++n;
  EXPECT_EQ(n, 1);
}

TEST(JsonDosya, FileAboveTheLimitIsRefused) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "e.bin", std::string(1000, 'x'));
  auto d = dosya_oku(k / "e.bin", 999);
  EXPECT_TRUE(d.var);
  EXPECT_FALSE(d.icerik);
  EXPECT_TRUE(dosya_oku(k / "e.bin", 1000).icerik);
}

TEST(KanonikJson, SortsKeysAtEveryLevel) {
  Json a = Json::parse(R"({"b": {"y": 1, "x": [ {"q": 1, "p": 2} ]}, "a": 0.5})");
  Json b = Json::parse(R"({"a": 0.5, "b": {"x": [ {"p": 2, "q": 1} ], "y": 1}})");
  EXPECT_EQ(kanonik_json(a), kanonik_json(b));
  EXPECT_EQ(kanonik_json(a), R"({"a":0.5,"b":{"x":[{"p":2,"q":1}],"y":1}})");
  EXPECT_NE(kanonik_json(Json{{"a", 1}}), kanonik_json(Json{{"a", 1.0}}));
}

TEST(Sha1, KnownDigests) {
  EXPECT_EQ(sha1_hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(JsonAlan, ReadersFollowTheirRules) {
  Json r = Json::parse(R"({"s": 2.5, "i": 3, "t": "x", "b": true, "n": null, "sb": "4,5", "f": false})");
  EXPECT_EQ(json_sayi(r, "s", 1.0), 2.5);
  EXPECT_EQ(json_sayi(r, "yok", 1.0), 1.0);
  EXPECT_EQ(json_sayi(r, "n", 1.0), 1.0);
  EXPECT_EQ(json_sayi(r, "t", 1.0), 1.0);
  EXPECT_EQ(json_sayi(r, "b", 1.0), 1.0);
  EXPECT_EQ(json_tam(r, "i", 0), 3);
  EXPECT_EQ(json_tam(r, "s", 0), 2);
  // An unsigned value beyond the int64 range is not wrapped to a negative one.
  EXPECT_EQ(json_tam(Json::parse(R"({"u": 18446744073709551615})"), "u", 7), 7);
  EXPECT_EQ(json_tam(Json::parse(R"({"u": 9223372036854775807})"), "u", 7), INT64_MAX);
  EXPECT_EQ(json_metin(r, "t"), "x");
  EXPECT_EQ(json_metin(r, "i", "d"), "d");
  EXPECT_TRUE(json_bool(r, "b", false));
  EXPECT_FALSE(json_bool(r, "f", true));
  EXPECT_TRUE(json_bool(r, "i", true));
  EXPECT_EQ(json_gercek(r["sb"]).value(), 4.5);
  EXPECT_FALSE(json_gercek(r["n"]).has_value());
  EXPECT_EQ(json_sayi(Json::array(), "s", 7.0), 7.0);
  EXPECT_FALSE(json_dogru_mu(Json::parse("0")));
  EXPECT_FALSE(json_dogru_mu(Json::parse("\"\"")));
  EXPECT_FALSE(json_dogru_mu(Json::parse("[]")));
  EXPECT_TRUE(json_dogru_mu(Json::parse("[0]")));
}

}  // namespace
}  // namespace redav
