// Tool-solid primitives: shades, prisms, boxes, circles, rings, flute
// profiles, fluted ring stacks, bodies of revolution and convex hulls.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "toolpath/takim3b/ilkel.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
constexpr double PI = std::numbers::pi;

TEST(Takim3BRenk, ShadesTruncateEveryChannel) {
  struct Durum {
    Rgb renk;
    double k;
    Rgb beklenen;
  };
  const Durum tablo[] = {
      {KARBUR, 0.82, {175, 145, 52}},          // insert side
      {GOVDE, 0.82, {78, 88, 101}},            // holder side
      {HSS, 0.82, {144, 150, 160}},            // drill box side
      {GOVDE, 0.9, {86, 97, 111}},             // cap
      {{255, 255, 255}, 0.9, {229, 229, 229}}, // 229.5 truncates, never rounds up
      {{150, 158, 172}, 0.9, {135, 142, 154}}, // end mill shank
      {{135, 142, 154}, 0.9, {121, 127, 138}}, // end mill shank cap
      {CANLI, 0.9, {63, 81, 108}},             // live holder caps
      {HSS, 0.95, {167, 174, 186}},            // cone point
  };
  for (const Durum& d : tablo) EXPECT_EQ(ton(d.renk, d.k), d.beklenen) << d.renk.r << " x " << d.k;
}

TEST(Takim3BRenk, InsertColoursAreTheOnlyCuttingColours) {
  for (Rgb c : {KARBUR, KARBUR_K, TIN}) EXPECT_TRUE(uc_rengi(c));
  for (Rgb c : {GOVDE, GOVDE_A, CANLI, HSS, DELIK, KARBUR_G, TAKMA_G}) EXPECT_FALSE(uc_rengi(c));
}

