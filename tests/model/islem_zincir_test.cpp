#include <unordered_set>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "model/islem/zincir_kimligi.hpp"
#include "islem_yardim.hpp"

namespace redav::islem {
namespace {
using test::islem;

Islem kayit(const char* tur, std::int64_t id, std::int64_t baglama, Json geo = Json::object(),
            Json tek = Json::object()) {
  return islem({{"id", id}, {"tur", tur}, {"baglama", baglama}, {"geometri", geo}, {"teknoloji", tek}});
}

ZincirKimligi kimlik(Json geo, Json tek = Json::object(), const char* tur = "dis_kaba") {
  return geometri_anahtari(kayit(tur, 1, 1, std::move(geo), std::move(tek)));
}

TEST(KabaIslemleri, ListsRoughingOfTheSameSideAndSetup) {
  Proje p;
  p.islemler = {kayit("ic_kaba", 1, 1), kayit("dis_kaba", 2, 1), kayit("ic_kaba", 3, 2), kayit("alin", 4, 1),
                islem({{"id", 5}, {"tur", "ic_kaba"}, {"baglama", 1}, {"kapali", true}}), kayit("ic_finis", 6, 1)};
  auto idler = [](const std::vector<const Islem*>& l) {
    std::vector<std::int64_t> r;
    for (const Islem* i : l) r.push_back(i->id());
    return r;
  };
  EXPECT_EQ(idler(kaba_islemleri(p, "ic_finis", 1)), (std::vector<std::int64_t>{1, 5}));
  EXPECT_EQ(idler(kaba_islemleri(p, "dis_finis", 1)), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(idler(kaba_islemleri(p, "ic_finis", 2)), (std::vector<std::int64_t>{3}));
  for (const char* t : {"dis_kaba", "alin", "kesme"}) EXPECT_TRUE(kaba_islemleri(p, t, 1).empty()) << t;
  EXPECT_TRUE(kaba_islemleri(p, "ic_finis", 1, 1).empty());
  EXPECT_EQ(idler(kaba_islemleri(p, "ic_finis", 1, 99)), (std::vector<std::int64_t>{1, 5}));
  // The walk stops at the named operation whatever its type.
  EXPECT_EQ(idler(kaba_islemleri(p, "ic_finis", 1, 4)), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(kaba_islemleri(p, "ic_finis", 1).front(), &p.islemler[0]);
}

TEST(GeometriAnahtari, EqualFieldsCompareAndHashEqual) {
  struct Cift {
    const char* ad;
    Json geo_a, geo_b;
    bool esit;
  };
  const std::vector<Cift> ciftler = {
      {"1 and 1.0", {{"uzatma_bas", 1}}, {{"uzatma_bas", 1.0}}, true},
      {"numeric text", {{"uzatma_bas", "1"}}, {{"uzatma_bas", 1.00004}}, true},
      {"rounded apart", {{"uzatma_bas", 1.0}}, {{"uzatma_bas", 1.00006}}, false},
      {"absent and 0", Json::object(), {{"uzatma_son", 0}}, true},
      {"ters absent and false", Json::object(), {{"ters", false}}, true},
      {"element order", {{"parcalar", {3, 4}}}, {{"parcalar", {4, 3}}}, false},
      {"file and memory points", {{"son_ek", {{-12.5, 20.0}}}}, {{"son_ek", {{-12.5, 20}}}}, true},
      {"kirp_son", {{"kirp_son", 2.0}}, Json::object(), false},
      {"mod and kaynak ignored", {{"mod", "otomatik"}, {"kaynak", {{"tur", "elle"}}}}, Json::object(), true},
      {"bosluk default", {{"bosluk", "buyuk"}}, Json::object(), true},
  };
  for (const Cift& c : ciftler) {
    ZincirKimligi a = kimlik(c.geo_a), b = kimlik(c.geo_b);
    EXPECT_EQ(a == b, c.esit) << c.ad;
    if (c.esit) {
      EXPECT_EQ(std::hash<ZincirKimligi>{}(a), std::hash<ZincirKimligi>{}(b)) << c.ad;
    }
  }
}

TEST(GeometriAnahtari, LevelsCountOnlyWhenSwitchedOn) {
  Json geo = {{"parcalar", {1, 2}}};
  EXPECT_EQ(kimlik(geo, {{"seviye", false}, {"z_sag", 1}}), kimlik(geo, {{"seviye", false}, {"x_sinir", 40}}));
  EXPECT_NE(kimlik(geo, {{"seviye", true}, {"z_sag", 1}}), kimlik(geo, {{"seviye", true}, {"z_sag", 2}}));
  EXPECT_EQ(kimlik(geo, {{"yon", "ileri"}}), kimlik(geo));
  EXPECT_NE(kimlik(geo, {{"yon", "ters"}}), kimlik(geo));
}

TEST(GeometriAnahtari, RoughingAndFinishingOfOneChainMatch) {
  Json geo = {{"parcalar", {1, 2, 3}}, {"uzatma_son", 2.5}};
  Json tek = {{"seviye", true}, {"z_sag", -1.0}, {"yon", "ters"}, {"vc", 200}, {"cep_atla", false}};
  EXPECT_EQ(geometri_anahtari(kayit("dis_kaba", 1, 1, geo, tek)),
            geometri_anahtari(kayit("dis_finis", 2, 1, geo, {{"seviye", true}, {"z_sag", -1}, {"yon", "ters"}})));
  EXPECT_NE(geometri_anahtari(kayit("dis_kaba", 1, 1, geo, tek)), geometri_anahtari(kayit("dis_finis", 2, 2, geo, tek)));
  EXPECT_NE(geometri_anahtari(kayit("dis_kaba", 1, 1, geo, tek)), geometri_anahtari(kayit("ic_finis", 2, 1, geo, tek)));
  std::unordered_set<ZincirKimligi> kume{geometri_anahtari(kayit("dis_kaba", 1, 1, geo, tek))};
  EXPECT_TRUE(kume.contains(geometri_anahtari(kayit("dis_finis", 3, 1, geo, tek))));
}

TEST(GeometriAnahtari, MalformedRecordsRaiseAClearMessage) {
  const std::vector<Json> bozuklar = {
      {{"geometri", Json::object()}},
      {{"tur", 4}},
      {{"tur", "dis_kaba"}, {"geometri", {{"uzatma_bas", "bir"}}}},
      {{"tur", "dis_kaba"}, {"geometri", {{"kirp_bas", {1}}}}},
      {{"tur", "dis_kaba"}, {"geometri", {{"son_ek", {5}}}}},
      {{"tur", "dis_kaba"}, {"geometri", {{"son_ek", "nokta"}}}},
      {{"tur", "dis_kaba"}, {"geometri", {{"parcalar", 3}}}},
  };
  for (const Json& b : bozuklar) EXPECT_THROW(geometri_anahtari(islem(b)), KullaniciHatasi) << b.dump();
}

TEST(KabadanGeometri, CopiesTheChainLevelsAndPocketSkipping) {
  Islem kaba = kayit("dis_kaba", 7, 1,
                     {{"ters", true}, {"parcalar", {4, 5}}, {"mod", "otomatik"}, {"son_ek", {{-40.0, 20.0}}},
                      {"kaynak", {{"tur", "elle"}}}, {"yabanci", 1}},
                     {{"seviye", true}, {"z_sag", -2.0}, {"yon", "ters"}, {"vc", 250}});
  Islem finis = kayit("dis_finis", 9, 1, {{"parcalar", {1}}, {"kirp_son", 2.0}},
                      {{"vc", 180}, {"f", 0.1}, {"x_sinir", 30.0}});
  kabadan_geometri(finis, kaba);
  EXPECT_EQ(finis.geometri(), (Json{{"ters", true},
                                    {"parcalar", {4, 5}},
                                    {"mod", "otomatik"},
                                    {"son_ek", {{-40.0, 20.0}}},
                                    {"kaynak", {{"tur", "kaba"}, {"id", 7}}}}));
  EXPECT_EQ(finis.teknoloji(), (Json{{"vc", 180},
                                     {"f", 0.1},
                                     {"x_sinir", 30.0},
                                     {"seviye", true},
                                     {"z_sag", -2.0},
                                     {"yon", "ters"},
                                     {"cep_atla", true},
                                     {"cep_aci", "duz"}}));
  EXPECT_EQ(finis.id(), 9);
  // The finishing list is its own.
  finis.ic_kayit("geometri")["parcalar"].push_back(6);
  EXPECT_EQ(kaba.geometri()["parcalar"], Json({4, 5}));
}

TEST(KabadanGeometri, PocketKeysAndMissingRecords) {
  Islem f = kayit("ic_finis", 2, 1);
  kabadan_geometri(f, kayit("ic_kaba", 1, 1, Json::object(), {{"cep_atla", 0}, {"cep_aci", "takim"}}));
  EXPECT_EQ(f.teknoloji()["cep_atla"], false);
  EXPECT_EQ(f.teknoloji()["cep_aci"], "takim");
  // A finishing record without teknoloji gets one; a roughing record
  // without id names none.
  Islem yalin = islem({{"tur", "dis_finis"}});
  kabadan_geometri(yalin, islem({{"tur", "dis_kaba"}, {"geometri", {{"parcalar", {2}}}}}));
  EXPECT_EQ(yalin.geometri()["kaynak"], (Json{{"tur", "kaba"}, {"id", nullptr}}));
  EXPECT_EQ(yalin.teknoloji(), (Json{{"cep_atla", true}, {"cep_aci", "duz"}}));
}

}  // namespace
}  // namespace redav::islem
