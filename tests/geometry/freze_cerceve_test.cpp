// Part frame, C angles, polygon area, number text and setup transform of the
// live-tool features.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/sayi.hpp"
#include "geometry/freze/cerceve.hpp"
#include "model/proje.hpp"

namespace redav::freze {
namespace {

void ayni(Vektor3 a, Vektor3 b, const char* ne) {
  EXPECT_NEAR(a.x, b.x, 1e-15) << ne;
  EXPECT_NEAR(a.y, b.y, 1e-15) << ne;
  EXPECT_NEAR(a.z, b.z, 1e-15) << ne;
}

TEST(FrezeCerceve, CZeroDependsOnTheAxisDirectionAlone) {
  struct Durum {
    Vektor3 z, x, y;
  };
  const Durum durumlar[] = {
      {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},
  };
  for (const Durum& d : durumlar) {
    for (Vektor3 o : {Vektor3{0, 0, 0}, Vektor3{12, -7, 300}}) {
      const Cerceve c = _cerceve(Eksen(o, d.z));
      ayni(c.o, o, "o");
      ayni(c.z, d.z, "z");
      ayni(c.x, d.x, "x");
      ayni(c.y, d.y, "y");
    }
  }
  // A first component of exactly 0.9 takes the second reference vector.
  const Eksen e({0, 0, 0}, {0.9, 0, std::sqrt(0.19)});
  ASSERT_EQ(e.z().x, 0.9);
  // z × (0, 1, 0) lies in the x-z plane; z × (1, 0, 0) would be +y.
  EXPECT_EQ(_cerceve(e).x.y, 0.0);
  EXPECT_NEAR(_cerceve(e).x.z, 0.9, 1e-15);

  Profil pr;
  EXPECT_FALSE(_cerceve(pr));
  pr.eksen = Eksen({1, 2, 3}, {0, 0, 2});
  ASSERT_TRUE(_cerceve(pr));
  ayni(_cerceve(pr)->x, {0, 1, 0}, "profil");
}

TEST(FrezeCerceve, LocalCoordinatesPutTheAxialComponentFirst) {
  const Cerceve c = _cerceve(Eksen({10, 20, 30}, {0, 0, 1}));
  struct Durum {
    Vektor3 fark;
    Yerel yerel;
    double aci;
  };
  const Durum durumlar[] = {
      {{0, 5, 0}, {0, 5, 0}, 0.0},  {{-5, 0, 0}, {0, 0, 5}, 90.0}, {{5, 0, 0}, {0, 0, -5}, 270.0},
      {{0, 0, 0}, {0, 0, 0}, 0.0},  {{0, 0, -30}, {-30, 0, 0}, 0.0},
  };
  for (const Durum& d : durumlar) {
    const Yerel y = _yerel(c, step_oku::ekle(c.o, d.fark));
    EXPECT_DOUBLE_EQ(y.z, d.yerel.z);
    EXPECT_DOUBLE_EQ(y.x, d.yerel.x);
    EXPECT_DOUBLE_EQ(y.y, d.yerel.y);
    EXPECT_EQ(_aci(y.x, y.y), d.aci);
    // A direction ignores the origin.
    const Yerel v = _yon(c, d.fark);
    EXPECT_DOUBLE_EQ(v.x, d.yerel.x);
    EXPECT_DOUBLE_EQ(v.z, d.yerel.z);
  }
}

TEST(FrezeCerceve, CAngleRoundsBeforeTakingTheModulo) {
  const double rad = std::acos(-1.0) / 180.0;
  struct Durum {
    double vx, vy, aci;
  };
  const Durum durumlar[] = {
      {1, 0, 0.0},
      {0, 1, 90.0},
      {-1, 0, 180.0},
      {0, -1, 270.0},
      {1, 1, 45.0},
      {0, 0, 0.0},
      {std::cos(-0.00004 * rad), std::sin(-0.00004 * rad), 0.0},  // rounds to −0.0: never 360
      {std::cos(-0.0001 * rad), std::sin(-0.0001 * rad), 359.9999},
      {std::cos(30.00004 * rad), std::sin(30.00004 * rad), 30.0},
      {-1, -1e-300, 180.0},  // atan2 gives −180: taken to 180
  };
  for (const Durum& d : durumlar) {
    const double a = _aci(d.vx, d.vy);
    EXPECT_DOUBLE_EQ(a, d.aci) << d.vx << ", " << d.vy;
    EXPECT_FALSE(std::signbit(a));
    EXPECT_LT(a, 360.0);
  }
}

TEST(FrezeCerceve, SignedAreaIsPositiveCounterClockwise) {
  const std::vector<NoktaXY> kare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_DOUBLE_EQ(alan(kare), 1.0);
  EXPECT_DOUBLE_EQ(alan(std::vector<NoktaXY>(kare.rbegin(), kare.rend())), -1.0);
  std::vector<NoktaXY> kapali = kare;
  kapali.push_back(kare.front());
  EXPECT_DOUBLE_EQ(alan(kapali), 1.0);
  EXPECT_EQ(alan({}), 0.0);
  EXPECT_EQ(alan(std::vector<NoktaXY>{{0, 0}, {5, 5}}), 0.0);
  EXPECT_DOUBLE_EQ(alan(std::vector<NoktaXY>{{0, 0}, {4, 0}, {0, 3}}), 6.0);
}

TEST(FrezeCerceve, NumberTextOfTheFeatures) {
  struct Durum {
    double v;
    int b;
    const char* metin;
  };
  const Durum durumlar[] = {{12.5, 2, "12.5"},   {12.0, 2, "12"}, {100, 0, "100"}, {-3.14159, 3, "-3.142"},
                            {-0.001, 2, "0"},    {0.125, 2, "0.12"}, {30.0, 1, "30"}, {-12.5, 2, "-12.5"}};
  for (const Durum& d : durumlar) EXPECT_EQ(_f(d.v, d.b), d.metin) << d.v;
}

TEST(FrezeCerceve, TurnedRoundSetupMirrorsZAndTheSigns) {
  Profil pr;
  pr.z_min = -80;
  Baglama duz, ters;
  ters.ters = true;
  const Baglama* secenekler[] = {nullptr, &duz};
  for (const Baglama* b : secenekler) {
    const KurulumDonusumu d = _donustur(pr, b);
    EXPECT_DOUBLE_EQ(d.u(-12.5), -12.5);
    EXPECT_EQ(d.isaret, 1.0);
  }
  const KurulumDonusumu d = _donustur(pr, &ters);
  EXPECT_DOUBLE_EQ(d.u(0), -80);
  EXPECT_DOUBLE_EQ(d.u(-80), 0);
  EXPECT_DOUBLE_EQ(d.u(-12.5), -67.5);
  EXPECT_EQ(d.isaret, -1.0);
}

}  // namespace
}  // namespace redav::freze
