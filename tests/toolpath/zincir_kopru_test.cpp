#include "toolpath/zincir/kopru.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::zincir_yakin;

void bolgeler_yakin(const std::vector<AtlananBolge>& a, const std::vector<AtlananBolge>& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].u_a, b[i].u_a, tol) << i;
    EXPECT_NEAR(a[i].u_b, b[i].u_b, tol) << i;
    EXPECT_NEAR(a[i].derinlik, b[i].derinlik, tol) << i;
  }
}

const Zincir kOluk{{0, 20}, {-10, 20}, {-10, 15}, {-14, 15}, {-14, 20}, {-30, 20}};

TEST(KopruZincir, ShortChainsComeBackUnchanged) {
  for (const Zincir& z : {Zincir{}, Zincir{{3, 4}}}) {
    const KopruSonucu s = kopru_zincir(z, false, 30);
    EXPECT_EQ(s.zincir, z);
    EXPECT_TRUE(s.bolgeler.empty());
  }
}

TEST(KopruZincir, WorkedCases) {
  struct Durum {
    const char* ad;
    Zincir zin;
    bool ic;
    double aci;
    bool ters_yon;
    Zincir beklenen;
    std::vector<AtlananBolge> bolgeler;
  };
  const Durum cases[] = {
      {"level bridge over a groove", kOluk, false, 0, false, {{0, 20}, {-10, 20}, {-14, 20}, {-30, 20}},
       {{-14, -10, 5.0}}},
      {"30 degree bridge meets the far wall", kOluk, false, 30, false,
       {{0, 20}, {-10, 20}, {-14, 17.6906}, {-14, 20}, {-30, 20}}, {{-14, -10, 2.6906}}},
      {"two grooves",
       {{0, 20}, {-5, 20}, {-5, 16}, {-7, 16}, {-7, 20}, {-10, 20}, {-10, 17}, {-12, 17}, {-12, 20}, {-20, 20}},
       false, 0, false, {{0, 20}, {-5, 20}, {-7, 20}, {-10, 20}, {-12, 20}, {-20, 20}},
       {{-7, -5, 4.0}, {-12, -10, 3.0}}},
      {"gentle descent followed", {{0, 20}, {-10, 20}, {-20, 18.2}}, false, 30, false,
       {{0, 20}, {-10, 20}, {-20, 18.2}}, {}},
      {"steep descent replaced by the 30 degree line", {{0, 20}, {-10, 20}, {-12, 18.3}, {-30, 18.3}}, false, 30, false,
       {{0, 20}, {-10, 20}, {-12.9445, 18.3}, {-30, 18.3}}, {{-12.9445, -10, 0.5453}}},
      {"stretch turning back", {{0, 20}, {-10, 20}, {-8, 15}, {-14, 15}, {-14, 20}, {-30, 20}}, false, 0, false,
       {{0, 20}, {-10, 20}, {-14, 20}, {-30, 20}}, {{-14, -10, 5.0}}},
      {"notch with depth only at the start abscissa", {{0, 20}, {-10, 20}, {-10, 15}, {-14, 20}, {-30, 20}}, false, 0,
       false, {{0, 20}, {-10, 20}, {-14, 20}, {-30, 20}}, {}},
      {"shallow groove not reported", {{0, 20}, {-10, 20}, {-10, 19.99}, {-14, 19.99}, {-14, 20}, {-30, 20}}, false, 0,
       false, {{0, 20}, {-10, 20}, {-14, 20}, {-30, 20}}, {}},
      {"never comes back up", {{0, 20}, {-10, 20}, {-10, 10}, {-14, 10}, {-14, 18}, {-30, 18}}, false, 0, false,
       {{0, 20}, {-10, 20}, {-30, 20}}, {{-30, -10, 10.0}}},
      {"final drop lost", {{0, 20}, {-10, 20}, {-10, 10}}, false, 0, false, {{0, 20}, {-10, 20}}, {}},
      {"two-point drop", {{0, 20}, {0, 10}}, false, 0, false, {{0, 20}}, {}},
      {"final steep descent", {{0, 20}, {-10, 20}, {-12, 10}}, false, 30, false, {{0, 20}, {-10, 20}, {-12, 18.8453}},
       {{-12, -10, 8.8453}}},
      {"inside groove", {{0, 10}, {-10, 10}, {-10, 14}, {-14, 14}, {-14, 10}, {-30, 10}}, true, 0, false,
       {{0, 10}, {-10, 10}, {-14, 10}, {-30, 10}}, {{-14, -10, 4.0}}},
      {"reverse cut", {{0, 20}, {-4, 20}, {-4, 15}, {-8, 15}, {-8, 20}, {-30, 20}}, false, 0, true,
       {{0, 20}, {-4, 20}, {-8, 20}, {-30, 20}}, {{-8, -4, 5.0}}},
      {"forward chain given left to right", {{-30, 20}, {-14, 20}, {-14, 15}, {-10, 15}, {-10, 20}, {0, 20}}, false, 0,
       false, {{-30, 20}, {-14, 20}, {-10, 20}, {0, 20}}, {{-14, -10, 5.0}}},
      {"notch narrower than 1e-6", {{0, 20}, {-10, 20}, {-10, 15}, {-10.0000005, 15}, {-10.0000005, 20}, {-30, 20}},
       false, 0, false, {{0, 20}, {-10, 20}, {-30, 20}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    const KopruSonucu s = kopru_zincir(c.zin, c.ic, c.aci, c.ters_yon);
    zincir_yakin(s.zincir, c.beklenen, 5e-5);
    bolgeler_yakin(s.bolgeler, c.bolgeler, 5e-5);
  }
}

TEST(KopruZincir, BridgeNeverRisesWhateverTheAngle) {
  // 90 degrees and beyond would make the bridge line vertical or rising; the
  // angle is held at 89 degrees, and a negative or non-finite one is level.
  for (double aci : {89.0, 90.0, 135.0, 180.0, 400.0, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(aci);
    const KopruSonucu s = kopru_zincir(kOluk, false, aci);
    for (std::size_t i = 1; i < s.zincir.size(); ++i) {
      EXPECT_LE(s.zincir[i].z, s.zincir[i - 1].z + 1e-12);
      EXPECT_LE(s.zincir[i].r, 20.0 + 1e-12);
      EXPECT_GE(s.zincir[i].r, 15.0 - 1e-12);
    }
    EXPECT_EQ(s.zincir.back(), (Nokta2{-30, 20}));
  }
  const KopruSonucu dik = kopru_zincir(kOluk, false, 90);
  const KopruSonucu sinir = kopru_zincir(kOluk, false, 89);
  EXPECT_EQ(dik.zincir, sinir.zincir);
  for (double aci : {-30.0, std::nan("")}) {
    const KopruSonucu s = kopru_zincir(kOluk, false, aci);
    zincir_yakin(s.zincir, {{0, 20}, {-10, 20}, {-14, 20}, {-30, 20}});
  }
}

}  // namespace
}  // namespace redav
