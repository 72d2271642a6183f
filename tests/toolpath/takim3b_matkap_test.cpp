// Drill, centre drill, tap, stepped drill, reamer, end mill and live-holder
// solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "takim3b_fikstur.hpp"
#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/matkap.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
using test::halkalar;
using test::kapsam;
using test::takim;

constexpr Rgb FREZE{150, 158, 172};

// Height of the first ring a pointed drill's cone runs to.
double koni(const Yuzler& y) { return y[0].noktalar[1][2]; }

TEST(Takim3BMatkap, PointHeightByAngle) {
  struct Durum {
    double aci, oran;  // h_uc / R
  };
  const Durum tablo[] = {{60, 1.7320508}, {30, 1.7320508}, {90, 1.0}, {118, 0.6008606}, {140, 0.3639702}};
  for (const Durum& d : tablo) EXPECT_NEAR(koni(_matkap(2, d.aci, 20, 30)), d.oran, 1e-7) << d.aci;
  // 180 and beyond: a flat cone, never a ring below the tip.
  for (double aci : {180.0, 200.0, 1e9}) {
    const double h = koni(_matkap(2, aci, 20, 30));
    EXPECT_GE(h, 0.0) << aci;
    EXPECT_LT(h, 1e-15) << aci;
  }
}

TEST(Takim3BMatkap, HssDrillTenByFifty) {
  Takim t = takim("matkap");
  const Yuzler y = _matkap_tipli(t, 10, 50);
  ASSERT_EQ(y.size(), 28u + 38u * 28u + 28u + 1u);
  const Rgb uc{167, 174, 186}, sap{158, 165, 176}, kapak{142, 148, 158};
  EXPECT_NEAR(koni(y), 3.0043, 5e-5);
  for (std::size_t i = 0; i < 28; ++i) {
    EXPECT_EQ(y[i].rgb, uc);
    EXPECT_EQ(y[i].ref, (V3{0, 0, koni(y)}));
  }
  // Fluted rings every 1.25 from the cone up, and the closing ring at 50.
  const auto h = halkalar(y, 28, 38, 28);
  ASSERT_EQ(h.size(), 39u);
  EXPECT_NEAR(h[1].w, 4.2543, 5e-5);
  EXPECT_NEAR(h[37].w, 49.2543, 5e-5);
  EXPECT_EQ(h[38].w, 50.0);
  EXPECT_EQ(y[28].rgb, HSS);
  // The flutes wind: burgu tan(30) / 5 radians per mm.
  const V3 p = y[28 + 28].noktalar[0];
  EXPECT_NEAR(std::atan2(p[1], p[0]), h[1].w * std::tan(std::numbers::pi / 6) / 5, 1e-12);
  // Shank 50..75 of radius 4.9, capped at 75 only.
  const auto s = kapsam(y, sap);
  EXPECT_EQ(s.yuz, 28u);
  EXPECT_EQ(s.en_kucuk[2], 50.0);
  EXPECT_EQ(s.en_buyuk[2], 75.0);
  EXPECT_NEAR(s.en_buyuk[0], 4.9, 1e-12);
  EXPECT_EQ(y.back().rgb, kapak);
  EXPECT_EQ(y.back().ref, (V3{0, 0, 74}));
}

TEST(Takim3BMatkap, ShortFluteLeavesOnlyTheClosingRing) {
  const Yuzler y = _matkap(10, 118, 2.0, 30);  // h_uc 3.0043 > 2
  ASSERT_EQ(y.size(), 28u + 28u + 1u);
  EXPECT_EQ(koni(y), 2.0);
}

TEST(Takim3BMatkap, StraightAndNegativeHelix) {
  for (double helis : {0.0, -20.0}) {
    const Yuzler y = _matkap(10, 118, 20, 30, 2, helis);
    const auto h = halkalar(y, 28, 5, 28);  // spacing max(0.8 R, 1.0) = 4: 3.0, 7.0 ... 19.0, 20
    EXPECT_NEAR(h[1].w - h[0].w, 4.0, 1e-12) << helis;
    EXPECT_EQ(h[5].w, 20.0);
    const V3 p = y[28 + 28].noktalar[0];
    if (helis == 0.0) EXPECT_EQ(p[1], 0.0);
    else EXPECT_LT(std::atan2(p[1], p[0]), 0.0);  // turned the other way
  }
}

