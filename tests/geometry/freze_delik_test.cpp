// Cylinder groups and the radial, axial and inclined hole recognisers on
// faces and groups built in code.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "core/sayi.hpp"
#include "freze_yardim.hpp"
#include "geometry/freze/dis_r.hpp"

namespace redav::freze {
namespace {

using test::boru;
using test::delikler;
using test::silindir_yuzu;
using test::yay;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Ø40 × 80 shaft, right face at z 0.
Profil mil40() {
  Profil pr;
  pr.eksen = Eksen({0, 0, 0}, {0, 0, 1});
  pr.donguler = {{{0, 0}, {0, 20}, {-80, 20}, {-80, 0}}};
  pr.z_min = -80;
  pr.r_max = 20;
  return pr;
}

// The records of the given faces on `pr`, in the frame of z_cercevesi().
std::vector<Ozellik> tani(const Profil& pr, const std::vector<step_oku::Yuzey>& yuzler) {
  std::vector<const step_oku::Yuzey*> p;
  for (const auto& y : yuzler) p.push_back(&y);
  return delikler(pr, test::z_cercevesi(), p);
}

// A whole radial hole face: placement at `o` along a, wall from t0 to t1
// along a (bounding circles), radius r.
step_oku::Yuzey radyal_yuz(Yerel o, Yerel a, double r, double t0, double t1) {
  return silindir_yuzu(o, a, r, boru(o, a, r, t0, t1));
}

std::vector<std::string> anahtarlar(const Json& j) {
  std::vector<std::string> v;
  for (const auto& [k, _] : j.items()) v.push_back(k);
  return v;
}

double sayi(const Json& f, const char* k) { return f.at(k).get<double>(); }

TEST(FrezeDelik, CoverageIsTheCircleLessTheLargestGap) {
  struct Durum {
    std::vector<double> acilar;
    double kapsama;
  };
  std::vector<double> bes;
  for (int i = 0; i < 72; ++i) bes.push_back(5.0 * i);
  const Durum durumlar[] = {
      {{}, 0.0},           {{42}, 0.0},       {{0, 90, 180, 270}, 270.0}, {{350, 10}, 20.0},
      {{-90, 90}, 180.0},  {bes, 355.0},      {{0, 60, 120, 180, 240, 300}, 300.0},
      {{720, 10, 10}, 10.0}, {{NaN, 10, 20}, 10.0},
  };
  for (const Durum& d : durumlar) EXPECT_DOUBLE_EQ(_kapsama(d.acilar), d.kapsama);
}

TEST(FrezeDelik, CoverageAgreesWithABruteForceLargestGap) {
  std::mt19937 rng(36);
  std::uniform_real_distribution<double> aci(-720.0, 720.0);
  std::uniform_int_distribution<int> adet(1, 30);
  for (int i = 0; i < 500; ++i) {
    std::vector<double> v(adet(rng));
    for (double& a : v) a = i % 5 == 0 ? std::round(aci(rng) / 45) * 45 : aci(rng);  // repeats too
    double en_buyuk = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      // From each angle, the way counter-clockwise to the nearest different one.
      double bosluk = 360.0;
      for (std::size_t j = 0; j < v.size(); ++j) {
        const double f = mod_taban(mod_taban(v[j], 360.0) - mod_taban(v[i], 360.0), 360.0);
        if (f > 0) bosluk = std::min(bosluk, f);
      }
      en_buyuk = std::max(en_buyuk, bosluk);
    }
    EXPECT_NEAR(_kapsama(v), 360.0 - en_buyuk, 1e-9);
  }
}

TEST(FrezeDelik, BlindRadialHoleAndItsMirror) {
  const Profil pr = mil40();
  // Ø6 along +x at z −12, wall 10 … 20 from the rotation axis.
  auto f = tani(pr, {radyal_yuz({-12, 10, 0}, {0, 1, 0}, 3, 0, 10)});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(anahtarlar(f[0]), (std::vector<std::string>{"tur", "z", "c", "y", "cap", "ust", "alt", "boydan"}));
  EXPECT_EQ(f[0]["tur"], "radyal");
  EXPECT_DOUBLE_EQ(sayi(f[0], "z"), -12);
  EXPECT_EQ(sayi(f[0], "c"), 0.0);
  EXPECT_NEAR(sayi(f[0], "y"), 0, 1e-12);
  EXPECT_DOUBLE_EQ(sayi(f[0], "cap"), 6);
  EXPECT_NEAR(sayi(f[0], "ust"), 20, 1e-12);
  EXPECT_NEAR(sayi(f[0], "alt"), 10, 1e-12);
  EXPECT_EQ(f[0]["boydan"], false);
  // Drilled from −x: the sign rule gives the group +x, the wall lies on the
  // negative side, so the hole turns round.
  f = tani(pr, {radyal_yuz({-12, -10, 0}, {0, -1, 0}, 3, 0, 10)});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(sayi(f[0], "c"), 180.0);
  EXPECT_NEAR(sayi(f[0], "ust"), 20, 1e-12);
  EXPECT_NEAR(sayi(f[0], "alt"), 10, 1e-12);
  EXPECT_NEAR(sayi(f[0], "y"), 0, 1e-12);
}

TEST(FrezeDelik, CrossHoleThroughTheShaftKeepsTheSignRule) {
  // Ø8 along y through the Ø40 shaft at z −30: its mouths are the curves
  // where the hole meets the shaft, 19.6 … 20 out.
  std::vector<Yerel> pts;
  for (double s : {1.0, -1.0})
    for (int i = 0; i < 72; ++i) {
      const double a = i * 5.0 * std::acos(-1.0) / 180, x = 4 * std::sin(a);
      pts.push_back({-30 + 4 * std::cos(a), x, s * std::sqrt(400 - x * x)});
    }
  const auto f = tani(mil40(), {silindir_yuzu({-30, 0, -20}, {0, 0, 1}, 4, pts)});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]["boydan"], true);
  EXPECT_EQ(sayi(f[0], "c"), 90.0);
  EXPECT_NEAR(sayi(f[0], "ust"), 20, 1e-12);
  EXPECT_NEAR(sayi(f[0], "alt"), -20, 1e-12);
}

