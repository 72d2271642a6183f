// Grooving, parting and threading tool solids.
#include <gtest/gtest.h>

#include <cmath>

#include "takim3b_fikstur.hpp"
#include "toolpath/takim3b/torna.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
using test::kapsam;
using test::takim;

// The insert outline of a grooving tool: the top face of its prism.
std::vector<V3> kanal_ucu(const Takim& t) { return _kanal(t)[0].noktalar; }

TEST(Takim3BKanal, CornerRadiusIsCappedByTheWidth) {
  struct Durum {
    double genislik, uc_r, rr;
  };
  const Durum tablo[] = {{3.0, 0.8, 0.8}, {3.0, 0.0, 0.2}, {0.4, 0.8, 0.16}, {0.0, 0.0, 0.2}};
  for (const Durum& d : tablo) {
    Takim t = takim("dis_kanal");
    t.genislik = d.genislik;
    t.uc_r = d.uc_r;
    const std::vector<V3> uc = kanal_ucu(t);
    EXPECT_NEAR(uc[0][1], d.rr, 1e-15) << d.genislik << " " << d.uc_r;  // first point (0, rr)
  }
}

TEST(Takim3BKanal, EighteenPointInsertOutline) {
  Takim t = takim("dis_kanal");
  t.genislik = 3.0;
  t.uc_r = 0.8;
  const std::vector<V3> uc = kanal_ucu(t);
  ASSERT_EQ(uc.size(), 18u);
  const auto yakin = [](const V3& p, double u, double r) { return std::abs(p[0] - u) < 1e-12 && std::abs(p[1] - r) < 1e-12; };
  EXPECT_TRUE(yakin(uc[0], 0.0, 0.8));
  EXPECT_TRUE(yakin(uc[6], 0.8, 0.0));
  EXPECT_TRUE(yakin(uc[7], 2.2, 0.0));
  EXPECT_TRUE(yakin(uc[13], 3.0, 0.8));
  EXPECT_TRUE(yakin(uc[14], 3.0, 4.0));
  EXPECT_TRUE(yakin(uc[15], 2.79, 6.0));
  EXPECT_TRUE(yakin(uc[16], 0.21, 6.0));
  EXPECT_TRUE(yakin(uc[17], 0.0, 4.0));
  for (const V3& p : uc) EXPECT_EQ(p[2], 0.0);
}

TEST(Takim3BKanal, PartsColoursAndReach) {
  struct Durum {
    const char* tur;
    double max_derinlik;
    double blade_r;  // the blade's reach, where shank or bar starts
  };
  const Durum tablo[] = {{"dis_kanal", 6.0, 10.0}, {"dis_kanal", 0.0, 12.0}, {"kesme", 6.0, 10.0}, {"ic_kanal", 6.0, 10.0}};
  for (const Durum& d : tablo) {
    Takim t = takim(d.tur);
    t.max_derinlik = d.max_derinlik;
    const Yuzler y = _kanal(t);
    ASSERT_EQ(y.size(), 20u + 6u + 6u) << d.tur;
    const auto uc = kapsam(y, [](Rgb c) { return uc_rengi(c); });
    EXPECT_EQ(uc.yuz, 20u);
    EXPECT_EQ(uc.en_kucuk[2], -5.0);
    EXPECT_EQ(uc.en_buyuk[2], 0.0);
    const auto bicak = kapsam(y, [](Rgb c) { return c == GOVDE || c == ton(GOVDE, 0.82); });
    EXPECT_EQ(bicak.yuz, 6u);
    EXPECT_EQ(bicak.en_buyuk[1], d.blade_r) << d.tur;
    EXPECT_EQ(bicak.en_kucuk[2], -22.0);
    EXPECT_EQ(bicak.en_buyuk[2], 0.5);
    EXPECT_EQ(kapsam(y, GOVDE_A).en_kucuk[1], d.blade_r);
  }
}

TEST(Takim3BKanal, ShankOutsideBarInside) {
  Takim dis = takim("dis_kanal");
  dis.sap_b = 20;
  dis.sap_h = 16;
  dis.tutucu_boy = 90;
  const auto sap = kapsam(_kanal(dis), GOVDE_A);
  EXPECT_EQ(sap.en_kucuk, (V3{0.0, 10.0, -16.0}));
  EXPECT_EQ(sap.en_buyuk, (V3{20.0, 100.0, 0.0}));

  // Parting is built exactly like outside grooving.
  Takim kesme = dis;
  kesme.tur = "kesme";
  EXPECT_EQ(_kanal(kesme), _kanal(dis));

  // The inside bar ignores shank sizes and length.
  Takim ic = dis;
  ic.tur = "ic_kanal";
  ic.bara_cap = 12;
  const auto bara = kapsam(_kanal(ic), GOVDE_A);
  EXPECT_EQ(bara.en_kucuk, (V3{-1.0, 10.0, -12.0}));
  EXPECT_EQ(bara.en_buyuk, (V3{120.0, 22.0, 0.0}));
  ic.sap_b = ic.sap_h = ic.tutucu_boy = 0;
  EXPECT_EQ(kapsam(_kanal(ic), GOVDE_A).en_buyuk, (V3{120.0, 22.0, 0.0}));
}

TEST(Takim3BDis, InsertHeadAndShank) {
  const Yuzler y = _dis(takim("dis_dis"));
  ASSERT_EQ(y.size(), 7u + 6u + 6u);
  // The hull of the pentagon, counter-clockwise from its smallest point.
  EXPECT_EQ(y[0].noktalar, (std::vector<V3>{{-5.6, 5.4, 0}, {0, 0, 0}, {5.6, 5.4, 0}, {5.6, 11, 0}, {-5.6, 11, 0}}));
  const auto uc = kapsam(y, [](Rgb c) { return uc_rengi(c); });
  EXPECT_EQ(uc.en_kucuk[2], -3.5);
  const auto kafa = kapsam(y, GOVDE);
  EXPECT_EQ(kafa.en_kucuk, (V3{-7.0, 4.0, -25.0}));
  EXPECT_EQ(kafa.en_buyuk, (V3{20.0, 16.0, -3.55}));
  const auto sap = kapsam(y, GOVDE_A);
  EXPECT_EQ(sap.en_kucuk, (V3{-7.0, 16.0, -25.0}));
  EXPECT_EQ(sap.en_buyuk, (V3{20.0, 166.0, 0.0}));
}

TEST(Takim3BDis, InsideBarHasAFixedLength) {
  Takim t = takim("ic_dis");
  t.tutucu_boy = 400;
  t.bara_cap = 20;
  const Yuzler y = _dis(t);
  ASSERT_EQ(y.size(), 7u + 6u);
  const auto bara = kapsam(y, GOVDE_A);
  EXPECT_EQ(bara.en_kucuk, (V3{5.0, 4.0, -20.0}));
  EXPECT_EQ(bara.en_buyuk, (V3{160.0, 24.0, 0.0}));
  EXPECT_EQ(kapsam(y, GOVDE).yuz, 0u);
}

}  // namespace
