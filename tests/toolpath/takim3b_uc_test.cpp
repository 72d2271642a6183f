// ISO turning insert on its holder or boring bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/iso_uc/iso_uc.hpp"
#include "takim3b_fikstur.hpp"
#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/torna.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
using test::kapsam;
using test::takim;

const Poligon2& varsayilan_uc() {
  static const Poligon2 p = iso_uc::yerlestir_uc("C", 12.7, 0.8, 95.0);
  return p;
}

TEST(Takim3BUc, DefaultRecord) {
  const Yuzler y = _uc_ve_tutucu(takim("dis_kalem"));
  const Poligon2& poli = varsayilan_uc();
  const std::size_t n = poli.size();
  ASSERT_GT(y.size(), n + 3);
  const std::size_t kafa = y[n + 3].noktalar.size();
  ASSERT_EQ(y.size(), (n + 2) + 1 + (kafa + 2) + 6);  // insert, hole, head, shank; no clamp

  // Insert: the outline on top at y = 0, the same outline at -4.76 below
  // (no clearance), sides in the dark insert colour.
  ASSERT_EQ(y[0].noktalar.size(), n);
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(y[0].noktalar[i], (V3{poli[i].z, poli[i].r, 0.0}));
    EXPECT_EQ(y[1].noktalar[i], (V3{poli[i].z, poli[i].r, -4.76}));
  }
  EXPECT_EQ(y[0].rgb, KARBUR);
  EXPECT_EQ(y[2].rgb, KARBUR_K);

  // Fixing hole: 16 points, diameter 5.18 around the corner mean, 0.02 up.
  const KatiYuz& delik = y[n + 2];
  ASSERT_EQ(delik.noktalar.size(), 16u);
  EXPECT_EQ(delik.rgb, DELIK);
  double cx = 0, cy = 0;
  for (const Nokta2& q : poli) {
    cx += q.z / static_cast<double>(n);
    cy += q.r / static_cast<double>(n);
  }
  EXPECT_NEAR(delik.ref[0], cx, 1e-12);
  EXPECT_NEAR(delik.ref[1], cy, 1e-12);
  EXPECT_EQ(delik.ref[2], -1.0);
  for (const V3& p : delik.noktalar) {
    EXPECT_NEAR(std::hypot(p[0] - delik.ref[0], p[1] - delik.ref[1]), 2.59, 1e-12);
    EXPECT_EQ(p[2], 0.02);
  }
  EXPECT_NEAR(delik.noktalar[0][0] - delik.ref[0], 2.59, 1e-12);  // from +u, counter-clockwise
  EXPECT_NEAR(delik.noktalar[4][1] - delik.ref[1], 2.59, 1e-12);

  // Head: hull down to the shank's underside, top 0.05 below the insert.
  double u_min = 1e9, r_max = -1e9;
  for (const Nokta2& q : poli) {
    u_min = std::min(u_min, q.z);
    r_max = std::max(r_max, q.r);
  }
  const auto bas = kapsam(y, GOVDE);
  EXPECT_EQ(bas.en_kucuk[2], -25.0);
  EXPECT_NEAR(bas.en_buyuk[2], -4.81, 1e-12);
  EXPECT_NEAR(bas.en_buyuk[1], r_max + 8.0, 1e-6);
  // Shank 25 x 25 along +r from the head, 150 long, up to the insert's top.
  const auto sap = kapsam(y, GOVDE_A);
  EXPECT_NEAR(sap.en_kucuk[0], u_min + 0.5, 1e-12);
  EXPECT_NEAR(sap.en_buyuk[0], u_min + 25.5, 1e-12);
  EXPECT_NEAR(sap.en_kucuk[1], r_max + 8.0, 1e-12);
  EXPECT_NEAR(sap.en_buyuk[1], r_max + 158.0, 1e-12);
  EXPECT_EQ(sap.en_kucuk[2], -25.0);
  EXPECT_EQ(sap.en_buyuk[2], 0.0);
}

TEST(Takim3BUc, ClearanceInsetOfTheBottomFace) {
  struct Durum {
    const char* harf;
    double iceri;
  };
  const Durum tablo[] = {{"C", 0.5845}, {"P", 0.9253}, {"N", 0.0}, {"", 0.0}, {"Z", 0.0}, {"c", 0.0}};
  for (const Durum& d : tablo) {
    Takim t = takim("dis_kalem");
    t.uc_bosluk = d.harf;
    const Yuzler y = _uc_ve_tutucu(t);
    // The corner of the outline farthest from the mean moves straight in.
    double en = 0.0;
    for (std::size_t i = 0; i < y[0].noktalar.size(); ++i) {
      const V3& ust = y[0].noktalar[i];
      const V3& alt = y[1].noktalar[i];
      en = std::max(en, std::hypot(ust[0] - alt[0], ust[1] - alt[1]));
    }
    EXPECT_NEAR(en, d.iceri, 5e-5) << d.harf;
  }
}

TEST(Takim3BUc, FixingHoleByInsertType) {
  struct Durum {
    const char* harf;
    bool delik;
  };
  const Durum tablo[] = {{"N", false}, {"R", false}, {"X", false}, {"A", true}, {"G", true}, {"M", true}, {"T", true},
                         {"W", true},  {"C", true},  {"H", true},  {"Q", true}, {"U", true}, {"Z", true}, {"", true}};
  for (const Durum& d : tablo) {
    Takim t = takim("dis_kalem");
    t.uc_tip = d.harf;
    EXPECT_EQ(kapsam(_uc_ve_tutucu(t), DELIK).yuz, d.delik ? 1u : 0u) << d.harf;
  }
}

