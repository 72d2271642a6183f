// The geometry page by operation type, the chain's source (proposal,
// manual, copy from roughing), setup and mode changes, clearing and the
// hole depth.
#include <gtest/gtest.h>

#include "../../geometry/kurulum_yardim.hpp"
#include "geometri_yardim.hpp"
#include "toolpath/zincir/oneri.hpp"

namespace redav {
namespace {

using test::baglama;
using test::GeoDuzeni;
using test::islem_kaydi;
using test::Oge;
using test::profil_yap;

std::shared_ptr<Profil> mil() {
  return profil_yap({{{0, 0}, {0, 10}, "DUZLEM"},
                     {{0, 10}, {-20, 10}},
                     {{-20, 10}, {-20, 15}, "DUZLEM"},
                     {{-20, 15}, {-50, 15}},
                     {{-50, 15}, {-50, 0}, "DUZLEM"},
                     {{0, 4}, {-12.3456, 4}, "SILINDIR", "IC"}});
}

// A roughing operation `id` of type `tur` in setup `baglama` with a chain.
Islem kaba_islem(std::int64_t id, const std::string& ad, std::int64_t baglama_no = 1,
                 const std::string& tur = "dis_kaba") {
  Islem i = islem_kaydi(tur, id, {{"seviye", 2.0}, {"yon", "ters"}},
                        {{"parcalar", {3, 1}}, {"bosluk", "kucuk"}, {"uzatma_bas", 1.5}, {"ters", true}});
  i.kayit["ad"] = ad;
  i.kayit["baglama"] = baglama_no;
  return i;
}

TEST(GeometriSecimiSayfa, PageKindFollowsTheType) {
  struct Durum {
    const char* tur;
    GeoSayfaTuru sayfa;
    const char* not_basi;
  };
  const Durum durumlar[] = {
      {"alin", GeoSayfaTuru::notlu, "Alın tornalama hamın"},
      {"kesme", GeoSayfaTuru::notlu, "Kesme konumu"},
      {"tezgah_komutu", GeoSayfaTuru::notlu, "Tezgâh komutu"},
      {"sarili_freze", GeoSayfaTuru::notlu, "Sarılı frezede"},
      {"yazi_kazima", GeoSayfaTuru::notlu, "Yazı, metin"},
      {"profil_freze", GeoSayfaTuru::freze, ""},
      {"radyal_delme", GeoSayfaTuru::freze, ""},
      {"dis_kaba", GeoSayfaTuru::zincir, ""},
      {"kilavuz", GeoSayfaTuru::zincir, ""},
      {"bilinmeyen", GeoSayfaTuru::zincir, ""},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    IslemPenceresi& w = p.ac_geo(islem_kaydi(d.tur, 1), mil());
    const Islem once = w.isl;
    p.sayfa("Geometri");
    EXPECT_EQ(p.icerik.tur, d.sayfa) << d.tur;
    EXPECT_TRUE(p.icerik.not_metni.starts_with(d.not_basi)) << d.tur;
    EXPECT_EQ(p.icerik.baglamalar, std::vector<std::string>{}) << d.tur;
    // Only the chain page has the picking controls.
    EXPECT_EQ(static_cast<bool>(w.geo.sayfa.mod_var), d.sayfa == GeoSayfaTuru::zincir) << d.tur;
    EXPECT_EQ(static_cast<bool>(w.geo.sayfa.bosluk_var), d.sayfa == GeoSayfaTuru::zincir) << d.tur;
    EXPECT_TRUE(w.geo.sayfa.bag_var) << d.tur;
    EXPECT_EQ(w.isl.kayit, once.kayit) << d.tur;
  }
}

TEST(GeometriSecimiSayfa, ChainPageShowsStoredOptionsAndWritesNothing) {
  GeoDuzeni p;
  p.proje().baglamalar = {baglama(), baglama()};
  p.proje().baglamalar[1].no = 2;
  Islem i = islem_kaydi("delme", 4, {}, {{"uzatma_bas", 2.50}, {"parcalar", {1}}});
  i.kayit.erase("baglama");
  IslemPenceresi& w = p.ac_geo(i, mil());
  const GeometriSayfasi& s = w.geo.sayfa;
  EXPECT_EQ(p.icerik.baglamalar, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(metin_bicimi(s.bag_var->get()), "1");
  EXPECT_EQ(metin_bicimi(s.mod_var->get()), "otomatik");
  EXPECT_EQ(metin_bicimi(s.gorus_var->get()), "geometri");
  EXPECT_EQ(metin_bicimi(s.bosluk_var->get()), "buyuk");
  EXPECT_EQ(metin_bicimi(s.uz_bas->get()), "2.5");
  EXPECT_EQ(metin_bicimi(s.uz_son->get()), "0");
  EXPECT_FALSE(dogruluk(s.ters_var->get()));
  EXPECT_FALSE(s.kaynak_var);
  EXPECT_FALSE(p.icerik.kaynak);
  EXPECT_TRUE(p.icerik.derinlik_dugmesi);
  // Leaving and coming back writes none of the defaults shown.
  p.sayfa("Diğer");
  p.sayfa("Geometri");
  EXPECT_EQ(w.isl.geometri(), Json({{"uzatma_bas", 2.50}, {"parcalar", {1}}}));
  EXPECT_FALSE(w.isl.kayit.contains("baglama"));
  for (const char* tur : {"kilavuz", "raybalama", "punta", "dis_kaba"}) {
    GeoDuzeni q;
    q.ac_geo(islem_kaydi(tur, 1), mil());
    EXPECT_EQ(q.icerik.derinlik_dugmesi, std::string(tur) != "punta" && std::string(tur) != "dis_kaba") << tur;
  }
}

TEST(GeometriSecimiSayfa, RebuildStartsAFreshAdvanceButKeepsViewChoiceAndPendingStart) {
  GeoDuzeni p;
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_kaba", 1, {}, {{"parcalar", {1}}, {"mod", "elle"}}), mil());
  GeometriSecimi& g = w.geo;
  ASSERT_TRUE(g._kontur_ileri());
  g._gv = {2.0, 10.0, 5.0};
  g._hover = 3;
  g._bas_sec = 2;
  g._gorus = "kati";
  p.sayfa("Takım");
  // The page is gone: its widgets are forgotten, its holders stay readable.
  EXPECT_EQ(g.sayfa.gc, nullptr);
  EXPECT_EQ(g.sayfa.geo_bilgi, nullptr);
  EXPECT_TRUE(g.sayfa.bosluk_var);
  p.sayfa("Geometri");
  EXPECT_FALSE(g._sira);
  EXPECT_TRUE(g._uclar.empty());
  EXPECT_EQ(g._gv, (std::array<double, 3>{1.0, 0.0, 0.0}));
  EXPECT_FALSE(g._hover);
  EXPECT_EQ(g._bas_sec, 2u);
  EXPECT_EQ(metin_bicimi(g.sayfa.gorus_var->get()), "kati");
  EXPECT_EQ(g.sayfa.gc, &p.wg().gc);
}

TEST(GeometriSecimiSayfa, FinishingOffersEarlierRoughingOfItsSetup) {
  GeoDuzeni p;
  auto& l = p.proje().islemler;
  l = {kaba_islem(2, "Kaba A"), kaba_islem(3, "Kaba B", 2), kaba_islem(4, "", 1),
       kaba_islem(5, "İç", 1, "ic_kaba")};
  // A new finishing operation: every outer roughing of setup 1.
  p.ac_geo(islem_kaydi("dis_finis", 9), mil(), true);
  EXPECT_TRUE(p.icerik.kaynak);
  EXPECT_EQ(p.icerik.kaynak_secenekleri,
            (std::vector<std::string>{"Kaba: Kaba A (#2)", "Kaba:  (#4)", "Otomatik öneri", "Elle"}));
  EXPECT_TRUE(p.icerik.kabadan_al_etkin);
  EXPECT_EQ(metin_bicimi(p.w->geo.sayfa.kaynak_var->get()), "Elle");

  // An operation of the project: only those before it.
  GeoDuzeni q;
  q.proje().islemler = {kaba_islem(2, "Kaba A"), islem_kaydi("dis_finis", 6), kaba_islem(4, "Sonra")};
  q.ac_geo(q.proje().islemler[1], mil());
  EXPECT_EQ(q.icerik.kaynak_secenekleri, (std::vector<std::string>{"Kaba: Kaba A (#2)", "Otomatik öneri", "Elle"}));
  // Inner finishing without inner roughing: nothing to copy.
  GeoDuzeni r;
  r.proje().islemler = {kaba_islem(2, "Kaba A")};
  r.ac_geo(islem_kaydi("ic_finis", 6), mil(), true);
  EXPECT_EQ(r.icerik.kaynak_secenekleri, (std::vector<std::string>{"Otomatik öneri", "Elle"}));
  EXPECT_FALSE(r.icerik.kabadan_al_etkin);
  r.w->geo._kabadan_al();
  EXPECT_EQ(r.port.durum_.text, "");
  EXPECT_EQ(r.kurulan.size(), 1u);
}

TEST(GeometriSecimiKaynak, LabelsNameTheSource) {
  GeoDuzeni p;
  p.proje().islemler = {kaba_islem(2, "Kaba A")};
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_finis", 9), mil(), true);
  GeometriSecimi& g = w.geo;
  struct Durum {
    Json kaynak;
    const char* etiket;
  };
  const Durum durumlar[] = {
      {{{"tur", "kaba"}, {"id", 2}}, "Kaba: Kaba A (#2)"},
      {{{"tur", "kaba"}, {"id", 2.0}}, "Kaba: Kaba A (#2)"},
      {{{"tur", "kaba"}, {"id", 7}}, "Elle"},
      {{{"tur", "kaba"}}, "Elle"},
      {{{"tur", "otomatik"}}, "Otomatik öneri"},
      {{{"tur", "elle"}}, "Elle"},
      {Json::object(), "Elle"},
      {nullptr, "Elle"},
  };
  for (const Durum& d : durumlar) {
    g._kaynak_yaz(d.kaynak);
    EXPECT_EQ(g._kaynak_metni(), d.etiket) << d.kaynak;
    EXPECT_EQ(metin_bicimi(g.sayfa.kaynak_var->get()), d.etiket) << d.kaynak;
  }
}

TEST(GeometriSecimiKaynak, ManualMarkReplacesOnlyAnotherSource) {
  GeoDuzeni p;
  p.proje().islemler = {kaba_islem(2, "Kaba A")};
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_finis", 9, {}, {{"kaynak", {{"tur", "kaba"}, {"id", 2}}}}), mil(), true);
  GeometriSecimi& g = w.geo;
  g._elle_oldu();
  EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "elle"}}));
  EXPECT_EQ(metin_bicimi(g.sayfa.kaynak_var->get()), "Elle");
  // Already manual: nothing written, the combo is left alone.
  w.isl.ic_kayit("geometri")["kaynak"] = {{"tur", "elle"}, {"not", 1}};
  g.sayfa.kaynak_var->set(std::string("x"));
  g._elle_oldu();
  EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "elle"}, {"not", 1}}));
  EXPECT_EQ(metin_bicimi(g.sayfa.kaynak_var->get()), "x");
}

