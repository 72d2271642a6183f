#include <gtest/gtest.h>

#include "toolpath/zincir/oneri.hpp"
#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::cizgi;

Parca2 yan_oge(Nokta2 a, Nokta2 b, int yon) {
  Parca2 p = cizgi(a, b, "IC");
  p.yan = true;
  p.yan_yon = yon;
  return p;
}

// A recess in the right face opening toward +z (elements 1-3) with the
// outer faces 0 and 4 at its rim, the outer cylinder 5, and a recess under
// the left shoulder opening toward -z (6) with the shoulder face 7; 8 is an
// inner element touching the first recess.
Profil kasnak() {
  Profil pr;
  pr.z_min = -50;
  pr.z_max = 0;
  pr.parcalar = {cizgi({0, 0}, {0, 10}, "DIS"),   yan_oge({0, 10}, {-5, 10}, 1),     yan_oge({-5, 10}, {-5, 15}, 1),
                 yan_oge({-5, 15}, {0, 15}, 1),     cizgi({0, 15}, {0, 30}, "DIS"),  cizgi({0, 30}, {-50, 30}, "DIS"),
                 yan_oge({-50, 20}, {-45, 20}, -1), cizgi({-50, 20}, {-50, 30}, "DIS"), cizgi({-5, 15}, {-5, 16}, "IC")};
  return pr;
}

Baglama baglama(bool ters, double z0, double z1) {
  Baglama b;
  b.ters = ters;
  b.isleme_z0 = z0;
  b.isleme_z1 = z1;
  return b;
}

TEST(YanGeometri, DirectionsAndBoundaryElements) {
  const Profil pr = kasnak();
  const Baglama t = baglama(true, -50, 0);
  struct Durum {
    const char* ad;
    const Baglama* b;
    std::optional<int> yon;
    ParcaListesi beklenen;
  };
  const Durum cases[] = {
      {"opening toward +u", nullptr, 1, {0, 1, 2, 3, 4}},
      {"opening toward -u", nullptr, -1, {6, 7}},
      {"both directions", nullptr, std::nullopt, {0, 1, 2, 3, 4, 6, 7}},
      {"turned round: +z opens toward -u", &t, -1, {0, 1, 2, 3, 4}},
      {"turned round: -z opens toward +u", &t, 1, {6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    EXPECT_EQ(yan_geometri(pr, c.b, c.yon), c.beklenen);
  }
}

TEST(YanGeometri, NothingMarkedGivesNothing) {
  Profil pr = kasnak();
  for (auto& p : pr.parcalar) p.yan = false;
  EXPECT_TRUE(yan_geometri(pr).empty());
  const Profil k = kasnak();
  const Baglama uzak = baglama(false, -200, -100);
  EXPECT_TRUE(yan_geometri(k, &uzak).empty());
}

TEST(YanGeometri, ZoneIsAnOverlapTest) {
  Profil pr;
  pr.z_min = -60;
  pr.z_max = 0;
  pr.parcalar = {yan_oge({-60, 5}, {-50.0009, 5}, 1), yan_oge({-60, 6}, {-50.002, 6}, 1), yan_oge({-55, 7}, {-45, 7}, 1),
                 cizgi({-60, 4}, {-60, 5}, "DIS"), cizgi({-60, 6}, {-60, 6.5}, "DIS")};
  const Baglama b = baglama(false, -50, 0);
  // Element 0 reaches within 0.001 of the zone and 2 crosses its limit; 1
  // stays out. Outer faces touching a proposed element join even outside the
  // zone (3); one touching only element 1 does not (4).
  EXPECT_EQ(yan_geometri(pr, &b, 1), (ParcaListesi{0, 2, 3}));
}

TEST(YanGeometri, TouchingIsStrictlyWithinOneThousandth) {
  Profil pr;
  pr.parcalar = {cizgi({0.0009, 0}, {0.0009, 10}, "DIS"), yan_oge({0, 10}, {-5, 10}, 1),
                 cizgi({-5.0011, 10}, {-5.0011, 20}, "DIS")};
  EXPECT_EQ(yan_geometri(pr), (ParcaListesi{0, 1}));
}

}  // namespace
}  // namespace redav
