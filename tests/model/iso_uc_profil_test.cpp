#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "model/iso_uc/iso_uc.hpp"

namespace redav::iso_uc {
namespace {

constexpr double TOL = 1e-4;

Nokta2 ortalama(const Poligon2& p) {
  Nokta2 t;
  for (const Nokta2& n : p) t = t + n;
  return t * (1.0 / static_cast<double>(p.size()));
}

double alan(const Poligon2& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Nokta2& u = p[i];
    const Nokta2& v = p[(i + 1) % p.size()];
    a += u.z * v.r - v.z * u.r;
  }
  return a / 2.0;
}

double yon(Nokta2 a, Nokta2 b) { return std::atan2(b.r - a.r, b.z - a.z) * 180.0 / std::numbers::pi; }

#define NOKTA_YAKIN(p, z_, r_)          \
  do {                                  \
    EXPECT_NEAR((p).z, (z_), TOL) << #p; \
    EXPECT_NEAR((p).r, (r_), TOL) << #p; \
  } while (0)

TEST(IsoUcProfil, RhombusWithNoseRadiusInBothPlanes) {
  const UcProfili p = uc_profili("C", 12.7, 0.8);
  ASSERT_EQ(p.noktalar.size(), 36u);
  NOKTA_YAKIN(p.merkez, 8.6343, 0.0);
  EXPECT_DOUBLE_EQ(p.aciortay, 360.0);
  NOKTA_YAKIN(p.noktalar[0], 9.1485, -0.6128);
  NOKTA_YAKIN(ortalama(p.noktalar), 0.0, 0.0);

  const Poligon2 y = yerlestir_uc("C", 12.7, 0.8, 95.0);
  ASSERT_EQ(y.size(), 36u);
  NOKTA_YAKIN(y[0], -0.7970, 0.0697);
  NOKTA_YAKIN(y[8], 0.0697, -0.7970);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(std::hypot(y[i].z, y[i].r), 0.8, 1e-9) << i;
  NOKTA_YAKIN(ortalama(y), 6.1053, 6.1053);
  EXPECT_GT(alan(y), 0.0);
}

TEST(IsoUcProfil, SharpRhombusHasItsTipAtTheOrigin) {
  const UcProfili p = uc_profili("C", 12.7, 0.0);
  ASSERT_EQ(p.noktalar.size(), 4u);
  NOKTA_YAKIN(p.noktalar[0], 9.8788, 0.0);
  NOKTA_YAKIN(p.noktalar[1], 0.0, 8.2893);
  NOKTA_YAKIN(p.noktalar[2], -9.8788, 0.0);
  NOKTA_YAKIN(p.noktalar[3], 0.0, -8.2893);

  const Poligon2 y = yerlestir_uc("C", 12.7, 0.0, 95.0);
  ASSERT_EQ(y.size(), 4u);
  NOKTA_YAKIN(y[0], 0.0, 0.0);
  NOKTA_YAKIN(y[1], 12.8468, 1.1240);  // minor edge at 5 degrees
  NOKTA_YAKIN(y[2], 13.9708, 13.9708);
  NOKTA_YAKIN(y[3], 1.1240, 12.8468);  // main edge at 85 degrees
}

TEST(IsoUcProfil, PointCountsPerClass) {
  struct Ornek {
    const char* sekil;
    std::size_t yuvarlatilmis, keskin;
  };
  const Ornek tablo[] = {
      {"C", 36, 4}, {"D", 36, 4}, {"V", 36, 4}, {"E", 36, 4}, {"M", 36, 4}, {"K", 36, 4}, {"S", 36, 4},
      {"T", 27, 3}, {"W", 54, 6}, {"H", 54, 6}, {"P", 45, 5}, {"O", 72, 8}, {"R", 48, 48}, {"?", 36, 4},
  };
  for (const Ornek& o : tablo) {
    EXPECT_EQ(uc_profili(o.sekil, 12.7, 0.8).noktalar.size(), o.yuvarlatilmis) << o.sekil;
    EXPECT_EQ(uc_profili(o.sekil, 12.7, 1e-09).noktalar.size(), o.keskin) << o.sekil;
    EXPECT_EQ(uc_profili(o.sekil, 12.7, -1.0).noktalar.size(), o.keskin) << o.sekil;
  }
}

TEST(IsoUcProfil, EveryShapeIsCounterclockwiseAroundItsCentreAndPlacedOnItsEdges) {
  for (const Sekil& s : SEKILLER) {
    const std::string harf(1, s.harf);
    for (double r : {0.0, 0.4, 1.6}) {
      const UcProfili p = uc_profili(harf, 9.525, r);
      EXPECT_GT(alan(p.noktalar), 0.0) << harf << " " << r;
      NOKTA_YAKIN(ortalama(p.noktalar), 0.0, 0.0);
    }
    if (s.harf == 'R') continue;
    for (double kr : {45.0, 93.0, 107.5}) {
      const Poligon2 y = yerlestir_uc(harf, 9.525, 0.0, kr);
      NOKTA_YAKIN(y.front(), 0.0, 0.0);
      EXPECT_NEAR(yon(y[0], y[1]), kenar_acilari(kr, s.aci).second, 1e-9) << harf << " " << kr;
      EXPECT_NEAR(yon(y[0], y.back()), kenar_acilari(kr, s.aci).first, 1e-9) << harf << " " << kr;
    }
  }
}

TEST(IsoUcProfil, RadiusIsClampedForDrawingOnly) {
  const UcProfili buyuk = uc_profili("C", 12.7, 100.0);
  ASSERT_EQ(buyuk.noktalar.size(), 36u);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(uzaklik(buyuk.noktalar[i], buyuk.merkez), 5.715, 1e-9) << i;

  const Poligon2 nan = yerlestir_uc("C", 12.7, std::numeric_limits<double>::quiet_NaN(), 95.0);
  EXPECT_EQ(nan, yerlestir_uc("C", 12.7, 0.0, 95.0));
}

TEST(IsoUcProfil, OneSegmentPerCornerGivesChords) {
  const UcProfili bir = uc_profili("C", 12.7, 0.8, 1);
  ASSERT_EQ(bir.noktalar.size(), 8u);
  const UcProfili sekiz = uc_profili("C", 12.7, 0.8);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(bir.noktalar[2 * k], sekiz.noktalar[9 * k]) << k;
    EXPECT_EQ(bir.noktalar[2 * k + 1], sekiz.noktalar[9 * k + 8]) << k;
  }
  EXPECT_EQ(uc_profili("C", 12.7, 0.8, 0).noktalar, bir.noktalar);
  EXPECT_EQ(uc_profili("C", 12.7, 0.8, -5).noktalar, bir.noktalar);
}