TEST(GeometriSecimiKaynak, CopyFromRoughingRebuildsThePageWithItsValues) {
  GeoDuzeni p;
  p.proje().islemler = {kaba_islem(2, "Kaba A"), kaba_islem(3, "Kaba B")};
  Islem fin = islem_kaydi("dis_finis", 9, {{"vc", 200}},
                          {{"parcalar", {0}}, {"bosluk", "direkt"}, {"dip_z", -4}, {"kaynak", {{"tur", "elle"}}}});
  IslemPenceresi& w = p.ac_geo(fin, mil(), true);
  GeometriSecimi& g = w.geo;
  g._bas_sec = 1;
  // The page shows an edited option that must not survive the copy.
  g.sayfa.bosluk_var->set(std::string("buyuk"));
  g.sayfa.uz_bas->set(std::string("9"));
  const std::size_t kurulan = p.kurulan.size();
  g._kabadan_al();
  // Manual source: the last offered roughing operation.
  EXPECT_EQ(w.isl.geometri(), Json({{"parcalar", {3, 1}},
                                    {"bosluk", "kucuk"},
                                    {"uzatma_bas", 1.5},
                                    {"ters", true},
                                    {"kaynak", {{"tur", "kaba"}, {"id", 3}}}}));
  EXPECT_EQ(w.isl.teknoloji()["seviye"], 2.0);
  EXPECT_EQ(w.isl.teknoloji()["yon"], "ters");
  EXPECT_EQ(p.port.durum_.text, "Geometri 'Kaba B' işleminden alındı.");
  EXPECT_EQ(p.port.durum_.renk, "#15803D");
  EXPECT_FALSE(g._bas_sec);
  EXPECT_EQ(p.kurulan.size(), kurulan + 1);
  EXPECT_EQ(metin_bicimi(g.sayfa.uz_bas->get()), "1.5");
  EXPECT_TRUE(dogruluk(g.sayfa.ters_var->get()));
  EXPECT_EQ(metin_bicimi(g.sayfa.kaynak_var->get()), "Kaba: Kaba B (#3)");
  // Leaving the rebuilt page keeps the roughing source.
  p.sayfa("Diğer");
  EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "kaba"}, {"id", 3}}));

  // A roughing source that is offered: from that operation.
  w.isl.ic_kayit("geometri")["kaynak"] = {{"tur", "kaba"}, {"id", 2}};
  w.isl.ic_kayit("geometri")["parcalar"] = Json::array();
  g._kabadan_al();
  EXPECT_EQ(w.isl.geometri()["kaynak"]["id"], 2);
  EXPECT_EQ(p.port.durum_.text, "Geometri 'Kaba A' işleminden alındı.");
  // A deleted one: the last offered again.
  w.isl.ic_kayit("geometri")["kaynak"] = {{"tur", "kaba"}, {"id", 77}};
  EXPECT_EQ(g._kaynak_metni(), "Elle");
  g._kabadan_al();
  EXPECT_EQ(w.isl.geometri()["kaynak"]["id"], 3);
}

