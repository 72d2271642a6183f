// Picking profile elements: element texts, the automatic range, the chain
// order, clicks in both modes, the hit test and the key filter.
#include <gtest/gtest.h>

#include "geometri_yardim.hpp"

namespace redav {
namespace {

using test::baglama;
using test::GeoDuzeni;
using test::islem_kaydi;
using test::Oge;
using test::profil_yap;

// Outer contour of a stepped shaft with a groove, a bore, a side recess
// and an outer element beyond z -80.
std::shared_ptr<Profil> kademeli() {
  return profil_yap({
      {{0, 5}, {0, 18}, "DUZLEM"},             // 0 right face
      {{0, 18}, {-2, 20}, "KONI"},             // 1 chamfer
      {{-2, 20}, {-30, 20}},                   // 2
      {{-30, 20}, {-30, 25}, "DUZLEM"},        // 3 shoulder
      {{-30, 25}, {-40, 25}},                  // 4
      {{-40, 25}, {-40, 22}, "DUZLEM"},        // 5 groove wall
      {{-40, 22}, {-45, 22}},                  // 6 groove floor
      {{-45, 22}, {-45, 25}, "DUZLEM"},        // 7 groove wall
      {{-45, 25}, {-80, 25}},                  // 8
      {{-80, 25}, {-80, 0}, "DUZLEM"},         // 9 left face
      {{0, 5}, {-20, 5}, "SILINDIR", "IC"},    // 10 bore
      {{-20, 5}, {-20, 0}, "DUZLEM", "IC"},    // 11 bore bottom
      {{-60, 12}, {-62, 12}, "SILINDIR", "IC", true},  // 12 side recess
      {{-85, 25}, {-90, 25}},                  // 13 beyond the range
  });
}

Islem kaba(Json geometri = Json::object()) { return islem_kaydi("dis_kaba", 7, {}, std::move(geometri)); }

std::vector<std::size_t> dizi(const Json& j) {
  std::vector<std::size_t> v;
  for (const Json& x : j) v.push_back(x.get<std::size_t>());
  return v;
}

TEST(GeometriSecimiSecim, ElementTextsNameKindSideAndMeasures) {
  auto pr = profil_yap({
      {{0, 20}, {-35.5, 20}},
      {{-35.5, 20}, {-35.5, 25}, "DUZLEM"},
      {{0, 18}, {-2, 20}, "KONI"},
      {{-5, 8}, {-7, 6}, "TORUS", "IC"},
      {{-60, 12}, {-62, 12}, "SILINDIR", "IC", true},
      {{-1, 0.0004}, {-3, 1}, "KURE"},
  });
  GeoDuzeni p;
  p.ac_geo(kaba(), pr);
  const std::vector<std::pair<std::size_t, std::string>> beklenen = {
      {0, "Silindir (dış)  Ø40.000  Z 0.00 … -35.50"},
      {1, "Düzlem (dış)  Z -35.500  Ø40.00 … Ø50.00"},
      {2, "Koni (dış)  Ø36.00 Z0.00 → Ø40.00 Z-2.00"},
      {3, "Yay (iç)  Ø16.00 Z-5.00 → Ø12.00 Z-7.00"},
      {4, "Silindir (yan girinti)  Ø24.000  Z -60.00 … -62.00"},
      {5, "Kure (dış)  Ø0.00 Z-1.00 → Ø2.00 Z-3.00"},
      {6, ""},
      {99, ""},
  };
  for (const auto& [i, metin] : beklenen) EXPECT_EQ(p.geo()._oge_bilgi(i), metin) << i;
}

TEST(GeometriSecimiSecim, AutomaticRangeTakesTheStartSideWithinTheZSpan) {
  GeoDuzeni p;
  p.ac_geo(kaba(), kademeli());
  struct Durum {
    std::size_t bas, son;
    std::vector<std::size_t> beklenen;
  };
  const Durum durumlar[] = {
      // z -80 .. 0: every outer element, faces at both ends, the groove and
      // the side recess; no inner element, nothing beyond -80.
      {1, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
      {8, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
      // The end on an inner element: only outer elements of its span.
      {1, 10, {0, 1}},
      // The start on the inner side: the side of the start counts.
      {10, 2, {10, 11}},
      // The same element twice: itself and what lies within its own span.
      {2, 2, {2, 3}},
      {4, 4, {3, 4, 5}},
      {6, 6, {5, 6, 7}},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(p.geo()._aradakiler(d.bas, d.son), d.beklenen) << d.bas << " → " << d.son;
}

TEST(GeometriSecimiSecim, AutomaticRangeToleranceIsOneMillionthOfAMillimetre) {
  // The range is z -20 .. 0; a neighbour reaching 0.9e-6 beyond it is taken,
  // one reaching 2e-6 beyond it is not, on both sides.
  auto pr = profil_yap({{{0, 10}, {-20, 10}},
                        {{-20, 10}, {-20.0000009, 12}, "DUZLEM"},
                        {{-20, 12}, {-20.000002, 14}, "DUZLEM"},
                        {{0.0000009, 10}, {0, 8}, "DUZLEM"},
                        {{0.000002, 8}, {0, 6}, "DUZLEM"}});
  GeoDuzeni p;
  p.ac_geo(kaba(), pr);
  EXPECT_EQ(p.geo()._aradakiler(0, 0), (std::vector<std::size_t>{0, 1, 3}));
}

TEST(GeometriSecimiSecim, ChainOrderRunsRightToLeftInTheSetup) {
  struct Durum {
    const char* ad;
    std::vector<Oge> ogeler;
    Json parcalar;
    bool ters_baglama;
    bool ters_zincir;
    std::vector<std::size_t> beklenen;
  };
  const std::vector<Oge> kose = {
      {{0, 0}, {0, 20}, "DUZLEM"},   // 0
      {{0, 20}, {-30, 20}},          // 1 ties with 0 on both keys
      {{0, 18}, {-2, 20}, "KONI"},   // 2 chamfer
      {{0, 0}, {0, 18}, "DUZLEM"},   // 3 face reaching r 18 only
      {{-30, 20}, {-50, 20}},        // 4
  };
  const Durum durumlar[] = {
      {"ties keep stored order", kose, {1, 0}, false, false, {1, 0}},
      {"ties keep stored order (other way)", kose, {0, 1}, false, false, {0, 1}},
      {"larger radius first at one z", kose, {3, 2}, false, false, {2, 3}},
      {"right to left, ties in stored order", kose, {4, 1, 2}, false, false, {1, 2, 4}},
      {"turned round: smallest part z first", kose, {1, 4, 2}, true, false, {4, 1, 2}},
      {"reversed chain, ties included", kose, {1, 0, 4}, false, true, {4, 0, 1}},
      {"stale indices dropped", kose, {7, 4, -1, 1, 2.5, "x"}, false, false, {1, 4}},
      {"missing chain", kose, nullptr, false, false, {}},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    p.proje().baglamalar = {baglama(-1000, 1000, d.ters_baglama)};
    Json g = {{"ters", d.ters_zincir}};
    if (!d.parcalar.is_null()) g["parcalar"] = d.parcalar;
    p.ac_geo(kaba(g), profil_yap(d.ogeler));
    EXPECT_EQ(p.geo()._sirali_secim(), d.beklenen) << d.ad;
    // The stored chain is not touched.
    EXPECT_EQ(p.w->isl.geometri().value("parcalar", Json()), d.parcalar) << d.ad;
  }
}

TEST(GeometriSecimiSecim, WithoutASetupRecordTheChainOrderUsesPartZ) {
  GeoDuzeni p;
  p.proje().baglamalar = {baglama(-1000, 1000, true)};
  Islem i = kaba({{"parcalar", {9, 2, 4}}});
  i.kayit["baglama"] = 5;
  p.ac_geo(i, kademeli());
  EXPECT_EQ(p.w->_b(), nullptr);
  EXPECT_EQ(p.geo()._sirali_secim(), (std::vector<std::size_t>{2, 4, 9}));
}

TEST(GeometriSecimiSecim, AutomaticPickTakesStartThenRange) {
  GeoDuzeni p;
  p.ac_geo(kaba({{"kaynak", {{"tur", "kaba"}, {"id", 3}}}}), kademeli());
  GeometriSecimi& g = p.geo();
  g._geo_tik(p.orta(1));
  EXPECT_EQ(g._bas_sec, 1u);
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{1}));
  EXPECT_EQ(p.kaynak(), "elle");
  // A miss leaves the start pending and draws nothing.
  const int cizim = p.cizimler;
  g._geo_tik({5, 5});
  EXPECT_EQ(g._bas_sec, 1u);
  EXPECT_EQ(p.cizimler, cizim);
  g._geo_tik(p.orta(8));
  EXPECT_FALSE(g._bas_sec);
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}));
  EXPECT_EQ(g._sirali_secim(), (std::vector<std::size_t>{1, 0, 2, 3, 4, 5, 6, 7, 8, 12, 9}));
  // A third click begins a new pick.
  g._geo_tik(p.orta(4));
  EXPECT_EQ(g._bas_sec, 4u);
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{4}));
  EXPECT_EQ(p.cizimler, cizim + 2);
}