TEST(FrezeDelik, ThroughWhenBothEndsComeWithinHalfAMillimetreOfTheSurface) {
  struct Durum {
    double alt;
    bool boydan;
  };
  for (const Durum& d : {Durum{-19.4, false}, Durum{-19.6, true}, Durum{-20, true}}) {
    const auto f = tani(mil40(), {radyal_yuz({-40, d.alt, 0}, {0, 1, 0}, 2, 0, 20 - d.alt)});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]["boydan"], d.boydan) << d.alt;
    EXPECT_EQ(sayi(f[0], "c"), 0.0);  // the longer side decides when blind
  }
}

TEST(FrezeDelik, PiecesOfOneCylinderMakeOneHole) {
  // Two blind holes on one axis line, from both sides.
  auto f = tani(mil40(), {radyal_yuz({-40, 10, 0}, {0, 1, 0}, 2.5, 0, 10),
                          radyal_yuz({-40, -10, 0}, {0, -1, 0}, 2.5, 0, 10)});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]["boydan"], true);
  // A cross hole through both walls of a tube (bore Ø12).
  Profil boru_pr = mil40();
  boru_pr.donguler = {{{0, 6}, {0, 20}, {-80, 20}, {-80, 6}}};
  f = tani(boru_pr, {radyal_yuz({-40, 0, 6}, {0, 0, 1}, 2, 0, 14), radyal_yuz({-40, 0, -6}, {0, 0, -1}, 2, 0, 14)});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]["boydan"], true);
  EXPECT_EQ(sayi(f[0], "c"), 90.0);
  // The two half faces of one blind hole, placed in opposite directions.
  const Yerel d{0, 0, -1};
  f = tani(mil40(), {silindir_yuzu({-50, 0, -8}, d, 3, boru({-50, 0, -8}, d, 3, 0, 12, 0, 180)),
                     silindir_yuzu({-50, 0, -20}, {0, 0, 1}, 3, boru({-50, 0, -8}, d, 3, 0, 12, 180, 360))});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(sayi(f[0], "c"), 270.0);
  EXPECT_NEAR(sayi(f[0], "ust"), 20, 1e-12);
  EXPECT_NEAR(sayi(f[0], "alt"), 8, 1e-12);
}

TEST(FrezeDelik, PartialCylindersAreNoHoles) {
  const Yerel o{-40, 18, 0}, a{0, 1, 0};
  // A quarter fillet, a half slot end, and a piece just under 300°.
  for (double kapsama : {90.0, 180.0, 295.0}) {
    EXPECT_TRUE(tani(mil40(), {silindir_yuzu(o, a, 2, boru(o, a, 2, 0, 2, 0, kapsama))}).empty()) << kapsama;
  }
  EXPECT_EQ(tani(mil40(), {silindir_yuzu(o, a, 2, boru(o, a, 2, 0, 2, 0, 305))}).size(), 1u);
}

