#include "toolpath/sure.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hata.hpp"

namespace redav {
namespace {

Hareket tornalama(int g, double u, double r, double f = 0.0) { return Hareket(g, u, r, u, r, f, "dis"); }
Hareket freze(int g, double u, double r, double y, std::optional<double> c, double f = 0.0) {
  return Hareket(g, u, r, u, r, f, "freze_delik", c, y);
}

TEST(SureHesapla, WorkedCases) {
  struct Durum {
    const char* ad;
    std::vector<Hareket> h;
    Json devir;
    double dk;
  };
  const Json sabit_s = {{"s", 1000}};
  const Durum cases[] = {
      {"empty list", {}, sabit_s, 0.0},
      {"one move", {tornalama(1, 0, 10, 0.2)}, sabit_s, 0.0},
      {"rapid 100 mm along the axis", {tornalama(0, 0, 10), tornalama(0, -100, 10)}, sabit_s, 0.01},
      {"fixed speed feed", {tornalama(0, 0, 10), tornalama(1, -50, 10, 0.2)}, sabit_s, 0.25},
      {"constant surface speed clamped to max",
       {tornalama(0, 0, 10), tornalama(1, -20, 10, 0.2)},
       {{"sabit_kesme", true}, {"vc", 200}, {"max", 3000}},
       20.0 / (0.2 * 3000)},
      {"constant surface speed under the default max",
       {tornalama(0, 0, 10), tornalama(1, -20, 10, 0.2)},
       {{"sabit_kesme", true}, {"vc", 200}},
       20.0 / (0.2 * (1000.0 * 200 / (2 * M_PI * 10)))},
      {"fixed speed ignores max and min",
       {tornalama(0, 0, 10), tornalama(1, -50, 10, 0.2)},
       {{"s", 5000}, {"max", 3000}, {"min", 6000}},
       50.0 / (0.2 * 5000)},
      {"feed per minute", {tornalama(0, 0, 10), tornalama(1, -30, 10, 120)}, {{"s", 77}, {"f_dk", true}}, 0.25},
      {"dwell counts its seconds wherever it stands",
       {tornalama(0, 0, 10), Hareket(4, 50, 50, 50, 50, 2.0, "matkap")},
       sabit_s,
       2.0 / 60},
      {"thread pass at lead x speed",
       {Hareket(0, 3, 9.6, 3, 9.6, 0, "dis_dis"), Hareket(32, -27, 9.6, -27, 9.6, 1.5, "dis_dis")},
       {{"s", 800}},
       0.025},
      {"live-tool rapid with C turn",
       {freze(0, 0, 10, 0, 0.0), freze(0, -12, 13, 4, 90.0)},
       Json::object(),
       13.0 / 10000 + 1.0 / 120},
      {"live-tool empty C equals 0", {freze(0, 0, 10, 0, std::nullopt), freze(0, -10, 10, 0, 0.0)}, Json::object(),
       10.0 / 10000},
      {"live-tool zero feed timed at 1 mm/min", {freze(0, 0, 10, 0, 0.0), freze(1, -3, 10, 4, 0.0, 0.0)},
       Json::object(), 5.0},
      {"turning zero feed timed at 0.1", {tornalama(0, 0, 10), tornalama(1, -10, 10, 0.0)}, sabit_s, 10.0 / 100},
      {"constant speed on the axis runs at max",
       {tornalama(0, 0, 0), tornalama(1, -10, 0, 0.1)},
       {{"sabit_kesme", true}, {"vc", 150}, {"max", 2500}},
       10.0 / (0.1 * 2500)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    EXPECT_NEAR(sure_hesapla(c.h, c.devir), c.dk, 1e-12);
  }
}

TEST(SureHesapla, ZeroSpeedGivesLargeFiniteTime) {
  std::vector<Hareket> h{tornalama(0, 0, 10), tornalama(1, -1, 10, 0.2)};
  double t = sure_hesapla(h, Json{{"s", 0}});
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_DOUBLE_EQ(t, 1.0 / 1e-06);
}

TEST(SureHesapla, ConstantSurfaceSpeedWithoutCuttingSpeedIsCallersError) {
  std::vector<Hareket> h{tornalama(0, 0, 10), tornalama(1, -1, 10, 0.2)};
  EXPECT_THROW(sure_hesapla(h, Json{{"sabit_kesme", true}}), KullaniciHatasi);
}

TEST(SureHesapla, MinimumSpeedAppliesUnderConstantSurfaceSpeed) {
  // r = 100: 1000 * 100 / (2 pi 100) = 159 rev/min, raised to the minimum 500.
  std::vector<Hareket> h{tornalama(0, 0, 100), tornalama(1, -10, 100, 0.2)};
  EXPECT_NEAR(sure_hesapla(h, Json{{"sabit_kesme", true}, {"vc", 100}, {"min", 500}}), 10.0 / (0.2 * 500), 1e-12);
}

}  // namespace
}  // namespace redav
