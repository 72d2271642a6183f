#include <gtest/gtest.h>

#include "core/dil.hpp"
#include "core/utf8.hpp"

namespace redav {
namespace {

TEST(Utf8, LengthsAndCutsCountCodePoints) {
  EXPECT_EQ(utf8_uzunluk("Çelik"), 5u);
  EXPECT_EQ(utf8_uzunluk("ıİşğ€😀"), 6u);
  EXPECT_EQ(utf8_kes("Çelikler", 3), "Çel");
  EXPECT_EQ(utf8_alt("Ağaç", 1, 2), "ğa");
  EXPECT_EQ(utf8_alt("abc", 5, 2), "");
  // Invalid bytes count one each and never hang.
  EXPECT_EQ(utf8_uzunluk("a\xFF\xC3"), 3u);
  EXPECT_FALSE(utf8_gecerli("a\xFF"));
  EXPECT_TRUE(utf8_gecerli("\xEF\xBF\xBD"));
  EXPECT_FALSE(utf8_gecerli("\xC0\x80"));  // overlong
  EXPECT_EQ(utf8_yap(utf8_coz("Şğ😀")), "Şğ😀");
}

TEST(Utf8, PythonCaseMapping) {
  EXPECT_EQ(kucuk_harf("ALAŞIM Çelik"), "alaşim çelik");
  EXPECT_EQ(kucuk_harf("İ"), "i\xCC\x87");
  EXPECT_EQ(buyuk_harf("ışık"), "IŞIK");
  EXPECT_EQ(buyuk_harf("straße"), "STRASSE");
  EXPECT_EQ(kucuk_harf("DÖKME DEMİR"), "dökme demi\xCC\x87r");
}

TEST(Utf8, TurkishCaseMapping) {
  EXPECT_EQ(buyuk_harf_tr("işlem ılık"), "İŞLEM ILIK");
  EXPECT_EQ(kucuk_harf_tr("IŞIK İNCE"), "ışık ince");
}

TEST(Utf8, TrimsUnicodeWhiteSpaceAtBothEnds) {
  const std::pair<std::string_view, std::string_view> tablo[] = {
      {"  -PM\t\n", "-PM"},
      {"\xC2\xA0PM 2\xE3\x80\x80", "PM 2"},  // no-break and ideographic space
      {"\x1F" "A\x0B", "A"},
      {" \n\t ", ""},
      {"", ""},
      {"Ş", "Ş"},
      {"a\xFF ", "a\xFF"},  // an invalid byte is not white space
  };
  for (const auto& [girdi, beklenen] : tablo) EXPECT_EQ(bosluk_kirp(girdi), beklenen) << girdi;
}

TEST(Utf8, AsciiForms) {
  EXPECT_EQ(tr_ascii("İŞLEM BAĞLAMA çöü"), "ISLEM BAGLAMA cou");
  EXPECT_EQ(ascii_yap("Ø20 ş€"), "?20 ??");
  EXPECT_EQ(ascii_yap("a\xFF"), "a?");
}

TEST(Dil, TurkishUnlessEnglishChosenWithDictionary) {
  dil::sozluk_ayarla({{"Kaydet", "Save"}});
  dil::sec("tr");
  EXPECT_EQ(dil::c("Kaydet"), "Kaydet");
  dil::sec("en");
  EXPECT_TRUE(dil::EN());
  EXPECT_EQ(dil::c("Kaydet"), "Save");
  EXPECT_EQ(dil::c("Bilinmeyen"), "Bilinmeyen");
  EXPECT_EQ(dil::c(""), "");
  dil::sec("tr");
  dil::sozluk_ayarla({});
}

}  // namespace
}  // namespace redav