TEST(GeometriSecimiKaynak, SourceComboChoices) {
  GeoDuzeni p;
  p.proje().baglamalar = {baglama()};
  p.proje().islemler = {kaba_islem(2, "Kaba A")};
  auto pr = test::parca({{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}});
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_finis", 9, {}, {{"parcalar", {0}}}), pr, true);
  GeometriSecimi& g = w.geo;
  const int cizim = p.cizimler;
  g.sayfa.kaynak_var->set(std::string("Elle"));
  g._kaynak_sec();
  EXPECT_EQ(w.isl.geometri()["parcalar"], Json({0}));
  EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "elle"}}));
  EXPECT_EQ(p.cizimler, cizim);

  g.sayfa.kaynak_var->set(std::string("Otomatik öneri"));
  g._kaynak_sec();
  Json oneri = Json::array();
  for (std::size_t i : otomatik_geometri(*pr, "dis_finis", &p.proje().baglamalar[0], &p.proje().baglamalar))
    oneri.push_back(i);
  ASSERT_FALSE(oneri.empty());
  EXPECT_EQ(w.isl.geometri()["parcalar"], oneri);
  EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "otomatik"}}));
  EXPECT_EQ(p.cizimler, cizim + 1);

  g.sayfa.kaynak_var->set(std::string("Kaba: Kaba A (#2)"));
  g._kaynak_sec();
  EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "kaba"}, {"id", 2}}));
  EXPECT_EQ(w.isl.geometri()["parcalar"], Json({3, 1}));
}