TEST(Takim3BMatkap, FlatEnd) {
  const Yuzler y = _matkap(10, 118, 20, 30, 2, 30, true);
  // Small ring and first full ring both at w = 0, joined by the end face.
  EXPECT_EQ(y[0].noktalar[0][2], 0.0);
  EXPECT_EQ(y[0].noktalar[2][2], 0.0);
  EXPECT_NEAR(y[0].noktalar[0][0], 0.1, 1e-15);
  EXPECT_EQ(y[0].rgb, HSS);
  // Its ref lies inside the body, not on the end face.
  EXPECT_EQ(y[0].ref, (V3{0, 0, 1}));
  // No point triangles; the small ring is capped in the 0.9 shade.
  for (const KatiYuz& f : y) EXPECT_GE(f.noktalar.size(), 4u);
  const auto kapak = std::find_if(y.begin(), y.end(), [](const KatiYuz& f) { return f.noktalar.size() == 28 && f.noktalar[0][2] == 0.0; });
  ASSERT_NE(kapak, y.end());
  EXPECT_EQ(kapak->rgb, (Rgb{158, 165, 176}));
}

TEST(Takim3BMatkap, NearlyFlatPointKeepsItsRefOffTheFace) {
  const Yuzler y = _matkap(10, 180, 20, 30);
  EXPECT_EQ(y[0].ref, (V3{0, 0, 1}));
}

TEST(Takim3BMatkapTipli, SolidCarbideHasAThickerShank) {
  Takim t = takim("matkap");
  t.matkap_tipi = "karbur";
  const Yuzler y = _matkap_tipli(t, 4, 12);
  EXPECT_EQ(y[30].rgb, KARBUR_G);
  const auto sap = kapsam(y, ton(KARBUR_G, 0.9));
  EXPECT_NEAR(sap.en_buyuk[0], 3.0, 1e-12);  // max(R, 3)
  EXPECT_EQ(sap.en_buyuk[2], 12.0 + 36.0);
  // Stub of the drill body 12..12.01, then the shank with both caps.
  EXPECT_EQ(y[y.size() - 30].noktalar[0][2], 12.0);
  EXPECT_EQ(y.back().ref, (V3{0, 0, 47}));
  EXPECT_EQ(y[y.size() - 2].ref, (V3{0, 0, 13}));
}

TEST(Takim3BMatkapTipli, CrownDrillTwentyAt140) {
  Takim t = takim("matkap");
  t.matkap_tipi = "takma";
  t.uc_acisi = 140;
  const Yuzler y = _matkap_tipli(t, 20, 80);
  for (std::size_t i = 0; i < 28; ++i) EXPECT_EQ(y[i].rgb, KARBUR_K);  // not darkened
  EXPECT_NEAR(koni(y), 3.6397, 5e-5);
  const auto tac = kapsam(y, KARBUR);
  EXPECT_NEAR(tac.en_kucuk[2], 3.6397, 5e-5);
  EXPECT_EQ(tac.en_buyuk[2], 9.0);
  const auto h = halkalar(y, 28, 3, 28);
  EXPECT_NEAR(h[1].w - h[0].w, 2.5, 1e-12);
  const auto govde = kapsam(y, TAKMA_G);
  EXPECT_EQ(govde.en_kucuk[2], 9.0);
  EXPECT_EQ(govde.en_buyuk[2], 80.0);
  const auto sap = kapsam(y, ton(TAKMA_G, 0.9));
  EXPECT_NEAR(sap.en_buyuk[0], 12.5, 1e-12);
  EXPECT_EQ(sap.en_buyuk[2], 130.0);
  // Body rings every 3.0 from the shoulder at 9.0, which is capped.
  const std::size_t bas = 28 + 3 * 28;
  EXPECT_NEAR(y[bas + 28].noktalar[0][2] - y[bas].noktalar[0][2], 3.0, 1e-12);
  EXPECT_NEAR(std::hypot(y[bas].noktalar[0][0], y[bas].noktalar[0][1]), 0.97 * 10, 1e-12);
}

