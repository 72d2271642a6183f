// Money text, part names, dates and the translation wrapper of the quotes.
#include "compute/maliyet/metin.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maliyet_yardim.hpp"

namespace redav::maliyet {
namespace {

TEST(MaliyetPara, Table) {
  struct Durum {
    double v;
    std::string p;
    std::string metin;
  };
  const std::vector<Durum> durumlar = {
      {1234567.891, "TL", "1.234.567,89 TL"},
      {1000.0, "TL", "1.000,00 TL"},
      {999.995, "TL", "1.000,00 TL"},  // the double lies above the tie
      {0.125, "TL", "0,12 TL"},        // an exact tie goes to the even digit
      {0.375, "TL", "0,38 TL"},
      {0.0, "TL", "0,00 TL"},
      {-1234.5, "TL", "-1.234,50 TL"},
      {-0.001, "TL", "-0,00 TL"},
      {999.0, "EUR", "999,00 EUR"},
      {100000.0, "TL", "100.000,00 TL"},
      {12.3, "", "12,30 "},
      {479.040713, "A & B", "479,04 A & B"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(_para(d.v, d.p), d.metin) << d.v;
  EXPECT_EQ(_para(5.0), "5,00 TL");
}

TEST(MaliyetMetin, PartNameFromTheStepPath) {
  const std::vector<std::pair<std::string, std::string>> durumlar = {
      {"C:\\parcalar\\flans.son.step", "flans.son"},
      {"/home/u/flans.step", "flans"},
      {"C:/a\\b/mil.STP", "mil"},
      {"", "parca"},
      {".step", ".step"},
      {"/p/..step", "..step"},
      {"/p.d/mil", "mil"},
      {"burc.", "burc"},
  };
  for (const auto& [yol, ad] : durumlar) EXPECT_EQ(parca_adi(yol), ad) << yol;
}

TEST(MaliyetMetin, DatesAndPaddedNumbers) {
  EXPECT_EQ(tarih_metni({2026, 3, 7}), "07.03.2026");
  EXPECT_EQ(tarih_metni({2025, 12, 31}), "31.12.2025");
  EXPECT_EQ(sifirli(3, 2), "03");
  EXPECT_EQ(sifirli(105, 2), "105");
  EXPECT_EQ(sifirli(42, 4), "0042");
  const Tarih bugun = yerel_tarih();
  EXPECT_GE(bugun.yil, 2024);
  EXPECT_TRUE(bugun.ay >= 1 && bugun.ay <= 12);
  EXPECT_TRUE(bugun.gun >= 1 && bugun.gun <= 31);
}

TEST(MaliyetMetin, TranslationWrapperFollowsTheChosenLanguage) {
  EXPECT_EQ(_t("Parça"), "Parça");
  test::Ingilizce en({{"Parça", "Part"}, {"Ham", "Stock"}});
  EXPECT_EQ(_t("Parça"), "Part");
  EXPECT_EQ(_t("Sözlükte yok"), "Sözlükte yok");
  EXPECT_EQ(_t(""), "");
}

}  // namespace
}  // namespace redav::maliyet