TEST(Takim3BUc, TopClampByHolderCode) {
  struct Durum {
    const char* kod;
    bool pabuc;
  };
  const Durum tablo[] = {{"PCLNR 2525M12", false}, {"SVJBR 2525M16", false}, {"", false},
                         {"CCLNR 2525M12", true},  {"MCLNR 2525M12", true},  {"DCLNL 2020K12", true},
                         {"mclnr 2525m12", true},  {"dclnr", true}};
  for (const Durum& d : tablo) {
    Takim t = takim("dis_kalem");
    t.tutucu = d.kod;
    const Yuzler y = _uc_ve_tutucu(t);
    const auto pabuc = kapsam(y, [](Rgb c) { return c == GOVDE; });
    // Head top and bottom, plus the clamp's top and bottom.
    EXPECT_EQ(pabuc.yuz, d.pabuc ? 4u : 2u) << d.kod;
    EXPECT_EQ(pabuc.en_buyuk[2], d.pabuc ? 3.0 : -4.81) << d.kod;
  }
}

TEST(Takim3BUc, RoundInsertIsCentredOnTheOrigin) {
  Takim t = takim("dis_kalem");
  t.uc_sekil = "R";
  t.ic_cap = 12;
  t.tutucu = "MRGNR 2525M12";
  const Yuzler y = _uc_ve_tutucu(t);
  const KatiYuz& delik = *std::find_if(y.begin(), y.end(), [](const KatiYuz& f) { return f.rgb == DELIK; });
  EXPECT_EQ(delik.ref, (V3{0.0, 0.0, -1.0}));
  EXPECT_EQ(delik.noktalar[0], (V3{2.45, 0.0, 0.02}));  // delik_cap(12) = 4.9
  // The clamp is centred on the origin too: 6 wide in u, from r = 0.
  const KatiYuz& pabuc = y[y.size() - 6];
  EXPECT_EQ(pabuc.noktalar[0], (V3{-3.0, 0.0, 3.0}));
}

TEST(Takim3BUc, BoringBar) {
  struct Durum {
    double cap, bara_cap, eksen_r;
  };
  const Durum tablo[] = {{0.0, 16.0, 10.0}, {20.0, 16.0, 10.0}, {32.0, 16.0, 16.0}, {0.0, 0.0, 10.0}, {0.0, 20.0, 12.5}};
  for (const Durum& d : tablo) {
    Takim t = takim("ic_kalem");
    t.cap = d.cap;
    t.bara_cap = d.bara_cap;
    t.tutucu = "MCLNR 2525M12";  // holder codes do not clamp a bar
    const Yuzler y = _uc_ve_tutucu(t, true);
    const std::size_t n = varsayilan_uc().size();
    EXPECT_EQ(kapsam(y, GOVDE_A).yuz, 20u);
    // Head, then 20 quads, then the cap at the insert end in GOVDE.
    const KatiYuz& kapak = y.back();
    ASSERT_EQ(kapak.noktalar.size(), 20u);
    EXPECT_EQ(kapak.rgb, GOVDE);
    const double d_bar = d.bara_cap != 0 ? d.bara_cap : 16.0;
    double u_max = -1e9;
    for (const Nokta2& q : varsayilan_uc()) u_max = std::max(u_max, q.z);
    EXPECT_NEAR(kapak.noktalar[0][0], u_max + 2.5, 1e-12);
    EXPECT_EQ(kapak.ref, (V3{u_max + 10.5, d.eksen_r, -2.38}));
    // Every bar point lies on the circle of radius d / 2 about the axis.
    for (std::size_t i = y.size() - 21; i < y.size() - 1; ++i) {
      EXPECT_EQ(y[i].ref[1], d.eksen_r);
      for (const V3& p : y[i].noktalar) EXPECT_NEAR(std::hypot(p[1] - d.eksen_r, p[2] + 2.38), d_bar / 2, 1e-12);
    }
    const auto govde = kapsam(y, GOVDE_A);
    EXPECT_NEAR(govde.en_buyuk[0], u_max + 200.5, 1e-12);  // far end open, 200 long
    // Head: hull of the insert and its shift, reaching u0 + 4 across the bar.
    const std::size_t kafa_bas = (n + 2) + 1;
    EXPECT_EQ(y[kafa_bas].rgb, GOVDE);
    EXPECT_NEAR(y[kafa_bas].noktalar[0][2], -4.81, 1e-12);
    EXPECT_NEAR(y[kafa_bas + 1].noktalar[0][2], -d_bar / 2 - 0.5 - 4.76, 1e-12);
    // No shank box and no clamp: the only GOVDE faces are the head's two and the cap.
    EXPECT_EQ(kapsam(y, GOVDE).yuz, 3u);
  }
}

TEST(Takim3BUc, GivenInsertFields) {
  Takim t = takim("dis_kalem");
  t.uc_sekil = "D";
  t.ic_cap = 15.875;
  t.kalinlik = 6.35;
  t.yaklasma = 93;
  t.uc_r = 0.4;
  const Yuzler y = _uc_ve_tutucu(t);
  const Poligon2 poli = iso_uc::yerlestir_uc("D", 15.875, 0.4, 93);
  ASSERT_EQ(y[0].noktalar.size(), poli.size());
  EXPECT_EQ(y[0].noktalar[3], (V3{poli[3].z, poli[3].r, 0.0}));
  EXPECT_EQ(y[1].noktalar[0][2], -6.35);
  const KatiYuz& delik = *std::find_if(y.begin(), y.end(), [](const KatiYuz& f) { return f.rgb == DELIK; });
  EXPECT_NEAR(std::hypot(delik.noktalar[0][0] - delik.ref[0], delik.noktalar[0][1] - delik.ref[1]), 3.225, 1e-12);
}

}  // namespace
