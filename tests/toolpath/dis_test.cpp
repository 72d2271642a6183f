#include "toolpath/delik_dis/dis.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hata.hpp"
#include "toolpath/delik_dis/sinirlar.hpp"

namespace redav {
namespace {

void derinlikler_esit(const std::vector<double>& a, const std::vector<double>& b, double tol = 5e-5) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
}

TEST(DisDerinlikleri, WorkedCases) {
  struct Durum {
    const char* ad;
    double h;
    Json tek;
    std::vector<double> beklenen;
  };
  const std::vector<double> p15 = {0.3253, 0.4600, 0.5634, 0.6506, 0.7274, 0.7968, 0.8607, 0.9201};
  const Durum cases[] = {
      {"pitch 1.5 outer", 0.6134 * 1.5, Json::object(), p15},
      {"pitch 1.5 with a smaller smallest step", 0.6134 * 1.5, {{"en_kucuk", 0.05}}, p15},
      {"ten passes, smallest step 0.1", 1.0, {{"paso", 10}, {"en_kucuk", 0.1}},
       {0.3162, 0.4472, 0.5477, 0.6477, 0.7477, 0.8477, 0.9477, 1.0}},
      {"first pass 0.3", 1.0, {{"ilk_paso", 0.3}},
       {0.3015, 0.4264, 0.5222, 0.6030, 0.6742, 0.7385, 0.7977, 0.8528, 0.9045, 0.9535, 1.0}},
      {"first pass 0.3, smallest step 0.05", 1.0, {{"ilk_paso", 0.3}, {"en_kucuk", 0.05}},
       {0.3015, 0.4264, 0.5222, 0.6030, 0.6742, 0.7385, 0.7977, 0.8528, 0.9045, 0.9545, 1.0}},
      {"shallow thread", 0.05, Json::object(), {0.025, 0.0354, 0.0433, 0.05}},
      {"shallow thread, smallest step 0.02", 0.05, {{"en_kucuk", 0.02}}, {0.025, 0.045, 0.05}},
      {"smallest step above the depth", 0.05, {{"en_kucuk", 0.1}}, {0.05}},
      {"one pass", 0.9, {{"paso", 1}}, {0.9}},
      {"pass count truncated", 1.0, {{"paso", 2.7}}, {0.7071, 1.0}},
      {"negative pass count derives it", 0.3, {{"paso", -3}}, {0.15, 0.2121, 0.2598, 0.3}},
      {"0.3 mm gets the minimum of four", 0.3, Json::object(), {0.15, 0.2121, 0.2598, 0.3}},
      {"zero depth", 0.0, Json::object(), {0, 0, 0, 0}},
      {"zero depth with first pass", 0.0, {{"ilk_paso", 0.2}}, {0}},
      {"zero depth with smallest step", 0.0, {{"en_kucuk", 0.1}}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    derinlikler_esit(dis_derinlikleri(c.h, c.tek), c.beklenen);
  }
  EXPECT_EQ(dis_derinlikleri(0.54, Json::object()).size(), 5u);
}

TEST(DisDerinlikleri, PassCountIsBoundedWhateverIsTyped) {
  EXPECT_EQ(dis_paso_sayisi(1.0, Json{{"ilk_paso", 1e-5}}), 10000000000);
  auto d = dis_derinlikleri(1.0, Json{{"ilk_paso", 1e-5}});
  EXPECT_EQ(d.size(), static_cast<std::size_t>(kEnCokDisPaso));
  EXPECT_DOUBLE_EQ(d.back(), 1.0);
  EXPECT_EQ(dis_derinlikleri(1.0, Json{{"paso", 1e300}}).size(), static_cast<std::size_t>(kEnCokDisPaso));
}

TEST(DisDerinlikleri, UnreadableValueIsAnError) {
  EXPECT_THROW(dis_derinlikleri(1.0, Json{{"paso", "çok"}}), KullaniciHatasi);
}

const Zincir kSilindir{{0, 10}, {-30, 10}};

Stok bar() {
  Stok s = Stok::bos(-40.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < 0.5) s.ro[static_cast<std::size_t>(i)] = 10;
  }
  return s;
}

TEST(DisCek, OuterThreadFirstPassAndShape) {
  YolSonucu y = dis_cek(bar(), bar(), kSilindir, Takim{}, Json{{"hatve", 1.5}, {"giris", 3}});
  EXPECT_TRUE(y.uyarilar.empty());
  ASSERT_EQ(y.hareketler.size(), 45u);
  struct B {
    int g;
    double u, r, f;
  };
  const B ilk[] = {{0, 3, 11, 0}, {0, 3, 9.6747, 0}, {32, -30, 9.6747, 1.5}, {0, -30, 11, 0}, {0, 3, 11, 0}};
  for (int i = 0; i < 5; ++i) {
    const Hareket& m = y.hareketler[static_cast<std::size_t>(i)];
    EXPECT_EQ(m.g, ilk[i].g) << i;
    EXPECT_NEAR(m.u, ilk[i].u, 1e-4) << i;
    EXPECT_NEAR(m.r, ilk[i].r, 1e-4) << i;
    EXPECT_DOUBLE_EQ(m.f, ilk[i].f) << i;
    EXPECT_EQ(m.tur, "dis_dis");
    EXPECT_DOUBLE_EQ(m.cu, m.u);
    EXPECT_DOUBLE_EQ(m.cr, m.r);
  }
  // The last depth pass and the spring pass both cut at full depth.
  EXPECT_NEAR(y.hareketler[37].r, 9.0799, 1e-4);
  EXPECT_NEAR(y.hareketler[42].r, 9.0799, 1e-4);
}

TEST(DisCek, OptionsShiftThePasses) {
  const Json temel = {{"hatve", 1.5}, {"giris", 3}};
  {
    Json tek = temel;
    tek["giris_acisi"] = 30;
    YolSonucu y = dis_cek(bar(), bar(), kSilindir, Takim{}, tek);
    EXPECT_NEAR(y.hareketler[1].u, 2.8122, 1e-4);
    EXPECT_NEAR(y.hareketler[2].u, -30.1878, 1e-4);
    EXPECT_NEAR(y.hareketler[41].u, 3 - 0.9201 * std::tan(M_PI / 6), 1e-4);
  }
  {
    Json tek = temel;
    tek["agiz"] = 2;
    YolSonucu y = dis_cek(bar(), bar(), kSilindir, Takim{}, tek);
    ASSERT_EQ(y.hareketler.size(), 90u);
    EXPECT_DOUBLE_EQ(y.hareketler[45].u, 4.5);
    EXPECT_DOUBLE_EQ(y.hareketler[2].f, 3.0);
    ASSERT_EQ(y.uyarilar.size(), 1u);
    EXPECT_EQ(y.uyarilar[0], "Çok ağızlı diş: 2 ağız, adım 3 mm (F = 3).");
  }
  {
    Json tek = temel;
    tek["konik"] = 1.0;
    YolSonucu y = dis_cek(bar(), bar(), kSilindir, Takim{}, tek);
    EXPECT_NEAR(y.hareketler[0].r, 11.5, 1e-12);
    EXPECT_NEAR(y.hareketler[1].r, 9.6247, 1e-4);
    EXPECT_NEAR(y.hareketler[2].r, 10.1747, 1e-4);
  }
  {
    Json tek = temel;
    tek["bos_paso"] = 0;
    tek["cikis_payi"] = 2;
    YolSonucu y = dis_cek(bar(), bar(), kSilindir, Takim{}, tek);
    EXPECT_EQ(y.hareketler.size(), 40u);
    for (std::size_t i = 2; i < y.hareketler.size(); i += 5) EXPECT_DOUBLE_EQ(y.hareketler[i].u, -28.0);
    tek["bos_paso"] = 3;
    EXPECT_EQ(dis_cek(bar(), bar(), kSilindir, Takim{}, tek).hareketler.size(), 55u);
  }
  {
    Json tek = {{"hatve", 2.0}, {"agiz", 3}};
    EXPECT_DOUBLE_EQ(dis_cek(bar(), bar(), kSilindir, Takim{}, tek).hareketler[0].u, 4.0);
  }
}

TEST(DisCek, InnerThreadEntersAndLeavesTheBoreAlongTheAxis) {
  Stok s = Stok::bos(-40.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < 0.5) {
      s.ro[static_cast<std::size_t>(i)] = 20;
      s.ri[static_cast<std::size_t>(i)] = 8.2 - 0.81195;
    }
  }
  const Zincir delik{{0, 8.2}, {-20, 8.2}};
  YolSonucu y = dis_cek(s, s, delik, Takim{}, Json{{"hatve", 1.5}}, true);
  // 0.81195 / 0.12 rounds to 7 depth passes, plus one spring pass.
  ASSERT_EQ(y.hareketler.size(), 6u * 8u + 1u);
  const double r_guv = 8.2 - 0.81195 - 1.0;
  EXPECT_NEAR(y.hareketler.front().u, 2.5, 1e-9);
  EXPECT_NEAR(y.hareketler.front().r, r_guv, 1e-9);
  EXPECT_NEAR(y.hareketler.back().u, 2.5, 1e-9);
  EXPECT_NEAR(y.hareketler.back().r, r_guv, 1e-9);
  EXPECT_EQ(y.hareketler[3].g, 32);
  EXPECT_GT(y.hareketler[3].r, 8.2);
  EXPECT_NEAR(y.hareketler[6 * 7 + 3].r, 8.2 + 0.81195, 1e-9);
  for (const Hareket& m : y.hareketler) EXPECT_EQ(m.tur, "ic_dis");
}

