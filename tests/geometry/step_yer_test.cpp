// Vector operations, placement frames and rigid transforms.
#include <cmath>

#include <gtest/gtest.h>

#include "geometry/step/step_oku.hpp"

namespace redav::step_oku {
namespace {

constexpr double K = 0.7071067811865475;

TEST(StepVektor, UnitVectorFallsBackToZAxis) {
  const std::pair<Vektor3, Vektor3> cases[] = {
      {{0, 0, 0}, {0, 0, 1}}, {{3, 4, 0}, {0.6, 0.8, 0}}, {{1e-15, 0, 0}, {0, 0, 1}}, {{2e-15, 0, 0}, {1, 0, 0}},
  };
  for (auto [girdi, beklenen] : cases) EXPECT_EQ(birim(girdi), beklenen) << girdi.x;
}

TEST(StepVektor, PerpendicularUsesXAxisUnlessCloseToIt) {
  const std::pair<Vektor3, Vektor3> cases[] = {
      {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, -1}}, {{1, 0, 0}, {0, 0, 1}},
      {{-1, 0, 0}, {0, 0, -1}}, {{0.9, 0.1, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 1}},
  };
  for (auto [girdi, beklenen] : cases) {
    Vektor3 d = dik_vektor(girdi);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], beklenen[i], 1e-15) << girdi.x << "," << girdi.y << "," << girdi.z;
  }
}

TEST(StepVektor, ProductsAndSums) {
  EXPECT_EQ(capraz({1, 0, 0}, {0, 1, 0}), (Vektor3{0, 0, 1}));
  EXPECT_EQ(nokta_c({1, 2, 0}, {-2, 1, 5}), 0.0);
  EXPECT_EQ(ekle({1, 2, 3}, {1, 1, 1}), (Vektor3{2, 3, 4}));
  EXPECT_EQ(cikar({1, 2, 3}, {1, 1, 1}), (Vektor3{0, 1, 2}));
  EXPECT_EQ(carp({1, 2, 3}, 2), (Vektor3{2, 4, 6}));
  EXPECT_EQ(boy({3, 4, 12}), 13.0);
}

TEST(StepYer, FramesFromAxisAndReference) {
  struct Durum {
    Vektor3 z;
    std::optional<Vektor3> x;
    Vektor3 bx, by, bz;
  };
  const Durum cases[] = {
      {{0, 0, 1}, std::nullopt, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{0, 0, 2}, std::nullopt, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{0, 0, 0}, std::nullopt, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{1, 0, 0}, std::nullopt, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}},
      {{0, 0, 1}, Vektor3{0, 0, 5}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, Vektor3{1, 1, 0}, {K, K, 0}, {-K, K, 0}, {0, 0, 1}},
      {{0, 0, 1}, Vektor3{1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const Durum& c : cases) {
    Yer y({1, 2, 3}, c.z, c.x);
    EXPECT_EQ(y.o, (Vektor3{1, 2, 3}));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(y.x[i], c.bx[i], 1e-15);
      EXPECT_NEAR(y.y[i], c.by[i], 1e-15);
      EXPECT_NEAR(y.z[i], c.bz[i], 1e-15);
    }
  }
  Yer y({10, 0, 0}, {0, 0, 1}, Vektor3{1, 0, 0});
  EXPECT_EQ(y.nokta(1, 2), (Vektor3{11, 2, 0}));
}

TEST(StepDonusum, CompositionInverseAndApplication) {
  Donusum A;
  A.R = {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
  A.t = {10, 0, 0};
  Donusum B;
  B.t = {0, 5, 0};

  Donusum AB = bilesik(A, B);
  EXPECT_EQ(AB.R, A.R);
  EXPECT_EQ(AB.t, (Vektor3{5, 0, 0}));
  Donusum BA = bilesik(B, A);
  EXPECT_EQ(BA.R, A.R);
  EXPECT_EQ(BA.t, (Vektor3{10, 5, 0}));

  Donusum Ai = ters(A);
  EXPECT_EQ(Ai.R, (std::array<std::array<double, 3>, 3>{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}));
  EXPECT_EQ(Ai.t, (Vektor3{0, 10, 0}));
  Donusum I = bilesik(A, Ai);
  EXPECT_EQ(I.R, Donusum::birim().R);
  EXPECT_EQ(I.t, (Vektor3{0, 0, 0}));
  EXPECT_EQ(bilesik(A, Donusum::birim()), A);
  EXPECT_EQ(bilesik(Donusum::birim(), A), A);

  EXPECT_EQ(A.uygula({1, 0, 0}), (Vektor3{10, 1, 0}));
  EXPECT_EQ(A.dondur({1, 0, 0}), (Vektor3{0, 1, 0}));
}

TEST(StepDonusum, FromPlacementColumnsAreTheAxes) {
  Donusum T = Donusum::yerden(Yer({10000, 20000, 30000}, {0, 0, 1}));
  EXPECT_EQ(T.R, (std::array<std::array<double, 3>, 3>{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}));
  EXPECT_EQ(T.t, (Vektor3{10000, 20000, 30000}));
  EXPECT_EQ(Donusum::yerden(Yer({0, 0, 0}, {0, 0, 1}, Vektor3{1, 0, 0})), Donusum::birim());
}

}  // namespace
}  // namespace redav::step_oku