TEST(FrezeDelik, YOffsetFollowsTheHoleDirection) {
  const auto arti = tani(mil40(), {radyal_yuz({-30, 10, 4}, {0, 1, 0}, 2, 0, 9)});
  ASSERT_EQ(arti.size(), 1u);
  EXPECT_EQ(sayi(arti[0], "c"), 0.0);
  EXPECT_NEAR(sayi(arti[0], "y"), 4, 1e-12);
  const auto eksi = tani(mil40(), {radyal_yuz({-30, -10, 4}, {0, -1, 0}, 2, 0, 9)});
  ASSERT_EQ(eksi.size(), 1u);
  EXPECT_EQ(sayi(eksi[0], "c"), 180.0);
  EXPECT_NEAR(sayi(eksi[0], "y"), -4, 1e-12);
  // Through a shaft beside the axis: the outer radius is met √(20² − 4²) out.
  const double yuz = std::sqrt(400.0 - 16.0);
  const auto boydan = tani(mil40(), {radyal_yuz({-30, -yuz, 4}, {0, 1, 0}, 2, 0, 2 * yuz)});
  ASSERT_EQ(boydan.size(), 1u);
  EXPECT_EQ(boydan[0]["boydan"], true);
}

TEST(FrezeDelik, AxisDirectionClassifiesTheGroup) {
  const Yerel o{-30, 10, 0};
  SilindirGruplari g;
  // |az| of exactly 0.001 is inclined, not radial.
  const Yerel egik{0.001, std::sqrt(1 - 1e-6), 0};
  ASSERT_TRUE(_silindir_topla(test::z_cercevesi(), silindir_yuzu(o, egik, 2, boru(o, egik, 2, 0, 5)), g));
  ASSERT_EQ(g.gruplar.size(), 1u);
  EXPECT_EQ(g.gruplar[0].tur, "egik");
  // An inclined axis pointing toward −z is turned and joins the same group.
  const Yerel ters{-0.001, -std::sqrt(1 - 1e-6), 0};
  ASSERT_TRUE(_silindir_topla(test::z_cercevesi(), silindir_yuzu(o, ters, 2, boru(o, ters, 2, 0, 5)), g));
  ASSERT_EQ(g.gruplar.size(), 1u);
  EXPECT_EQ(g.gruplar[0].pts.size(), 4u * 72u);
  EXPECT_GT(g.gruplar[0].d.z, 0);
  // Axial, within 0.05 of the rotation axis: no group at all.
  EXPECT_FALSE(_silindir_topla(test::z_cercevesi(), silindir_yuzu({-30, 0.03, 0.03}, {1, 0, 0}, 2, {}), g));
  ASSERT_TRUE(_silindir_topla(test::z_cercevesi(), silindir_yuzu({-30, 0.05, 0.01}, {1, 0, 0}, 2, {}), g));
  EXPECT_EQ(g.gruplar.back().tur, "eksenel");
  // Keys round: a second face 0.004 away in x still falls into the group.
  ASSERT_TRUE(_silindir_topla(test::z_cercevesi(), silindir_yuzu({-10, 0.054, 0.01}, {-1, 0, 0}, 2, {}), g));
  EXPECT_EQ(g.gruplar.size(), 2u);
  EXPECT_EQ(g.dizin.size(), 2u);
}

TEST(FrezeDelik, BadFacesGiveNoGroupAndNoFeature) {
  const Yerel o{-12, 10, 0}, a{0, 1, 0};
  const auto pts = boru(o, a, 3, 0, 10);
  std::vector<step_oku::Yuzey> kotu;
  kotu.push_back(silindir_yuzu(o, a, NaN, pts));  // no "r"
  kotu.push_back(silindir_yuzu(o, a, 3, pts));
  kotu.back().parametre["r"] = "3";
  kotu.push_back(silindir_yuzu(o, a, -3, pts));
  kotu.push_back(silindir_yuzu(o, a, 3, pts));
  kotu.back().parametre["r"] = std::numeric_limits<double>::infinity();
  kotu.push_back(silindir_yuzu(o, a, 3, pts));
  kotu.back().yer.reset();
  kotu.push_back(silindir_yuzu(o, {0, 0, 0}, 3, pts));  // zero-length axis
  kotu.push_back(silindir_yuzu(o, {NaN, 1, 0}, 3, pts));
  kotu.push_back(silindir_yuzu({NaN, 10, 0}, a, 3, pts));
  auto nan_nokta = pts;
  nan_nokta[7].x = NaN;
  kotu.push_back(silindir_yuzu(o, a, 3, nan_nokta));
  for (std::size_t i = 0; i < kotu.size(); ++i) {
    SilindirGruplari g;
    EXPECT_FALSE(_silindir_topla(test::z_cercevesi(), kotu[i], g)) << i;
    EXPECT_TRUE(g.gruplar.empty() && g.dizin.empty()) << i;
  }
  // A face without points makes its group, which gives no feature of any kind.
  for (Yerel eksen : {a, Yerel{1, 0, 0}, Yerel{0.6, 0.8, 0}}) {
    SilindirGruplari g;
    ASSERT_TRUE(_silindir_topla(test::z_cercevesi(), silindir_yuzu(o, eksen, 3, {}), g));
    EXPECT_TRUE(tani(mil40(), {silindir_yuzu(o, eksen, 3, {})}).empty());
  }
  // A profile with non-finite loops gives no record holding NaN.
  Profil pr = mil40();
  pr.donguler = {{{0, 0}, {0, NaN}, {-80, 20}, {-80, 0}}};
  for (const Ozellik& f : tani(pr, {radyal_yuz(o, a, 3, 0, 10), radyal_yuz({-30, 12, 0}, {1, 0, 0}, 2, 0, 10)})) {
    for (const auto& [k, v] : f.items()) {
      if (v.is_number()) {
        EXPECT_TRUE(std::isfinite(v.get<double>())) << k;
      }
    }
  }
}

