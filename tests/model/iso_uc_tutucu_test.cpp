#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/iso_uc/iso_uc.hpp"
#include "model/takim/takim.hpp"

namespace redav::iso_uc {
namespace {

TEST(IsoUcTutucu, ReadsEveryFieldOfAHolderDesignation) {
  const TutucuBilgisi pclnr{.baglama = "P", .sekil = "C", .tip = "L", .kr = 95.0, .bosluk = "N",
                            .el = "sag", .h = 25.0, .b = 25.0, .boy = 150.0, .uc_boyu = "12"};
  const TutucuBilgisi pdjnl{.baglama = "P", .sekil = "D", .tip = "J", .kr = 93.0, .bosluk = "N",
                            .el = "sol", .h = 20.0, .b = 20.0, .boy = 125.0, .uc_boyu = "15"};
  auto a = tutucu_coz("PCLNR 2525M12");
  ASSERT_TRUE(a);
  EXPECT_EQ(*a, pclnr);
  EXPECT_EQ(a->tur, "tutucu");
  auto b = tutucu_coz("PDJNL 2020K15");
  ASSERT_TRUE(b);
  EXPECT_EQ(*b, pdjnl);
}

TEST(IsoUcTutucu, WrittenFormsAndSubstitutes) {
  struct Ornek {
    const char* kod;
    const char* el;
    double kr, boy;
    const char* uc_boyu;
  };
  const Ornek tablo[] = {
      {"pclnn2525m12", "notr", 95.0, 150.0, "12"},
      {"PCLNR 2525M", "sag", 95.0, 150.0, ""},
      {"PCLNR 2525M1", "sag", 95.0, 150.0, ""},  // a lone digit falls into the ignored rest
      {"PCLNR 2525 M 12", "sag", 95.0, 150.0, "12"},
      {"PCXNR 2525M12", "sag", 95.0, 150.0, "12"},  // style without a row
      {"PCLNR 2525Z12", "sag", 95.0, 150.0, "12"},  // length without a row
      {"MWLNR 3225P08 ek", "sag", 95.0, 170.0, "08"},
      {"DSSNL 2525M12", "sol", 45.0, 150.0, "12"},
      {"PWLNR 2020K L3", "sag", 95.0, 125.0, "L3"},
  };
  for (const Ornek& o : tablo) {
    auto t = tutucu_coz(o.kod);
    ASSERT_TRUE(t) << o.kod;
    EXPECT_EQ(t->el, o.el) << o.kod;
    EXPECT_DOUBLE_EQ(t->kr, o.kr) << o.kod;
    EXPECT_DOUBLE_EQ(t->boy, o.boy) << o.kod;
    EXPECT_EQ(t->uc_boyu, o.uc_boyu) << o.kod;
  }
}

TEST(IsoUcTutucu, RefusesWhatIsNotAHolderDesignation) {
  for (const char* kod : {"", "PCLNR 25 25M12", "TCLNR 2525M12", "S16R-SCLCR09", "PCLNX 2525M12",
                          "PCLNR 2525", "CNMG 120408", "PCLNR 2525M12 a\nb"})
    EXPECT_FALSE(tutucu_coz(kod)) << kod;
}

TEST(IsoUcBara, ReadsEveryFieldOfABarDesignation) {
  const BaraBilgisi s16{.govde = "S", .d = 16.0, .boy = 200.0, .baglama = "S", .sekil = "C", .tip = "L",
                        .kr = 95.0, .bosluk = "C", .el = "sag", .dmin = 20.0, .f = 10.0, .uc_boyu = "09"};
  auto b = bara_coz("S16R-SCLCR09");
  ASSERT_TRUE(b);
  EXPECT_EQ(*b, s16);
  EXPECT_EQ(b->tur, "bara");
  EXPECT_FALSE(tutucu_coz("S16R-SCLCR09"));
  EXPECT_FALSE(bara_coz("PCLNR 2525M12"));
}

TEST(IsoUcBara, SmallestBoreAndWrittenForms) {
  struct Ornek {
    const char* kod;
    double d, boy, kr;
    const char* el;
    double dmin, f;
  };
  const Ornek tablo[] = {
      {"A25T-SDUCL11", 25.0, 300.0, 93.0, "sol", 32.0, 16.0},  // 1.25 x 25 = 31.25 rounded up
      {"E10K-SCLCR06", 10.0, 125.0, 95.0, "sag", 13.0, 6.5},
      {"S16RSCLCR09", 16.0, 200.0, 95.0, "sag", 20.0, 10.0},
      {"s16r sclcr09", 16.0, 200.0, 95.0, "sag", 20.0, 10.0},
      {"S16R - SCLCR 09", 16.0, 200.0, 95.0, "sag", 20.0, 10.0},
      {"S16Z-SCLCR09", 16.0, 200.0, 95.0, "sag", 20.0, 10.0},  // length without a row
      {"C08H-SXXCL06", 8.0, 100.0, 95.0, "sol", 10.0, 5.0},    // style without a row
  };
  for (const Ornek& o : tablo) {
    auto b = bara_coz(o.kod);
    ASSERT_TRUE(b) << o.kod;
    EXPECT_DOUBLE_EQ(b->d, o.d) << o.kod;
    EXPECT_DOUBLE_EQ(b->boy, o.boy) << o.kod;
    EXPECT_DOUBLE_EQ(b->kr, o.kr) << o.kod;
    EXPECT_EQ(b->el, o.el) << o.kod;
    EXPECT_DOUBLE_EQ(b->dmin, o.dmin) << o.kod;
    EXPECT_DOUBLE_EQ(b->f, o.f) << o.kod;
  }
}

TEST(IsoUcBara, RefusesWhatIsNotABarDesignation) {
  for (const char* kod : {"", "S16R-SCLCN09", "S16R-SCLCR", "X16R-SCLCR09", "S16R--SCLCR09", "S1R-SCLCR09",
                          "S16R-TCLCR09"})
    EXPECT_FALSE(bara_coz(kod)) << kod;
}

TEST(IsoUcTutucu, HandLetterPositionInTheUpperCasedText) {
  struct Ornek {
    const char* kod;
    std::optional<std::size_t> konum;
  };
  const Ornek tablo[] = {
      {"PCLNR 2525M12", 4},
      {"  pclnl2525m12", 6},
      {"\xC2\xA0PCLNN 2525M12", 6},  // a two-byte blank before it
      {"S16R-SCLCR09", 9},
      {"A25T SDUCL11", 9},
      {"CNMG 120408", std::nullopt},
      {"", std::nullopt},
  };
  for (const Ornek& o : tablo) EXPECT_EQ(el_konumu(o.kod), o.konum) << o.kod;
}

TEST(IsoUcTutucu, ComposesHolderAndBarDesignations) {
  EXPECT_EQ(tutucu_kodu("P", "C", "L", "N", "sag", 25, 25, 150, "12"), "PCLNR 2525M12");
  EXPECT_EQ(tutucu_kodu("P", "C", "L", "N", "sag", 25, 25, 145, "12"), "PCLNR 2525L12");  // tie: shorter
  EXPECT_EQ(tutucu_kodu("P", "C", "L", "N", "sol", 25.9, 20, 150, "12"), "PCLNL 2520M12");
  EXPECT_EQ(tutucu_kodu("P", "C", "L", "N", "sag", 25, 25, 150, ""), "PCLNR 2525M");
  EXPECT_EQ(tutucu_kodu("P", "C", "L", "N", "notr", 8, 8, 20, "09"), "PCLNL 0808A09");
  EXPECT_EQ(tutucu_kodu("", "", "", "", "sag", 32, 25, 1000, ""), "R 3225Y");
  EXPECT_EQ(bara_kodu("S", 16, 200, "S", "C", "L", "C", "sag", "09"), "S16R-SCLCR09");
  EXPECT_EQ(bara_kodu("S", 16.7, 190, "S", "C", "L", "C", "sag", "09"), "S16Q-SCLCR09");
  EXPECT_EQ(bara_kodu("A", 25, 300, "S", "D", "U", "C", "notr", "11"), "A25T-SDUCL11");
  EXPECT_EQ(bara_kodu("S", 6, 200, "S", "C", "L", "C", "sag", "06"), "S06R-SCLCR06");
}

TEST(IsoUcTutucu, NonFiniteSizesDoNotBreakTheComposers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(tutucu_kodu("P", "C", "L", "N", "sag", nan, nan, nan, "12"), "PCLNR 0000A12");
  EXPECT_EQ(bara_kodu("S", nan, inf, "S", "C", "L", "C", "sag", "09"), "S00A-SCLCR09");  // all equally far
  EXPECT_EQ(bara_kodu("S", -inf, -inf, "S", "C", "L", "C", "sag", "09"), "S-9223372036854775808A-SCLCR09");
}

TEST(IsoUcTutucu, ComposedDesignationsReadBack) {
  for (const char* el : {"sag", "sol"}) {
    auto t = tutucu_coz(tutucu_kodu("D", "W", "L", "N", el, 32, 25, 170, "08"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->el, el);
    EXPECT_DOUBLE_EQ(t->h, 32.0);
    EXPECT_DOUBLE_EQ(t->boy, 170.0);
    auto b = bara_coz(bara_kodu("C", 20, 250, "S", "T", "F", "P", el, "11"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->el, el);
    EXPECT_DOUBLE_EQ(b->boy, 250.0);
    EXPECT_DOUBLE_EQ(b->kr, 90.0);
  }
}

}  // namespace
}  // namespace redav::iso_uc

namespace redav::takim {
namespace {

TEST(IsoUcTamamlama, ToolRecordIsCompletedFromRealCodes) {
  Takim d = Takim::sozlukten({{"tur", "dis_kalem"},
                              {"uc_kodu", "CNMG 120408"},
                              {"tutucu", "PCLNR 2525M12"},
                              {"uc_aci", 55.0},
                              {"yaklasma", 91.0}});
  EXPECT_DOUBLE_EQ(d.ic_cap, 12.7);
  EXPECT_DOUBLE_EQ(d.kalinlik, 4.76);
  EXPECT_EQ(d.uc_sekil, "C");
  EXPECT_DOUBLE_EQ(d.uc_aci, 80.0);
  EXPECT_DOUBLE_EQ(d.yaklasma, 95.0);
  EXPECT_DOUBLE_EQ(d.sap_h, 25.0);
  EXPECT_DOUBLE_EQ(d.sap_b, 25.0);
  EXPECT_DOUBLE_EQ(d.tutucu_boy, 150.0);

  // Codes whose values differ from the kind's defaults.
  Takim f = Takim::sozlukten({{"tur", "dis_kalem"}, {"uc_kodu", "dcmt 11t304"}, {"tutucu", "SDJCL 2020K11"}});
  EXPECT_EQ(f.uc_sekil + f.uc_bosluk + f.uc_tolerans + f.uc_tip, "DCMT");
  EXPECT_DOUBLE_EQ(f.ic_cap, 9.525);
  EXPECT_DOUBLE_EQ(f.kalinlik, 3.97);
  EXPECT_DOUBLE_EQ(f.uc_aci, 55.0);
  EXPECT_DOUBLE_EQ(f.yaklasma, 93.0);
  EXPECT_DOUBLE_EQ(f.sap_h, 20.0);
  EXPECT_DOUBLE_EQ(f.sap_b, 20.0);
  EXPECT_DOUBLE_EQ(f.tutucu_boy, 125.0);
  EXPECT_DOUBLE_EQ(f.uc_r, 0.8);  // the radius stays the record's own

  Takim i = Takim::sozlukten({{"tur", "ic_kalem"}, {"tutucu", "S16R-SCLCR09"}, {"cap", 0.0}});
  EXPECT_DOUBLE_EQ(i.bara_cap, 16.0);
  EXPECT_DOUBLE_EQ(i.cap, 20.0);
  EXPECT_DOUBLE_EQ(i.tutucu_boy, 200.0);
}

}  // namespace
}  // namespace redav::takim
