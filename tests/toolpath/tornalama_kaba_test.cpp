#include "toolpath/tornalama/kaba.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "core/hata.hpp"
#include "tornalama_yardim.hpp"

namespace redav {
namespace {

using test::bos_kopya;
using test::cubuk;
using test::takim;

const GuvenliMesafeler kGm{};
const Zincir kDuz{{0, 20}, {-20, 20}};

// The levels: the radius of every cutting move along the axis (feed moves
// whose start and end share a radius), in order, without repeats.
std::vector<double> seviyeler(const std::vector<Hareket>& h) {
  std::vector<double> out;
  for (std::size_t i = 1; i < h.size(); ++i) {
    const auto& a = h[i - 1];
    const auto& b = h[i];
    if (b.g == 1 && a.cr == b.cr && b.cu < a.cu && (out.empty() || out.back() != b.cr)) out.push_back(b.cr);
  }
  return out;
}

Json tek(Json ek = Json::object()) {
  Json t{{"ap", 2.0}, {"f", 0.3}, {"profil_paso", false}};
  t.update(ek);
  return t;
}

TEST(Kaba, RefusalsGiveOneMessageAndNoMoves) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  const Stok h = bos_kopya(s);
  struct Durum {
    const char* ad;
    Zincir zin;
    Stok stok;
    std::string mesaj;
  };
  const Durum cases[] = {
      {"empty chain", {}, s, "Geometri seçilmedi."},
      {"chain beside the stock", {{50, 20}, {40, 20}}, s, "Zincir ham dışında."},
      {"nothing above the boundary", kDuz, cubuk(-30, 0, 0.5, 20.0000005), "Bu bölgede kaldırılacak malzeme yok."},
      {"non-finite chain", {{0, 20}, {std::numeric_limits<double>::quiet_NaN(), 20}}, s,
       "Zincir geçersiz sayı içeriyor."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    auto y = kaba(c.stok, h, c.zin, takim(0.8), tek(), kGm);
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, std::vector<std::string>{c.mesaj});
  }
}

TEST(Kaba, InvalidDepthOfCutOrTooManyLevelsIsRefused) {
  const Stok s = cubuk(-30, 0, 0.5, 250);
  const Stok h = bos_kopya(s);
  for (Json ap : {Json(0), Json(-2.0), Json(0.009), Json("x"), Json(std::numeric_limits<double>::infinity())}) {
    SCOPED_TRACE(ap.dump());
    auto y = kaba(s, h, kDuz, takim(0.8), tek({{"ap", ap}}), kGm);
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, std::vector<std::string>{"Kesme derinliği (ap) geçersiz: en az 0.01 mm olmalı."});
  }
  auto y = kaba(s, h, kDuz, takim(0.8), tek({{"ap", 0.01}}), kGm);  // 23 000 levels
  EXPECT_TRUE(y.hareketler.empty());
  EXPECT_EQ(y.uyarilar,
            std::vector<std::string>{"Çok fazla paso gerekiyor; kesme derinliği (ap) bu bölge için çok küçük."});
  EXPECT_THROW(kaba(s, h, kDuz, takim(0.8), Json{{"f", 0.3}}, kGm), KullaniciHatasi);
  EXPECT_THROW(kaba(s, h, kDuz, takim(0.8), Json{{"ap", 2.0}}, kGm), KullaniciHatasi);
}

TEST(Kaba, OutsizeValuesFromARecordEndWithoutAnEnormousLoop) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  const Stok h = bos_kopya(s);
  const double dev = 1e300;
  for (Json ek : {Json{{"pay_z", dev}}, Json{{"pay_x", dev}}, Json{{"geri", dev}}, Json{{"ap", dev}},
                  Json{{"pay_z", -dev}, {"pay_x", -dev}}}) {
    SCOPED_TRACE(ek.dump());
    for (bool ic : {false, true}) {
      for (const char* yon : {"boyuna", "alin"}) {
        Json t = tek(ek);
        t["kesme_yonu"] = yon;
        t["profil_paso"] = true;
        auto y = kaba(s, h, kDuz, takim(0.8), t, kGm, ic);
        EXPECT_LE(y.hareketler.size(), 10000u);
      }
    }
  }
  for (double r : {dev, -dev}) EXPECT_LE(kaba(s, h, kDuz, takim(r), tek(), kGm).hareketler.size(), 10000u);
  EXPECT_EQ(kaba(s, h, kDuz, takim(std::numeric_limits<double>::quiet_NaN()), tek(), kGm).uyarilar,
            std::vector<std::string>{"Takım uç yarıçapı geçersiz."});
}