TEST(GeometriSecimiSecim, ManualFirstPickOpensTheEndAwayFromTheClick) {
  auto pr = profil_yap({{{0, 10}, {-30, 10}}, {{-30, 10}, {-30, 15}, "DUZLEM"}, {{-60, 15}, {-70, 15}}});
  struct Durum {
    const char* ad;
    Nokta2 tik;
    Nokta2 acik;
  };
  const Durum durumlar[] = {
      {"near z 0", {-2, 10}, {-30, 10}},
      {"near z -30", {-28, 10}, {0, 10}},
      {"exactly half-way gives b", {-15, 10}, {-30, 10}},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    p.ac_geo(kaba({{"mod", "elle"}}), pr);
    GeometriSecimi& g = p.geo();
    g._geo_tik(p.nokta(d.tik));
    ASSERT_TRUE(g._sira) << d.ad;
    EXPECT_EQ(*g._sira, std::vector<std::size_t>{0}) << d.ad;
    ASSERT_EQ(g._uclar.size(), 1u) << d.ad;
    EXPECT_EQ(g._uclar[0], d.acik) << d.ad;
  }
}

TEST(GeometriSecimiSecim, ManualClicksToggleAndExtendTheAdvanceOrder) {
  auto pr = profil_yap({{{0, 10}, {-30, 10}}, {{-30, 10}, {-30, 15}, "DUZLEM"}, {{-60, 15}, {-70, 15}}});
  GeoDuzeni p;
  p.ac_geo(kaba({{"mod", "elle"}}), pr);
  GeometriSecimi& g = p.geo();
  g._geo_tik(p.nokta({-2, 10}));
  // The next element continues the order, and its end away from the open end
  // becomes the open end, touching or not.
  g._geo_tik(p.orta(2));
  EXPECT_EQ(*g._sira, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(g._uclar.back(), (Nokta2{-70, 15}));
  g._geo_tik(p.orta(1));
  EXPECT_EQ(*g._sira, (std::vector<std::size_t>{0, 2, 1}));
  EXPECT_EQ(g._uclar.back(), (Nokta2{-30, 10}));
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 2, 1}));
  // Removing one drops the order; the open ends stay as they were.
  g._geo_tik(p.orta(2));
  EXPECT_FALSE(g._sira);
  EXPECT_EQ(g._uclar.size(), 3u);
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 1}));
  // Clicking it again appends it at the end; without an order nothing else.
  g._geo_tik(p.orta(2));
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_FALSE(g._sira);
  EXPECT_EQ(p.kaynak(), "elle");
}

