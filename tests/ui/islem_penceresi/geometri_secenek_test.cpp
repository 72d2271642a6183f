// Chain options: the page's read-back and the geometry fix dialog.
#include <gtest/gtest.h>

#include "geometri_yardim.hpp"

namespace redav {
namespace {

using test::GeoDuzeni;
using test::islem_kaydi;
using test::profil_yap;

std::shared_ptr<Profil> mil() { return profil_yap({{{0, 10}, {-20, 10}}, {{-20, 10}, {-20, 15}, "DUZLEM"}}); }

const Json kKaba = {{"tur", "kaba"}, {"id", 2}};

TEST(GeometriSecimiSecenek, PageReadBackStoresChangedValuesOnly) {
  struct Durum {
    const char* ad;
    Json kayit;        // the geometry record before
    const char* alan;  // the control typed into: bosluk, ters, uz_bas, uz_son
    Deger yazilan;
    Json beklenen;     // the geometry record after (without kaynak)
    bool elle;
  };
  const Durum durumlar[] = {
      {"decimal comma", Json::object(), "uz_bas", std::string("1,5"), {{"uzatma_bas", 1.5}}, true},
      {"negative kept on the page", Json::object(), "uz_son", std::string(" -2 "), {{"uzatma_son", -2.0}}, true},
      {"emptied entry keeps the value", {{"uzatma_bas", 3.0}}, "uz_bas", std::string(""), {{"uzatma_bas", 3.0}}, false},
      {"thousands separator unread", {{"uzatma_bas", 3.0}}, "uz_bas", std::string("1,000.5"), {{"uzatma_bas", 3.0}}, false},
      {"inf unread", {{"uzatma_bas", 3.0}}, "uz_bas", std::string("inf"), {{"uzatma_bas", 3.0}}, false},
      {"nan unread", {{"uzatma_son", 3.0}}, "uz_son", std::string("nan"), {{"uzatma_son", 3.0}}, false},
      {"1e999 unread", {{"uzatma_son", 3.0}}, "uz_son", std::string("1e999"), {{"uzatma_son", 3.0}}, false},
      {"same number typed otherwise", {{"uzatma_bas", 2.5}}, "uz_bas", std::string("2,50"), {{"uzatma_bas", 2.5}}, false},
      {"zero typed where nothing is stored", Json::object(), "uz_son", std::string("0"), Json::object(), false},
      {"more decimals than shown stay", {{"uzatma_bas", 1.23456}}, "uz_bas", std::string("1.235"), {{"uzatma_bas", 1.23456}},
       false},
      {"a real change of such a value", {{"uzatma_bas", 1.23456}}, "uz_bas", std::string("1.2346"),
       {{"uzatma_bas", 1.2346}}, true},
      {"gap choice", Json::object(), "bosluk", std::string("direkt"), {{"bosluk", "direkt"}}, true},
      {"gap default chosen", Json::object(), "bosluk", std::string("buyuk"), Json::object(), false},
      {"gap back to the default", {{"bosluk", "kucuk"}}, "bosluk", std::string("buyuk"), {{"bosluk", "buyuk"}}, true},
      {"reversal", Json::object(), "ters", true, {{"ters", true}}, true},
      {"reversal unchanged", {{"ters", 1}}, "ters", true, {{"ters", 1}}, false},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    Json g = d.kayit;
    g["kaynak"] = kKaba;
    IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_kaba", 1, {}, g), mil());
    const GeometriSayfasi& s = w.geo.sayfa;
    const std::string alan = d.alan;
    VarP v = alan == "bosluk" ? s.bosluk_var : alan == "ters" ? s.ters_var : alan == "uz_bas" ? s.uz_bas : s.uz_son;
    v->_al(d.yazilan);
    w.geo._geo_oku();
    Json sonra = w.isl.geometri();
    const Json kaynak = sonra["kaynak"];
    sonra.erase("kaynak");
    EXPECT_EQ(sonra, d.beklenen) << d.ad;
    EXPECT_EQ(kaynak, d.elle ? Json({{"tur", "elle"}}) : kKaba) << d.ad;
  }
}

TEST(GeometriSecimiSecenek, VisitingThePageRewritesNothing) {
  GeoDuzeni p;
  const Json g = {{"parcalar", {0, 1}}, {"uzatma_bas", 0.79375}, {"uzatma_son", "2,5"}, {"kaynak", kKaba}};
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_kaba", 1, {}, g), mil());
  for (const char* s : {"Takım", "Geometri", "Teknoloji", "Geometri", "Diğer"}) p.sayfa(s);
  w.geo._geo_ciz();
  EXPECT_EQ(w.isl.geometri(), g);
}

TEST(GeometriSecimiSecenek, ReadBackNeedsThePageControls) {
  GeoDuzeni p;
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_kaba", 1, {}, {{"kaynak", kKaba}}), mil());
  w.geo.sayfa.uz_bas->_al(std::string("4"));
  w.geo._geo_vars_sil();
  w.geo._geo_oku();
  EXPECT_EQ(w.isl.geometri(), Json({{"kaynak", kKaba}}));
  // A milling page never has them.
  GeoDuzeni q;
  IslemPenceresi& x = q.ac_geo(islem_kaydi("radyal_delme", 1), mil());
  x.geo._geo_oku();
  EXPECT_EQ(x.isl.geometri(), Json::object());
}

TEST(GeometriSecimiSecenek, DialogShowsTheStoredOptions) {
  GeoDuzeni p;
  IslemPenceresi& w = p.ac_geo(
      islem_kaydi("dis_kaba", 1, {},
                  {{"uzatma_bas", 2.5}, {"kirp_son", 0.79375}, {"uzatma_yon", "z"}, {"bosluk", "garip"}, {"ters", true}}),
      mil());
  // What the page shows is read back first.
  w.geo.sayfa.uz_son->_al(std::string("7"));
  const GeometriDuzeltme d = w.geo._geo_duzelt();
  EXPECT_EQ(w.isl.geometri()["uzatma_son"], 7.0);
  std::vector<std::string> metinler, etiketler;
  for (const DuzeltmeAlani& a : d.uzunluklar) {
    metinler.push_back(metin_bicimi(a.var->get()));
    etiketler.push_back(a.etiket);
  }
  EXPECT_EQ(metinler, (std::vector<std::string>{"2.5", "7", "0", "0.794"}));
  EXPECT_EQ(etiketler, (std::vector<std::string>{"Başta uzatma mm", "Sonda uzatma mm", "Baştan kırp (boy) mm",
                                                 "Sondan kırp (boy) mm"}));
  EXPECT_EQ(metin_bicimi(d.yon_var->get()), "Z yönünde");
  EXPECT_TRUE(dogruluk(d.ters_var->get()));
  EXPECT_EQ(metin_bicimi(d.bosluk_var->get()), "");
}

TEST(GeometriSecimiSecenek, DialogApplyWritesTheSevenOptionsAndRebuildsThePage) {
  struct Durum {
    const char* ad;
    Json kayit;
    std::vector<std::pair<std::size_t, std::string>> yazilan;  // field index, text
    Json beklenen;
  };
  const Json varsayilan = {{"uzatma_bas", 0.0}, {"uzatma_son", 0.0}, {"kirp_bas", 0.0}, {"kirp_son", 0.0},
                           {"uzatma_yon", "teget"}, {"ters", false}, {"bosluk", "buyuk"}};
  const Durum durumlar[] = {
      {"empty record: the seven defaults", Json::object(), {}, varsayilan},
      {"negative becomes 0, comma read", Json::object(), {{0, "-3"}, {1, "1,25"}},
       {{"uzatma_bas", 0.0}, {"uzatma_son", 1.25}, {"kirp_bas", 0.0}, {"kirp_son", 0.0}, {"uzatma_yon", "teget"},
        {"ters", false}, {"bosluk", "buyuk"}}},
      {"unreadable and emptied fields keep the stored value",
       {{"kirp_bas", 4.0}, {"kirp_son", 6.0}},
       {{2, ""}, {3, "1,000.5"}, {0, "inf"}},
       {{"kirp_bas", 4.0}, {"kirp_son", 6.0}, {"uzatma_son", 0.0}, {"uzatma_yon", "teget"}, {"ters", false},
        {"bosluk", "buyuk"}}},
      {"untouched fields keep all their decimals",
       {{"kirp_son", 0.79375}, {"uzatma_bas", -2.0}},
       {},
       {{"kirp_son", 0.79375}, {"uzatma_bas", 0.0}, {"uzatma_son", 0.0}, {"kirp_bas", 0.0}, {"uzatma_yon", "teget"},
        {"ters", false}, {"bosluk", "buyuk"}}},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    Json g = d.kayit;
    g["kaynak"] = kKaba;
    IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_kaba", 1, {}, g), mil());
    GeometriDuzeltme dz = w.geo._geo_duzelt();
    for (const auto& [i, m] : d.yazilan) dz.uzunluklar[i].var->_al(m);
    const std::size_t kurulan = p.kurulan.size();
    w.geo.uygula(dz);
    Json sonra = w.isl.geometri();
    EXPECT_EQ(sonra["kaynak"], Json({{"tur", "elle"}})) << d.ad;
    sonra.erase("kaynak");
    EXPECT_EQ(sonra, d.beklenen) << d.ad;
    EXPECT_EQ(p.kurulan.size(), kurulan + 1) << d.ad;
  }
}

TEST(GeometriSecimiSecenek, DialogChoicesAndThePageAfterApplying) {
  GeoDuzeni p;
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_kaba", 1, {}, {{"bosluk", "kucuk"}}), mil());
  GeometriDuzeltme dz = w.geo._geo_duzelt();
  // The page shows "kucuk"; the dialog changes it. The page's stale control
  // must not be read back over the new values by the rebuild.
  dz.bosluk_var->_al(std::string("Düz bağlantı"));
  dz.yon_var->_al(std::string("X yönünde (dışa)"));
  dz.ters_var->_al(true);
  dz.uzunluklar[0].var->_al(std::string("2,5"));
  w.geo.uygula(dz);
  EXPECT_EQ(w.isl.geometri()["bosluk"], "direkt");
  EXPECT_EQ(w.isl.geometri()["uzatma_yon"], "x");
  EXPECT_EQ(w.isl.geometri()["ters"], true);
  EXPECT_EQ(metin_bicimi(w.geo.sayfa.bosluk_var->get()), "direkt");
  EXPECT_EQ(metin_bicimi(w.geo.sayfa.uz_bas->get()), "2.5");
  EXPECT_TRUE(dogruluk(w.geo.sayfa.ters_var->get()));
  // A label that matches nothing gives the first choice.
  GeometriDuzeltme dz2 = w.geo._geo_duzelt();
  dz2.bosluk_var->_al(std::string(""));
  dz2.yon_var->_al(std::string("?"));
  w.geo.uygula(dz2);
  EXPECT_EQ(w.isl.geometri()["bosluk"], "buyuk");
  EXPECT_EQ(w.isl.geometri()["uzatma_yon"], "teget");
}

}  // namespace
}  // namespace redav
