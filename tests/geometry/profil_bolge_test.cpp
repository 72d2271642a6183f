#include <random>

#include <gtest/gtest.h>

#include "geometry/profil/bolge.hpp"
#include "profil_yardim.hpp"

namespace redav {
namespace {

// Bar Ø40 x 80 with a Ø20 through bore: the half section is the ring 10..20.
const Poligon2 kHalka = {{0, 10}, {0, 20}, {-80, 20}, {-80, 10}};

TEST(BolgeIzgara, NoLoopsMeansEverythingOutside) {
  const BolgeIzgara g({});
  EXPECT_FALSE(g.icinde({0.5, 0.5}));
  EXPECT_DOUBLE_EQ(g.z0(), 0.0);
  EXPECT_DOUBLE_EQ(g.z1(), 1.0);
}

TEST(BolgeIzgara, BoundaryRulesOfTheRing) {
  const BolgeIzgara g({kHalka});
  struct D {
    Nokta2 p;
    bool ic;
  };
  const D durumlar[] = {
      {{-40, 15}, true},   {{-40, 25}, false},  {{-40, 5}, false},
      {{-40, 20}, false},  // on the outer surface line: outside
      {{-40, 10}, true},   // on the bore line: inside
      {{-81, 15}, false},  {{0.5, 15}, false},
      {{0, 15}, false},    // exactly z1
      {{-80, 15}, true},   // at a radial face: the answer just beyond it
  };
  for (const auto& d : durumlar) EXPECT_EQ(g.icinde(d.p), d.ic) << d.p.z << ", " << d.p.r;
}

TEST(BolgeIzgara, RepeatedFirstPointChangesNothing) {
  Poligon2 kapali = kHalka;
  kapali.push_back(kapali.front());
  const BolgeIzgara a({kHalka}), b({kapali});
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> z(-85, 5), r(0, 25);
  for (int i = 0; i < 2000; ++i) {
    const Nokta2 p{z(rng), r(rng)};
    EXPECT_EQ(a.icinde(p), b.icinde(p));
  }
}

TEST(BolgeIzgara, AnswersDoNotDependOnBucketCount) {
  // A stepped outline with a long edge spanning many buckets.
  const Poligon2 p = {{0, 0}, {0, 5}, {-3, 5}, {-3, 9}, {-50, 9}, {-50, 4}, {-60, 4}, {-60, 0}};
  const BolgeIzgara a({p}, 1), b({p}, 256), c({p}, 5000);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> z(-65, 5), r(0, 12);
  for (int i = 0; i < 5000; ++i) {
    const Nokta2 q{z(rng), r(rng)};
    EXPECT_EQ(a.icinde(q), b.icinde(q));
    EXPECT_EQ(a.icinde(q), c.icinde(q));
    // The section's crossing list gives the same answer as the point test.
    const auto k = b.kesit(q.z);
    const auto ust = k.end() - std::upper_bound(k.begin(), k.end(), q.r);
    EXPECT_EQ(ust % 2 == 1, b.icinde(q));
  }
}

TEST(BolgeIzgara, ShoulderFaceTakesTheSectionTowardLargerZ) {
  // Ø10 right of z = -20, Ø30 left of it.
  const Poligon2 p = {{0, 0}, {0, 5}, {-20, 5}, {-20, 15}, {-40, 15}, {-40, 0}};
  const BolgeIzgara g({p});
  EXPECT_FALSE(g.icinde({-20, 10}));
  // Mirrored: the larger radius toward larger z.
  const Poligon2 q = {{0, 0}, {0, 15}, {-20, 15}, {-20, 5}, {-40, 5}, {-40, 0}};
  EXPECT_TRUE(BolgeIzgara({q}).icinde({-20, 10}));
}

TEST(BolgeIcinde, UsesTheStoredGridAndFollowsReplacedLoops) {
  Profil pr;
  pr.donguler = {kHalka};
  EXPECT_TRUE(bolge_icinde(pr, {-40, 15}));  // without a grid: built for the call
  bolge_kur(pr);
  ASSERT_TRUE(pr.bolge);
  EXPECT_TRUE(bolge_icinde(pr, {-40, 15}));
  pr.donguler = {{{0, 0}, {0, 5}, {-80, 5}, {-80, 0}}};
  bolge_kur(pr);
  EXPECT_FALSE(bolge_icinde(pr, {-40, 15}));
  EXPECT_TRUE(bolge_icinde(pr, {-40, 3}));
}

TEST(OgeR, RadiusOfAnElementAtASection) {
  const Parca2 d = test::cizgi({-10, 5}, {0, 8});
  EXPECT_DOUBLE_EQ(*_oge_r(d, -5, true), 6.5);
  EXPECT_DOUBLE_EQ(*_oge_r(d, 0, true), 8);
  EXPECT_FALSE(_oge_r(d, 0.1, true));
  EXPECT_FALSE(_oge_r(test::cizgi({-3, 1}, {-3, 9}), -3, true));
  // The left half of a circle is met twice by a section through it.
  const Parca2 s("yay", {10, 5}, {10, -5}, nullptr, "TORUS", Nokta2{10, 0}, 5.0, true);
  EXPECT_NEAR(*_oge_r(s, 7, true), 4.0, 0.05);
  EXPECT_NEAR(*_oge_r(s, 7, false), -4.0, 0.05);
}

}  // namespace
}  // namespace redav