TEST(Takim3BMatkapTipli, UDrillTwentyFive) {
  Takim t = takim("matkap");
  t.matkap_tipi = "udrill";
  t.uc_acisi = 140;  // ignored: flat bottom
  const Yuzler y = _matkap_tipli(t, 25, 100);
  const auto govde = kapsam(y, TAKMA_G);
  EXPECT_EQ(govde.en_kucuk[2], 0.3);
  EXPECT_EQ(govde.en_buyuk[2], 100.0);
  EXPECT_EQ(y[0].noktalar[2][2] - y[0].noktalar[0][2], 10.0);  // straight flutes every 10
  EXPECT_EQ(y[0].noktalar[0][1], 0.0);                          // phase 0
  const auto dis = kapsam(y, KARBUR);
  const V3 dis_alt{5.5, -0.75, 0.0}, dis_ust{12.5, 0.75, 7.0};  // a = 7, k = 1.5
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(dis.en_kucuk[i], dis_alt[i], 1e-12);
    EXPECT_NEAR(dis.en_buyuk[i], dis_ust[i], 1e-12);
  }
  const auto merkez = kapsam(y, KARBUR_K);
  EXPECT_NEAR(merkez.en_kucuk[0], -1.05, 1e-12);
  EXPECT_NEAR(merkez.en_buyuk[0], 5.95, 1e-12);
  EXPECT_EQ(merkez.en_kucuk[1], -2.25);
  EXPECT_EQ(merkez.en_buyuk[1], -0.75);
  const auto sap = kapsam(y, ton(TAKMA_G, 0.9));
  EXPECT_NEAR(sap.en_buyuk[0], 20.0, 1e-12);  // flange
  EXPECT_EQ(sap.en_buyuk[2], 166.0);
  const auto h = halkalar(y, y.size() - 1 - 4 * 28, 4, 28);
  EXPECT_EQ(h[3].r, 15.625);
  EXPECT_EQ(h[4].r, 15.625);
  EXPECT_EQ(h[3].w, 116.0);
}

TEST(Takim3BMatkapTipli, AngleAndTypeDefaults) {
  Takim t = takim("matkap");
  t.uc_acisi = 0;
  Takim t118 = t;
  t118.uc_acisi = 118;
  EXPECT_EQ(_matkap_tipli(t, 10, 30), _matkap_tipli(t118, 10, 30));
  t.matkap_tipi = "bilinmeyen";  // an unknown type is HSS
  EXPECT_EQ(_matkap_tipli(t, 10, 30), _matkap(10, 118, 30, 55));
}

TEST(Takim3BPunta, TenAtNinety) {
  const Yuzler y = _punta(10, 90, 40);
  ASSERT_EQ(y.size(), 4u * 20u + 1u);
  const auto h = halkalar(y, 0, 4, 20);
  const double w[] = {0, 1.2017, 6.0017, 9.0017, 40}, r[] = {0.01, 2, 2, 5, 5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(h[i].w, w[i], 5e-5) << i;
    EXPECT_NEAR(h[i].r, r[i], 1e-12) << i;
  }
  EXPECT_EQ(y[0].rgb, HSS);
  EXPECT_EQ(y.back().ref, (V3{0, 0, 39}));
}

TEST(Takim3BPunta, PilotFloorAndAngleLimits) {
  EXPECT_NEAR(halkalar(_punta(2.5, 90, 30), 0, 4, 20)[1].r, 0.5, 1e-15);
  EXPECT_NEAR(halkalar(_punta(2.0, 90, 30), 0, 4, 20)[1].r, 0.5, 1e-15);
  EXPECT_EQ(_punta(10, 40, 40), _punta(10, 60, 40));
  // Beyond 180 the countersink is flat: ring 4 on ring 3, its band's ref
  // inside the body.
  const Yuzler y = _punta(10, 250, 40);
  const auto h = halkalar(y, 0, 4, 20);
  EXPECT_NEAR(h[3].w, h[2].w, 1e-12);
  EXPECT_GT(y[40].ref[2], h[2].w);
}

TEST(Takim3BKilavuz, M10ByOneAndAHalf) {
  const Yuzler y = _kilavuz(10, 1.5, 40);
  const auto h = halkalar(y, 0, 28, 20);
  ASSERT_EQ(h.size(), 29u);  // 27 thread rings, neck, shank end
  const double r[] = {3.95, 4.10, 3.98, 4.40, 4.01, 4.70, 4.04, 4.85, 4.04, 4.85};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(h[i].r, r[i], 1e-9) << i;
  EXPECT_NEAR(h[26].w, 19.5, 1e-12);
  EXPECT_NEAR(h[26].r, 4.04, 1e-9);
  EXPECT_EQ(h[27].w, 20.5);
  EXPECT_EQ(h[27].r, 4.0);
  EXPECT_EQ(h[28].w, 40.0);
  EXPECT_EQ(y[0].rgb, TIN);
  EXPECT_EQ(y.size(), 28u * 20u + 2u);
}

TEST(Takim3BKilavuz, M6ByOneReachesTheThreadEndExactly) {
  const auto h = halkalar(_kilavuz(6, 1, 30), 0, 32, 20);
  EXPECT_EQ(h[30].w, 15.0);
  EXPECT_NEAR(h[30].r, 2.31, 1e-12);
  EXPECT_EQ(h[31].w, 15.5);
  EXPECT_NEAR(h[31].r, 2.4, 1e-12);
}