// Profile: Ø40 for z 0 … −50, Ø24 step for −50 … −80.
Profil basamakli() {
  Profil pr = mil40();
  pr.donguler = {{{0, 0}, {0, 20}, {-50, 20}, {-50, 12}, {-80, 12}, {-80, 0}}};
  return pr;
}

std::vector<Ozellik> eksenel(const Profil& pr, double x, double y, double z0, double z1) {
  const Yerel a{1, 0, 0};
  return tani(pr, {silindir_yuzu({z0, x, y}, a, 2, boru({0, x, y}, a, 2, z0, z1))});
}

TEST(FrezeDelik, AxialHoleOpensWhereItsEndMeetsMaterialEnds) {
  struct Durum {
    const char* ad;
    double rho, z0, z1;
    bool sag, sol;
  };
  const Durum durumlar[] = {
      {"blind from the right face", 15, -20, 0, true, false},
      {"0.4 below a span's right end", 15, -50, -0.4, true, true},
      {"blind from the left face", 8, -80, -60, false, true},
      {"through", 8, -80, 0, true, true},
      {"both ends inside material", 8, -60, -20, true, false},
      {"on the step's shoulder, at the step's radius", 12, -50, -40, false, true},
      {"from the shoulder at a larger radius", 15, -50, -40, false, true},
      {"at the part's right end", 30, -40, -0.05, true, false},
      {"0.06 short of the right end, open left", 30, -80, -0.06, false, true},
  };
  const Profil pr = basamakli();
  for (const Durum& d : durumlar) {
    const auto f = eksenel(pr, d.rho, 0, d.z0, d.z1);
    ASSERT_EQ(f.size(), 1u) << d.ad;
    EXPECT_EQ(f[0]["sag"], d.sag) << d.ad;
    EXPECT_EQ(f[0]["sol"], d.sol) << d.ad;
    EXPECT_EQ(f[0]["boydan"], d.sag && d.sol) << d.ad;
  }
  // At exactly 0.5 the span test fails (the left end decides the side here).
  Profil kisa = pr;
  kisa.donguler = {{{0, 0}, {0, 10}, {-20, 10}, {-20, 20}, {-80, 20}, {-80, 0}}};
  auto f = eksenel(kisa, 15, 0, -80, -20.5);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]["sag"], false);
  f = eksenel(kisa, 15, 0, -80, -20.4);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]["sag"], true);
}

TEST(FrezeDelik, AxialHoleRecord) {
  const auto f = eksenel(basamakli(), -10, 10, -30, 0);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(anahtarlar(f[0]),
            (std::vector<std::string>{"tur", "rho", "c", "cap", "z_ust", "z_alt", "sag", "sol", "boydan"}));
  EXPECT_EQ(f[0]["tur"], "eksenel");
  EXPECT_DOUBLE_EQ(sayi(f[0], "rho"), std::hypot(10.0, 10.0));
  EXPECT_EQ(sayi(f[0], "c"), 135.0);
  EXPECT_DOUBLE_EQ(sayi(f[0], "cap"), 4);
  EXPECT_NEAR(sayi(f[0], "z_ust"), 0, 1e-12);
  EXPECT_NEAR(sayi(f[0], "z_alt"), -30, 1e-12);
}

