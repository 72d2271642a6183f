#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/parca2.hpp"

namespace redav {
namespace {

using profil::_kapsayan_yay;

Parca2 dogru(Nokta2 a, Nokta2 b, const char* tur = "SILINDIR") { return Parca2("dogru", a, b, nullptr, tur); }
Parca2 yay(Nokta2 a, Nokta2 b, Nokta2 m, double r, bool ccw = true) {
  return Parca2("yay", a, b, nullptr, "TORUS", m, r, ccw);
}

TEST(Parca2, ArcSamplingFollowsSweepAndSense) {
  struct Durum {
    Nokta2 b;
    bool ccw;
    std::size_t nokta;
    Nokta2 orta;
  };
  const double s = 10.0 / std::sqrt(2.0);
  const Durum durumlar[] = {
      {{0, 10}, true, 19, {s, s}},     // quarter arc
      {{0, 10}, false, 55, {-s, -s}},  // three-quarter arc through (0, -10)
      {{-10, 0}, true, 37, {0, 10}},   // half circle
  };
  for (const auto& d : durumlar) {
    const Parca2 p = yay({10, 0}, d.b, {0, 0}, 10, d.ccw);
    EXPECT_EQ(p.noktalar().size(), d.nokta);
    EXPECT_NEAR(p.orta().z, d.orta.z, 1e-9);
    EXPECT_NEAR(p.orta().r, d.orta.r, 1e-9);
    EXPECT_EQ(p.noktalar().front(), p.a());
    EXPECT_EQ(p.noktalar().back(), p.b());
  }
}

TEST(Parca2, ShortArcHasSixSegmentsAndExplicitCountWins) {
  const double t = 20.0 * std::numbers::pi / 180.0;
  const Parca2 p = yay({10, 0}, {10 * std::cos(t), 10 * std::sin(t)}, {0, 0}, 10);
  EXPECT_EQ(p.noktalar().size(), 7u);
  EXPECT_EQ(p.noktalar(4).size(), 5u);
}

TEST(Parca2, ReverseSwapsEndsNegatesSenseAndKeepsShape) {
  const Parca2 p = yay({10, 0}, {0, 10}, {0, 0}, 10);
  const Parca2 t = p.ters();
  EXPECT_EQ(t.a(), (Nokta2{0, 10}));
  EXPECT_EQ(t.b(), (Nokta2{10, 0}));
  EXPECT_FALSE(t.ccw());
  ASSERT_EQ(t.noktalar().size(), p.noktalar().size());
  for (std::size_t i = 0; i < p.noktalar().size(); ++i) {
    EXPECT_NEAR(t.noktalar()[i].z, p.noktalar()[p.noktalar().size() - 1 - i].z, 1e-9);
  }
  const Parca2 d = dogru({0, 0}, {1, 0});
  EXPECT_FALSE(d.ters().ccw());
  EXPECT_TRUE(d.ters().ters().ccw());
}

TEST(Parca2, ReverseCopiesSideButNotMarks) {
  Parca2 d = dogru({0, 0}, {1, 0});
  d.taraf = "IC";
  d.yan = true;
  d.dis_modeli = true;
  const Parca2 t = d.ters();
  EXPECT_EQ(t.taraf, "IC");
  EXPECT_FALSE(t.yan);
  EXPECT_FALSE(t.dis_modeli);
}

TEST(Parca2, LengthOfLineAndChordPolygon) {
  EXPECT_DOUBLE_EQ(dogru({0, 0}, {3, 4}).uzunluk(), 5.0);
  const double L = yay({10, 0}, {0, 10}, {0, 0}, 10).uzunluk();
  EXPECT_NEAR(L, 15.703, 0.001);
  EXPECT_LT(L, 10 * std::numbers::pi / 2);
}

TEST(Parca2, KeyRoundsExactBinaryValueAndIgnoresDirection) {
  const Parca2 p = dogru({2.0005, 1}, {0.0625, 7});
  const ParcaAnahtari k = p.anahtar();
  EXPECT_EQ(k.tip, "dogru");
  EXPECT_EQ(k.k, (Nokta2{0.062, 7}));
  EXPECT_EQ(k.b, (Nokta2{2.001, 1}));
  EXPECT_EQ(p.ters().anahtar(), k);
  EXPECT_EQ(dogru({1.0005, 0}, {5, 0}).anahtar().k.z, 1.0);
}

TEST(Parca2, ArcWithCoincidentEndsHasZeroSweep) {
  const Parca2 p = yay({10, 0}, {10, 0}, {0, 0}, 10);
  EXPECT_EQ(p.noktalar().size(), 7u);
  for (const Nokta2& n : p.noktalar()) EXPECT_NEAR(uzaklik(n, {10, 0}), 0.0, 1e-9);
}

TEST(Parca2, RangesComeFromTheDefaultPolyline) {
  const Parca2 p = yay({10, 0}, {-10, 0}, {0, 0}, 10);
  EXPECT_DOUBLE_EQ(p.z_alt(), -10);
  EXPECT_DOUBLE_EQ(p.z_ust(), 10);
  EXPECT_NEAR(p.r_ust(), 10, 1e-12);
  EXPECT_DOUBLE_EQ(p.r_alt(), 0);
}

struct YayDurumu {
  const char* ad;
  Nokta2 merkez;
  double r;
  Poligon2 noktalar;
  Nokta2 a, b;
};

TEST(KapsayanYay, LeavesOutTheLargestGap) {
  const double d = std::numbers::pi / 180.0;
  const YayDurumu durumlar[] = {
      {"quarter", {0, 0}, 2, {{1, 0}, {0, 1}}, {2, 0}, {0, 2}},
      {"wraps through zero", {0, 0}, 1, {{std::cos(350 * d), std::sin(350 * d)}, {std::cos(10 * d), std::sin(10 * d)}},
       {0.98481, -0.17365}, {0.98481, 0.17365}},
      {"single point", {10, 5}, 3, {{10, 9}, {10, 9}}, {10, 8}, {10, 8}},
      {"point at centre", {0, 0}, 1, {{0, 0}}, {1, 0}, {1, 0}},
      {"points off the circle", {0, 0}, 2, {{2.1, 0}, {0, 2.1}}, {2, 0}, {0, 2}},
      {"order does not matter", {0, 0}, 2, {{0, 1}, {1, 0}}, {2, 0}, {0, 2}},
  };
  for (const auto& c : durumlar) {
    const auto y = _kapsayan_yay(c.merkez, c.r, c.noktalar);
    ASSERT_TRUE(y) << c.ad;
    EXPECT_TRUE(y->ccw) << c.ad;
    EXPECT_NEAR(y->a.z, c.a.z, 1e-5) << c.ad;
    EXPECT_NEAR(y->a.r, c.a.r, 1e-5) << c.ad;
    EXPECT_NEAR(y->b.z, c.b.z, 1e-5) << c.ad;
    EXPECT_NEAR(y->b.r, c.b.r, 1e-5) << c.ad;
  }
  EXPECT_FALSE(_kapsayan_yay({0, 0}, 1, {}));
  EXPECT_FALSE(_kapsayan_yay({0, 0}, 1, {{std::nan(""), 1}}));
}

TEST(KapsayanYay, PointsAllAroundNeverGiveAFullCircle) {
  Poligon2 pts;
  for (int i = 0; i < 10; ++i) {
    const double t = i * 2 * std::numbers::pi / 10 + (i == 3 ? 0.2 : 0.0);
    pts.push_back({std::cos(t), std::sin(t)});
  }
  const auto y = _kapsayan_yay({0, 0}, 1, pts);
  ASSERT_TRUE(y);
  const Parca2 p("yay", y->a, y->b, nullptr, "TORUS", Nokta2{0, 0}, 1.0, true);
  // The gap after point 3 (0.2 rad wider) is the one left out.
  EXPECT_NEAR(p.uzunluk(), 2 * std::numbers::pi - (2 * std::numbers::pi / 10 + 0.2), 0.01);
}

}  // namespace
}  // namespace redav
