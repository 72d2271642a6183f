#include "core/kayit_oku.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "core/sayi.hpp"

namespace redav {
namespace {

// What a number reader gave, as text: the number, "-" for nothing, or "!"
// and the message it threw.
std::string sonuc(const std::function<std::optional<double>()>& oku) {
  try {
    auto v = oku();
    return v ? fmt_g(*v) : "-";
  } catch (const KullaniciHatasi& e) {
    return std::string("!") + e.what();
  }
}

std::string sonuc_d(const std::function<double()>& oku) {
  return sonuc([&] { return std::optional<double>(oku()); });
}

constexpr const char* kEksik = "!Teknoloji değeri eksik: k";

struct Satir {
  const char* ad;
  std::optional<Json> deger;  // nothing: the key is missing
  const char* sayi;           // sayi (optional form)
  const char* sayi_dolu;      // sayi_dolu (optional form)
  const char* sayi_bos;       // sayi_bos with eksik -1, bos -2
  const char* sayi_girili;
  const char* gerekli;
  const char* okunursa;       // sayi_okunursa
  const char* noktali;        // sayi_noktali
  bool var, ayarli, girili;
  const char* metin_eksikse;  // default "d"
  const char* metin_hali;     // default "d"
  bool bayrak, bayrak_eksikse;  // default true
};

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// Each row: the value, then the number readers in the order of Satir, then
// presence, text and flag readers.
// clang-format off
const Satir SATIRLAR[] = {
  {"absent", std::nullopt,
   "-", "-", "-1", "-", kEksik, "-", "-",
   false, false, false, "d", "d", true, true},
  {"null", Json(nullptr),
   "-", "-", "-2", "-", kEksik, "-", "-",
   false, false, false, "", "d", true, false},
  {"false", Json(false),
   "0", "-", "-2", "0", "0", "0", "-",
   true, false, true, "", "false", false, false},
  {"true", Json(true),
   "1", "1", "1", "1", "1", "1", "-",
   true, true, true, "", "true", true, true},
  {"zero", Json(0),
   "0", "-", "-2", "0", "0", "0", "0",
   true, false, true, "", "0", false, false},
  {"integer", Json(4),
   "4", "4", "4", "4", "4", "4", "4",
   true, true, true, "", "4", true, true},
  {"real", Json(-2.5),
   "-2.5", "-2.5", "-2.5", "-2.5", "-2.5", "-2.5", "-2.5",
   true, true, true, "", "-2.5", true, true},
  {"empty text", Json(""),
   "!Geçersiz sayı: ", "-", "-2", "-", "!Geçersiz sayı: ", "-", "-",
   true, false, false, "", "", false, false},
  {"point text", Json("2.5"),
   "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5",
   true, true, true, "2.5", "2.5", true, true},
  {"comma text", Json("2,5"),
   "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "-",
   true, true, true, "2,5", "2,5", true, true},
  {"blanks", Json(" 3 "),
   "3", "3", "3", "3", "3", "3", "3",
   true, true, true, " 3 ", " 3 ", true, true},
  {"garbage", Json("abc"),
   "!Geçersiz sayı: abc", "!Geçersiz sayı: abc", "!Geçersiz sayı: abc", "!Geçersiz sayı: abc", "!Geçersiz sayı: abc",
   "-", "-",
   true, true, true, "abc", "abc", true, true},
  {"nan", Json(NaN),
   "!Geçersiz sayı: null", "!Geçersiz sayı: null", "!Geçersiz sayı: null", "!Geçersiz sayı: null",
   "!Geçersiz sayı: null", "-", "-",
   true, true, true, "", "null", true, true},
  {"infinity", Json(INF),
   "!Geçersiz sayı: null", "!Geçersiz sayı: null", "!Geçersiz sayı: null", "!Geçersiz sayı: null",
   "!Geçersiz sayı: null", "-", "-",
   true, true, true, "", "null", true, true},
  {"empty list", Json::array(),
   "!Geçersiz sayı: []", "-", "-2", "!Geçersiz sayı: []", "!Geçersiz sayı: []", "-", "-",
   true, false, true, "", "[]", false, false},
  {"list", Json::array({1}),
   "!Geçersiz sayı: [1]", "!Geçersiz sayı: [1]", "!Geçersiz sayı: [1]", "!Geçersiz sayı: [1]", "!Geçersiz sayı: [1]",
   "-", "-",
   true, true, true, "", "[1]", true, true},
  {"empty record", Json::object(),
   "!Geçersiz sayı: {}", "-", "-2", "!Geçersiz sayı: {}", "!Geçersiz sayı: {}", "-", "-",
   true, false, true, "", "{}", false, false},
  {"record", Json{{"a", 1}},
   "!Geçersiz sayı: {\"a\":1}", "!Geçersiz sayı: {\"a\":1}", "!Geçersiz sayı: {\"a\":1}", "!Geçersiz sayı: {\"a\":1}",
   "!Geçersiz sayı: {\"a\":1}", "-", "-",
   true, true, true, "", "{\"a\":1}", true, true},
};
// clang-format on

TEST(KayitOku, EachRuleOnEachKindOfValue) {
  for (const Satir& s : SATIRLAR) {
    SCOPED_TRACE(s.ad);
    Json k = Json::object();
    k["x"] = 1;
    if (s.deger) k["k"] = *s.deger;
    EXPECT_EQ(sonuc([&] { return kayit::sayi(k, "k"); }), s.sayi);
    EXPECT_EQ(sonuc([&] { return kayit::sayi_dolu(k, "k"); }), s.sayi_dolu);
    EXPECT_EQ(sonuc_d([&] { return kayit::sayi_bos(k, "k", -1.0, -2.0); }), s.sayi_bos);
    EXPECT_EQ(sonuc([&] { return kayit::sayi_girili(k, "k"); }), s.sayi_girili);
    EXPECT_EQ(sonuc_d([&] { return kayit::gerekli(k, "k"); }), s.gerekli);
    EXPECT_EQ(sonuc([&] { return kayit::sayi_okunursa(k, "k"); }), s.okunursa);
    EXPECT_EQ(sonuc([&] { return kayit::sayi_noktali(k, "k"); }), s.noktali);
    EXPECT_EQ(kayit::var_mi(k, "k"), s.var);
    EXPECT_EQ(kayit::ayarli(k, "k"), s.ayarli);
    EXPECT_EQ(kayit::girili(k, "k"), s.girili);
    EXPECT_EQ(kayit::metin_eksikse(k, "k", "d"), s.metin_eksikse);
    EXPECT_EQ(kayit::metin_hali(k, "k", "d"), s.metin_hali);
    EXPECT_EQ(kayit::bayrak(k, "k", true), s.bayrak);
    EXPECT_EQ(kayit::bayrak_eksikse(k, "k", true), s.bayrak_eksikse);
    // The default forms agree with the optional forms.
    if (std::string(s.sayi) == "-") {
      EXPECT_EQ(kayit::sayi(k, "k", 7.0), 7.0);
    }
    if (std::string(s.sayi_dolu) == "-") {
      EXPECT_EQ(kayit::sayi_dolu(k, "k", 7.0), 7.0);
    }
    EXPECT_EQ(kayit::deger(k, "k") != nullptr, s.var);
  }
}

TEST(KayitOku, ReadingNeverChangesTheRecord) {
  Json k = {{"a", nullptr}, {"b", ""}, {"c", "2,5"}};
  const Json once = k;
  for (const char* a : {"a", "b", "c", "yok"}) {
    (void)kayit::sayi_dolu(k, a);
    (void)kayit::sayi_okunursa(k, a);
    (void)kayit::metin_eksikse(k, a, "x");
    (void)kayit::bayrak(k, a, true);
  }
  EXPECT_EQ(k, once);
}

TEST(KayitOku, ValueThatIsNotARecordCountsAsAbsent) {
  for (const Json& k : {Json(nullptr), Json(3), Json("k"), Json::array({"k"})}) {
    EXPECT_FALSE(kayit::var_mi(k, "k"));
    EXPECT_EQ(kayit::sayi(k, "k", 5.0), 5.0);
    EXPECT_EQ(kayit::sayi_bos(k, "k", -1.0, -2.0), -1.0);
    EXPECT_EQ(kayit::metin_eksikse(k, "k", "d"), "d");
    EXPECT_TRUE(kayit::bayrak_eksikse(k, "k", true));
    EXPECT_THROW(kayit::gerekli(k, "k"), KullaniciHatasi);
  }
}

TEST(KayitOku, WholeNumbersTruncateTowardZeroAndSaturate) {
  struct {
    Json deger;
    std::int64_t tam, tam_dolu;
  } const SATIR[] = {
      {Json(2.9), 2, 2},
      {Json(-2.9), -2, -2},
      {Json("7,5"), 7, 7},
      {Json(true), 1, 1},
      {Json(0), 0, 9},
      {Json(""), 9, 9},
      {Json(nullptr), 9, 9},
      {Json(1e30), std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
      {Json(-1e30), std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& s : SATIR) {
    SCOPED_TRACE(s.deger.dump());
    const Json k = {{"n", s.deger}};
    if (s.deger.is_string() && s.deger.get<std::string>().empty()) {
      EXPECT_THROW(kayit::tam(k, "n", 9), KullaniciHatasi);  // present: the empty text is no number
    } else {
      EXPECT_EQ(kayit::tam(k, "n", 9), s.tam);
    }
    EXPECT_EQ(kayit::tam_dolu(k, "n", 9), s.tam_dolu);
  }
  EXPECT_EQ(kayit::tam(Json::object(), "n", 9), 9);
  EXPECT_THROW(kayit::tam_dolu(Json{{"n", "x"}}, "n", 9), KullaniciHatasi);
}

}  // namespace
}  // namespace redav