TEST(Kaba, LevelRule) {
  // Highest material 25, chain at 20, nose 0.8: the levels run from 25.8
  // down toward c_alt = 20.8.
  const double c_alt = 20.8;
  struct Durum {
    const char* ad;
    double r_ust;
    Json ek;
    std::vector<double> beklenen;
  };
  const Durum cases[] = {
      {"D 5, ap 2", 25.0, Json::object(), {c_alt + 3.0, c_alt + 1.0}},
      {"equal steps", 25.0, {{"esit_adim", true}}, {c_alt + 10.0 / 3.0, c_alt + 5.0 / 3.0}},
      {"adaptive thin last layer", 24.5, {{"uyarlanmis", true}}, {c_alt + 2.5, c_alt + 1.25 + 1e-6}},
      {"adaptive remainder of half a step stays", 25.0, {{"uyarlanmis", 1}}, {c_alt + 3.0, c_alt + 1.0}},
      {"D not above ap", 22.0000005, Json::object(), {}},
      {"equal steps, D equal to ap", 22.0, {{"esit_adim", true}}, {}},
      {"allowance lifts the boundary", 25.0, {{"pay_x", 2.0}}, {c_alt + 3.0}},
      {"zero uniform allowance", 25.0, {{"pay_x", 2.0}, {"ofset_tip", "ofset"}, {"pay_ofset", 0}},
       {c_alt + 3.0, c_alt + 1.0}},
      {"uniform allowance defaults to 0.2", 25.0, {{"pay_x", 2.0}, {"ofset_tip", "ofset"}},
       {c_alt + 3.0, c_alt + 1.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    const Stok s = cubuk(-30, 0, 0.5, c.r_ust);
    auto y = kaba(s, bos_kopya(s), kDuz, takim(0.8), tek(c.ek), kGm);
    EXPECT_TRUE(y.uyarilar.empty());
    const auto sv = seviyeler(y.hareketler);
    ASSERT_EQ(sv.size(), c.beklenen.size());
    for (std::size_t i = 0; i < sv.size(); ++i) EXPECT_NEAR(sv[i], c.beklenen[i], 1e-9) << i;
  }
}

TEST(Kaba, PassComesInBesideAFreeRightEndAndRetractsAt45Degrees) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  auto y = kaba(s, bos_kopya(s), kDuz, takim(0.8), tek({{"geri", 0}}), kGm);
  ASSERT_EQ(y.hareketler.size(), 10u);
  const std::vector<std::tuple<int, double, double, double>> beklenen{
      {0, 1.75, 27.8, 0.0}, {0, 1.75, 23.8, 0.3}, {1, -19.75, 23.8, 0.3}, {1, -19.25, 24.3, 0.3},
      {0, -19.25, 27.8, 0.0}};
  for (std::size_t i = 0; i < beklenen.size(); ++i) {
    const auto& m = y.hareketler[i];
    EXPECT_EQ(m.g, std::get<0>(beklenen[i])) << i;
    EXPECT_NEAR(m.cu, std::get<1>(beklenen[i]), 1e-9) << i;
    EXPECT_NEAR(m.cr, std::get<2>(beklenen[i]), 1e-9) << i;
    EXPECT_EQ(m.f, std::get<3>(beklenen[i])) << i;
    EXPECT_EQ(m.tur, "dis");
  }
}

TEST(Kaba, MaterialRightOfTheChainMakesAHalfFeedPlunge) {
  const Stok s = cubuk(-30, 5, 0.5, 25);
  auto y = kaba(s, bos_kopya(s), kDuz, takim(0.8), tek(), kGm);
  ASSERT_GE(y.hareketler.size(), 2u);
  EXPECT_NEAR(y.hareketler[0].cu, -0.25, 1e-12);
  EXPECT_EQ(y.hareketler[1].g, 1);
  EXPECT_EQ(y.hareketler[1].f, 0.15);
}

TEST(Kaba, CollarSplitsALevelIntoTwoRunsRightRunFirst) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  const Zincir zin{{0, 20}, {-8, 20}, {-8, 24}, {-12, 24}, {-12, 20}, {-20, 20}};
  auto y = kaba(s, bos_kopya(s), zin, takim(0.8), tek(), kGm);
  // First level 23.8: the right run from the chain's end, then the left run.
  const auto& h = y.hareketler;
  ASSERT_GE(h.size(), 10u);
  EXPECT_NEAR(h[0].cu, 1.75, 1e-12);
  EXPECT_GT(h[2].cu, -8.0);  // the right run stops short of the collar
  EXPECT_EQ(h[5].g, 0);
  EXPECT_LT(h[5].cu, -12.0);  // the left run starts at its own rightmost column
  EXPECT_EQ(h[6].g, 1);
  EXPECT_EQ(h[6].f, 0.15);
  EXPECT_NEAR(h[6].cr, 23.8, 1e-9);
  EXPECT_NEAR(h[7].cu, -19.75, 1e-12);
}