TEST(Takim3BKilavuz, PitchAtOrBelowZeroIsDrawnAsOne) {
  const Yuzler bir = _kilavuz(8, 1.0, 40);
  for (double P : {0.0, -1.25, std::nan("")}) EXPECT_EQ(_kilavuz(8, P, 40), bir) << P;
}

TEST(Takim3BKilavuz, FinePitchOnALongTapIsBounded) {
  const Yuzler y = _kilavuz(1e6, 1e-3, 1e7);
  EXPECT_LE(y.size(), (HALKA_SINIRI + 2u) * 20u + 2u);
}

TEST(Takim3BKademeli, RingsOfTheStepPart) {
  const Yuzler y = _kademeli(6, 10, 20, 118, 70);
  const Yuzler uc = _matkap(6, 118, 20, 20.01);
  ASSERT_EQ(y.size(), uc.size() + 85u);
  EXPECT_TRUE(std::equal(uc.begin(), uc.end(), y.begin()));
  const auto h = halkalar(y, uc.size(), 3, 28);
  EXPECT_EQ(h[0].w, 20.0);
  EXPECT_NEAR(h[1].w, 22.0, 1e-12);
  EXPECT_NEAR(h[2].w, 52.0, 1e-12);
  EXPECT_EQ(h[3].w, 70.0);
  EXPECT_NEAR(h[0].r, 3.0, 1e-15);
  EXPECT_EQ(h[1].r, 5.0);
  EXPECT_NEAR(h[3].r, 4.9, 1e-15);
  EXPECT_EQ(y.back().rgb, (Rgb{158, 165, 176}));
}

TEST(Takim3BKademeli, ShortDrillNeverFoldsBack) {
  const Yuzler y = _kademeli(6, 10, 20, 118, 40);
  const auto h = halkalar(y, y.size() - 85, 3, 28);
  EXPECT_NEAR(h[1].w, 22.0, 1e-12);
  EXPECT_EQ(h[2].w, 40.0);  // the D2 section ends at the drill's end
  EXPECT_EQ(h[3].w, 40.0);
  // A step beyond the end: every ring stays at or above the one before, and
  // the D2 section, left without room, adds no ring of its own.
  const Yuzler uzun = _kademeli(6, 10, 60, 118, 40);
  const auto k = halkalar(uzun, uzun.size() - 57, 2, 28);
  EXPECT_EQ(k[0].w, 60.0);
  EXPECT_NEAR(k[1].w, 62.0, 1e-12);
  EXPECT_EQ(k[2].w, k[1].w);
  EXPECT_NEAR(k[2].r, 4.9, 1e-15);
}

TEST(Takim3BKademeli, NoStepGivesNoFacesWithoutArea) {
  const Yuzler y = _kademeli(10, 10, 20, 118, 70);
  const auto h = halkalar(y, y.size() - 57, 2, 28);
  EXPECT_EQ(h[0].w, 20.0);
  EXPECT_EQ(h[1].w, 50.0);
  EXPECT_EQ(h[2].w, 70.0);
}

TEST(Takim3BRaybaFreze, ReamerAndEndMill) {
  const Yuzler rayba = _rayba(10, 30, 60);
  EXPECT_EQ(rayba, _matkap(10, 90, 30, 60, 6, 0.0, true));
  EXPECT_EQ(rayba[0].rgb, HSS);

  const Yuzler freze = _freze(10, 25, 50);
  EXPECT_EQ(freze, _matkap(10, 180, 25, 50, 4, 30.0, true, FREZE));
  EXPECT_EQ(kapsam(freze, Rgb{135, 142, 154}).en_buyuk[2], 50.0);
  EXPECT_EQ(freze.back().rgb, (Rgb{121, 127, 138}));
  EXPECT_NE(_freze(10, 25, 50, 3), freze);
}

TEST(Takim3BCanliGovde, NutShoulderAndBody) {
  const Yuzler y = _canli_govde(10, 50);
  ASSERT_EQ(y.size(), 98u);
  const auto h = halkalar(y, 0, 4, 24);
  const double w[] = {50, 54, 72, 74, 120}, r[] = {9.600000000000001, 12, 12, 16.200000000000003, 16.200000000000003};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(h[i].w, w[i]) << i;
    EXPECT_EQ(h[i].r, r[i]) << i;
  }
  EXPECT_EQ(y[0].rgb, CANLI);
  EXPECT_EQ(y[96].rgb, (Rgb{63, 81, 108}));
  EXPECT_EQ(y[97].rgb, (Rgb{63, 81, 108}));
  EXPECT_NEAR(halkalar(_canli_govde(30, 0), 0, 4, 24)[1].r, 21.0, 1e-12);
}

}  // namespace
