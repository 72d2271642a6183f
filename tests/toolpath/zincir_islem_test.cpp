#include "toolpath/zincir/islem_zinciri.hpp"

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::cizgi;
using test::zincir_yakin;

// A shaft at r 20 with a groove 4 wide and 5 deep (elements 0-4), and a blind
// bore of r 8, 30 deep (elements 5, 6).
Profil oluklu() {
  Profil pr;
  pr.z_min = -30;
  pr.z_max = 0;
  pr.parcalar = {cizgi({0, 20}, {-10, 20}),  cizgi({-10, 20}, {-10, 15}), cizgi({-10, 15}, {-14, 15}),
                 cizgi({-14, 15}, {-14, 20}), cizgi({-14, 20}, {-30, 20}), cizgi({0, 8}, {-30, 8}),
                 cizgi({-30, 2}, {-30, 8})};
  return pr;
}

const Json kOluk = {{"parcalar", {0, 1, 2, 3, 4}}};
const Json kDelik = {{"parcalar", {5, 6}}};
const Zincir kHam{{0, 20}, {-10, 20}, {-10, 15}, {-14, 15}, {-14, 20}, {-30, 20}};
const Zincir kDuz{{0, 20}, {-10, 20}, {-14, 20}, {-30, 20}};
const Zincir kOtuz{{0, 20}, {-10, 20}, {-14, 17.6906}, {-14, 20}, {-30, 20}};

Takim kalem(double kr = 93, double e = 55) {
  Takim t;
  t.tur = "dis_kalem";
  t.yaklasma = kr;
  t.uc_aci = e;
  return t;
}

