#include "toolpath/zincir/kose.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::zincir_yakin;

const Zincir kOmuz{{0, 10}, {-10, 10}, {-10, 20}, {-30, 20}};

TEST(KoseIsle, EarlyReturnsGiveTheChainBack) {
  EXPECT_EQ(kose_isle(kOmuz, "", 1.0), kOmuz);
  EXPECT_EQ(kose_isle(kOmuz, "Pah", 1.0), kOmuz);
  EXPECT_EQ(kose_isle(kOmuz, "pah", 0.0), kOmuz);
  EXPECT_EQ(kose_isle(kOmuz, "radyus", -1.0), kOmuz);
  EXPECT_EQ(kose_isle(kOmuz, "pah", std::nan("")), kOmuz);
  const Zincir iki{{0, 10}, {-10, 20}};
  EXPECT_EQ(kose_isle(iki, "pah", 1.0), iki);
  EXPECT_TRUE(kose_isle({}, "radyus", 1.0).empty());
}

TEST(KoseIsle, ChamfersOnMaterialCorners) {
  struct Durum {
    const char* ad;
    Zincir zin;
    double deger;
    bool ic;
    Zincir beklenen;
  };
  const Durum cases[] = {
      {"outside: top of the shoulder", kOmuz, 1, false, {{0, 10}, {-10, 10}, {-10, 19}, {-11, 20}, {-30, 20}}},
      {"inside: foot of the shoulder", kOmuz, 1, true, {{0, 10}, {-9, 10}, {-10, 11}, {-10, 20}, {-30, 20}}},
      {"left to right", {{-30, 10}, {-10, 10}, {-10, 20}, {0, 20}}, 1, false,
       {{-30, 10}, {-10, 10}, {-10, 19}, {-9, 20}, {0, 20}}},
      {"end face and diameter", {{0, 0}, {0, 20}, {-30, 20}}, 1, false, {{0, 0}, {0, 19}, {-1, 20}, {-30, 20}}},
      {"end face inside stays sharp", {{0, 0}, {0, 20}, {-30, 20}}, 1, true, {{0, 0}, {0, 20}, {-30, 20}}},
      {"45 degree turn", {{0, 20}, {-10, 20}, {-15, 15}, {-30, 15}}, 1, false,
       {{0, 20}, {-9, 20}, {-10.707106781186548, 19.292893218813454}, {-15, 15}, {-30, 15}}},
      {"narrow collar shares its top segment", {{0, 10}, {-10, 10}, {-10, 20}, {-12, 20}, {-12, 10}, {-30, 10}}, 1.5,
       false, {{0, 10}, {-10, 10}, {-10, 19.1}, {-10.9, 20}, {-11.505, 20}, {-12, 19.505}, {-12, 10}, {-30, 10}}},
      {"repeated point keeps the corner sharp", {{0, 20}, {-10, 20}, {-10, 20}, {-10, 10}, {-30, 10}}, 1, false,
       {{0, 20}, {-10, 20}, {-10, 20}, {-10, 10}, {-30, 10}}},
      {"straight through and reversal untouched", {{0, 10}, {-5, 10}, {-10, 10}, {-5, 10}}, 1, false,
       {{0, 10}, {-5, 10}, {-10, 10}, {-5, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    zincir_yakin(kose_isle(c.zin, "pah", c.deger, c.ic), c.beklenen, 1e-12);
  }
}

// The arc points of a treated corner: all at distance R from M, from t1 to t2.
void yay_dogrula(const Zincir& z, std::size_t bas, std::size_t adet, Nokta2 M, double R, Nokta2 t1, Nokta2 t2) {
  ASSERT_GE(z.size(), bas + adet);
  for (std::size_t i = bas; i < bas + adet; ++i) EXPECT_NEAR(uzaklik(z[i], M), R, 1e-12) << i;
  EXPECT_NEAR(z[bas].z, t1.z, 1e-12);
  EXPECT_NEAR(z[bas].r, t1.r, 1e-12);
  EXPECT_NEAR(z[bas + adet - 1].z, t2.z, 1e-12);
  EXPECT_NEAR(z[bas + adet - 1].r, t2.r, 1e-12);
}

TEST(KoseIsle, RadiusOfARightAngleHasTenPointsAtTenDegrees) {
  const Zincir z = kose_isle(kOmuz, "radyus", 1);
  ASSERT_EQ(z.size(), 13u);
  yay_dogrula(z, 2, 10, {-11, 19}, 1, {-10, 19}, {-11, 20});
  for (std::size_t i = 2; i < 11; ++i) {
    const double a0 = std::atan2(z[i].r - 19, z[i].z + 11), a1 = std::atan2(z[i + 1].r - 19, z[i + 1].z + 11);
    EXPECT_NEAR(a1 - a0, std::numbers::pi / 18, 1e-12);
  }
}

TEST(KoseIsle, RadiusOnA45DegreeTurn) {
  const Zincir z = kose_isle({{0, 20}, {-10, 20}, {-15, 15}, {-30, 15}}, "radyus", 1);
  ASSERT_EQ(z.size(), 1u + 5u + 2u);
  const double m = 1 / std::sin(std::numbers::pi * 3 / 8);  // corner to centre
  const Nokta2 M{-10 + m * std::cos(-std::numbers::pi * 3 / 8), 20 + m * std::sin(-std::numbers::pi * 3 / 8)};
  yay_dogrula(z, 1, 5, M, 1, {-9.585786437626904, 20}, {-10.292893218813452, 19.707106781186546});
}

TEST(KoseIsle, RadiusShrinksOnAShortSegment) {
  const Zincir z = kose_isle({{0, 20}, {-10, 20}, {-10, 18}}, "radyus", 5);
  ASSERT_EQ(z.size(), 12u);
  yay_dogrula(z, 1, 10, {-9.1, 19.1}, 0.9, {-9.1, 20}, {-10, 19.1});
}

TEST(KoseIsle, TwentyDegreeLimit) {
  // Outside chain running right to left, turning down toward the material.
  auto donen = [](double derece) {
    const double a = derece * std::numbers::pi / 180;
    return Zincir{{0, 20}, {-10, 20}, {-10 - 10 * std::cos(a), 20 - 10 * std::sin(a)}};
  };
  EXPECT_EQ(kose_isle(donen(21), "radyus", 1).size(), 2u + 4u);
  EXPECT_EQ(kose_isle(donen(19.99), "radyus", 1), donen(19.99));
  // Turning away from the material stays sharp whatever the angle.
  EXPECT_EQ(kose_isle(donen(-60), "pah", 1), donen(-60));
}

}  // namespace
}  // namespace redav