TEST(GeometriSecimiSecim, ManualFirstPickInTheSolidViewStartsNoOrder) {
  auto pr = profil_yap({{{0, 10}, {-30, 10}}, {{-30, 10}, {-30, 15}, "DUZLEM"}});
  GeoDuzeni p;
  p.ac_geo(kaba({{"mod", "elle"}}), pr);
  GeometriSecimi& g = p.geo();
  g.sayfa.gorus_var->set(std::string("kati"));
  // Face labels: an element, a directly coloured face, a stale index.
  std::optional<int> etiket = 1;
  g.cizim.kati_sec = [&](double, double) { return etiket; };
  g._geo_tik({10, 10});
  EXPECT_EQ(dizi(p.zincir()), std::vector<std::size_t>{1});
  EXPECT_FALSE(g._sira);
  for (std::optional<int> e : {std::optional<int>(), std::optional<int>(-1), std::optional<int>(2)}) {
    etiket = e;
    EXPECT_FALSE(g._bul(10, 10));
  }
}

TEST(GeometriSecimiSecim, HitTestTakesTheTopmostTaggedElement) {
  GeoDuzeni p;
  p.ac_geo(kaba(), kademeli());
  GeometriSecimi& g = p.geo();
  KayitTuvali& c = p.wg().gc;
  c.sil();
  auto cizgi = [&](double y, Secenekler kw) { c.create_line({0, y, 100, y}, std::move(kw)); };
  cizgi(50, {{"tags", "p3"}});
  cizgi(53, {{"tags", std::vector<std::string>{"zincir", "p4", "ok"}}});
  EXPECT_EQ(g._bul(50, 51), 4u);
  EXPECT_EQ(g._bul(50, 45), 3u);
  EXPECT_FALSE(g._bul(50, 44));
  EXPECT_EQ(g._bul(50, 40, 15), 4u);
  // Tags that name no element, and an index beyond the profile.
  for (const char* t : {"p", "px", "p4x", "q4", "p-1", "p99", "p99999999999999999999999"}) {
    c.sil();
    cizgi(50, {{"tags", t}});
    EXPECT_FALSE(g._bul(50, 50)) << t;
  }
}

