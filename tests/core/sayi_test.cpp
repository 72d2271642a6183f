#include "core/sayi.hpp"

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace redav {
namespace {

struct FCase {
  double v;
  int n;
  const char* beklenen;
};

TEST(SayiMetni, FixedDecimalsStripZerosAndNegativeZero) {
  const FCase cases[] = {
      {0.125, 2, "0.12"},      // exact tie goes to even
      {2.675, 2, "2.67"},      // held just below 2.675
      {182.5, 0, "182"},       // tie to even
      {183.5, 0, "184"},
      {999.995, 2, "1000"},    // held above the tie: carries into the integer
      {-0.0001, 3, "0"},       // negative zero prints as 0
      {-0.0, 2, "0"},
      {1.5, 3, "1.5"},
      {10.0, 3, "10"},
      {-12.34567, 3, "-12.346"},
      {100.0, 0, "100"},
      {0.0005, 3, "0.001"},    // exact value of 0.0005 lies above the tie
      {1e-9, 17, "0.000000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(_f(c.v, c.n), c.beklenen) << c.v << " @" << c.n;
  }
  EXPECT_EQ(sabit(999.995, 2), "1000.00");
  EXPECT_EQ(sabit(-0.0001, 3), "-0.000");
}

TEST(SayiMetni, NonFiniteValuesHaveNames) {
  EXPECT_EQ(_f(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(_f(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(_f(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(SayiMetni, GeneralFormatLikePrintfG) {
  EXPECT_EQ(fmt_g(0.1 + 0.2), "0.3");
  EXPECT_EQ(fmt_g(1234567.0), "1.23457e+06");
  EXPECT_EQ(fmt_g(100.0), "100");
  EXPECT_EQ(fmt_g(0.0001), "0.0001");
  EXPECT_EQ(fmt_g(0.00001), "1e-05");
  EXPECT_EQ(fmt_g(2.5, 1), "2");
}

TEST(SayiMetni, ShortestRoundTripAndWholeNumbers) {
  EXPECT_EQ(kisa(0.1), "0.1");
  EXPECT_EQ(sayi_metni(220.0), "220");
  EXPECT_EQ(sayi_metni(-0.0), "0");
  EXPECT_EQ(sayi_metni(0.126), "0.126");
}

TEST(SayiMetni, TextDoesNotDependOnProcessLocale) {
  // A comma-decimal locale must change nothing; skip quietly when the
  // machine has none installed.
  const char* onceki = std::setlocale(LC_ALL, nullptr);
  std::string eski = onceki ? onceki : "C";
  const char* adaylar[] = {"de_DE.UTF-8", "tr_TR.UTF-8", "fr_FR.UTF-8", "de_DE", "tr_TR"};
  bool kuruldu = false;
  for (const char* a : adaylar) {
    if (std::setlocale(LC_ALL, a)) {
      kuruldu = true;
      break;
    }
  }
  if (!kuruldu) {
    std::setlocale(LC_ALL, eski.c_str());
    GTEST_SKIP() << "no comma-decimal locale on this machine";
  }
  EXPECT_EQ(_f(1234.5678, 2), "1234.57");
  EXPECT_EQ(fmt_g(0.5), "0.5");
  EXPECT_EQ(kisa(2.25), "2.25");
  EXPECT_DOUBLE_EQ(yuvarla(2.675, 2), 2.67);
  std::setlocale(LC_ALL, eski.c_str());
}

TEST(Yuvarlama, ExactBinaryValueTiesToEven) {
  EXPECT_EQ(yuvarla(0.125, 2), 0.12);
  EXPECT_EQ(yuvarla(0.375, 2), 0.38);
  EXPECT_EQ(yuvarla(2.675, 2), 2.67);
  EXPECT_EQ(yuvarla(0.105 * 0.7, 3), 0.073);
  EXPECT_EQ(yuvarla(0.035 * 0.7, 3), 0.025);
  EXPECT_EQ(yuvarla(999.995, 2), 1000.0);
  EXPECT_EQ(yuvarla(-1.005, 2), -1.0);  // -1.00499999... rounds toward -1.00
  EXPECT_TRUE(std::signbit(yuvarla(-0.0001, 3)));
  EXPECT_TRUE(std::isnan(yuvarla(std::nan(""), 2)));
}

TEST(Yuvarlama, IntegerTiesToEven) {
  const std::pair<double, std::int64_t> cases[] = {
      {16.5, 16}, {22.5, 22}, {80.5, 80}, {94.5, 94}, {161.5, 162}, {-0.5, 0}, {-1.5, -2}, {2.5000001, 3},
      {190 * 0.55, 105},  // 104.50000000000001
      {110 * 1.15, 126},  // 126.49999999999999
      {90 * 1.15, 103},
  };
  for (auto [v, beklenen] : cases) EXPECT_EQ(tam_yuvarla(v), beklenen) << v;
  EXPECT_EQ(tam_yuvarla(std::nan("")), 0);
  EXPECT_EQ(tam_yuvarla(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(tam_yuvarla(-1e300), std::numeric_limits<std::int64_t>::min());
}

TEST(Yuvarlama, TruncationAndFloorModulo) {
  EXPECT_EQ(tam_kes(2.9), 2);
  EXPECT_EQ(tam_kes(-2.9), -2);
  EXPECT_EQ(mod_taban(-1.0, 360.0), 359.0);
  EXPECT_EQ(mod_taban(370.0, 360.0), 10.0);
  EXPECT_EQ(mod_taban(1.0, -360.0), -359.0);
  EXPECT_TRUE(std::signbit(mod_taban(360.0, -360.0)));
  EXPECT_TRUE(std::isnan(mod_taban(1.0, 0.0)));
  EXPECT_EQ(mod_taban(std::int64_t{-7}, std::int64_t{3}), 2);
  EXPECT_EQ(mod_taban(std::int64_t{7}, std::int64_t{-3}), -2);
  EXPECT_EQ(mod_taban(std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}), 0);
  EXPECT_EQ(mod_taban(std::int64_t{5}, std::int64_t{0}), 0);
}

}  // namespace
}  // namespace redav