TEST(GeometriSecimiKaynak, ProposalUsesTheSideRecessChainForATurnedTool) {
  // Recess in the right face opening toward +z (1-3) with its outer rim
  // faces 0 and 4, the outer cylinder 5, a recess under the left shoulder
  // opening toward -z (6) with its face 7.
  auto pr = profil_yap({{{0, 0}, {0, 10}, "DUZLEM"},
                        {{0, 10}, {-5, 10}, "SILINDIR", "IC", true, 1},
                        {{-5, 10}, {-5, 15}, "DUZLEM", "IC", true, 1},
                        {{-5, 15}, {0, 15}, "SILINDIR", "IC", true, 1},
                        {{0, 15}, {0, 30}, "DUZLEM"},
                        {{0, 30}, {-50, 30}},
                        {{-50, 20}, {-45, 20}, "SILINDIR", "IC", true, -1},
                        {{-50, 20}, {-50, 30}, "DUZLEM"}});
  struct Durum {
    const char* tur;
    const char* bakis;
    Json beklenen;
  };
  const Durum durumlar[] = {
      {"dis_kaba", "disa", {6, 7}},
      {"dis_finis", "aynaya", {0, 1, 2, 3, 4}},
      {"ic_finis", "aynaya", nullptr},
      {"dis_kaba", "normal", nullptr},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    p.proje().baglamalar = {baglama(-50, 0)};
    Takim t;
    t.no = 5;
    t.tur = "dis_kalem";
    t.bakis = d.bakis;
    p.proje().takimlar.push_back(t.sozluk());
    IslemPenceresi& w = p.ac_geo(islem_kaydi(d.tur, 9, {}, {{"kaynak", {{"tur", "elle"}}}}, 5), pr);
    w.geo._bas_sec = 2;
    w.geo._onerilen();
    Json beklenen = d.beklenen;
    if (beklenen.is_null()) {
      beklenen = Json::array();
      for (std::size_t i : otomatik_geometri(*pr, d.tur, &p.proje().baglamalar[0], &p.proje().baglamalar))
        beklenen.push_back(i);
    }
    EXPECT_EQ(w.isl.geometri()["parcalar"], beklenen) << d.tur << " " << d.bakis;
    EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "otomatik"}})) << d.tur;
    // Nothing else changes.
    EXPECT_EQ(w.geo._bas_sec, 2u);
  }
}

