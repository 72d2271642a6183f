#include "toolpath/carpisma/engeller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace redav::carpisma {
namespace {

// Setup: grip 50 x 20 at the jaw face 0; machine: jaws 35 high, chuck 200,
// spindle bore 52.
struct Kurulum {
  Proje proje;
  redav::Profil pr;  // the part analysis
  Baglama b;
  Stok s = Stok::bos(0, 100, 0.5);

  Kurulum() {
    proje.tezgah["cene_yukseklik"] = 35.0;
    proje.tezgah["ayna_cap"] = 200.0;
    proje.tezgah["mil_deligi"] = 52.0;
    b.kavrama_cap = 50.0;
    b.kavrama_boy = 20.0;
    b.cene_yuzu_z = 0.0;
  }
  Engeller e() const { return engeller(proje, pr, &b, s); }
};

void kutu_esit(const Kutu& a, const Kutu& b) {
  EXPECT_NEAR(a.u_a, b.u_a, 1e-4);
  EXPECT_NEAR(a.u_b, b.u_b, 1e-4);
  EXPECT_NEAR(a.r_a, b.r_a, 1e-4);
  EXPECT_NEAR(a.r_b, b.r_b, 1e-4);
}

struct CarpismaEngel : ::testing::Test, Kurulum {};

TEST_F(CarpismaEngel, NoSetupGivesNoBoxes) {
  EXPECT_EQ(engeller(proje, pr, nullptr, s), Engeller{});
  b.punta = true;
  EXPECT_EQ(engeller(proje, pr, nullptr, s), Engeller{});
}

TEST_F(CarpismaEngel, JawsAndChuckBody) {
  const Engeller x = e();
  ASSERT_EQ(x.ayna.size(), 2u);
  EXPECT_TRUE(x.punta.empty());
  EXPECT_EQ(x.ayna[0], (Kutu{-20.0, 0.0, 25.0, 60.0}));
  EXPECT_EQ(x.ayna[1], (Kutu{-420.0, -20.0, 25.0, 100.0}));
}

TEST_F(CarpismaEngel, MachineAndSetupFallbacksAndFloors) {
  struct Durum {
    const char* ad;
    const char* alan;  // machine field, or none for the setup's gripping length
    double deger;
    Kutu cene, govde;
  };
  const Durum durumlar[] = {
      {"no spindle bore", "mil_deligi", 0.0, {-20, 0, 25, 60}, {-420, -20, 0, 100}},
      {"bore wider than the grip", "mil_deligi", 80.0, {-20, 0, 25, 60}, {-420, -20, 25, 100}},
      {"small chuck: body as wide as the jaws", "ayna_cap", 100.0, {-20, 0, 25, 60}, {-420, -20, 25, 60}},
      {"chuck 0 counts as 200", "ayna_cap", 0.0, {-20, 0, 25, 60}, {-420, -20, 25, 100}},
      {"jaw height 0 counts as 35", "cene_yukseklik", 0.0, {-20, 0, 25, 60}, {-420, -20, 25, 100}},
      {"jaw height at least 10", "cene_yukseklik", 6.0, {-20, 0, 25, 35}, {-420, -20, 25, 100}},
      {"gripping length 0 counts as 10", nullptr, 0.0, {-10, 0, 25, 60}, {-410, -10, 25, 100}},
      {"gripping length at least 5", nullptr, 3.0, {-5, 0, 25, 60}, {-405, -5, 25, 100}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Kurulum f;
    if (d.alan)
      f.proje.tezgah[d.alan] = d.deger;
    else
      f.b.kavrama_boy = d.deger;
    const Engeller x = f.e();
    ASSERT_EQ(x.ayna.size(), 2u);
    EXPECT_EQ(x.ayna[0], d.cene);
    EXPECT_EQ(x.ayna[1], d.govde);
  }
}

TEST_F(CarpismaEngel, MachineRecordWithoutTheFieldsStillGivesBoxes) {
  proje.tezgah = Json::object();
  const Engeller x = e();
  ASSERT_EQ(x.ayna.size(), 2u);
  EXPECT_EQ(x.ayna[0], (Kutu{-20.0, 0.0, 25.0, 60.0}));
  EXPECT_EQ(x.ayna[1].r_b, 100.0);
}

TEST_F(CarpismaEngel, TurnedRoundSetupMapsTheJawFace) {
  b.ters = true;
  b.cene_yuzu_z = 80.0;
  pr.z_min = 0.0;
  EXPECT_EQ(e().ayna[0], (Kutu{-100.0, -80.0, 25.0, 60.0}));
  pr.z_min = -120.0;
  EXPECT_EQ(e().ayna[0].u_b, -200.0);
  b.ters = false;
  EXPECT_EQ(e().ayna[0].u_b, 80.0);  // z_min is read for a turned-round setup only
}

TEST_F(CarpismaEngel, TailstockConeSlicesAndQuill) {
  b.punta = true;
  // Material in columns 0.5 wide centred 0.25 .. 99.75: its free end is u 100.
  s = Stok(0.25, 0.5, std::vector<double>(200, 20.0), std::vector<double>(200, 0.0));
  s.ro.resize(240, 0.0);
  s.ri.resize(240, 0.0);
  ASSERT_EQ(s.u_sinir().second, 100.0);

  const Engeller x = e();
  EXPECT_EQ(x.ayna.size(), 2u);
  ASSERT_EQ(x.punta.size(), 11u);
  kutu_esit(x.punta[0], {98.0, 100.5, 0.0, 1.4434});
  kutu_esit(x.punta[1], {100.5, 103.0, 0.0, 2.8868});
  kutu_esit(x.punta[2], {103.0, 105.5, 0.0, 4.3301});
  kutu_esit(x.punta[8], {118.0, 120.5, 0.0, 12.9904});
  kutu_esit(x.punta[9], {120.5, 123.0, 0.0, 14.4338});
  EXPECT_EQ(x.punta[10], (Kutu{123.0, 350.0, 0.0, 32.0}));
  for (std::size_t k = 1; k < 10; ++k) {
    EXPECT_EQ(x.punta[k].u_a, x.punta[k - 1].u_b);
    EXPECT_GT(x.punta[k].r_b, x.punta[k - 1].r_b);
  }
}

TEST_F(CarpismaEngel, TailstockOnAnEmptyStockStartsBeforeZero) {
  b.punta = true;
  const Engeller x = e();
  ASSERT_EQ(x.punta.size(), 11u);
  EXPECT_EQ(x.punta[0].u_a, -2.0);
  EXPECT_EQ(x.punta[10].u_b, 250.0);
}

}  // namespace
}  // namespace redav::carpisma