TEST(Kaba, TrimmingCutsOnlyWhereMaterialIs) {
  Stok s = cubuk(-30, 0, 0.5, 20);
  for (Indeks i : s.aralik(-15, -10)) s.ro[static_cast<std::size_t>(i)] = 25;
  const auto h = bos_kopya(s);
  auto kirpik = kaba(s, h, kDuz, takim(0.8), tek(), kGm, false, true);
  ASSERT_GE(kirpik.hareketler.size(), 5u);
  // Starts m_ = 6 columns right of the last material column, by a rapid.
  EXPECT_NEAR(kirpik.hareketler[0].cu, -10.25 + 3.0, 1e-12);
  EXPECT_EQ(kirpik.hareketler[1].g, 0);
  EXPECT_EQ(kirpik.hareketler[1].f, 0.3);
  // Ends kk = 2 columns left of the first material column.
  EXPECT_NEAR(kirpik.hareketler[2].cu, -14.75 - 1.0, 1e-12);

  auto tam = kaba(s, h, kDuz, takim(0.8), tek(), kGm);
  EXPECT_NEAR(tam.hareketler[2].cu, -19.75, 1e-12);
}

TEST(Kaba, RoughingTypeDecidesTheProfilePass) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  const auto h = bos_kopya(s);
  const auto kapali = kaba(s, h, kDuz, takim(0.8), tek(), kGm).hareketler.size();
  EXPECT_EQ(kaba(s, h, kDuz, takim(0.8), tek({{"profil_paso", true}, {"kaba_tipi", "kademeli"}}), kGm)
                .hareketler.size(),
            kapali);
  auto yumusak = kaba(s, h, kDuz, takim(0.8), tek({{"kaba_tipi", "yumusak"}}), kGm).hareketler;
  ASSERT_GT(yumusak.size(), kapali);
  EXPECT_NEAR(yumusak.back().cr, 27.8, 1e-12);     // leaves to the air radius
  EXPECT_NEAR(yumusak[yumusak.size() - 3].cr, 20.8, 1e-12);  // along the chain at rn
  const Json record = tek({{"kaba_tipi", "yumusak"}});
  kaba(s, h, kDuz, takim(0.8), record, kGm);
  EXPECT_EQ(record, tek({{"kaba_tipi", "yumusak"}}));  // the caller's record is untouched
}

TEST(Kaba, FinishedPartAboveTheChainBoundsThePasses) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  const Stok parca = cubuk(-30, 0, 0.5, 22);
  const auto sv = seviyeler(kaba(s, parca, kDuz, takim(0.8), tek(), kGm).hareketler);
  ASSERT_EQ(sv.size(), 1u);
  EXPECT_NEAR(sv[0], 23.8, 1e-9);
}

TEST(Kaba, RetractTowardTheWallOfAGrooveGoesRadially) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  // The part is higher right of -10: face passes left of it retract toward it.
  const Zincir zin{{0, 24}, {-10, 24}, {-10, 20}, {-20, 20}};
  auto y = kaba(s, bos_kopya(s), zin, takim(0.8), tek({{"kesme_yonu", "alin"}, {"ap", 0.5}}), kGm);
  bool radyal = false;
  for (std::size_t i = 1; i < y.hareketler.size(); ++i) {
    const auto& a = y.hareketler[i - 1];
    const auto& b = y.hareketler[i];
    if (a.g != 1 || b.g != 1 || b.cr <= a.cr) continue;  // the retracts
    if (b.cu == a.cu) {
      // Only where the face of the higher part at -10 is within reach.
      EXPECT_LT(a.cu, -10.0);
      EXPECT_GT(a.cu, -12.5);
      radyal = true;
    } else {
      EXPECT_NEAR(b.cu, a.cu + 0.5, 1e-12);
      EXPECT_TRUE(a.cu < -12.0 || a.cu > -11.0) << a.cu;
    }
  }
  EXPECT_TRUE(radyal);
}

TEST(Kaba, FaceDirectionGetsTheEqualRadialStep) {
  const Stok s = cubuk(-30, 0, 0.5, 25);
  auto y = kaba(s, bos_kopya(s), kDuz, takim(0.8), tek({{"kesme_yonu", "alin"}, {"esit_adim", true}}), kGm);
  std::vector<double> u;
  for (const auto& m : y.hareketler) {
    if (m.g == 1 && m.cr == 20.8) u.push_back(m.cu);
  }
  ASSERT_GE(u.size(), 3u);
  EXPECT_NEAR(u[0] - u[1], 5.0 / 3.0, 1e-9);
}

}  // namespace
}  // namespace redav
