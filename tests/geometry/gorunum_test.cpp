#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/gorunum/gorunum.hpp"
#include "geometry/gorunum/palet.hpp"

namespace redav::kati {
namespace {

TEST(GorunumPalet, BrightnessScalingTruncatesAndClamps) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct D {
    Rgb rgb;
    double k;
    Rgb beklenen;
  };
  const D durumlar[] = {
      {METAL, 1.0, {158, 168, 184}}, {METAL, 1.25, {197, 210, 230}}, {METAL, 2.0, {197, 210, 230}},
      {METAL, 0.999, {157, 167, 183}},  // truncated, not rounded
      {METAL, 0.3, {47, 50, 55}},       {METAL, -1.0, {0, 0, 0}},
      {SECIM, 1.25, {255, 255, 26}},  // each channel clamped by itself
      {METAL, nan, {197, 210, 230}},    // a NaN factor acts as 1.25
      {METAL, std::numeric_limits<double>::infinity(), {197, 210, 230}},
  };
  for (const D& d : durumlar) EXPECT_EQ(_rgb(d.rgb, d.k), d.beklenen) << d.k;
}

TEST(GorunumPalet, ColourTextIsLowerCaseHex) {
  EXPECT_EQ(_renk(METAL, 1.0), "#9ea8b8");
  EXPECT_EQ(_renk({255, 255, 255}, 1.0), "#ffffff");
  EXPECT_EQ(_renk({0, 0, 0}, 1.0), "#000000");
  EXPECT_EQ(_renk(METAL, 1.25), "#c5d2e6");
  EXPECT_EQ(renk_metni(KENAR_RGB), "#1f2937");
}

TEST(GorunumPalet, UnitVectors) {
  EXPECT_EQ(_birim(std::array<double, 3>{0, 0, 0}), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(_birim(std::array<double, 2>{3, 4}), (std::array<double, 2>{0.6, 0.8}));
  EXPECT_EQ(_birim(std::array<double, 3>{0, 0, 2}), (std::array<double, 3>{0, 0, 1}));
}

TEST(GorunumPalet, LightIsTheUnitVectorOfItsRawDirection) {
  EXPECT_EQ(ISIK, _birim(std::array<double, 3>{-0.35, 0.55, 0.76}));
  EXPECT_NEAR(std::hypot(ISIK[0], ISIK[1], ISIK[2]), 1.0, 1e-15);
  EXPECT_NEAR(ISIK[0], -0.349546, 5e-7);
  EXPECT_NEAR(ISIK[1], 0.549286, 5e-7);
  EXPECT_NEAR(ISIK[2], 0.759014, 5e-7);
}

void yakin(const Vek3& a, const Vek3& b, double tol) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
}

TEST(Gorunum, WorkedViews) {
  struct D {
    double yaw, pitch;
    Vek3 p, beklenen;
  };
  const double pi2 = std::numbers::pi / 2;
  const D durumlar[] = {
      {0, 0, {1, 2, 3}, {1, 2, 3}},
      {pi2, 0, {1, 2, 3}, {3, 2, -1}},
      // The PNG default view shows the +a end face from above.
      {-0.6, 0.38, {1, 0, 0}, {0.825336, -0.209437, 0.524363}},
      {-0.6, 0.38, {0, 1, 0}, {0, 0.928665, 0.370920}},
      {-0.6, 0.38, {0, 0, 1}, {-0.564642, -0.306134, 0.766460}},
  };
  for (const D& d : durumlar) yakin(Gorunum(d.yaw, d.pitch).don(d.p), d.beklenen, 5e-7);
  // cos(pi/2) is not exactly zero: the depth is -0.9999999999999998.
  EXPECT_EQ(Gorunum(pi2, 0).don({1, 2, 3})[2], -0.9999999999999998);
}

TEST(Gorunum, DefaultPngViewCosines) {
  const Gorunum g(-0.6, 0.38);
  EXPECT_DOUBLE_EQ(g.cy, 0.8253356149096783);
  EXPECT_DOUBLE_EQ(g.sy, -0.5646424733950354);
  EXPECT_DOUBLE_EQ(g.cp, 0.9286646355765102);
  EXPECT_DOUBLE_EQ(g.sp, 0.3709204694129827);
}

TEST(Gorunum, KeepsLengthsAndTheOrigin) {
  const Vek3 noktalar[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, -4, 12}, {-0.5, 7.25, 2}};
  for (double yaw : {-2.0, -0.6, 0.0, 0.9, 3.0}) {
    for (double pitch : {-1.2, 0.0, 0.38, 1.5}) {
      const Gorunum g(yaw, pitch);
      EXPECT_EQ(g.don({0, 0, 0}), (Vek3{0, 0, 0}));
      for (const Vek3& p : noktalar) {
        const Vek3 v = g.don(p);
        EXPECT_NEAR(std::hypot(v[0], v[1], v[2]), std::hypot(p[0], p[1], p[2]), 1e-12);
      }
    }
  }
}

TEST(Gorunum, PositivePitchTurnsTheTopTowardTheViewer) {
  EXPECT_GT(Gorunum(0, 0.3).don({0, 1, 0})[2], 0.0);
  // A negative yaw brings the +a end toward the viewer.
  EXPECT_GT(Gorunum(-0.3, 0).don({1, 0, 0})[2], 0.0);
}

TEST(Gorunum, ScreenPlacementFlipsY) {
  EXPECT_EQ(ekrana({3, 2, 9}, 2.0, {100, 50}), (EkranNoktasi{106, 46}));
}

}  // namespace
}  // namespace redav::kati
