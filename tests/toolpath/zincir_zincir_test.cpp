#include "toolpath/zincir/zincir.hpp"

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::cizgi;
using test::zincir_yakin;

// F face, C1 and C2 cylinders with the step S between them, and three loose
// cylinders (z_min -40).
Profil basamakli() {
  Profil pr;
  pr.z_min = -40;
  pr.z_max = 0;
  pr.parcalar = {cizgi({0, 0}, {0, 10}),      cizgi({0, 10}, {-20, 10}),  cizgi({-20, 10}, {-20, 15}),
                 cizgi({-20, 15}, {-40, 15}), cizgi({-25, 15}, {-40, 15}), cizgi({-25, 10}, {-40, 10})};
  return pr;
}

TEST(ZincirKur, WorkedSelectionsGapsAndOptions) {
  struct Durum {
    const char* ad;
    Json geo;
    bool ters_baglama;
    Zincir beklenen;
  };
  const Json p0123 = Json::array({0, 1, 2, 3});
  const Durum cases[] = {
      {"face sorts first and turns to meet C1", {{"parcalar", p0123}}, false,
       {{0, 0}, {0, 10}, {-20, 10}, {-20, 15}, {-40, 15}}},
      {"face touching only the start is taken last", {{"parcalar", {3, 2, 1, 0}}}, false,
       {{0, 10}, {-20, 10}, {-20, 15}, {-40, 15}, {0, 15}, {0, 10}, {0, 0}}},
      {"corner equal to the last point", {{"parcalar", {1, 0}}}, false,
       {{0, 10}, {-20, 10}, {-20, 10}, {0, 10}, {0, 0}}},
      {"turned setup", {{"parcalar", p0123}}, true, {{0, 15}, {-20, 15}, {-20, 10}, {-40, 10}, {-40, 0}}},
      {"gap buyuk", {{"parcalar", {1, 4}}}, false, {{0, 10}, {-20, 10}, {-20, 15}, {-25, 15}, {-40, 15}}},
      {"gap kucuk", {{"parcalar", {1, 4}}, {"bosluk", "kucuk"}}, false,
       {{0, 10}, {-20, 10}, {-25, 10}, {-25, 15}, {-40, 15}}},
      {"gap direkt", {{"parcalar", {1, 4}}, {"bosluk", "direkt"}}, false, {{0, 10}, {-20, 10}, {-25, 15}, {-40, 15}}},
      {"unknown gap mode acts as buyuk", {{"parcalar", {1, 4}}, {"bosluk", "baska"}}, false,
       {{0, 10}, {-20, 10}, {-20, 15}, {-25, 15}, {-40, 15}}},
      {"radial gap buyuk", {{"parcalar", {1, 3}}}, false, {{0, 10}, {-20, 10}, {-20, 15}, {-40, 15}}},
      {"radial gap direkt", {{"parcalar", {1, 3}}, {"bosluk", "direkt"}}, false,
       {{0, 10}, {-20, 10}, {-20, 15}, {-40, 15}}},
      {"radial gap kucuk repeats the corner", {{"parcalar", {1, 3}}, {"bosluk", "kucuk"}}, false,
       {{0, 10}, {-20, 10}, {-20, 10}, {-20, 15}, {-40, 15}}},
      {"gap at equal radius", {{"parcalar", {1, 5}}}, false, {{0, 10}, {-20, 10}, {-20, 10}, {-25, 10}, {-40, 10}}},
      {"gap at equal radius kucuk", {{"parcalar", {1, 5}}, {"bosluk", "kucuk"}}, false,
       {{0, 10}, {-20, 10}, {-20, 10}, {-25, 10}, {-40, 10}}},
      {"gap at equal radius direkt", {{"parcalar", {1, 5}}, {"bosluk", "direkt"}}, false,
       {{0, 10}, {-20, 10}, {-25, 10}, {-40, 10}}},
      {"repeated index runs back", {{"parcalar", {1, 1}}}, false, {{0, 10}, {-20, 10}, {0, 10}}},
      {"single face", {{"parcalar", {0}}}, false, {{0, 10}, {0, 0}}},
      {"reversed", {{"parcalar", {0}}, {"ters", true}}, false, {{0, 0}, {0, 10}}},
      {"axial extensions", {{"parcalar", {0}}, {"uzatma_yon", "z"}, {"uzatma_bas", 2}, {"uzatma_son", 3}}, false,
       {{2, 10}, {0, 10}, {0, 0}, {-3, 0}}},
      {"tangent extensions", {{"parcalar", {1, 2, 3}}, {"uzatma_bas", 2}, {"uzatma_son", 3}}, false,
       {{2, 10}, {0, 10}, {-20, 10}, {-20, 15}, {-40, 15}, {-43, 15}}},
      {"radial extensions", {{"parcalar", {1, 2, 3}}, {"uzatma_yon", "x"}, {"uzatma_bas", 2}, {"uzatma_son", 3}},
       false, {{0, 12}, {0, 10}, {-20, 10}, {-20, 15}, {-40, 15}, {-40, 18}}},
      {"axial extensions of a reversed chain",
       {{"parcalar", {1, 2, 3}}, {"ters", true}, {"uzatma_yon", "z"}, {"uzatma_bas", 2}, {"uzatma_son", 3}},
       false, {{-42, 15}, {-40, 15}, {-20, 15}, {-20, 10}, {0, 10}, {3, 10}}},
      {"trims at both ends", {{"parcalar", {1, 2, 3}}, {"kirp_bas", 5}, {"kirp_son", 5}}, false,
       {{-5, 10}, {-20, 10}, {-20, 15}, {-35, 15}}},
      {"trim length as text", {{"parcalar", {1, 2, 3}}, {"kirp_bas", "5"}}, false,
       {{-5, 10}, {-20, 10}, {-20, 15}, {-40, 15}}},
      {"trim length with a decimal comma", {{"parcalar", {1, 2, 3}}, {"kirp_bas", "2,5"}}, false,
       {{-2.5, 10}, {-20, 10}, {-20, 15}, {-40, 15}}},
      {"negative, zero and empty lengths do nothing",
       {{"parcalar", {1, 2, 3}}, {"kirp_bas", -5}, {"kirp_son", 0}, {"uzatma_bas", ""}, {"uzatma_son", nullptr}},
       false, {{0, 10}, {-20, 10}, {-20, 15}, {-40, 15}}},
      {"start trim longer than the chain", {{"parcalar", {1, 2, 3}}, {"kirp_bas", 100}}, false,
       {{-20, 15}, {-40, 15}}},
      {"end trim longer than the chain", {{"parcalar", {1, 2, 3}}, {"kirp_son", 100}}, false, {{0, 10}, {-20, 10}}},
      {"extra end point", {{"parcalar", {1}}, {"son_ek", {{-30, 12}}}}, false, {{0, 10}, {-20, 10}, {-30, 12}}},
      {"extra end point as text", {{"parcalar", {1}}, {"son_ek", Json::array({Json::array({"-30,5", "12"})})}}, false,
       {{0, 10}, {-20, 10}, {-30.5, 12}}},
      {"no valid index", {{"parcalar", {-1, 7}}}, false, {}},
      {"entries that are not indices are dropped", {{"parcalar", {"1", 1.5, nullptr, 1}}}, false,
       {{0, 10}, {-20, 10}}},
      {"no selection", Json::object(), false, {}},
      {"selection that is not a list", {{"parcalar", 3}}, false, {}},
  };
  const Profil pr = basamakli();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    Baglama b;
    b.ters = c.ters_baglama;
    zincir_yakin(zincir(pr, c.geo, &b), c.beklenen);
  }
}

