// Contour advance: the open end, candidates and their ranking, the advance
// and the step back, the run to the end and the reversal.
#include <gtest/gtest.h>

#include "geometri_yardim.hpp"

namespace redav {
namespace {

using test::baglama;
using test::GeoDuzeni;
using test::islem_kaydi;
using test::Oge;
using test::profil_yap;

Islem kaba(Json parcalar, std::string mod = "elle") {
  return islem_kaydi("dis_kaba", 7, {}, {{"parcalar", std::move(parcalar)}, {"mod", std::move(mod)}});
}

std::vector<std::size_t> dizi(const Json& j) {
  std::vector<std::size_t> v;
  for (const Json& x : j) v.push_back(x.get<std::size_t>());
  return v;
}

// An outer contour from the right face to the left face.
std::shared_ptr<Profil> basamak() {
  return profil_yap({
      {{0, 0}, {0, 10}, "DUZLEM"},      // 0
      {{0, 10}, {-20, 10}},             // 1
      {{-20, 10}, {-20, 15}, "DUZLEM"}, // 2
      {{-20, 15}, {-50, 15}},           // 3
      {{-50, 15}, {-50, 0}, "DUZLEM"},  // 4
  });
}

// A polyline of straight elements through `pts`, with the sides given.
std::shared_ptr<Profil> yol(const std::vector<Nokta2>& pts, const std::vector<std::string>& taraflar) {
  std::vector<Oge> o;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) o.push_back({pts[i], pts[i + 1], "KONI", taraflar[i]});
  return profil_yap(o);
}

TEST(GeometriSecimiKontur, OneElementOpensTowardTheChuck) {
  auto pr = profil_yap({{{0, 10}, {-20, 10}}, {{-5, 0}, {-5, 8}, "DUZLEM"}});
  struct Durum {
    std::size_t oge;
    bool ters;
    bool baglama_var;
    Nokta2 acik;
  };
  const Durum durumlar[] = {
      {0, false, true, {-20, 10}}, {0, true, true, {0, 10}},  {0, true, false, {-20, 10}},
      {1, false, true, {-5, 8}},   {1, true, true, {-5, 0}},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    p.proje().baglamalar = {baglama(-1000, 1000, d.ters)};
    Islem i = kaba({d.oge});
    if (!d.baglama_var) i.kayit["baglama"] = 9;
    p.ac_geo(i, pr);
    p.geo()._sira_kur();
    ASSERT_TRUE(p.geo()._sira);
    EXPECT_EQ(p.geo()._uclar, std::vector<Nokta2>{d.acik}) << d.oge << " " << d.ters;
  }
}

TEST(GeometriSecimiKontur, CandidatesComeFromTheFirstPassThatFindsAny) {
  struct Durum {
    const char* ad;
    std::vector<Oge> ekler;
    std::vector<std::size_t> adaylar;
  };
  // The open end of element 0 is (-20, 10).
  const Durum durumlar[] = {
      {"0.01 found in pass 1, 0.3 ignored",
       {{{-20, 10.3}, {-40, 10.3}}, {{-20, 10.01}, {-20, 20}, "DUZLEM"}},
       {2}},
      {"0.3 found when pass 1 is empty", {{{-20, 10.3}, {-40, 10.3}}}, {1}},
      {"0.6 never", {{{-20, 10.6}, {-40, 10.6}}}, {}},
      {"only end points count", {{{-10, 10.4}, {-30, 9.6}}}, {}},
      {"either end", {{{-40, 12}, {-20.2, 10}}}, {1}},
  };
  for (const Durum& d : durumlar) {
    std::vector<Oge> o{{{0, 10}, {-20, 10}}};
    o.insert(o.end(), d.ekler.begin(), d.ekler.end());
    GeoDuzeni p;
    p.ac_geo(kaba({0}), profil_yap(o));
    p.geo()._sira_kur();
    EXPECT_EQ(p.geo()._sonraki_aday().second, d.adaylar) << d.ad;
  }
}

TEST(GeometriSecimiKontur, StraightestCandidateOfTheStartSideWins) {
  struct Durum {
    const char* ad;
    std::vector<Oge> ekler;
    std::optional<std::size_t> secilen;
    std::vector<std::size_t> adaylar;
  };
  const Durum durumlar[] = {
      {"straight on beats a right angle beats turning back",
       {{{-20, 10}, {-10, 10.0}}, {{-20, 10}, {-20, 15}, "DUZLEM"}, {{-20, 10}, {-30, 10}}},
       3,
       {1, 2, 3}},
      {"equal scores: the lower index",
       {{{-20, 10}, {-20, 5}, "DUZLEM"}, {{-20, 10}, {-20, 15}, "DUZLEM"}},
       1,
       {1, 2}},
      {"the other side is dropped when the start side has one",
       {{{-20, 10}, {-30, 10}, "SILINDIR", "IC"}, {{-20, 10}, {-20, 15}, "DUZLEM"}},
       2,
       {2}},
      {"only the other side: all stay",
       {{{-20, 10}, {-30, 10}, "SILINDIR", "IC"}, {{-20, 10}, {-20, 15}, "DUZLEM", "IC"}},
       1,
       {1, 2}},
      {"a side recess counts as outer",
       {{{-20, 10}, {-30, 10}, "SILINDIR", "IC", true}, {{-20, 10}, {-20, 15}, "DUZLEM", "IC"}},
       1,
       {1}},
  };
  for (const Durum& d : durumlar) {
    std::vector<Oge> o{{{0, 10}, {-20, 10}}};
    o.insert(o.end(), d.ekler.begin(), d.ekler.end());
    GeoDuzeni p;
    p.ac_geo(kaba({0}), profil_yap(o));
    p.geo()._sira_kur();
    const auto [secilen, adaylar] = p.geo()._sonraki_aday();
    EXPECT_EQ(secilen, d.secilen) << d.ad;
    EXPECT_EQ(adaylar, d.adaylar) << d.ad;
  }
}

TEST(GeometriSecimiKontur, AdvanceReportsEachElementAndBranches) {
  auto pr = profil_yap({
      {{0, 10}, {-20, 10}},                          // 0 start
      {{-20, 10}, {-20, 15}, "DUZLEM"},              // 1
      {{-20, 15}, {-40, 15}},                        // 2 branch with 3, same score
      {{-20, 15}, {-15, 15}},                        // 3
      {{-20, 15}, {-30, 15}, "SILINDIR", "IC"},      // 4 other side, dropped
  });
  GeoDuzeni p;
  p.proje().baglamalar = {baglama()};
  IslemPenceresi& w = p.ac_geo(kaba({0}, "otomatik"), pr);
  GeometriSecimi& g = p.geo();
  // A pending automatic start survives the switch to manual picking.
  g._bas_sec = 0;
  EXPECT_TRUE(g._kontur_ileri());
  EXPECT_EQ(p.port.durum_.text, "2. kontur eklendi: Düzlem (dış)  Z -20.000  Ø20.00 … Ø30.00");
  EXPECT_EQ(p.port.durum_.renk, "#15803D");
  EXPECT_EQ(w.isl.geometri()["mod"], "elle");
  EXPECT_EQ(metin_bicimi(g.sayfa.mod_var->get()), "elle");
  EXPECT_EQ(g._bas_sec, 0u);
  EXPECT_EQ(p.kaynak(), "elle");
  EXPECT_FALSE(g._kontur_ileri());
  EXPECT_EQ(p.port.durum_.text, "3. kontur eklendi: Silindir (dış)  Ø30.000  Z -20.00 … -40.00  (dallanma: 2 aday)");
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 1, 2}));
  // At the end of the contour nothing changes.
  EXPECT_FALSE(g._kontur_ileri());
  EXPECT_EQ(p.port.durum_.text, "Kontur sonu — bağlanan başka öğe yok.");
  EXPECT_EQ(p.port.durum_.renk, "#B45309");
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 1, 2}));
  p.port.durum_.text.clear();
  EXPECT_FALSE(g._kontur_ileri(true));
  EXPECT_EQ(p.port.durum_.text, "");
}

