#include "toolpath/tornalama/ofset.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace redav {
namespace {

constexpr double kDer = std::numbers::pi / 180.0;

Nokta2 yay(Nokta2 m, double rn, double derece) {
  return {m.z + rn * std::cos(derece * kDer), m.r + rn * std::sin(derece * kDer)};
}

void ayni(const Poligon2& a, const Poligon2& b, double tol = 1e-9) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].z, b[i].z, tol) << i;
    EXPECT_NEAR(a[i].r, b[i].r, tol) << i;
  }
}

TEST(Ofset, WorkedCases) {
  Poligon2 dis_bukey{{0, 15.8}, {-20, 15.8}};
  for (int d = 100; d <= 170; d += 10) dis_bukey.push_back(yay({-20, 15}, 0.8, d));
  dis_bukey.insert(dis_bukey.end(), {{-20.8, 15}, {-20.8, 10}});

  Poligon2 ic_bukey{{0, 10.8}, {-19.2, 10.8}, {-19.2, 15}};
  for (int d = 10; d <= 80; d += 10) ic_bukey.push_back(yay({-20, 15}, 0.8, d));
  ic_bukey.insert(ic_bukey.end(), {{-20, 15.8}, {-40, 15.8}});

  Poligon2 alcak_basamak{{0, 10.8}, {-19.3772, 10.8}};
  for (int d = 40; d <= 80; d += 10) alcak_basamak.push_back(yay({-20, 10.3}, 0.8, d));
  alcak_basamak.insert(alcak_basamak.end(), {{-20, 11.1}, {-40, 11.1}});

  struct Durum {
    const char* ad;
    Zincir zin;
    double rn;
    bool dis;
    Poligon2 beklenen;
    double tol;
  };
  const Durum cases[] = {
      {"empty chain", {}, 0.8, true, {}, 0},
      {"one point is not offset", {{1, 2}}, 0.8, true, {{1, 2}}, 0},
      {"zero-length chain outside", {{0, 10}, {0, 10}}, 0.8, true, {{0, 10.8}, {0, 10.8}}, 0},
      {"zero-length chain inside", {{0, 10}, {0, 10}}, 0.8, false, {{0, 9.2}, {0, 9.2}}, 0},
      {"straight outside", {{0, 10}, {-20, 10}}, 0.8, true, {{0, 10.8}, {-20, 10.8}}, 0},
      {"straight inside", {{0, 10}, {-20, 10}}, 0.8, false, {{0, 9.2}, {-20, 9.2}}, 0},
      {"repeated point stays", {{0, 10}, {-10, 10}, {-10, 10}, {-20, 10}}, 0.8, true,
       {{0, 10.8}, {-10, 10.8}, {-10, 10.8}, {-20, 10.8}}, 0},
      {"zero radius keeps the chain", {{0, 10}, {-10, 10}, {-10, 20}, {-20, 20}}, 0.0, true,
       {{0, 10}, {-10, 10}, {-10, 20}, {-20, 20}}, 0},
      {"convex corner: 12 points", {{0, 15}, {-20, 15}, {-20, 10}}, 0.8, true, dis_bukey, 1e-12},
      {"concave corner: 13 points", {{0, 10}, {-20, 10}, {-20, 15}, {-40, 15}}, 0.8, true, ic_bukey, 1e-12},
      {"oblique concave corner: 3 points", {{0, 10}, {-20, 10}, {-30, 20}}, 0.8, true,
       {{0, 10.8}, {-19.6686, 10.8}, {-29.434315, 20.565685}}, 1e-4},
      {"step lower than the nose: 9 points", {{0, 10}, {-20, 10}, {-20, 10.3}, {-40, 10.3}}, 0.8, true,
       alcak_basamak, 1e-4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    ayni(_ofset(c.zin, c.rn, c.dis), c.beklenen, c.tol);
  }
}

TEST(Ofset, TinyGapGetsNeitherCrossingNorArc) {
  const auto p = _ofset({{0, 10}, {-20, 10}, {-30, 10.0000001}}, 0.8, true);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[1].z, -20.0);
  EXPECT_GT(p[2].z, -20.0);
  EXPECT_NEAR(p[2].z, -20.0, 1e-8);
  EXPECT_NEAR(p[3].z, -30.0, 1e-6);
}

TEST(Ofset, ExactReversalTurnsByMinusPiOnThePlusUSide) {
  const auto p = _ofset({{0, 10}, {-20, 10}, {0, 10}}, 0.8, true);
  ASSERT_EQ(p.size(), 21u);  // 2 + 17 inner arc points + 2
  EXPECT_NEAR(p[1].z, -20.0, 1e-12);
  EXPECT_NEAR(p[1].r, 10.8, 1e-12);
  EXPECT_NEAR(p[10].z, -19.2, 1e-12);
  EXPECT_NEAR(p[10].r, 10.0, 1e-12);
  EXPECT_NEAR(p[19].z, -20.0, 1e-12);
  EXPECT_NEAR(p[19].r, 9.2, 1e-12);
  EXPECT_NEAR(p[20].z, 0.0, 1e-12);
}

TEST(Ofset, InsideConvexCornerArcsTowardTheAxis) {
  // A bore widening toward the chuck: the corner at (-20, 10) is convex for
  // the tool inside.
  const auto p = _ofset({{0, 15}, {-20, 15}, {-20, 10}, {-40, 10}}, 0.8, false);
  for (const auto& q : p) EXPECT_LE(q.r, 15 - 0.8 + 1e-9);
  EXPECT_NEAR(p.back().r, 9.2, 1e-12);
}

TEST(Kesisim, ParallelAndTinySegmentsDoNotCrossEndsDo) {
  EXPECT_FALSE(_kesisim({0, 0}, {10, 0}, {5, 0}, {15, 0}));
  EXPECT_FALSE(_kesisim({0, 0}, {1e-7, 0}, {0, -1e-7}, {0, 1e-7}));
  auto x = _kesisim({0, 0}, {10, 0}, {10, 0}, {10, 5});
  ASSERT_TRUE(x);
  EXPECT_EQ(*x, (Nokta2{10, 0}));
  EXPECT_FALSE(_kesisim({0, 0}, {10, 0}, {11, -1}, {11, 1}));
  auto y = _kesisim({0, 0}, {10, 10}, {0, 10}, {10, 0});
  ASSERT_TRUE(y);
  EXPECT_NEAR(y->z, 5.0, 1e-12);
}

TEST(DonguTemizle, ShortListsComeBackAndFarLoopsStay) {
  const Poligon2 kisa{{0, 0}, {1, 1}, {2, 0}};
  EXPECT_EQ(_dongu_temizle(kisa), kisa);

  // A line that leaves, wanders 70 segments and comes back across itself.
  Poligon2 p{{0, 0}, {10, 0}};
  for (int i = 0; i < 70; ++i) p.push_back({10.0 + (i % 2), 1.0 + 0.1 * i});
  p.insert(p.end(), {{15, 8}, {15, 10}, {5, 10}, {5, -5}});
  EXPECT_EQ(_dongu_temizle(p), p);
  const auto kesik = _dongu_temizle(p, 100);
  ASSERT_EQ(kesik.size(), 3u);
  EXPECT_NEAR(kesik[1].z, 5.0, 1e-12);
  EXPECT_NEAR(kesik[1].r, 0.0, 1e-12);
}

}  // namespace
}  // namespace redav