TEST(DisCek, RefusesInputsThatMakeNoThread) {
  struct Durum {
    const char* ad;
    Zincir zin;
    Json tek;
    const char* mesaj;
  };
  const Durum cases[] = {
      {"no chain", {}, {{"hatve", 1.5}}, "Diş çekilecek çap seçilmedi."},
      {"zero pitch", kSilindir, {{"hatve", 0}}, "Diş hatvesi (0 mm) sıfırdan büyük olmalı."},
      {"negative pitch", kSilindir, {{"hatve", -1.5}}, "Diş hatvesi (-1.5 mm) sıfırdan büyük olmalı."},
      {"thread shorter than its run-out", kSilindir, {{"hatve", 1.5}, {"cikis_payi", 31}},
       "Diş boyu (30 mm) çıkış payından (31 mm) kısa."},
      {"taper on a zero-length chain", {{-5, 10}, {-5, 10}}, {{"hatve", 1.5}, {"konik", 1}},
       "Konik diş için seçilen çapın eksenel boyu sıfırdan büyük olmalı."},
      {"flank angle 90", kSilindir, {{"hatve", 1.5}, {"giris_acisi", 90}},
       "Diş giriş açısı (90°) 90°'den küçük olmalı."},
      {"too many passes", kSilindir, {{"hatve", 1.5}, {"ilk_paso", 0.001}},
       "Diş paso sayısı çok fazla (846585): en çok 10000 paso yazılır."},
      {"too many starts", kSilindir, {{"hatve", 1.5}, {"agiz", 1e12}}, nullptr},
      {"too many spring passes", kSilindir, {{"hatve", 1.5}, {"bos_paso", 1e15}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    YolSonucu y = dis_cek(bar(), bar(), c.zin, Takim{}, c.tek);
    EXPECT_TRUE(y.hareketler.empty());
    ASSERT_EQ(y.uyarilar.size(), 1u);
    if (c.mesaj) {
      EXPECT_EQ(y.uyarilar[0], c.mesaj);
    } else {
      EXPECT_NE(y.uyarilar[0].find("Diş paso sayısı çok fazla"), std::string::npos);
    }
  }
}

TEST(DisCek, ZeroLengthCylinderWithoutTaperStillCuts) {
  YolSonucu y = dis_cek(bar(), bar(), Zincir{{-5, 10}}, Takim{}, Json{{"hatve", 1.0}, {"giris", 2}});
  ASSERT_FALSE(y.hareketler.empty());
  EXPECT_DOUBLE_EQ(y.hareketler[1].u, -3.0);
  EXPECT_DOUBLE_EQ(y.hareketler[2].u, -5.0);
  for (const Hareket& m : y.hareketler) EXPECT_TRUE(std::isfinite(m.u) && std::isfinite(m.r));
}

TEST(DisCek, MissingPitchIsCallersError) {
  EXPECT_THROW(dis_cek(bar(), bar(), kSilindir, Takim{}, Json::object()), KullaniciHatasi);
  EXPECT_THROW(dis_cek(bar(), bar(), kSilindir, Takim{}, Json{{"hatve", 1.5}, {"giris", ""}}), KullaniciHatasi);
}

}  // namespace
}  // namespace redav