TEST(GeometriSecimiSecim, ClicksAtElementMidpointsPickAsTheDirectCalls) {
  // Automatic: start and end clicked on the drawing give the range.
  for (auto [bas, son] : {std::pair<std::size_t, std::size_t>{1, 8}, {8, 2}, {10, 11}, {3, 3}}) {
    GeoDuzeni p;
    p.ac_geo(kaba(), kademeli());
    GeometriSecimi& g = p.geo();
    g._geo_tik(p.orta(bas));
    g._geo_tik(p.orta(son));
    Json beklenen = Json::array();
    for (std::size_t i : g._aradakiler(bas, son)) beklenen.push_back(i);
    EXPECT_EQ(p.zincir(), beklenen) << bas << " → " << son;
  }
  // Manual: every element clicked once, in a scrambled order, then two off.
  GeoDuzeni p;
  p.ac_geo(kaba({{"mod", "elle"}}), kademeli());
  GeometriSecimi& g = p.geo();
  const std::vector<std::size_t> sira = {3, 0, 13, 7, 12, 1, 9, 2, 11, 4, 10, 6, 8, 5};
  for (std::size_t i : sira) g._geo_tik(p.orta(i));
  EXPECT_EQ(dizi(p.zincir()), sira);
  g._geo_tik(p.orta(12));
  g._geo_tik(p.orta(3));
  EXPECT_EQ(dizi(p.zincir()), (std::vector<std::size_t>{0, 13, 7, 1, 9, 2, 11, 4, 10, 6, 8, 5}));
}

TEST(GeometriSecimiSecim, KeysAdvanceOnlyOnTheGeometryPageOutsideTextFields) {
  GeoDuzeni p;
  p.ac_geo(kaba(), kademeli());
  GeometriSecimi& g = p.geo();
  EXPECT_TRUE(g._tus_uygun());
  p.port.odak_yazida = true;
  EXPECT_FALSE(g._tus_uygun());
  p.port.odak_yazida = false;
  p.sayfa("Diğer");
  EXPECT_FALSE(g._tus_uygun());
}

TEST(GeometriSecimiSecim, WithoutAnalysisClicksChangeNothingAndSaySo) {
  GeoDuzeni p;
  p.ac_geo(kaba({{"parcalar", {1, 2}}}), nullptr);
  GeometriSecimi& g = p.geo();
  g._geo_tik({100, 100});
  EXPECT_EQ(p.wg().bilgi.text, "Parça analizi yok.");
  EXPECT_EQ(p.zincir(), Json({1, 2}));
  EXPECT_TRUE(g._sirali_secim().empty());
  EXPECT_EQ(g._oge_bilgi(1), "");
}

}  // namespace
}  // namespace redav