TEST(GeometriSecimiKaynak, SetupModeAndClear) {
  GeoDuzeni p;
  p.proje().baglamalar = {baglama(), baglama()};
  p.proje().baglamalar[1].no = 2;
  IslemPenceresi& w = p.ac_geo(islem_kaydi("dis_kaba", 9, {}, {{"parcalar", {1, 2}}, {"kaynak", {{"tur", "otomatik"}}}}),
                               mil());
  GeometriSecimi& g = w.geo;
  g._bas_sec = 1;
  g.sayfa.bag_var->set(std::string("2"));
  g._bag_degisti();
  EXPECT_EQ(w.isl.kayit["baglama"], 2);
  EXPECT_EQ(w._b(), &w.proje->baglamalar[1]);
  EXPECT_EQ(g._bas_sec, 1u);
  g.sayfa.mod_var->set(std::string("elle"));
  g._mod_degisti();
  EXPECT_EQ(w.isl.geometri()["mod"], "elle");
  EXPECT_FALSE(g._bas_sec);
  EXPECT_EQ(w.isl.geometri()["parcalar"], Json({1, 2}));
  EXPECT_EQ(w.isl.geometri()["kaynak"]["tur"], "otomatik");
  g._sira_kur();
  g._bas_sec = 1;
  g._temizle();
  EXPECT_EQ(w.isl.geometri()["parcalar"], Json::array());
  EXPECT_EQ(w.isl.geometri()["kaynak"], Json({{"tur", "elle"}}));
  EXPECT_FALSE(g._bas_sec);
  EXPECT_FALSE(g._sira);
}

TEST(GeometriSecimiKaynak, HoleDepthFromTheFirstSelectedElement) {
  struct Durum {
    Json parcalar;
    bool ters;
    Json derinlik;
    const char* durum;
    const char* renk;
  };
  const Durum durumlar[] = {
      {Json::array(), false, 10.0, "Derinlik 10 mm", "#15803D"},
      {{5, 1}, false, 12.346, "Derinlik 12.346 mm", "#15803D"},
      {{1}, false, 20.0, "Derinlik 20 mm", "#15803D"},
      {{4}, false, 51.5, "Derinlik 51.5 mm", "#15803D"},
      // Turned round: u = -(z - z_min); the bore ends 37.6544 from the left face.
      {{5}, true, 51.5, "Derinlik 51.5 mm", "#15803D"},
      {{99, 5}, false, nullptr, "Seçili öğe profilde yok.", "#B45309"},
      {{-1}, false, nullptr, "Seçili öğe profilde yok.", "#B45309"},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    p.proje().baglamalar = {baglama(-1000, 1000, d.ters)};
    IslemPenceresi& w = p.ac_geo(islem_kaydi("delme", 9, {{"vc", 20}}, {{"parcalar", d.parcalar}}), mil());
    w.geo._derinlik_al();
    EXPECT_EQ(w.isl.teknoloji().value("derinlik", Json()), d.derinlik) << d.parcalar;
    EXPECT_EQ(p.port.durum_.text, d.durum) << d.parcalar;
    EXPECT_EQ(p.port.durum_.renk, d.renk) << d.parcalar;
  }
}

TEST(GeometriSecimiKaynak, WithoutAnalysisProposalAndDepthDoNothing) {
  GeoDuzeni p;
  IslemPenceresi& w = p.ac_geo(islem_kaydi("delme", 9, {}, {{"parcalar", {1}}}), nullptr);
  w.geo._onerilen();
  w.geo._derinlik_al();
  EXPECT_EQ(w.isl.geometri(), Json({{"parcalar", {1}}}));
  EXPECT_FALSE(w.isl.teknoloji().contains("derinlik"));
  EXPECT_EQ(p.wg().bilgi.text, "Parça analizi yok.");
}

}  // namespace
}  // namespace redav
