#include "toolpath/delik_dis/delme.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hata.hpp"

namespace redav {
namespace {

// Solid bar of radius 20 from u = -60 to `yuz`.
Stok cubuk(double yuz = 1.0) {
  Stok s = Stok::bos(-60.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < yuz) s.ro[static_cast<std::size_t>(i)] = 20.0;
  }
  return s;
}

Takim matkap(double cap = 10.0, double aci = 118.0, double boy = 60.0) {
  Takim t;
  t.tur = "matkap";
  t.cap = cap;
  t.uc_acisi = aci;
  t.max_derinlik = boy;
  return t;
}

struct Beklenen {
  int g;
  double u;
};

void hareketler_esit(const std::vector<Hareket>& h, const std::vector<Beklenen>& b, double x = 0.0) {
  ASSERT_EQ(h.size(), b.size());
  for (std::size_t i = 0; i < h.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(h[i].g, b[i].g);
    EXPECT_NEAR(h[i].u, b[i].u, 1e-4);
    EXPECT_DOUBLE_EQ(h[i].r, x);
    EXPECT_DOUBLE_EQ(h[i].cu, h[i].u);
    EXPECT_DOUBLE_EQ(h[i].cr, h[i].r);
    EXPECT_EQ(h[i].tur, "matkap");
    EXPECT_DOUBLE_EQ(h[i].f, h[i].g == 0 ? 0.0 : 0.1);
  }
}

TEST(Delme, WorkedExamplesWithPecking) {
  const Json temel = {{"derinlik", 20}, {"f", 0.1}, {"gaga", 5}};
  struct Durum {
    const char* ad;
    Json ek;
    std::vector<Beklenen> b;
  };
  const Durum cases[] = {
      {"full retract",
       {{"gaga_tipi", "tam"}},
       {{0, 3},  {1, -4},  {0, 3}, {0, -3.5},  {1, -9},  {0, 3}, {0, -8.5}, {1, -14},
        {0, 3},  {0, -13.5}, {1, -19}, {0, 3}, {0, -18.5}, {1, -23.0043}, {0, 3}}},
      {"chip breaking",
       {{"gaga_tipi", "kirma"}, {"gaga_geri", 0.5}},
       {{0, 3}, {1, -4}, {0, -3.5}, {1, -9}, {0, -8.5}, {1, -14}, {0, -13.5}, {1, -19}, {0, -18.5}, {1, -23.0043}, {0, 3}}},
      {"hole shallower than one peck", {{"gaga", 50}}, {{0, 3}, {1, -23.0043}, {0, 3}}},
      {"start depth", {{"gaga", 0}, {"bas_z", -10}}, {{0, 3}, {0, -9.5}, {1, -23.0043}, {0, 3}}},
      {"start depth text with a comma is ignored", {{"gaga", 0}, {"bas_z", "-10,0"}}, {{0, 3}, {1, -23.0043}, {0, 3}}},
      {"point included in the depth", {{"gaga", 0}, {"uc_haric", false}}, {{0, 3}, {1, -20}, {0, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    Json tek = temel;
    tek.update(c.ek);
    YolSonucu y = delme(cubuk(), cubuk(), matkap(), tek);
    EXPECT_TRUE(y.uyarilar.empty());
    hareketler_esit(y.hareketler, c.b);
  }
}

TEST(Delme, StartDepthOnTheStrictBoundsIsIgnored) {
  const double u_ham = cubuk().u_sinir().second;
  const double t_uc = 5.0 / std::tan(59.0 * M_PI / 180.0);
  for (double bas_z : {u_ham, -20.0 - t_uc}) {
    YolSonucu y = delme(cubuk(), cubuk(), matkap(), Json{{"derinlik", 20}, {"f", 0.1}, {"bas_z", bas_z}});
    EXPECT_EQ(y.hareketler.size(), 3u);
  }
  YolSonucu y = delme(cubuk(), cubuk(), matkap(), Json{{"derinlik", 20}, {"f", 0.1}, {"bas_z", 0}});
  ASSERT_EQ(y.hareketler.size(), 4u);
  EXPECT_DOUBLE_EQ(y.hareketler[1].u, 0.5);
}

TEST(Delme, CentreDrillDepthFromCountersinkDiameter) {
  // Ø6, 118°: 3 / tan 59° = 1.8026; never pecks, dwells when asked.
  Json tek = {{"f", 0.1}, {"gaga", 0.5}, {"bekleme", 1.5}, {"x_ofset", 3}, {"bas_z", -0.5}};
  YolSonucu y = delme(cubuk(), cubuk(), matkap(6.0), tek, true);
  ASSERT_EQ(y.hareketler.size(), 4u);
  EXPECT_NEAR(y.hareketler[1].u, -1.8026, 1e-4);
  EXPECT_EQ(y.hareketler[2].g, 4);
  EXPECT_DOUBLE_EQ(y.hareketler[2].f, 1.5);
  for (const Hareket& m : y.hareketler) EXPECT_DOUBLE_EQ(m.r, 0.0);
  tek["punta_cap"] = 6;
  Takim doksan = matkap(10.0, 90.0);
  EXPECT_NEAR(delme(cubuk(), cubuk(), doksan, tek, true).hareketler[1].u, -3.0, 1e-12);
}

TEST(Delme, IndexableDrillRunsOffTheAxisNeverBelowIt) {
  Json tek = {{"derinlik", 5}, {"f", 0.1}, {"x_ofset", 2.5}};
  for (const Hareket& m : delme(cubuk(), cubuk(), matkap(), tek).hareketler) EXPECT_DOUBLE_EQ(m.r, 2.5);
  tek["x_ofset"] = -2;
  for (const Hareket& m : delme(cubuk(), cubuk(), matkap(), tek).hareketler) EXPECT_DOUBLE_EQ(m.r, 0.0);
}

TEST(Delme, ChipBreakingRetractNeverBelowMinimum) {
  Json tek = {{"derinlik", 20}, {"f", 0.1}, {"gaga", 5}, {"gaga_tipi", "kirma"}, {"gaga_geri", 0.01}};
  EXPECT_NEAR(delme(cubuk(), cubuk(), matkap(), tek).hareketler[2].u, -4 + 0.05, 1e-12);
}

TEST(Delme, DepthWarningCountsThePoint) {
  Json tek = {{"derinlik", 58}, {"f", 0.1}, {"uc_haric", false}};
  YolSonucu y = delme(cubuk(), cubuk(), matkap(10, 118, 60.0), tek);
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_EQ(y.uyarilar[0], "Delik derinliği (61.0) matkap boyundan (60) fazla.");
  EXPECT_FALSE(y.hareketler.empty());
}

TEST(Delme, EmptyStockStartsAtTheClearance) {
  YolSonucu y = delme(Stok::bos(-10, 10, 0.1), Stok::bos(-10, 10, 0.1), matkap(), Json{{"derinlik", 5}, {"f", 0.1}},
                      false, GuvenliMesafeler{2.0, 4.0});
  EXPECT_DOUBLE_EQ(y.hareketler.front().u, 4.0);
}

TEST(Delme, PointAngleOutsideItsRangeIsRefusedWithoutNaN) {
  for (double aci : {0.0, -5.0, 180.0001, 200.0, std::nan("")}) {
    SCOPED_TRACE(aci);
    YolSonucu y = delme(cubuk(), cubuk(), matkap(10, aci), Json{{"derinlik", 5}, {"f", 0.1}});
    EXPECT_TRUE(y.hareketler.empty());
    ASSERT_EQ(y.uyarilar.size(), 1u);
    EXPECT_NE(y.uyarilar[0].find("uç açısı"), std::string::npos);
  }
  YolSonucu y = delme(cubuk(), cubuk(), matkap(10, 0.0), Json{{"f", 0.1}}, true);
  EXPECT_TRUE(y.hareketler.empty());
}

TEST(Delme, FlatBottomedDrillReachesTheDepthWithNoPointLength) {
  // A U-drill has a 180° point: the hole bottom is the drilled depth itself.
  YolSonucu y = delme(cubuk(), cubuk(), matkap(20, 180.0), Json{{"derinlik", 15}, {"f", 0.1}});
  ASSERT_FALSE(y.hareketler.empty());
  double en_derin = 0.0;
  for (const auto& h : y.hareketler) {
    ASSERT_TRUE(std::isfinite(h.u));
    en_derin = std::min(en_derin, h.u);
  }
  EXPECT_DOUBLE_EQ(en_derin, -15.0);
}

TEST(Delme, TinyPeckIsRefusedInsteadOfLoopingForEver) {
  YolSonucu y = delme(cubuk(), cubuk(), matkap(), Json{{"derinlik", 20}, {"f", 0.1}, {"gaga", 1e-9}});
  EXPECT_TRUE(y.hareketler.empty());
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_NE(y.uyarilar[0].find("Gaga sayısı çok fazla"), std::string::npos);
}

TEST(Delme, MissingOrUnreadableValuesAreCallersErrors) {
  EXPECT_THROW(delme(cubuk(), cubuk(), matkap(), Json{{"f", 0.1}}), KullaniciHatasi);
  EXPECT_THROW(delme(cubuk(), cubuk(), matkap(), Json{{"derinlik", 5}}), KullaniciHatasi);
  EXPECT_THROW(delme(cubuk(), cubuk(), matkap(), Json{{"derinlik", 5}, {"f", 0.1}, {"bekleme", "x"}}),
               KullaniciHatasi);
}

TEST(Delme, TechnologyTextWithADecimalCommaReadsAsANumber) {
  const YolSonucu sayi = delme(cubuk(), cubuk(), matkap(), Json{{"derinlik", 20.5}, {"f", 0.1}, {"gaga", 7.5}});
  const YolSonucu metin = delme(cubuk(), cubuk(), matkap(), Json{{"derinlik", "20,5"}, {"f", "0,1"}, {"gaga", "7,5"}});
  ASSERT_EQ(metin.hareketler.size(), sayi.hareketler.size());
  for (std::size_t i = 0; i < sayi.hareketler.size(); ++i) {
    EXPECT_DOUBLE_EQ(metin.hareketler[i].u, sayi.hareketler[i].u);
    EXPECT_DOUBLE_EQ(metin.hareketler[i].f, sayi.hareketler[i].f);
  }
}

TEST(Delme, PathLeavesNoGougeInTheFinishedHole) {
  // Finished part: bar with a Ø10 hole 20 deep plus the 118° point.
  Stok s = cubuk();
  Stok hedef = cubuk();
  const double t_uc = 5.0 / std::tan(59.0 * M_PI / 180.0);
  hedef.matkap(-20.0 - t_uc, 5.0, 118.0, 5.0);
  YolSonucu y = delme(s, hedef, matkap(), Json{{"derinlik", 20}, {"f", 0.1}, {"gaga", 5}});
  double en_derin = 1e9;
  for (const Hareket& m : y.hareketler) en_derin = std::min(en_derin, m.u);
  s.matkap(en_derin, 5.0, 118.0, y.hareketler.front().u);
  EXPECT_TRUE(s.dalma(hedef).empty());
  EXPECT_LT(s.kalan(hedef).en, 0.05);
}

TEST(Kilavuz, WorkedExamples) {
  struct Durum {
    const char* ad;
    Json tek;
    double hatve_takim;
    double u_bas, u_dip, p;
  };
  const Durum cases[] = {
      {"M10x1.5", {{"derinlik", 15}, {"hatve", 1.5}}, 0.0, 4.5, -15, 1.5},
      {"fine pitch keeps the clearance", {{"derinlik", 15}, {"hatve", 0.5}}, 0.0, 2.0, -15, 0.5},
      {"pitch from the tool", {{"derinlik", 15}, {"hatve", 0}}, 3.0, 9.0, -15, 3.0},
      {"pitch 1.0 when none", {{"hatve", ""}}, 0.0, 3.0, -10, 1.0},
      {"face offset", {{"derinlik", 8}, {"u_alin", -5}, {"hatve", 1.0}}, 0.0, -2.0, -13, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    Takim t;
    t.tur = "kilavuz";
    t.hatve = c.hatve_takim;
    t.max_derinlik = 100;
    YolSonucu y = kilavuz(Stok::bos(-50, 0, 0.1), t, c.tek);
    ASSERT_EQ(y.hareketler.size(), 3u);
    EXPECT_EQ(y.hareketler[0].g, 0);
    EXPECT_DOUBLE_EQ(y.hareketler[0].u, c.u_bas);
    EXPECT_EQ(y.hareketler[1].g, 1);
    EXPECT_DOUBLE_EQ(y.hareketler[1].u, c.u_dip);
    EXPECT_DOUBLE_EQ(y.hareketler[1].f, c.p);
    EXPECT_EQ(y.hareketler[2].g, 1);
    EXPECT_DOUBLE_EQ(y.hareketler[2].u, c.u_bas);
    for (const Hareket& m : y.hareketler) {
      EXPECT_EQ(m.tur, "kilavuz");
      EXPECT_DOUBLE_EQ(m.r, 0.0);
    }
  }
}

TEST(Kilavuz, StartsInFrontOfStockStillStandingProud) {
  // Remaining stock face at u = 3 in front of the finished face 0.
  Takim t;
  t.max_derinlik = 100;
  YolSonucu y = kilavuz(cubuk(3.0), t, Json{{"hatve", 1.5}, {"derinlik", 15}});
  EXPECT_NEAR(y.hareketler[0].u, 3.0 + 4.5, 0.03);
  EXPECT_GT(y.hareketler[0].u, 3.0 + 4.5 - 1e-9);
  // Stock already faced back behind the finished face: the finished face rules.
  y = kilavuz(cubuk(-1.0), t, Json{{"hatve", 1.5}, {"derinlik", 15}});
  EXPECT_DOUBLE_EQ(y.hareketler[0].u, 4.5);
}

TEST(Kilavuz, DepthWarningOnlyForAGivenDepth) {
  Takim t;
  t.max_derinlik = 8.0;
  EXPECT_TRUE(kilavuz(cubuk(), t, Json::object()).uyarilar.empty());
  YolSonucu y = kilavuz(cubuk(), t, Json{{"derinlik", 12}});
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_EQ(y.uyarilar[0], "Kılavuz derinliği takım boyundan (8) fazla.");
  EXPECT_EQ(y.hareketler.size(), 3u);
}

}  // namespace
}  // namespace redav
