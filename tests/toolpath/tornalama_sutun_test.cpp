#include "toolpath/tornalama/sutun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace redav {
namespace {

Stok model(double u0, Indeks n) {
  return Stok(u0, 0.2, std::vector<double>(static_cast<std::size_t>(n), 0.0),
              std::vector<double>(static_cast<std::size_t>(n), 0.0));
}

TEST(ZincirSutun, ChainsWithoutSegmentsOrBesideTheModelGiveNoColumn) {
  const Stok s = model(0.0, 51);
  EXPECT_TRUE(_zincir_sutun(s, {}).bos());
  EXPECT_TRUE(_zincir_sutun(s, {{5, 5}}).bos());
  EXPECT_TRUE(_zincir_sutun(s, {{20, 5}, {10.2, 5}}).bos());
}

TEST(ZincirSutun, SamplesColumnCentresAndClampsBeyondSegmentEnds) {
  const Zincir zin{{10.0, 5.0}, {0.0, 4.0}};
  const auto G = _zincir_sutun(model(0.0, 51), zin);
  EXPECT_EQ(G[0], 4.0);
  EXPECT_NEAR(G[1], 4.02, 1e-12);
  EXPECT_NEAR(G[25], 4.5, 1e-12);
  EXPECT_EQ(G[50], 5.0);

  const auto H = _zincir_sutun(model(-0.05, 52), zin);
  EXPECT_EQ(H[0], 4.0);
  EXPECT_FALSE(H.var(51));
  EXPECT_TRUE(H.var(50));
}

TEST(ZincirSutun, RadialStepIsSeenByColumnsWithinHalfAColumn) {
  const Stok s = model(0.0, 51);
  struct Durum {
    double u_step;
    bool dis;
    std::vector<std::pair<Indeks, double>> beklenen;
  };
  const Durum cases[] = {
      {5.1, true, {{24, 3.0}, {25, 5.0}, {26, 5.0}, {27, 5.0}}},
      {5.1, false, {{24, 3.0}, {25, 3.0}, {26, 3.0}, {27, 5.0}}},
      {5.0, true, {{24, 3.0}, {25, 5.0}, {26, 5.0}}},
      {5.0, false, {{24, 3.0}, {25, 3.0}, {26, 5.0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.u_step);
    const auto G = _zincir_sutun(s, {{10.0, 5.0}, {c.u_step, 5.0}, {c.u_step, 3.0}, {0.0, 3.0}}, c.dis);
    for (auto [i, r] : c.beklenen) EXPECT_EQ(G[i], r) << i;
  }
}

TEST(MerkezSiniri, NoseClearsFlatColumnTopsWithinItsReach) {
  const Stok s = model(0.0, 51);
  SutunHaritasi G(51);
  G.koy(10, 10.0);
  G.koy(11, 10.2);
  const auto C = _merkez_siniri_dis(s, G, IndeksAraligi(10, 11), 0.4);
  EXPECT_DOUBLE_EQ(C[10], 10.58729833462074);

  SutunHaritasi H(51);
  H.koy(10, 10.0);
  H.koy(11, 9.8);
  EXPECT_DOUBLE_EQ(_merkez_siniri_ic(s, H, IndeksAraligi(10, 11), 0.4)[10], 9.41270166537926);
}

TEST(MerkezSiniri, ColumnAtTheEdgeOfReachDemandsItsOwnRadius) {
  const Stok s = model(0.0, 51);
  SutunHaritasi G(51);
  G.koy(10, 10.0);
  G.koy(12, 11.0);  // its near edge lies 0.30000000000000004 away
  EXPECT_EQ(_merkez_siniri_dis(s, G, IndeksAraligi(10, 11), 0.3)[10], 11.0);
}

TEST(MerkezSiniri, ZeroNoseRadiusGivesTheColumnItselfOrTheSentinel) {
  const Stok s = model(0.0, 51);
  SutunHaritasi G(51);
  G.koy(5, 7.0);
  G.koy(6, 9.0);
  const auto C = _merkez_siniri_dis(s, G, IndeksAraligi(4, 8), 0.0);
  EXPECT_EQ(C[5], 7.0);
  EXPECT_EQ(C[6], 9.0);
  EXPECT_EQ(C[4], kSinirYokDis);
  EXPECT_EQ(C[7], kSinirYokDis);
  EXPECT_EQ(_merkez_siniri_ic(s, G, IndeksAraligi(40, 41), 0.8)[40], kSinirYokIc);
  EXPECT_TRUE(_merkez_siniri_dis(s, G, IndeksAraligi(0, 0), 0.8).bos());
}

TEST(MerkezSiniri, OutsizeNoseRadiusStaysWithinTheModel) {
  const Stok s = model(0.0, 51);
  SutunHaritasi G(51);
  G.koy(0, 1.0);
  const auto C = _merkez_siniri_dis(s, G, IndeksAraligi(50, 51), 1e300);
  EXPECT_TRUE(C.var(50));
}

TEST(YolSerbest, RetractTowardAHigherLimitIsBlocked) {
  const Stok s = model(0.0, 51);
  SutunHaritasi C(51);
  for (Indeks i = 0; i < 51; ++i) C.koy(i, i >= 30 ? 30.0 : 10.0);  // a wall right of u = 5.9
  EXPECT_TRUE(_yol_serbest(s, C, {4.0, 10.0}, {4.5, 10.5}, true));
  EXPECT_FALSE(_yol_serbest(s, C, {5.6, 10.0}, {6.1, 10.5}, true));
  EXPECT_TRUE(_yol_serbest(s, C, {5.6, 10.0}, {5.6, 10.5}, true));  // straight up is always free
  EXPECT_FALSE(_yol_serbest(s, C, {5.0, 9.0}, {5.5, 9.5}, true));   // starting below the limit

  SutunHaritasi I(51);
  for (Indeks i = 0; i < 51; ++i) I.koy(i, i >= 30 ? 2.0 : 10.0);
  EXPECT_TRUE(_yol_serbest(s, I, {4.0, 10.0}, {4.5, 9.5}, false));
  EXPECT_FALSE(_yol_serbest(s, I, {5.6, 10.0}, {6.1, 9.5}, false));
  EXPECT_TRUE(_yol_serbest(s, SutunHaritasi(51), {5.6, 10.0}, {6.1, 9.5}, false));
}

TEST(KayanUc, MatchesTheDirectWindowOnRandomMaps) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> r(0.0, 50.0);
  std::bernoulli_distribution var(0.7);
  for (int deneme = 0; deneme < 50; ++deneme) {
    const Indeks n = 1 + deneme * 3;
    SutunHaritasi G(n);
    for (Indeks i = 0; i < n; ++i) {
      if (var(rng)) G.koy(i, r(rng));
    }
    for (Indeks k : {Indeks{0}, Indeks{1}, Indeks{3}, n + 5}) {
      for (bool buyuk : {true, false}) {
        const auto H = _kayan_uc(G, k, buyuk, 0.25);
        for (Indeks i = 0; i < n; ++i) {
          ASSERT_EQ(H.var(i), G.var(i));
          if (!G.var(i)) continue;
          double en = G[i];
          for (Indeks j = i - k; j <= i + k; ++j) {
            if (G.var(j)) en = buyuk ? std::max(en, G[j]) : std::min(en, G[j]);
          }
          ASSERT_EQ(H[i], en + 0.25) << "n " << n << " k " << k << " i " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace redav