TEST(ZincirKur, NoSetupIsNotTurnedRound) {
  const Profil pr = basamakli();
  zincir_yakin(zincir(pr, {{"parcalar", {0, 1}}}), {{0, 0}, {0, 10}, {-20, 10}});
}

TEST(ZincirKur, ArcElementIsSampledAndJoinedExactly) {
  Profil pr;
  pr.z_min = -20;
  // The cylinder at r 10 and, listed after it, a quarter round of radius 2
  // about (-2, 8) leading down to the face at z 0.
  pr.parcalar = {cizgi({-2, 10}, {-20, 10}), Parca2("yay", {0, 8}, {-2, 10}, nullptr, "TORUS", Nokta2{-2, 8}, 2.0, true)};
  const Zincir z = zincir(pr, {{"parcalar", {0, 1}}});
  // 18 segments of 5 degrees on the arc, then one more point of the cylinder.
  ASSERT_EQ(z.size(), 19u + 1u);
  EXPECT_EQ(z[0], (Nokta2{0, 8}));
  EXPECT_EQ(z[18], (Nokta2{-2, 10}));
  for (std::size_t i = 0; i <= 18; ++i) EXPECT_NEAR(uzaklik(z[i], {-2, 8}), 2.0, 1e-12) << i;
  EXPECT_EQ(z.back(), (Nokta2{-20, 10}));
}

