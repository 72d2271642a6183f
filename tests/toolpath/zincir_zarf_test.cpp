#include "toolpath/zincir/zarf.hpp"

#include <gtest/gtest.h>

#include <random>

#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::zincir_yakin;

TEST(ZarfZincir, ShortAndVerticalChainsComeBackUnchanged) {
  EXPECT_TRUE(zarf_zincir({}).empty());
  EXPECT_EQ(zarf_zincir({{1, 2}}), (Zincir{{1, 2}}));
  const Zincir yuz{{0, 0}, {0, 10}, {0, 12}};
  EXPECT_EQ(zarf_zincir(yuz), yuz);
  // Every segment narrower than the sampling offset.
  const Zincir dar{{0, 10}, {-0.00001, 10}};
  EXPECT_EQ(zarf_zincir(dar), dar);
}

TEST(ZarfZincir, WorkedCases) {
  struct Durum {
    const char* ad;
    Zincir zin;
    bool ic;
    Zincir beklenen;
    double tol;
  };
  const Durum cases[] = {
      {"stepped chain keeps its points", {{0, 0}, {0, 10}, {-5, 10}, {-5, 20}, {-10, 20}}, false,
       {{0, 0}, {0, 10}, {-5, 10}, {-5, 20}, {-10, 20}}, 1e-12},
      {"undercut drops out", {{0, 10}, {-10, 10}, {-10, 6}, {-7, 6}, {-7, 4}, {-15, 4}, {-15, 12}, {-20, 12}}, false,
       {{0, 10}, {-10, 10}, {-10, 4}, {-15, 4}, {-15, 12}, {-20, 12}}, 1e-12},
      {"inside undercut drops out", {{0, 10}, {-5, 10}, {-5, 8}, {-12, 8}, {-12, 9}, {-9, 9}, {-9, 6}, {-20, 6}}, true,
       {{0, 10}, {-5, 10}, {-5, 8}, {-9, 8}, {-9, 6}, {-20, 6}}, 1e-12},
      {"final drop kept by the end rule", {{0, 10}, {-10, 10}, {-10, 0}}, false, {{0, 10}, {-10, 10}, {-10, 0}}, 1e-12},
      {"left to right comes back right to left", {{-10, 20}, {-5, 20}, {-5, 10}, {0, 10}}, false,
       {{0, 10}, {-5, 10}, {-5, 20}, {-10, 20}}, 1e-12},
      {"leading chamfer", {{0, 9}, {-1, 10}, {-10, 10}}, false, {{0, 9}, {0, 9.0001}, {-1, 10}, {-10, 10}}, 1e-9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    zincir_yakin(zarf_zincir(c.zin, c.ic), c.beklenen, c.tol);
  }
}

TEST(ZarfZincir, ChainPointsRoundingAlikeShareABreakpoint) {
  const Zincir z = zarf_zincir({{0, 10}, {-5.00000001, 10}, {-5.00000004, 12}, {-10, 12}});
  ASSERT_EQ(z.size(), 4u);
  EXPECT_EQ(z[1].z, -5.0);
  EXPECT_EQ(z[2].z, -5.0);
  EXPECT_NEAR(z[1].r, 10, 1e-9);
  EXPECT_NEAR(z[2].r, 12, 1e-9);
}

TEST(ZarfZincir, EnvelopeNeverLiesInsideTheChain) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> du(0.1, 3.0), dr(-4.0, 4.0);
  for (int deneme = 0; deneme < 50; ++deneme) {
    Zincir z{{0, 20}};
    for (int i = 0; i < 40; ++i) {
      // Mostly leftward, sometimes turning back.
      const double adim = (i % 7 == 3) ? du(rng) * 0.5 : -du(rng);
      z.push_back({z.back().z + adim, std::max(1.0, z.back().r + dr(rng))});
    }
    const Zincir zarf = zarf_zincir(z);
    // Breakpoints are rounded to 1e-7, the end points put back are not.
    for (std::size_t i = 1; i < zarf.size(); ++i) EXPECT_LE(zarf[i].z, zarf[i - 1].z + 1e-7);
    // At every chain vertex the envelope is at least the chain's radius
    // (within the sampling offset times the steepest slope and the thinning).
    for (const Nokta2 p : z) {
      double en = -1e300;
      for (std::size_t i = 0; i + 1 < zarf.size(); ++i) {
        const Nokta2 a = zarf[i], c = zarf[i + 1];
        if (std::fabs(c.z - a.z) < 1e-12) {
          if (std::fabs(p.z - a.z) < 1e-7) en = std::max({en, a.r, c.r});
        } else if (p.z <= a.z + 1e-7 && p.z >= c.z - 1e-7) {
          en = std::max(en, a.r + (c.r - a.r) * (p.z - a.z) / (c.z - a.z));
        }
      }
      EXPECT_GE(en, p.r - 0.01) << "deneme " << deneme << " u " << p.z;
    }
  }
}

}  // namespace
}  // namespace redav