TEST(IslemZinciri, PocketRuleByTypeToolAndTechnology) {
  const Profil pr = oluklu();
  const Takim t = kalem();
  Takim yan = kalem();
  yan.bakis = "aynaya";
  struct Durum {
    const char* ad;
    const char* tur;
    Json tek;
    const Takim* takim;
    Zincir beklenen;
    std::size_t bolge;
  };
  const Durum cases[] = {
      {"finishing descends at the tool angle", "dis_finis", Json::object(), &t, kOtuz, 1},
      {"roughing bridges level", "dis_kaba", Json::object(), &t, kDuz, 1},
      {"roughing at the tool angle on request", "dis_kaba", {{"cep_aci", "takim"}}, &t, kOtuz, 1},
      {"finishing with level bridges on request", "dis_finis", {{"cep_aci", "duz"}}, &t, kDuz, 1},
      {"pocket skipping off", "dis_kaba", {{"cep_atla", false}}, &t, kHam, 0},
      {"pocket skipping null counts as off", "dis_kaba", {{"cep_atla", nullptr}}, &t, kHam, 0},
      {"facing never bridges", "alin", {{"cep_atla", true}}, &t, kHam, 0},
      {"grooving never bridges", "dis_kanal", Json::object(), &t, kHam, 0},
      {"threading never bridges", "dis_dis", Json::object(), &t, kHam, 0},
      {"turned tool never bridges", "dis_kaba", Json::object(), &yan, kHam, 0},
      {"no tool: finishing bridges level", "dis_finis", Json::object(), nullptr, kDuz, 1},
      {"absent technology", "dis_kaba", Json(), nullptr, kDuz, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    std::vector<AtlananBolge> atl{{1, 2, 3}};
    zincir_yakin(islem_zinciri(pr, c.tur, kOluk, c.tek, nullptr, c.takim, &atl), c.beklenen, 5e-5);
    ASSERT_EQ(atl.size(), 1 + c.bolge);
    EXPECT_EQ(atl[0], (AtlananBolge{1, 2, 3}));  // appended, never replaced
    if (c.bolge) {
      EXPECT_NEAR(atl[1].u_a, -14, 1e-9);
      EXPECT_NEAR(atl[1].u_b, -10, 1e-9);
    }
  }
  // Without a list the regions are dropped.
  zincir_yakin(islem_zinciri(pr, "dis_kaba", kOluk, Json::object()), kDuz);
}

TEST(IslemZinciri, EmptySelectionStaysEmpty) {
  std::vector<AtlananBolge> atl;
  EXPECT_TRUE(islem_zinciri(oluklu(), "dis_kaba", Json::object(), Json::object(), nullptr, nullptr, &atl).empty());
  EXPECT_TRUE(atl.empty());
}

TEST(IslemZinciri, LevelsAndCornersComeBeforeTheEnvelope) {
  const Profil pr = oluklu();
  // Levels clip the chain around the groove; the chamfer of 0.5 (decimal
  // comma) goes on the groove's two top edges, not on its bottom corners.
  const Json tek = {{"seviye", true}, {"z_sag", "-5"}, {"z_sol", -20}, {"kose_tip", "pah"},
                    {"kose_deger", "0,5"}, {"cep_atla", false}};
  zincir_yakin(islem_zinciri(pr, "dis_kaba", kOluk, tek),
               {{-5, 20}, {-9.5, 20}, {-10, 19.5}, {-10, 15}, {-14, 15}, {-14, 19.5}, {-14.5, 20}, {-20, 20}});
  // A corner kind without a size runs with 0: nothing changes.
  zincir_yakin(islem_zinciri(pr, "dis_kaba", kOluk, {{"kose_tip", "pah"}, {"cep_atla", false}}), kHam);
  zincir_yakin(islem_zinciri(pr, "dis_kaba", kOluk, {{"kose_tip", "yok"}, {"kose_deger", 2}, {"cep_atla", false}}),
               kHam);
}

TEST(IslemZinciri, UnreadableCornerOrLevelValueIsAUserError) {
  const Profil pr = oluklu();
  EXPECT_THROW(islem_zinciri(pr, "dis_kaba", kOluk, {{"kose_tip", "radyus"}, {"kose_deger", "yarım"}}),
               KullaniciHatasi);
  EXPECT_THROW(islem_zinciri(pr, "dis_kaba", kOluk, {{"seviye", true}, {"x_sinir", "on iki"}}), KullaniciHatasi);
}

TEST(IslemZinciri, ReversedInsideCutHoldsBackTheBottomWall) {
  const Profil pr = oluklu();
  std::vector<AtlananBolge> atl;
  zincir_yakin(islem_zinciri(pr, "ic_kaba", kDelik, {{"yon", "ters"}}, nullptr, nullptr, &atl),
               {{0, 8}, {-30, 8}, {-30, 2}});
  EXPECT_TRUE(atl.empty());
  // Forward, nothing is held back and nothing needs bridging.
  zincir_yakin(islem_zinciri(pr, "ic_kaba", kDelik, Json::object()), {{0, 8}, {-30, 8}, {-30, 2}});
  // A two-point enveloped chain is never shortened.
  zincir_yakin(islem_zinciri(pr, "ic_kaba", {{"parcalar", {6}}}, {{"yon", "ters"}}), {{-30, 8}, {-30, 2}});
}

TEST(InisAcisi, FromToolKindAndAngles) {
  Takim kanal = kalem();
  kanal.tur = "dis_kanal";
  Takim yuvarlak = kalem(120, 10);
  yuvarlak.uc_sekil = "R";
  Takim ic = kalem(93, 55);
  ic.tur = "ic_kalem";
  struct Durum {
    const char* ad;
    const Takim* t;
    double beklenen;
  };
  const Takim k95_80 = kalem(95, 80), sifir = kalem(0, 0), k93_55 = kalem(93, 55), k95_90 = kalem(95, 90);
  const Durum cases[] = {
      {"no tool", nullptr, 0.0},      {"grooving tool", &kanal, 0.0}, {"round insert", &yuvarlak, 45.0},
      {"95 and 80", &k95_80, 3.0},    {"zeros take defaults", &sifir, 3.0}, {"93 and 55", &k93_55, 30.0},
      {"boring bar", &ic, 30.0},      {"never negative", &k95_90, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    EXPECT_DOUBLE_EQ(inis_acisi(c.t), c.beklenen);
  }
}

}  // namespace
}  // namespace redav
