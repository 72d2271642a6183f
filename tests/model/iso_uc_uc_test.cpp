#include <clocale>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/iso_uc/iso_uc.hpp"

namespace redav::iso_uc {
namespace {

TEST(IsoUcTablolar, NearestSearchesRelyOnAscendingRows) {
  for (const SekilBoylari& s : BOY_IC)
    for (std::size_t i = 1; i < s.boylar.size(); ++i) EXPECT_LT(s.boylar[i - 1].deger, s.boylar[i].deger) << s.harf;
  for (std::size_t i = 1; i < KALINLIK.size(); ++i) EXPECT_LT(KALINLIK[i - 1].deger, KALINLIK[i].deger);
  for (std::size_t i = 1; i < RADYUS.size(); ++i) EXPECT_LT(RADYUS[i - 1].deger, RADYUS[i].deger);
  for (std::size_t i = 1; i < BOY.size(); ++i) EXPECT_LT(BOY[i - 1].boy, BOY[i].boy);
  for (std::size_t i = 1; i < STANDART_IC.size(); ++i) EXPECT_LT(STANDART_IC[i - 1], STANDART_IC[i]);
  // W's 5.56 code is the only letter-and-digit size code.
  EXPECT_EQ(boy_ic("W")[1].kod, "L3");
  EXPECT_TRUE(boy_ic("E").empty());
  EXPECT_EQ(harf_bul(YAKLASMA, "I"), nullptr);
}

TEST(IsoUcCoz, ReadsEveryFieldOfAStandardDesignation) {
  const std::optional<UcBilgisi> u = uc_coz("CNMG 120408");
  ASSERT_TRUE(u);
  const UcBilgisi beklenen{.sekil = "C", .bosluk = "N", .tolerans = "M", .tur = "G", .ic = 12.7,
                           .kalinlik = 4.76, .r = 0.8, .uc_aci = 80.0, .delik = true, .kirici = true,
                           .boy_kodu = "12", .kal_kodu = "04", .r_kodu = "08", .ek = ""};
  EXPECT_EQ(*u, beklenen);
}

TEST(IsoUcCoz, WrittenFormsThatReadAsTheSameInsert) {
  struct Ornek {
    const char* kod;
    const char* ek;
  };
  const Ornek tablo[] = {
      {"cnmg120408-pm", "-PM"},
      {"CNMG-12 04 08 MF", "MF"},
      {"CNMG - 120408", ""},
      {"  CNMG 120408  ", ""},
      {"CNMG 120408\n", ""},         // one line break at the very end
      {"\tCNMG 120408 PM \n", "PM"},
      {"\xC2\xA0" "CNMG 120408\xE3\x80\x80", ""},  // Unicode white space around it
  };
  for (const Ornek& o : tablo) {
    auto u = uc_coz(o.kod);
    ASSERT_TRUE(u) << o.kod;
    EXPECT_EQ(u->sekil + u->bosluk + u->tolerans + u->tur, "CNMG") << o.kod;
    EXPECT_DOUBLE_EQ(u->ic, 12.7) << o.kod;
    EXPECT_DOUBLE_EQ(u->r, 0.8) << o.kod;
    EXPECT_EQ(u->ek, o.ek) << o.kod;
  }
}

TEST(IsoUcCoz, RefusesWhatIsNotAnInsertDesignation) {
  const char* tablo[] = {
      "",
      "CNMG--120408",       // two hyphens
      "CNMG 12-04-08",      // hyphens between the codes
      "XNMG 120408",        // shape without a row
      "CZMG 120408",        // clearance without a row
      "PCLNR 2525M12",      // a holder
      "S16R-SCLCR09",       // a bar
      "CNMG L20408",        // letter size code that C does not have
      "CNMG 120408 PM\nX",  // a line break inside the rest
      "CNMG 12040",
      "x CNMG 120408",      // must start at the first character
      "CNMG \xD9\xA1\xD9\xA2" "0408",  // only ASCII digits count
      "CNMG 120408 \xFF",   // invalid UTF-8 becomes U+FFFD in the rest, which still reads
  };
  for (std::size_t i = 0; i + 1 < std::size(tablo); ++i) EXPECT_FALSE(uc_coz(tablo[i])) << tablo[i];
  auto gecersiz = uc_coz(tablo[std::size(tablo) - 1]);
  ASSERT_TRUE(gecersiz);
  EXPECT_EQ(gecersiz->ek, "\xEF\xBF\xBD");
}

TEST(IsoUcCoz, SizesWithoutARowTakeTheirSubstitutes) {
  struct Ornek {
    const char* kod;
    double ic, kalinlik, r, uc_aci;
  };
  const Ornek tablo[] = {
      {"RCMX 1204M0", 12.0, 4.76, 6.0, 0.0},
      {"CNMG 1204M0", 12.7, 4.76, 6.35, 80.0},   // M0 is half the IC on any shape
      {"WNMG L30408", 5.56, 4.76, 0.8, 80.0},
      {"CNMG 100408", 10.0, 4.76, 0.8, 80.0},    // 10 sin 80 = 9.85: nearer 10.0 than 9.525
      {"ENMG 130408", 12.7, 4.76, 0.8, 75.0},    // 13 sin 75 = 12.56
      {"CNMG 120808", 12.7, 6.32, 0.8, 80.0},    // 8 x 0.79
      {"CNMG 12T508", 12.7, 4.76, 0.8, 80.0},    // T code without a row
      {"CCMT 09T304", 9.525, 3.97, 0.4, 80.0},
      {"CNMG 120805", 12.7, 6.32, 0.5, 80.0},    // radius number / 10
      {"HNMG 070408", 6.35, 4.76, 0.8, 120.0},   // H: the edge length is the IC
      {"TNMG 160408", 9.525, 4.76, 0.8, 60.0},
  };
  for (const Ornek& o : tablo) {
    auto u = uc_coz(o.kod);
    ASSERT_TRUE(u) << o.kod;
    EXPECT_NEAR(u->ic, o.ic, 1e-12) << o.kod;
    EXPECT_NEAR(u->kalinlik, o.kalinlik, 1e-12) << o.kod;
    EXPECT_NEAR(u->r, o.r, 1e-12) << o.kod;
    EXPECT_DOUBLE_EQ(u->uc_aci, o.uc_aci) << o.kod;
  }
}

TEST(IsoUcCoz, HoleAndChipBreakerFollowTheTypeLetter) {
  struct Ornek {
    const char* kod;
    bool delik, kirici;
  };
  const Ornek tablo[] = {
      {"CNMZ 120408", true, false},  // no row: hole, no breaker
      {"RCMX 1204M0", false, false},
      {"CNMA 120408", true, false},
      {"CNMN 120408", false, false},
      {"CNMR 120408", false, true},
  };
  for (const Ornek& o : tablo) {
    auto u = uc_coz(o.kod);
    ASSERT_TRUE(u) << o.kod;
    EXPECT_EQ(u->delik, o.delik) << o.kod;
    EXPECT_EQ(u->kirici, o.kirici) << o.kod;
    EXPECT_EQ(u->tur, std::string(1, o.kod[3])) << o.kod;
  }
}

TEST(IsoUcCoz, UpperCasingDoesNotFollowTheProcessLocale) {
  const char* onceki = std::setlocale(LC_ALL, nullptr);
  const std::string eski = onceki ? onceki : "C";
  if (!std::setlocale(LC_ALL, "tr_TR.UTF-8")) GTEST_SKIP() << "no Turkish locale on this machine";
  auto u = uc_coz("cnig 120408");  // a Turkish upper case would give "İ"
  auto t = tutucu_coz("pclnr2525m12");
  std::setlocale(LC_ALL, eski.c_str());
  ASSERT_TRUE(u);
  EXPECT_EQ(u->tolerans, "I");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->el, "sag");
}

TEST(IsoUcKodu, WritesTheNearestStandardCodes) {
  struct Ornek {
    const char *sekil, *bosluk, *tolerans, *tur;
    double ic, kalinlik, r;
    const char *ek, *kod;
  };
  const Ornek tablo[] = {
      {"C", "N", "M", "G", 12.7, 4.76, 0.8, "", "CNMG 120408"},
      {"C", "N", "M", "G", 12.7, 4.76, 0.8, "PM", "CNMG 120408 PM"},
      {"R", "C", "M", "X", 12.0, 4.76, 6.0, "", "RCMX 1204M0"},
      {"E", "N", "M", "G", 12.7, 4.76, 0.8, "", "ENMG 130408"},    // 12.7 / sin 75 = 13.15
      {"C", "N", "M", "G", 11.0, 4.0, 0.6, "", "CNMG 09T304"},     // 0.6: 04 is nearer in double
      {"C", "N", "M", "G", 12.7, 4.76, 0.3, "", "CNMG 120402"},    // 0.3: 02 is nearer in double
      {"H", "N", "M", "G", 12.7, 4.76, 0.8, "", "HNMG 150408"},    // 12.7 / sin 120 = 14.66
      {"M", "N", "M", "G", 12.7, 4.76, 0.8, "", "MNMG 130408"},    // 12.7 / sin 86 = 12.73
      {"X", "N", "M", "G", 12.4, 4.76, 0.8, "", "XNMG 130408"},    // no row: sin 80, 12.59
      {"", "", "", "", 12.7, 4.76, 0.8, "", " 130408"},
      {"C", "N", "M", "G", 1000.0, 1000.0, 1000.0, "", "CNMG 250932"},
  };
  for (const Ornek& o : tablo)
    EXPECT_EQ(uc_kodu(o.sekil, o.bosluk, o.tolerans, o.tur, o.ic, o.kalinlik, o.r, o.ek), o.kod) << o.kod;
}

TEST(IsoUcKodu, NonFiniteSizesGiveACodeWithoutFailing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(uc_kodu("C", "N", "M", "G", nan, nan, nan), "CNMG 060100");
  EXPECT_EQ(uc_kodu("C", "N", "M", "G", inf, inf, inf), "CNMG 060100");  // all rows equally far
  EXPECT_EQ(uc_kodu("E", "N", "M", "G", nan, 4.76, 0.8), "ENMG 000408");
  EXPECT_EQ(uc_kodu("E", "N", "M", "G", inf, 4.76, 0.8), "ENMG 9223372036854775807" "0408");
  EXPECT_EQ(uc_boyu_kodu("H", -inf), "-9223372036854775808");
}

TEST(IsoUcKodu, ComposedThenReadGivesTheStandardValues) {
  auto u = uc_coz(uc_kodu("C", "N", "M", "G", 11.0, 4.0, 0.6));
  ASSERT_TRUE(u);
  EXPECT_DOUBLE_EQ(u->ic, 9.525);
  EXPECT_DOUBLE_EQ(u->kalinlik, 3.97);
  EXPECT_DOUBLE_EQ(u->r, 0.4);
}

TEST(IsoUcKodu, SizeCodeAloneUsesTheIcWhereNoTableExists) {
  struct Ornek {
    const char* sekil;
    double ic;
    const char* kod;
  };
  const Ornek tablo[] = {
      {"C", 12.7, "12"}, {"W", 5.0, "L3"}, {"D", 9.525, "11"},
      {"E", 12.7, "13"}, {"H", 12.7, "13"},  // uc_kodu writes 15 for H
      {"P", 4.5, "04"},  {"O", 125.0, "125"}, {"", 6.0, "06"},
  };
  for (const Ornek& o : tablo) EXPECT_EQ(uc_boyu_kodu(o.sekil, o.ic), o.kod) << o.sekil << " " << o.ic;
}

TEST(IsoUcKodu, FixingHoleDiameter) {
  const std::pair<double, double> tablo[] = {{6.35, 2.64}, {9.525, 3.91}, {12.7, 5.18}, {15.875, 6.45}};
  for (const auto& [ic, cap] : tablo) EXPECT_DOUBLE_EQ(delik_cap(ic), cap) << ic;
}

TEST(IsoUcCoz, ParsersAreSafeFromManyThreads) {
  std::vector<std::thread> iplikler;
  std::vector<int> hatalar(8, 0);
  for (int k = 0; k < 8; ++k) {
    iplikler.emplace_back([k, &hatalar] {
      for (int i = 0; i < 200; ++i) {
        auto u = uc_coz("CNMG 120408");
        auto t = tutucu_coz("PCLNR 2525M12");
        auto b = bara_coz("S16R-SCLCR09");
        if (!u || u->ic != 12.7 || !t || t->h != 25.0 || !b || b->dmin != 20.0 || uc_coz("XNMG 120408"))
          ++hatalar[k];
      }
    });
  }
  for (auto& i : iplikler) i.join();
  for (int h : hatalar) EXPECT_EQ(h, 0);
}

}  // namespace
}  // namespace redav::iso_uc
