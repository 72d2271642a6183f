#include "toolpath/tornalama/alin.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "core/hata.hpp"
#include "tornalama_yardim.hpp"

namespace redav {
namespace {

using test::cubuk;
using test::takim;

const GuvenliMesafeler kGm{};

// Face u of each pass (the programmed point of its cutting move) and its feed.
std::vector<std::pair<double, double>> pasolar(const YolSonucu& y) {
  std::vector<std::pair<double, double>> out;
  for (const auto& m : y.hareketler) {
    if (m.g == 1) out.emplace_back(m.u, m.f);
  }
  return out;
}

TEST(Alin, LevelsByMode) {
  const Stok s = cubuk(-20.0, 3.0, 0.5, 25.0);
  const Stok s0 = cubuk(-20.0, 0.0, 0.5, 25.0);
  struct Durum {
    const char* ad;
    const Stok& s;
    Json tek;
    std::vector<std::pair<double, double>> beklenen;
  };
  const Durum cases[] = {
      {"kaba+finis", s, {{"ap", 1.0}, {"f", 0.25}, {"pay_z", 0.2}}, {{2, 0.25}, {1, 0.25}, {0.2, 0.25}, {0, 0.125}}},
      {"kaba", s, {{"ap", 1.0}, {"f", 0.25}, {"pay_z", 0.2}, {"mod", "kaba"}}, {{2, 0.25}, {1, 0.25}, {0.2, 0.25}}},
      {"finis ignores pay_z", s, {{"ap", 1.0}, {"f", 0.25}, {"pay_z", 0.2}, {"mod", "finis"}},
       {{2, 0.25}, {1, 0.25}, {0, 0.25}}},
      {"nothing above the face", s0, {{"ap", 1.0}, {"f", 0.25}}, {}},
      {"only the finishing pass", s0, {{"ap", 1.0}, {"f", 0.25}, {"pay_z", 0.2}}, {{0, 0.125}}},
      {"kaba always one pass", s0, {{"ap", 1.0}, {"f", 0.25}, {"pay_z", 0.2}, {"mod", "kaba"}}, {{0.2, 0.25}}},
      {"f_finis given", s, {{"ap", 1.5}, {"f", 0.25}, {"pay_z", 0.2}, {"f_finis", 0.1}},
       {{1.5, 0.25}, {0.2, 0.25}, {0, 0.1}}},
      {"f_finis zero takes half of f", s0, {{"ap", 1.0}, {"f", 0.25}, {"pay_z", 0.2}, {"f_finis", 0}}, {{0, 0.125}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    auto y = alin(c.s, c.s, takim(0.8), c.tek, kGm);
    EXPECT_TRUE(y.uyarilar.empty());
    const auto p = pasolar(y);
    ASSERT_EQ(p.size(), c.beklenen.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i].first, c.beklenen[i].first, 1e-12) << i;
      EXPECT_EQ(p[i].second, c.beklenen[i].second) << i;
    }
  }
}

TEST(Alin, FourPassesOfFiveMovesEach) {
  const Stok s = cubuk(-20.0, 3.0, 0.5, 25.0);
  auto y = alin(s, s, takim(0.8), Json{{"ap", 1.0}, {"f", 0.25}, {"pay_z", 0.2}}, kGm);
  ASSERT_EQ(y.hareketler.size(), 20u);
  const std::vector<Hareket> ilk(y.hareketler.begin(), y.hareketler.begin() + 5);
  const std::vector<Hareket> beklenen{
      {0, 2.0, 27.0, 2.8, 27.8, 0.0, "dis"},  {1, 2.0, -0.8, 2.8, 0.0, 0.25, "dis"},
      {0, 2.5, -0.3, 3.3, 0.5, 0.0, "dis"},   {0, 4.5, -0.3, 5.3, 0.5, 0.0, "dis"},
      {0, 4.5, 27.0, 5.3, 27.8, 0.0, "dis"}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(ilk[i].u, beklenen[i].u, 1e-12) << i;
    EXPECT_NEAR(ilk[i].r, beklenen[i].r, 1e-12) << i;
    EXPECT_NEAR(ilk[i].cu, beklenen[i].cu, 1e-12) << i;
    EXPECT_NEAR(ilk[i].cr, beklenen[i].cr, 1e-12) << i;
    EXPECT_EQ(ilk[i].g, beklenen[i].g);
    EXPECT_EQ(ilk[i].f, beklenen[i].f);
    EXPECT_EQ(ilk[i].tur, "dis");
  }
}

TEST(Alin, EndRadius) {
  Stok dolu = cubuk(-20.0, 3.0, 0.5, 25.0);
  Stok delikli = cubuk(-20.0, 3.0, 0.5, 25.0, 6.0);
  Stok dar = cubuk(-20.0, 3.0, 0.5, 25.0, 1.5);
  Stok bir_dolu = delikli;
  bir_dolu.ri[bir_dolu.ri.size() - 3] = 0.0;
  struct Durum {
    const char* ad;
    const Stok& s;
    Json ek;
    double r_son;
  };
  const Durum cases[] = {
      {"d_son wins over r_son", dolu, {{"d_son", 20}, {"r_son", 3}}, 10.0},
      {"r_son", dolu, {{"r_son", 3}}, 3.0},
      {"solid face to the centre", dolu, Json::object(), -0.8},
      {"bore at the face", delikli, Json::object(), 5.0},
      {"narrow bore", dar, Json::object(), -0.8},
      {"one solid column among the last eight", bir_dolu, Json::object(), -0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    Json tek{{"ap", 5.0}, {"f", 0.2}, {"mod", "finis"}};
    tek.update(c.ek);
    auto y = alin(c.s, c.s, takim(0.8), tek, kGm);
    ASSERT_GE(y.hareketler.size(), 2u);
    EXPECT_NEAR(y.hareketler[1].r, c.r_son, 1e-12);
  }
}

TEST(Alin, FaceCutAtTheSafeRadiusIsDropped) {
  const Stok s = cubuk(-20.0, 3.0, 0.5, 25.0);
  auto y = alin(s, s, takim(0.8), Json{{"ap", 5.0}, {"f", 0.2}, {"mod", "finis"}, {"r_son", 27.0}}, kGm);
  EXPECT_EQ(y.hareketler.size(), 4u);
}

TEST(Alin, InvalidDepthOfCutIsRefusedWithAWarning) {
  const Stok s = cubuk(-300.0, 3.0, 0.5, 25.0);
  for (Json ap : {Json(0), Json(-1.0), Json(0.005), Json("abc"), Json(std::numeric_limits<double>::quiet_NaN()),
                  Json(std::numeric_limits<double>::infinity())}) {
    SCOPED_TRACE(ap.dump());
    auto y = alin(s, s, takim(0.8), Json{{"ap", ap}, {"f", 0.2}}, kGm);
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, std::vector<std::string>{"Kesme derinliği (ap) geçersiz: en az 0.01 mm olmalı."});
  }
  auto cok = alin(s, s, takim(0.8), Json{{"ap", 0.01}, {"f", 0.2}}, kGm, -250.0);
  EXPECT_TRUE(cok.hareketler.empty());
  EXPECT_EQ(cok.uyarilar.size(), 1u);
}

TEST(Alin, MissingRequiredKeysAreErrors) {
  const Stok s = cubuk(-20.0, 3.0, 0.5, 25.0);
  EXPECT_THROW(alin(s, s, takim(0.8), Json{{"f", 0.2}}, kGm), KullaniciHatasi);
  EXPECT_THROW(alin(s, s, takim(0.8), Json{{"ap", 1.0}}, kGm), KullaniciHatasi);
  EXPECT_THROW(alin(s, s, takim(0.8), Json{{"ap", nullptr}, {"f", 0.2}}, kGm), KullaniciHatasi);
}

}  // namespace
}  // namespace redav