TEST(GeometriSecimiKontur, AdvanceWithoutStartRefusesAlsoWhenSilent) {
  for (bool sessiz : {false, true}) {
    GeoDuzeni p;
    p.ac_geo(kaba(Json::array()), basamak());
    EXPECT_FALSE(p.geo()._kontur_ileri(sessiz));
    EXPECT_EQ(p.port.durum_.text, "Önce başlangıç öğesini tıklayın.");
    EXPECT_EQ(p.port.durum_.renk, "#B45309");
  }
  // Only indices the profile lacks: the same.
  GeoDuzeni p;
  p.ac_geo(kaba({-3, 40}), basamak());
  EXPECT_FALSE(p.geo()._kontur_ileri());
  EXPECT_EQ(p.port.durum_.text, "Önce başlangıç öğesini tıklayın.");
  EXPECT_EQ(p.zincir(), Json({-3, 40}));
}

TEST(GeometriSecimiKontur, StepBackTakesTheLastElementOff) {
  GeoDuzeni p;
  p.ac_geo(kaba({1}), basamak());
  GeometriSecimi& g = p.geo();
  ASSERT_TRUE(g._kontur_ileri());
  g._kontur_geri();
  EXPECT_EQ(dizi(p.zincir()), std::vector<std::size_t>{1});
  EXPECT_EQ(p.port.durum_.text, "Son kontur çıkarıldı.");
  g._kontur_geri();
  EXPECT_TRUE(p.zincir().empty());
  EXPECT_FALSE(g._sira);
  EXPECT_FALSE(g._kontur_ileri());
  EXPECT_EQ(p.port.durum_.text, "Önce başlangıç öğesini tıklayın.");
  // Nothing left: nothing changes, nothing is shown.
  p.port.durum_.text.clear();
  g._kontur_geri();
  EXPECT_EQ(p.port.durum_.text, "");
  EXPECT_TRUE(p.zincir().empty());
}

