#include <gtest/gtest.h>

#include "toolpath/tornalama/kaba.hpp"
#include "tornalama_yardim.hpp"

namespace redav {
namespace {

using test::bos_kopya;
using test::takim;

const GuvenliMesafeler kGm{};

// Tube of outer radius 30 on columns of 0.5 centred at -60 … 0 (right end
// 0.25), bored to radius `r_delik` from the mouth down to u_dip.
Stok boru(double r_delik, double u_dip = -1e9) {
  Stok s(-60.0, 0.5, std::vector<double>(121, 30.0), std::vector<double>(121, 0.0));
  for (Indeks i = 0; i < 121; ++i) {
    if (s.u(i) >= u_dip) s.ri[static_cast<std::size_t>(i)] = r_delik;
  }
  return s;
}

const Zincir kIc{{0, 10}, {-50, 10}};

YolSonucu ic_kaba(const Stok& s, const Zincir& zin, Json ek = Json::object(), double cap = 10.0) {
  Json tek{{"ap", 2.0}, {"f", 0.2}, {"profil_paso", false}};
  tek.update(ek);
  return kaba(s, bos_kopya(s), zin, takim(0.8, cap), tek, kGm, true);
}

TEST(KabaIc, RefusalsAndTheDrillMessage) {
  const std::string delme = "İç tornalama için önce delik açılmalı (delme işlemi).";
  Stok bos(-60.0, 0.5, std::vector<double>(121, 0.0), std::vector<double>(121, 0.0));
  struct Durum {
    const char* ad;
    Stok s;
    std::vector<std::string> uyarilar;
  };
  const Durum cases[] = {
      {"solid stock", boru(0.0), {delme}},
      {"no material in the region", bos, {"Bu bölgede malzeme yok."}},
      {"hole ends right of the region's first column", boru(6.0, -0.4), {delme}},
      {"hole narrower than the nose needs within a column of the deep end", boru(6.0, -49.5), {delme}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    auto y = ic_kaba(c.s, kIc);
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, c.uyarilar);
  }
}

TEST(KabaIc, ShortHoleLimitsTheWorkAndWarns) {
  auto y = ic_kaba(boru(6.0, -35.0), kIc, {{"profil_paso", true}});
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_EQ(y.uyarilar[0],
            "Delik Z-35.00'de bitiyor; iç kaba Z-35.00'ye kadar yapıldı. Tamamı için delme derinliğini artırın "
            "(gereken ≈ Z-50.00).");
  ASSERT_FALSE(y.hareketler.empty());
  for (const auto& m : y.hareketler) {
    EXPECT_GE(m.cu, -35.0 - 1e-9);
    EXPECT_EQ(m.tur, "ic");
  }
  // No warning when the hole reaches the deep end.
  auto tam = ic_kaba(boru(6.0, -50.0), kIc);
  EXPECT_TRUE(tam.uyarilar.empty());
  EXPECT_FALSE(tam.hareketler.empty());
}

TEST(KabaIc, NarrowHoleForTheBarWarnsAndStillCuts) {
  auto y = ic_kaba(boru(7.5), kIc, Json::object(), 16.0);
  EXPECT_EQ(y.uyarilar, std::vector<std::string>{"Kalem en az Ø16 delik ister; mevcut delik Ø15.0."});
  EXPECT_FALSE(y.hareketler.empty());
}

TEST(KabaIc, PassEntersThroughTheMouthFeedsOutwardAndLeavesAlongTheAxis) {
  // Bore 6, chain 10, nose 0.8: from 5.2 outward by 2, one level short of 9.2.
  auto y = ic_kaba(boru(6.0), kIc);
  const auto& h = y.hareketler;
  ASSERT_EQ(h.size(), 7u);
  const double R = 6.0 - 0.5 - 0.8, u_disari = 0.25 + 2.0;
  const std::vector<std::tuple<int, double, double, double>> beklenen{
      {0, u_disari, R, 0.0}, {0, 2.0, R, 0.0},       {1, 2.0, 7.2, 0.2},  {1, -50.0, 7.2, 0.2},
      {1, -49.5, 6.7, 0.2},  {0, -49.5, R, 0.0},    {0, u_disari, R, 0.0}};
  for (std::size_t i = 0; i < beklenen.size(); ++i) {
    EXPECT_EQ(h[i].g, std::get<0>(beklenen[i])) << i;
    EXPECT_NEAR(h[i].cu, std::get<1>(beklenen[i]), 1e-9) << i;
    EXPECT_NEAR(h[i].cr, std::get<2>(beklenen[i]), 1e-9) << i;
    EXPECT_EQ(h[i].f, std::get<3>(beklenen[i])) << i;
  }
  auto iki = ic_kaba(boru(6.0), kIc, {{"ap", 1.5}});
  ASSERT_EQ(iki.hareketler.size(), 7u + 6u);  // the second pass starts where the first ended
  EXPECT_NEAR(iki.hareketler[9].cr, 8.2, 1e-9);
}

TEST(KabaIc, DepthWithinOneStepLeavesOnlyTheProfilePass) {
  EXPECT_TRUE(ic_kaba(boru(8.5), kIc).hareketler.empty());
  auto y = ic_kaba(boru(8.5), kIc, {{"profil_paso", true}});
  ASSERT_FALSE(y.hareketler.empty());
  EXPECT_NEAR(y.hareketler[3].cr, 9.2, 1e-12);  // the pass runs at the chain less rn
}

TEST(KabaIc, NarrowerStretchSplitsALevelRightRunFirstEachThroughTheMouth) {
  const Zincir zin{{0, 12}, {-10, 12}, {-10, 9}, {-15, 9}, {-15, 12}, {-50, 12}};
  auto y = ic_kaba(boru(6.0), zin);
  const auto& h = y.hareketler;
  const double u_disari = 2.25;
  // Find the level 9.2: its cuts toward -u at that radius.
  std::vector<std::size_t> kesim;
  for (std::size_t i = 1; i < h.size(); ++i) {
    if (h[i].g == 1 && std::abs(h[i].cr - 9.2) < 1e-9 && h[i - 1].cr == h[i].cr) kesim.push_back(i);
  }
  ASSERT_EQ(kesim.size(), 2u);
  EXPECT_GT(h[kesim[0]].cu, -10.0);  // right run first, ends before the narrower stretch
  EXPECT_LT(h[kesim[1]].cu, -15.0);
  // Between the two cuts the tool leaves the bore and enters again.
  bool disari = false;
  for (std::size_t i = kesim[0]; i < kesim[1]; ++i) disari = disari || h[i].cu == u_disari;
  EXPECT_TRUE(disari);
  EXPECT_EQ(h[kesim[1] - 1].g, 1);  // full feed outward, no half-feed plunge in the bore
  EXPECT_EQ(h[kesim[1] - 1].f, 0.2);
}

TEST(KabaIc, FaceDirectionInTheBore) {
  auto y = ic_kaba(boru(6.0), kIc, {{"kesme_yonu", "alin"}});
  ASSERT_GE(y.hareketler.size(), 13u);
  EXPECT_EQ(y.hareketler[0].cu, 2.25);
  EXPECT_EQ(y.hareketler[3].g, 1);  // radial cut outward to the limit
  EXPECT_NEAR(y.hareketler[3].cr, 9.2, 1e-9);
}

}  // namespace
}  // namespace redav
