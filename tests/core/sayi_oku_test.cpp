#include "core/sayi_oku.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "core/hata.hpp"

namespace redav {
namespace {

TEST(SayiOku, AcceptsTheOneGrammar) {
  const std::pair<const char*, double> cases[] = {
      {"12", 12.0},    {" -3.5 ", -3.5}, {"+4", 4.0},  {".5", 0.5},     {"5.", 5.0},
      {"1e3", 1000.0}, {"2.5E-2", 0.025}, {"-0", -0.0}, {"1e-400", 0.0}, {"007", 7.0},
  };
  for (auto [t, v] : cases) {
    auto r = sayi_oku(t);
    ASSERT_TRUE(r.has_value()) << t;
    EXPECT_EQ(*r, v) << t;
  }
}

TEST(SayiOku, RefusesGarbageAndNonFinite) {
  const char* cases[] = {"", "  ", "abc", "1.2.3", "1e", "1e+", "--1", "+-1", "inf", "nan", "-inf",
                         "Infinity", "1e400", "0x10", "1 000", "1,5", "1.5x", ".", "-", "e5", "1_0"};
  for (const char* t : cases) EXPECT_FALSE(sayi_oku(t).has_value()) << t;
}

TEST(SayiOku, DecimalCommaOnlyWhereAccepted) {
  EXPECT_FALSE(sayi_oku("2,5").has_value());
  EXPECT_EQ(sayi_oku("2,5", Virgul::Kabul).value(), 2.5);
  EXPECT_EQ(sayi_oku("-0,25", Virgul::Kabul).value(), -0.25);
  EXPECT_FALSE(sayi_oku("1,2,3", Virgul::Kabul).has_value());
  EXPECT_FALSE(sayi_oku("1.2,3", Virgul::Kabul).has_value());
}

TEST(SayiOku, IntegersAndErrors) {
  EXPECT_EQ(tamsayi_oku(" 42 ").value(), 42);
  EXPECT_EQ(tamsayi_oku("+7").value(), 7);
  EXPECT_EQ(tamsayi_oku("-7").value(), -7);
  EXPECT_FALSE(tamsayi_oku("4.0").has_value());
  EXPECT_FALSE(tamsayi_oku("99999999999999999999").has_value());
  EXPECT_FALSE(tamsayi_oku("++1").has_value());
  try {
    sayi_oku_veya_hata("x1");
    FAIL();
  } catch (const KullaniciHatasi& e) {
    EXPECT_STREQ(e.what(), "Geçersiz sayı: x1");
  }
}

}  // namespace
}  // namespace redav