TEST(GeometriSecimiKontur, StaleOrderIsRebuiltFromTheChain) {
  GeoDuzeni p;
  p.proje().baglamalar = {baglama()};
  p.ac_geo(kaba({1}), basamak());
  GeometriSecimi& g = p.geo();
  ASSERT_TRUE(g._kontur_ileri());
  // The chain replaced behind the order (as a proposal does).
  p.w->isl.ic_kayit("geometri")["parcalar"] = {2, 3, 1};
  EXPECT_FALSE(g._sira_gecerli());
  // The step back removes the last element of the chain order.
  g._kontur_geri();
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{1, 2}));
  p.w->isl.ic_kayit("geometri")["parcalar"] = {2, 1};
  // The advance continues at the far end of the last element in chain order.
  EXPECT_TRUE(g._kontur_ileri());
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(g._uclar.back(), (Nokta2{-50, 15}));
}

TEST(GeometriSecimiKontur, LookAheadLeavesStateAndChainAlone) {
  auto pr = yol({{0, 10}, {-10, 10}, {-15, 8}, {-20, 10}, {-30, 10}}, {"DIS", "IC", "IC", "DIS"});
  GeoDuzeni p;
  p.ac_geo(kaba({0}), pr);
  GeometriSecimi& g = p.geo();
  g._sira_kur();
  const auto sira = g._sira;
  const auto uclar = g._uclar;
  EXPECT_TRUE(g._geri_donuyor());
  EXPECT_FALSE(g._geri_donuyor(2));
  EXPECT_EQ(g._sira, sira);
  EXPECT_EQ(g._uclar, uclar);
  EXPECT_EQ(p.zincir(), Json({0}));
}