// An inclined hole from `dip` toward `agiz` (both part-frame points), Ø5.
std::vector<Ozellik> egik(Yerel dip, Yerel agiz) {
  const Yerel f{agiz.z - dip.z, agiz.x - dip.x, agiz.y - dip.y};
  const double L = std::sqrt(f.z * f.z + f.x * f.x + f.y * f.y);
  return tani(mil40(), {silindir_yuzu(dip, f, 2.5, boru(dip, f, 2.5, 0, L))});
}

TEST(FrezeDelik, InclinedHoleTiltAndMouth) {
  const double s = std::sin(30.0 * std::acos(-1.0) / 180), c = std::cos(30.0 * std::acos(-1.0) / 180);
  // Drilled toward the chuck: the mouth lies at the larger z, B positive.
  auto f = egik({-40, 4 * c, 0}, {-40 + 20 * s, 24 * c, 0});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(anahtarlar(f[0]), (std::vector<std::string>{"tur", "c", "y", "b", "cap", "d", "agiz", "dip", "z",
                                                          "derinlik"}));
  EXPECT_EQ(sayi(f[0], "c"), 0.0);
  EXPECT_NEAR(sayi(f[0], "b"), 30, 1e-9);
  EXPECT_NEAR(sayi(f[0], "y"), 0, 1e-9);
  EXPECT_DOUBLE_EQ(sayi(f[0], "cap"), 5);
  EXPECT_NEAR(sayi(f[0], "derinlik"), 20, 1e-9);
  EXPECT_NEAR(f[0]["agiz"][0].get<double>(), -30, 1e-9);
  EXPECT_NEAR(f[0]["agiz"][1].get<double>(), 24 * c, 1e-9);
  EXPECT_EQ(sayi(f[0], "z"), f[0]["agiz"][0].get<double>());
  EXPECT_NEAR(f[0]["dip"][0].get<double>(), -40, 1e-9);
  EXPECT_NEAR(f[0]["d"][0].get<double>(), s, 1e-12);
  // Toward the right face: B negative, d leans toward −z although the group
  // keeps its axis toward +z; across −y, so C 270, and 5 beside the axis.
  f = egik({-30, 5, -4 * c}, {-30 - 20 * s, 5, -24 * c});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(sayi(f[0], "c"), 270.0);
  EXPECT_NEAR(sayi(f[0], "b"), -30, 1e-9);
  EXPECT_LT(f[0]["d"][0].get<double>(), 0);
  EXPECT_NEAR(sayi(f[0], "y"), 5, 1e-9);
  EXPECT_NEAR(sayi(f[0], "derinlik"), 20, 1e-9);
}

// A group of radius 2 made by hand.
SilindirGrubu grup(const char* tur, Yerel d, Yerel o, std::vector<Yerel> pts) {
  SilindirGrubu g;
  g.tur = tur;
  g.r = 2;
  g.d = d;
  g.o = o;
  g.pts = std::move(pts);
  return g;
}

TEST(FrezeDelik, InclinedHoleWithBothEndsEquallyFarTakesTheRightOneAsMouth) {
  // Ends symmetric about a point on the rotation axis.
  SilindirGrubu g = grup("egik", {0.6, 0.8, 0}, {-25, 0, 0}, {{-19, 8, 0}, {-31, -8, 0}});
  for (int i = 0; i < 2; ++i) {
    const auto f = _egik(mil40(), g);
    ASSERT_TRUE(f);
    EXPECT_NEAR((*f)["agiz"][0].get<double>(), -19, 1e-12);
    EXPECT_NEAR((*f)["dip"][0].get<double>(), -31, 1e-12);
    EXPECT_NEAR(sayi(*f, "b"), std::atan2(0.6, 0.8) * 180 / std::acos(-1.0), 1e-12);
    EXPECT_NEAR(sayi(*f, "derinlik"), 20, 1e-12);
    std::swap(g.pts[0], g.pts[1]);
  }
}

TEST(FrezeDelik, InclinedGroupWithoutAcrossAxisPartIsNoFeature) {
  SilindirGrubu g = grup("egik", {1, 0, 0}, {-10, 5, 0}, {{-10, 5, 0}, {-20, 5, 0}});
  EXPECT_FALSE(_egik(mil40(), g));
  g.pts.clear();
  g.d = {0.6, 0.8, 0};
  EXPECT_FALSE(_egik(mil40(), g));
  EXPECT_FALSE(_eksenel(mil40(), grup("eksenel", {}, {0, 5, 5}, {})));
  EXPECT_FALSE(_radyal(mil40(), grup("radyal", {0, 1, 0}, {}, {})));
}

}  // namespace
}  // namespace redav::freze