TEST(Takim3BPrizma, FaceCountsTopBottomAndSides) {
  const Poligon2 ucgen{{0, 0}, {4, 0}, {0, 3}};
  const Poligon2 dortgen{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  EXPECT_EQ(_prizma(ucgen, -1, 1, KARBUR).size(), 5u);
  EXPECT_EQ(_prizma(dortgen, -1, 1, KARBUR).size(), 6u);
  EXPECT_EQ(_prizma(_daire(0, 0, 5, 24), -1, 1, KARBUR).size(), 26u);
  EXPECT_TRUE(_prizma({{0, 0}, {1, 1}}, -1, 1, KARBUR).empty());

  const Yuzler y = _prizma(ucgen, -1, 2, KARBUR);
  for (const V3& p : y[0].noktalar) EXPECT_EQ(p[2], 2.0);  // top first
  for (const V3& p : y[1].noktalar) EXPECT_EQ(p[2], -1.0);
  EXPECT_EQ(y[0].rgb, KARBUR);
  EXPECT_EQ(y[1].rgb, KARBUR);
  EXPECT_EQ(y[2].rgb, (Rgb{175, 145, 52}));
  // Side i joins corner i to corner i + 1 on top, then back along the bottom.
  EXPECT_EQ(y[4].noktalar, (std::vector<V3>{{0, 3, 2}, {0, 0, 2}, {0, 0, -1}, {0, 3, -1}}));
  // Default ref: corner mean (not the area centroid), half-way in y.
  EXPECT_EQ(y[3].ref, (V3{4.0 / 3, 1.0, 0.5}));
}

TEST(Takim3BPrizma, GivenRefAndSideColourWin) {
  const Yuzler y = _prizma({{0, 0}, {4, 0}, {0, 3}}, 0, 1, GOVDE, V3{1, 1, 0.5}, 0.0, KARBUR_K);
  for (const KatiYuz& f : y) EXPECT_EQ(f.ref, (V3{1, 1, 0.5}));
  EXPECT_EQ(y[2].rgb, KARBUR_K);
}

TEST(Takim3BPrizma, ClearanceDrawsTheBottomCornersTowardTheCornerMean) {
  const Poligon2 kare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // 1e-6 is still "no clearance"; 2e-6 already draws the corners in.
  for (double d : {0.0, 1e-6, -3.0}) EXPECT_EQ(_prizma(kare, -1, 0, KARBUR, std::nullopt, d)[1].noktalar[0], (V3{-1, -1, -1}));
  const V3 p = _prizma(kare, -1, 0, KARBUR, std::nullopt, 2e-6)[1].noktalar[0];
  EXPECT_GT(p[0], -1.0);
  EXPECT_NEAR(std::hypot(p[0], p[1]), std::sqrt(2.0) - 2e-6, 1e-12);
  // Drawn in past the mean: the corner stops on it.
  EXPECT_EQ(_prizma(kare, -1, 0, KARBUR, std::nullopt, 5.0)[1].noktalar[2], (V3{0, 0, -1}));
  // A corner on the mean stays there.
  const Poligon2 merkezli{{0, 0}, {3, 0}, {0, 3}, {-3, 0}, {0, -3}};
  EXPECT_EQ(_prizma(merkezli, -1, 0, KARBUR, std::nullopt, 0.7)[1].noktalar[0], (V3{0, 0, -1}));
  // The top face keeps the outline.
  EXPECT_EQ(_prizma(kare, -1, 0, KARBUR, std::nullopt, 0.5)[0].noktalar[0], (V3{-1, -1, 0}));
}

TEST(Takim3BPrizma, BoxIsTheRectanglePrism) {
  const Yuzler y = _kutu(0, 10, 0, 5, -1, 1, GOVDE);
  ASSERT_EQ(y.size(), 6u);
  for (const KatiYuz& f : y) EXPECT_EQ(f.ref, (V3{5.0, 2.5, 0.0}));
  EXPECT_EQ(y[0].noktalar, (std::vector<V3>{{0, 0, 1}, {10, 0, 1}, {10, 5, 1}, {0, 5, 1}}));
  // Sides along r = r0, u = u1, r = r1, u = u0.
  EXPECT_EQ(y[2].noktalar[0][1], 0.0);
  EXPECT_EQ(y[3].noktalar[0][0], 10.0);
  EXPECT_EQ(y[4].noktalar[0][1], 5.0);
  EXPECT_EQ(y[5].noktalar[0][0], 0.0);
}

TEST(Takim3BDaire, CounterClockwiseFromPlusX) {
  const Poligon2 d = _daire(0, 0, 1, 4);
  ASSERT_EQ(d.size(), 4u);
  const Nokta2 beklenen[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(d[i].z, beklenen[i].z, 1e-15);
    EXPECT_NEAR(d[i].r, beklenen[i].r, 1e-15);
  }
  EXPECT_EQ(_daire(2, 3, 1)[0], (Nokta2{3, 3}));
  EXPECT_EQ(_daire(2, 3, 1).size(), 24u);
  EXPECT_TRUE(_daire(0, 0, 1, 0).empty());
}

TEST(Takim3BHalka, PlainRingAndPhase) {
  const Halka h = _halka(5, 2);
  ASSERT_EQ(h.size(), 24u);
  EXPECT_EQ(h[0], (V3{5, 0, 2}));
  for (const V3& p : h) {
    EXPECT_NEAR(std::hypot(p[0], p[1]), 5.0, 1e-12);
    EXPECT_EQ(p[2], 2.0);
  }
  const V3 p = _halka(5, 2, 24, PI / 2)[0];
  EXPECT_NEAR(p[0], 0.0, 1e-15);
  EXPECT_NEAR(p[1], 5.0, 1e-15);
  EXPECT_TRUE(_halka(5, 2, 0).empty());
}

TEST(Takim3BOluk, RadiusFactorsOfTwoAndThreeFlutes) {
  const auto carpanlar = [](const Halka& h) {
    std::vector<double> c;
    for (const V3& p : h) c.push_back(std::round(std::hypot(p[0], p[1]) * 1e6) / 1e6);
    return c;
  };
  EXPECT_EQ(carpanlar(_halka(1, 0, 4, 0.0, _oluk(2))), (std::vector<double>{1.0, 0.58, 1.0, 0.58}));
  EXPECT_EQ(carpanlar(_halka(1, 0, 8, 0.0, _oluk(2))),
            (std::vector<double>{1.0, 0.927107, 0.58, 0.927107, 1.0, 0.927107, 0.58, 0.927107}));
  // The phase turns the points, not the profile: factors stay with the index.
  EXPECT_EQ(carpanlar(_halka(1, 0, 4, 0.3, _oluk(2))), (std::vector<double>{1.0, 0.58, 1.0, 0.58}));

  const OlukProfili uc = _oluk(3);
  for (double t : {PI / 3, PI, 5 * PI / 3}) EXPECT_NEAR(uc(t), 0.58, 1e-12) << t;
  EXPECT_EQ(uc(0.0), 1.0);
  EXPECT_NEAR(uc(-PI / 3), 0.58, 1e-12);  // floor modulo: negative angles too
  EXPECT_EQ(uc.sayi, 3);
  EXPECT_EQ(uc.derin, 0.42);
  EXPECT_EQ(uc.gen, 0.55);
}

TEST(Takim3BOluk, ZeroOrNegativeWidthIsRefused) {
  EXPECT_THROW(_oluk(2, 0.42, 0.0), std::invalid_argument);
  EXPECT_THROW(_oluk(2, 0.42, -0.5), std::invalid_argument);
  EXPECT_THROW(_oluk(2, 0.42, std::nan("")), std::invalid_argument);
}

TEST(Takim3BOluklu, AccumulatedStepAndClosingRing) {
  const auto yukseklikler = [](const Halkalar& h) {
    std::vector<double> w;
    for (const Halka& r : h) w.push_back(r[0][2]);
    return w;
  };
  EXPECT_EQ(yukseklikler(_oluklu(1, 0, 1, 8, 0.0, _oluk(2), 0.25)), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  const std::vector<double> w = yukseklikler(_oluklu(1, 0, 1, 8, 0.0, _oluk(2), 0.1));
  ASSERT_EQ(w.size(), 12u);
  EXPECT_EQ(w[10], 0.9999999999999999);
  EXPECT_EQ(w[11], 1.0);
  EXPECT_EQ(yukseklikler(_oluklu(1, 3, 3, 8, 0.0, _oluk(2), 0.1)), (std::vector<double>{3}));
  EXPECT_EQ(yukseklikler(_oluklu(1, 5, 3, 8, 0.0, _oluk(2), 0.1)), (std::vector<double>{3}));
}

TEST(Takim3BOluklu, PhaseGrowsWithHeight) {
  const Halkalar h = _oluklu(2, 0, 10, 8, 0.1, std::nullopt, 5);
  ASSERT_EQ(h.size(), 3u);
  EXPECT_NEAR(std::atan2(h[2][0][1], h[2][0][0]), 1.0, 1e-12);
  EXPECT_NEAR(std::atan2(h[1][0][1], h[1][0][0]), 0.5, 1e-12);
}

TEST(Takim3BOluklu, BadStepIsRefusedAndLongBodiesAreBounded) {
  EXPECT_THROW(_oluklu(1, 0, 1, 8, 0.0, _oluk(2), 0.0), std::invalid_argument);
  EXPECT_THROW(_oluklu(1, 0, 1, 8, 0.0, _oluk(2), -0.5), std::invalid_argument);
  EXPECT_EQ(halka_adimi(100, 1.25), 1.25);
  EXPECT_EQ(halka_adimi(1e9, 1.25), 1e9 / 2000);
  const Halkalar uzun = _oluklu(1, 0, 1e9, 4, 0.0, std::nullopt, 1.25);
  EXPECT_LE(uzun.size(), static_cast<std::size_t>(HALKA_SINIRI + 1));
  EXPECT_EQ(uzun.back()[0][2], 1e9);
  // A step below the spacing of doubles at that height cannot stall the loop.
  EXPECT_LE(_oluklu(1, 1e17, 1e17 + 64, 4, 0.0, std::nullopt, 1.0).size(), static_cast<std::size_t>(HALKA_SINIRI + 1));
}

TEST(Takim3BDon, BandsThenCapsWithTheirRefs) {
  const Halkalar h{_halka(1, 0), _halka(2, 5), _halka(2, 10)};
  const Yuzler y = _don(h, GOVDE);
  ASSERT_EQ(y.size(), 50u);
  EXPECT_EQ(y[0].noktalar, (std::vector<V3>{h[0][0], h[0][1], h[1][1], h[1][0]}));
  EXPECT_EQ(y[23].noktalar, (std::vector<V3>{h[0][23], h[0][0], h[1][0], h[1][23]}));  // the band closes
  EXPECT_EQ(y[0].ref, (V3{0, 0, 2.5}));
  EXPECT_EQ(y[24].ref, (V3{0, 0, 7.5}));
  EXPECT_EQ(y[0].rgb, GOVDE);
  EXPECT_EQ(y[48].noktalar, h[0]);
  EXPECT_EQ(y[48].ref, (V3{0, 0, 1}));
  EXPECT_EQ(y[48].rgb, (Rgb{86, 97, 111}));
  EXPECT_EQ(y[49].noktalar, h[2]);
  EXPECT_EQ(y[49].ref, (V3{0, 0, 9}));
  EXPECT_EQ(_don(h, GOVDE, true, true, HSS)[49].rgb, HSS);
}

TEST(Takim3BDon, CapChoices) {
  const Halkalar tek{_halka(1, 4)};
  const Yuzler y = _don(tek, GOVDE);
  ASSERT_EQ(y.size(), 2u);
  EXPECT_EQ(y[0].ref, (V3{0, 0, 5}));
  EXPECT_EQ(y[1].ref, (V3{0, 0, 3}));
  EXPECT_EQ(_don({_halka(0.01, 0), _halka(1, 2)}, GOVDE, false).size(), 25u);  // the tip stays open
  EXPECT_EQ(_don({_halka(1, 0), _halka(1, 2)}, GOVDE, true, false).size(), 25u);
  EXPECT_EQ(_don({_halka(1, 0, 2), _halka(1, 2, 2)}, GOVDE).size(), 2u);  // no caps on two points
}

TEST(Takim3BDon, FlatBandGetsItsRefInsideTheBody) {
  // A flat end widening outward: inside is above it.
  Yuzler y = _don({_halka(0.1, 0), _halka(5, 0), _halka(5, 10)}, GOVDE, false, false);
  EXPECT_EQ(y[0].ref, (V3{0, 0, 1}));
  EXPECT_EQ(y[24].ref, (V3{0, 0, 5}));
  // A shoulder narrowing at the far end: inside is below it.
  y = _don({_halka(5, 0), _halka(5, 10), _halka(3, 10)}, GOVDE, false, false);
  EXPECT_EQ(y[24].ref, (V3{0, 0, 9}));
}

TEST(Takim3BDon, MalformedRingsAreRefused) {
  EXPECT_THROW(_don({}, GOVDE), std::invalid_argument);
  EXPECT_THROW(_don({Halka{}, _halka(1, 1)}, GOVDE), std::invalid_argument);
  EXPECT_THROW(_don({_halka(1, 0, 24), _halka(1, 1, 20)}, GOVDE), std::invalid_argument);
}

TEST(Takim3BHull, Table) {
  struct Durum {
    const char* ad;
    std::vector<Nokta2> girdi;
    Poligon2 beklenen;
  };
  const Durum tablo[] = {
      {"square and centre", {{2, 2}, {0, 0}, {2, 0}, {1, 1}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"collinear", {{0, 0}, {3, 3}, {1, 1}, {2, 2}}, {{0, 0}, {3, 3}}},
      {"coinciding after rounding", {{1, 1}, {1.0000001, 1}, {0, 0}}, {{0, 0}, {1, 1}}},
      {"one point", {{1.23456789, 2}}, {{1.234568, 2}}},
      {"empty", {}, {}},
      {"point on an edge dropped", {{0, 0}, {2, 0}, {4, 0}, {2, 3}}, {{0, 0}, {4, 0}, {2, 3}}},
  };
  for (const Durum& d : tablo) EXPECT_EQ(_hull(d.girdi), d.beklenen) << d.ad;
}

}  // namespace