TEST(GeometriSecimiKontur, RunPassesShortExcursionsToTheOtherSide) {
  for (int k : {2, 3, 4, 5}) {
    std::vector<Nokta2> pts{{0, 10}, {-10, 10}};
    std::vector<std::string> taraf{"DIS"};
    for (int i = 0; i < k; ++i) {
      pts.push_back({-10.0 - 5 * (i + 1), i % 2 == 0 ? 6.0 : 8.0});
      taraf.emplace_back("IC");
    }
    pts.push_back({pts.back().z - 10, 10});
    pts.push_back({pts.back().z - 10, 10});
    taraf.insert(taraf.end(), {"DIS", "DIS"});
    GeoDuzeni p;
    p.ac_geo(kaba({0}), yol(pts, taraf));
    p.geo()._kontur_sona();
    if (k <= 3) {
      EXPECT_EQ(p.zincir().size(), static_cast<std::size_t>(k + 3)) << k;
      EXPECT_EQ(p.port.durum_.text, std::to_string(k + 2) + " kontur eklendi.") << k;
    } else {
      EXPECT_EQ(p.zincir(), Json({0})) << k;
      EXPECT_EQ(p.port.durum_.text, "0 kontur eklendi — dallanmada durdu.") << k;
    }
  }
}

TEST(GeometriSecimiKontur, RunStopsAtTheMachiningZone) {
  struct Durum {
    double z;
    const char* durum;
    std::size_t oge;
  };
  const Durum durumlar[] = {{-50.0005, "2 kontur eklendi.", 3}, {-50.002, "0 kontur eklendi — dallanmada durdu.", 1}};
  for (const Durum& d : durumlar) {
    auto pr = profil_yap({{{0, 10}, {-20, 10}}, {{-20, 10}, {d.z, 10}}, {{d.z, 10}, {d.z, 0}, "DUZLEM"}});
    GeoDuzeni p;
    p.proje().baglamalar = {baglama(-50, 0)};
    p.ac_geo(kaba({0}), pr);
    const int cizim = p.cizimler;
    p.geo()._kontur_sona();
    EXPECT_EQ(p.port.durum_.text, d.durum) << d.z;
    EXPECT_EQ(p.port.durum_.renk, "#15803D");
    EXPECT_EQ(p.zincir().size(), d.oge) << d.z;
    // One redraw for the whole run, none when nothing was added.
    EXPECT_EQ(p.cizimler, cizim + (d.oge > 1 ? 1 : 0)) << d.z;
  }
}

TEST(GeometriSecimiKontur, RunStopsAtABranchAfterAddingTheChosenElement) {
  // A branch in the middle: something still connects.
  auto orta = profil_yap({{{0, 10}, {-10, 10}},
                          {{-10, 10}, {-20, 10}},
                          {{-20, 10}, {-30, 10}},
                          {{-20, 10}, {-20, 14}, "DUZLEM"},
                          {{-30, 10}, {-40, 10}}});
  GeoDuzeni p;
  p.ac_geo(kaba({0}), orta);
  p.geo()._kontur_sona();
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(p.port.durum_.text, "2 kontur eklendi — dallanmada durdu.");
  // A branch at the last element: the chosen one is counted, then nothing.
  auto son = profil_yap({{{0, 10}, {-10, 10}}, {{-10, 10}, {-20, 10}}, {{-10, 10}, {-10, 14}, "DUZLEM"}});
  GeoDuzeni q;
  q.ac_geo(kaba({0}), son);
  q.geo()._kontur_sona();
  EXPECT_EQ(dizi(q.zincir()), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(q.port.durum_.text, "1 kontur eklendi.");
  // Nothing selected.
  GeoDuzeni r;
  r.ac_geo(kaba(Json::array()), son);
  r.geo()._kontur_sona();
  EXPECT_EQ(r.port.durum_.text, "0 kontur eklendi.");
}

TEST(GeometriSecimiKontur, RunIsBoundedByFiveHundredSteps) {
  std::vector<Nokta2> pts;
  std::vector<std::string> taraf;
  for (int i = 0; i <= 600; ++i) {
    pts.push_back({-1.0 * i, 10.0 + (i % 2)});
    taraf.emplace_back("DIS");
  }
  GeoDuzeni p;
  p.ac_geo(kaba({0}), yol(pts, taraf));
  p.geo()._kontur_sona();
  EXPECT_EQ(p.zincir().size(), 501u);
  EXPECT_EQ(p.port.durum_.text, "500 kontur eklendi — dallanmada durdu.");
}

TEST(GeometriSecimiKontur, RunOnAStaleOrderRebuildsItFirst) {
  GeoDuzeni p;
  p.ac_geo(kaba({0}), basamak());
  GeometriSecimi& g = p.geo();
  g._sira_kur();
  p.w->isl.ic_kayit("geometri")["parcalar"] = {2, 1};
  g._kontur_sona();
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{1, 2, 3, 4}));
  EXPECT_EQ(p.port.durum_.text, "2 kontur eklendi.");
}