TEST(IsoUcProfil, RoundInsertIsACircleThatIsNeverMoved) {
  const UcProfili p = uc_profili("R", 12.0, 0.8);
  ASSERT_EQ(p.noktalar.size(), 48u);
  EXPECT_EQ(p.merkez, (Nokta2{0.0, 0.0}));
  EXPECT_DOUBLE_EQ(p.aciortay, 0.0);
  NOKTA_YAKIN(p.noktalar[0], 6.0, 0.0);
  NOKTA_YAKIN(p.noktalar[12], 0.0, 6.0);
  for (const Nokta2& n : p.noktalar) EXPECT_NEAR(std::hypot(n.z, n.r), 6.0, 1e-12);
  EXPECT_EQ(yerlestir_uc("R", 12.0, 3.0, 45.0), p.noktalar);
  EXPECT_EQ(yerlestir_uc("R", 12.0, 0.0, 107.5), p.noktalar);
}

TEST(IsoUcProfil, TrigonHasTheNoseOfTheRhombus) {
  const UcProfili w = uc_profili("W", 12.7, 0.8);
  ASSERT_EQ(w.noktalar.size(), 54u);
  EXPECT_DOUBLE_EQ(w.aciortay, 300.0);
  const Poligon2 yw = yerlestir_uc("W", 12.7, 0.8, 95.0);
  const Poligon2 yc = yerlestir_uc("C", 12.7, 0.8, 95.0);
  NOKTA_YAKIN(yw[0], -0.7970, 0.0697);
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(yw[i].z, yc[i].z, 1e-9) << i;
    EXPECT_NEAR(yw[i].r, yc[i].r, 1e-9) << i;
  }
}