TEST(ZincirKur, UnreadableValuesAreUserErrors) {
  const Profil pr = basamakli();
  const Json kotu[] = {
      {{"parcalar", {1}}, {"kirp_bas", "abc"}},
      {{"parcalar", {1}}, {"uzatma_son", Json::array({1})}},
      {{"parcalar", {1}}, {"son_ek", {{"x", 1}}}},
      {{"parcalar", {1}}, {"son_ek", {{1}}}},
      {{"parcalar", {1}}, {"son_ek", "abc"}},
  };
  for (const Json& geo : kotu) {
    SCOPED_TRACE(geo.dump());
    EXPECT_THROW(zincir(pr, geo), KullaniciHatasi);
  }
  // Nothing selected: the values are never read.
  EXPECT_TRUE(zincir(pr, {{"parcalar", Json::array()}, {"kirp_bas", "abc"}}).empty());
}

TEST(ZincirKur, OversizedSelectionIsRefused) {
  const Profil pr = basamakli();
  Json secim = Json::array();
  for (std::size_t i = 0; i <= EN_COK_SECIM; ++i) secim.push_back(1);
  EXPECT_THROW(zincir(pr, {{"parcalar", secim}}), KullaniciHatasi);
}

TEST(ZincirKur, UcnoktaMapsToTheSetupFrame) {
  const Parca2 p = cizgi({-5, 10}, {-20, 10});
  zincir_yakin(_ucnokta(p, false, -40), {{-5, 10}, {-20, 10}});
  zincir_yakin(_ucnokta(p, true, -40), {{-35, 10}, {-20, 10}});
}

TEST(BoyKirpma, WorkedCases) {
  const Zincir z{{0, 0}, {-3, 4}, {-3, 10}};
  struct Durum {
    double L;
    Zincir beklenen;
  };
  const Durum cases[] = {
      {2.5, {{-1.5, 2}, {-3, 4}, {-3, 10}}},
      {7, {{-3, 6}, {-3, 10}}},
      {20, {{-3, 4}, {-3, 10}}},
      {5, {{-3, 4}, {-3, 4}, {-3, 10}}},  // cut on a vertex keeps both
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L);
    zincir_yakin(_kirp_boy(z, c.L), c.beklenen);
  }
  // Zero-length segments before the cut are passed over.
  zincir_yakin(_kirp_boy({{0, 0}, {0, 0}, {-4, 0}}, 1), {{-1, 0}, {-4, 0}});
  EXPECT_EQ(_kirp_boy({{1, 1}}, 3), (Zincir{{1, 1}}));
}

}  // namespace
}  // namespace redav