TEST(GeometriSecimiKontur, ReversalSwapsTheOpenEndAndTwiceRestores) {
  GeoDuzeni p;
  p.ac_geo(kaba({1, 2, 3}), basamak());
  GeometriSecimi& g = p.geo();
  g._sira_kur();
  const auto sira = g._sira;
  const auto uclar = g._uclar;
  EXPECT_EQ(uclar.back(), (Nokta2{-50, 15}));
  g._kontur_yon();
  EXPECT_EQ(*g._sira, (std::vector<std::size_t>{3, 2, 1}));
  EXPECT_EQ(g._uclar.back(), (Nokta2{0, 10}));
  EXPECT_EQ(p.port.durum_.text, "İlerletme yönü çevrildi.");
  // The chain keeps its order until the next advance.
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_TRUE(g._kontur_ileri());
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{3, 2, 1, 0}));
  g._kontur_geri();
  g._kontur_yon();
  g._kontur_yon();
  EXPECT_EQ(*g._sira, (std::vector<std::size_t>{3, 2, 1}));
  EXPECT_EQ(g._uclar.back(), (Nokta2{0, 10}));
  g._kontur_yon();
  EXPECT_EQ(g._sira, sira);
  EXPECT_EQ(g._uclar, uclar);

  // One element: the open end moves to the other end and back.
  GeoDuzeni q;
  q.ac_geo(kaba({1}), basamak());
  GeometriSecimi& h = q.geo();
  h._sira_kur();
  EXPECT_EQ(h._uclar, (std::vector<Nokta2>{{-20, 10}}));
  h._kontur_yon();
  EXPECT_EQ(h._uclar, (std::vector<Nokta2>{{0, 10}}));
  h._kontur_yon();
  EXPECT_EQ(h._uclar, (std::vector<Nokta2>{{-20, 10}}));
  // Nothing selected: no message.
  GeoDuzeni r;
  r.ac_geo(kaba(Json::array()), basamak());
  r.geo()._kontur_yon();
  EXPECT_EQ(r.port.durum_.text, "");
}

TEST(GeometriSecimiKontur, WithoutAnalysisAdvancesDoNothing) {
  GeoDuzeni p;
  p.ac_geo(kaba({1}), nullptr);
  GeometriSecimi& g = p.geo();
  EXPECT_FALSE(g._kontur_ileri());
  g._kontur_geri();
  g._kontur_sona();
  g._kontur_yon();
  EXPECT_EQ(p.zincir(), Json({1}));
  EXPECT_EQ(p.port.durum_.text, "");
  EXPECT_EQ(p.wg().bilgi.text, "Parça analizi yok.");
}

}  // namespace
}  // namespace redav