TEST(IsoUcProfil, LettersThatShareAnOutline) {
  EXPECT_EQ(uc_profili("K", 9.525, 0.4).noktalar, uc_profili("D", 9.525, 0.4).noktalar);
  EXPECT_EQ(uc_profili("Z", 9.525, 0.4).noktalar, uc_profili("C", 9.525, 0.4).noktalar);
  EXPECT_EQ(yerlestir_uc("", 9.525, 0.4, 95.0), yerlestir_uc("C", 9.525, 0.4, 95.0));
}

TEST(IsoUcProfil, DegenerateAndNonFiniteInscribedCircles) {
  for (const Nokta2& n : uc_profili("C", 0.0, 0.8).noktalar) EXPECT_EQ(n, (Nokta2{0.0, 0.0}));
  for (const Nokta2& n : yerlestir_uc("T", 0.0, 0.8, 95.0)) NOKTA_YAKIN(n, 0.0, 0.0);
  for (double ic : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    for (const char* s : {"C", "R", "W"}) {
      EXPECT_TRUE(uc_profili(s, ic, 0.8).noktalar.empty()) << s;
      EXPECT_TRUE(yerlestir_uc(s, ic, 0.8, 95.0).empty()) << s;
    }
  }
}

TEST(IsoUcProfil, EdgeAngles) {
  const std::tuple<double, double, double, double> tablo[] = {
      {95, 80, 85.0, 5.0}, {93, 55, 87.0, 32.0}, {95, 120, 85.0, -35.0}};
  for (const auto& [kr, eps, ana, yardimci] : tablo) {
    const auto [a, b] = kenar_acilari(kr, eps);
    EXPECT_DOUBLE_EQ(a, ana);
    EXPECT_DOUBLE_EQ(b, yardimci);
  }
}

TEST(IsoUcProfil, EdgeNormalsAndTheirIntersection) {
  EXPECT_EQ(_normaller("C"), (std::vector<double>{50, 130, 230, 310}));
  EXPECT_EQ(_normaller("T"), (std::vector<double>{60, 180, 300}));
  EXPECT_EQ(_normaller("W"), (std::vector<double>{-10, 10, 110, 130, 230, 250}));
  EXPECT_EQ(_normaller("H"), (std::vector<double>{30, 90, 150, 210, 270, 330}));
  EXPECT_EQ(_normaller("R"), (std::vector<double>{45, 135, 225, 315}));
  NOKTA_YAKIN(_kesisim(0.0, 90.0, 2.0), 2.0, 2.0);
  NOKTA_YAKIN(_kesisim(-45.0, 45.0, 1.0), std::sqrt(2.0), 0.0);
}

TEST(IsoUcProfil, StandardIcFromEdgeLength) {
  const std::tuple<const char*, double, double> tablo[] = {
      {"C", 12.9, 12.7}, {"T", 16.5, 9.525}, {"S", 12.7, 12.7}, {"E", 12.0, 12.0},
      {"H", 7.0, 6.35},  {"W", 3.0, 3.97},   {"C", 0.0, 3.97},  {"R", 31.9, 32.0},
  };
  for (const auto& [s, L, ic] : tablo) EXPECT_DOUBLE_EQ(_ic_kenardan(s, L), ic) << s << " " << L;
}

}  // namespace
}  // namespace redav::iso_uc
