// The STEP model: faces, units, loading and malformed files.
#include <cmath>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>

#include "core/json.hpp"
#include "geometry/step/step_oku.hpp"
#include "step_fikstur.hpp"
#include "support/gecici_klasor.hpp"

namespace redav::step_oku {
namespace {

using test::StepYazici;

std::string hata_metni(auto&& f) {
  try {
    f();
  } catch (const KullaniciHatasi& e) {
    return e.what();
  }
  return "<hata yok>";
}

// Adds records just before the end of the data section.
std::string ekle(std::string metin, const std::string& kayitlar) {
  metin.insert(metin.find("ENDSEC;\nEND-ISO"), kayitlar);
  return metin;
}

TEST(StepModel, BarHasTwoPlanesAndACylinder) {
  auto m = Model::metinden(test::mil_dosyasi(10, 30));
  ASSERT_EQ(m->yuzeyler.size(), 3u);
  EXPECT_EQ(m->yuzeyler[0].tur, "DUZLEM");
  EXPECT_EQ(m->yuzeyler[1].tur, "DUZLEM");
  const Yuzey& sil = m->yuzeyler[2];
  EXPECT_EQ(sil.tur, "SILINDIR");
  EXPECT_EQ(json_sayi(sil.parametre, "r", 0), 10.0);
  EXPECT_EQ(sil.yer->z, (Vektor3{0, 0, 1}));
  EXPECT_EQ(sil.yer->x, (Vektor3{1, 0, 0}));
  ASSERT_EQ(sil.donguler.size(), 1u);
  EXPECT_TRUE(sil.donguler[0].dis);
  ASSERT_EQ(sil.donguler[0].kenarlar.size(), 4u);
  const Kenar& daire = *sil.donguler[0].kenarlar[0];
  EXPECT_EQ(daire.tur, "DAIRE");
  EXPECT_EQ(daire.noktalar.size(), 73u);
  EXPECT_NEAR(daire.noktalar.back().x, 10.0, 1e-12);
  EXPECT_NEAR(daire.noktalar.back().y, 0.0, 1e-12);
  EXPECT_EQ(sil.donguler[0].kenarlar[1]->tur, "DOGRU");
  EXPECT_EQ(sil.noktalar().size(), 73u + 2 + 73 + 2);
  EXPECT_EQ(m->kenarlar().size(), 3u);
  ASSERT_EQ(m->govdeler.size(), 1u);
  EXPECT_EQ(m->govde_no, 0);
  EXPECT_EQ(m->govdeler[0].ad, "Mil");
  EXPECT_EQ(m->govdeler[0].hacim, 20000.0);  // each circle adds centre ± r on every axis
  EXPECT_EQ(m->govde_adlari(), (std::vector<std::string>{"1. Mil  [3 yüzey]"}));
  EXPECT_EQ(m->birim_adi, "mm");
  EXPECT_TRUE(m->uyarilar.empty());
}

TEST(StepModel, BushingKeepsItsBoreAndInnerBounds) {
  auto m = Model::metinden(test::burc_dosyasi());
  ASSERT_EQ(m->yuzeyler.size(), 4u);
  const Yuzey& alt = m->yuzeyler[0];
  EXPECT_EQ(alt.ad, "alt alın");
  ASSERT_EQ(alt.donguler.size(), 2u);
  EXPECT_TRUE(alt.donguler[0].dis);
  EXPECT_FALSE(alt.donguler[1].dis);
  EXPECT_EQ(json_sayi(alt.parametre, "r", -1), -1);  // a plane has no sizes
  const Yuzey& delik = m->yuzeyler[3];
  EXPECT_EQ(delik.ad, "delik");
  EXPECT_EQ(delik.tur, "SILINDIR");
  EXPECT_EQ(json_sayi(delik.parametre, "r", 0), 10.0);
  EXPECT_FALSE(delik.ayni_yon);
  EXPECT_TRUE(m->yuzeyler[2].ayni_yon);
  EXPECT_EQ(m->kenarlar().size(), 6u);
  EXPECT_EQ(m->govdeler[0].ad, "Burç");
}

TEST(StepModel, UnitsScaleEveryLength) {
  struct Durum {
    const char* ad;
    std::string kayitlar;
    double uzunluk;
    std::string birim_adi;
  };
  const Durum cases[] = {
      {"birim yok", "", 1.0, "mm"},
      {"metre", "#900=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT($,.METRE.));\n", 1000.0, "m"},
      {"santim", "#900=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.CENTI.,.METRE.));\n", 10.0, "cm"},
      {"mikron", "#900=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MICRO.,.METRE.));\n", 0.001, "µm"},
      {"kilometre", "#900=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.KILO.,.METRE.));\n", 1000000.0, "?"},
      {"nano", "#900=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.NANO.,.METRE.));\n", 1.0, "mm"},
      {"inc, kucuk harf", "#900=(CONVERSION_BASED_UNIT('inch',#901) LENGTH_UNIT() NAMED_UNIT(*));\n", 25.4, "inç"},
      {"ayak", "#900=(CONVERSION_BASED_UNIT('FOOT',#901) LENGTH_UNIT() NAMED_UNIT(*));\n", 304.8, "ft"},
      {"basit kayit yok sayilir", "#900=SI_UNIT(.KILO.,.METRE.);\n", 1.0, "mm"},
  };
  for (const Durum& c : cases) {
    std::string metin = test::mil_dosyasi(10, 30);
    // Drop the fixture's own length unit so the case's unit is the only one.
    metin.replace(metin.find("SI_UNIT(.MILLI.,.METRE.)"), 24, "SI_UNIT(.MILLI.,.GRAM.)");
    metin.replace(metin.find("(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.GRAM.))"), 14, "(MASS_UNIT()  ");
    auto m = Model::metinden(ekle(metin, c.kayitlar));
    EXPECT_EQ(m->uzunluk, c.uzunluk) << c.ad;
    EXPECT_EQ(m->birim_adi, c.birim_adi) << c.ad;
    EXPECT_EQ(json_sayi(m->yuzeyler[2].parametre, "r", 0), 10.0 * c.uzunluk) << c.ad;
    EXPECT_TRUE(m->uyarilar.empty()) << c.ad;
  }
}

TEST(StepModel, InchFileIsReadInMillimetres) {
  auto m = Model::metinden(test::mil_dosyasi(1, 2, "INCH"));
  EXPECT_EQ(m->uzunluk, 25.4);
  EXPECT_EQ(m->birim_adi, "inç");
  EXPECT_EQ(json_sayi(m->yuzeyler[2].parametre, "r", 0), 25.4);
  EXPECT_EQ(m->yuzeyler[1].yer->o, (Vektor3{0, 0, 50.8}));
  EXPECT_EQ(m->yuzeyler[2].yer->z, (Vektor3{0, 0, 1}));  // directions have no unit
  EXPECT_NEAR(m->govdeler[0].hacim, 50.8 * 50.8 * 101.6, 1e-9);
}

TEST(StepModel, MetreFileAndTheLastLengthUnitWins) {
  auto m = Model::metinden(test::mil_dosyasi(0.01, 0.03, "M"));
  EXPECT_EQ(m->birim_adi, "m");
  EXPECT_EQ(json_sayi(m->yuzeyler[2].parametre, "r", 0), 10.0);
  auto c = Model::metinden(ekle(test::mil_dosyasi(), "#900=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.CENTI.,.METRE.));\n"));
  EXPECT_EQ(c->birim_adi, "cm");
}

TEST(StepModel, UnknownConversionUnitUsesTheStoredFactorAndWarns) {
  const std::string olcu = "#901=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(914.4),#902);\n"
                           "#902=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.));\n";
  auto m = Model::metinden(
      ekle(test::mil_dosyasi(1, 1), olcu + "#900=(CONVERSION_BASED_UNIT('yard',#901) LENGTH_UNIT() NAMED_UNIT(*));\n"));
  EXPECT_EQ(m->uzunluk, 914.4);
  EXPECT_EQ(m->birim_adi, "yard");
  EXPECT_EQ(json_sayi(m->yuzeyler[2].parametre, "r", 0), 914.4);
  EXPECT_EQ(m->uyarilar,
            (std::vector<std::string>{"Uzunluk birimi \"yard\" tanınmadı; dosyadaki çarpan kullanıldı (1 yard = 914.4 mm)."}));

  auto n = Model::metinden(ekle(test::mil_dosyasi(1, 1), "#900=(CONVERSION_BASED_UNIT('THOU',$) LENGTH_UNIT() NAMED_UNIT(*));\n"));
  EXPECT_EQ(n->uzunluk, 1.0);
  EXPECT_EQ(n->uyarilar,
            (std::vector<std::string>{"Uzunluk birimi \"THOU\" tanınmadı ve çarpanı okunamadı; uzunluklar mm sayıldı."}));
}

TEST(StepModel, SurfaceKindsAndTheirSizes) {
  StepYazici y;
  y.baglam("MM", true);
  auto duz = [&](const std::string& yuzey) { return y.yuz({}, y.ekle(yuzey)); };
  std::string yer = StepYazici::ref(y.yer({1, 2, 3}));
  int apex = y.tepe({0, 0, 0});
  int koni = y.yuz({y.sinir(y.ekle("VERTEX_LOOP(''," + StepYazici::ref(apex) + ")"))},
                   y.ekle("CONICAL_SURFACE(''," + yer + ",5.,30.)"));
  duz("TOROIDAL_SURFACE(''," + yer + ",20.,3.)");
  duz("DEGENERATE_TOROIDAL_SURFACE(''," + yer + ",2.,3.,.T.)");
  duz("SPHERICAL_SURFACE(''," + yer + ",7.)");
  int eksen = y.ekle("AXIS1_PLACEMENT(''," + StepYazici::ref(y.nokta({4, 5, 6})) + ",$)");
  duz("SURFACE_OF_REVOLUTION('',#1," + StepYazici::ref(eksen) + ")");
  duz("B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#1,#1),(#1,#1)),.UNSPECIFIED.,.F.,.F.,.F.,(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.)");
  duz("( BOUNDED_SURFACE() B_SPLINE_SURFACE(1,1,((#1,#1),(#1,#1)),.UNSPECIFIED.,.F.,.F.,.F.) )");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->yuzeyler.size(), 7u);
  EXPECT_EQ(m->govde_no, -1);  // no solid: every face is read
  const std::pair<std::string, std::string> beklenen[] = {
      {"KONI", "{\"r\":5.0,\"yari_aci\":0.5235987755982988}"},
      {"TORUS", "{\"R\":20.0,\"r\":3.0}"},
      {"TORUS", "{\"R\":2.0,\"r\":3.0}"},
      {"KURE", "{\"r\":7.0}"},
      {"DONEL", "{}"},
      {"DIGER", "{\"ad\":\"B_SPLINE_SURFACE_WITH_KNOTS\"}"},
      {"DIGER", "{\"ad\":\"*KARMA\"}"},
  };
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(m->yuzeyler[i].tur, beklenen[i].first) << i;
    EXPECT_EQ(m->yuzeyler[i].parametre.dump(), beklenen[i].second) << i;
    EXPECT_EQ(m->yuzeyler[i].yer.has_value(), beklenen[i].first != "DIGER") << i;
  }
  EXPECT_EQ(m->yuzeyler[0].no, koni);
  // The cone's apex loop is one "NOKTA" edge, and it becomes the outer loop.
  ASSERT_EQ(m->yuzeyler[0].donguler.size(), 1u);
  EXPECT_TRUE(m->yuzeyler[0].donguler[0].dis);
  EXPECT_EQ(m->yuzeyler[0].donguler[0].kenarlar[0]->tur, "NOKTA");
  EXPECT_EQ(m->yuzeyler[0].noktalar(), (std::vector<Vektor3>{{0, 0, 0}}));
  EXPECT_TRUE(m->kenarlar().empty());  // loop pseudo-edges are not model edges
  EXPECT_EQ(m->yuzeyler[4].yer->o, (Vektor3{4, 5, 6}));
  EXPECT_EQ(m->yuzeyler[4].yer->z, (Vektor3{0, 0, 1}));
}

TEST(StepModel, LoopsAndFaceFlags) {
  StepYazici y;
  y.baglam();
  int duzlem = y.ekle("PLANE(''," + StepYazici::ref(y.yer({0, 0, 0})) + ")");
  int a = y.nokta({0, 0, 0}), b = y.nokta({1, 0, 0}), c = y.nokta({0, 1, 0});
  auto poly = [&] { return y.ekle("POLY_LOOP(''," + StepYazici::refler({a, b, c}) + ")"); };
  int f_yuzey = y.ekle("FACE_SURFACE('fs'," + StepYazici::refler({y.sinir(poly())}) + "," + StepYazici::ref(duzlem) + ",.T.)");
  int f_ic = y.yuz({y.sinir(poly(), false), y.sinir(poly(), false)}, duzlem, false);
  int f_sira = y.yuz({y.sinir(poly(), false), y.sinir(poly(), true)}, duzlem);
  int f_bos = y.ekle("ADVANCED_FACE($,(),#" + std::to_string(duzlem) + ",$)");
  int f_bilinmez = y.yuz({y.sinir(y.ekle("SUBEDGE_LOOP('')"))}, duzlem);
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->yuzeyler.size(), 5u);
  // ADVANCED_FACE ids first, then FACE_SURFACE.
  EXPECT_EQ(m->yuzeyler[0].no, f_ic);
  EXPECT_EQ(m->yuzeyler[1].no, f_sira);
  EXPECT_EQ(m->yuzeyler[2].no, f_bos);
  EXPECT_EQ(m->yuzeyler[3].no, f_bilinmez);
  EXPECT_EQ(m->yuzeyler[4].no, f_yuzey);
  EXPECT_EQ(m->yuzeyler[4].ad, "fs");
  const Yuzey& ic = m->yuzeyler[0];
  EXPECT_FALSE(ic.ayni_yon);
  EXPECT_TRUE(ic.donguler[0].dis);
  EXPECT_FALSE(ic.donguler[1].dis);
  const Kenar& k = *ic.donguler[0].kenarlar[0];
  EXPECT_EQ(k.tur, "DOGRU");
  EXPECT_EQ(k.noktalar, (std::vector<Vektor3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
  EXPECT_FALSE(m->yuzeyler[1].donguler[0].dis);
  EXPECT_TRUE(m->yuzeyler[1].donguler[1].dis);
  EXPECT_TRUE(m->yuzeyler[2].donguler.empty());
  EXPECT_TRUE(m->yuzeyler[2].ayni_yon);
  EXPECT_EQ(m->yuzeyler[2].ad, "");
  EXPECT_TRUE(m->yuzeyler[3].donguler[0].kenarlar.empty());
}

TEST(StepModel, UnreadableSurfaceSkipsTheFaceWithAWarning) {
  StepYazici y;
  y.baglam();
  int iyi = y.yuz({}, y.ekle("PLANE(''," + StepYazici::ref(y.yer({0, 0, 0})) + ")"));
  int kotu = y.yuz({}, 99345);
  int eksik = y.ekle("ADVANCED_FACE('',())");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->yuzeyler.size(), 1u);
  EXPECT_EQ(m->yuzeyler[0].no, iyi);
  EXPECT_EQ(m->uyarilar, (std::vector<std::string>{
                             "Yüzey #" + std::to_string(kotu) + " okunamadı: 99345",
                             "Yüzey #" + std::to_string(eksik) + " okunamadı: #" + std::to_string(eksik) +
                                 " ADVANCED_FACE: öznitelik 2 eksik",
                         }));
}

TEST(StepModel, FilesWithoutFacesOrDataAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"ISO-10303-21;\nHEADER;\nENDSEC;\nEND-ISO-10303-21;\n", "Geçerli bir STEP dosyası değil (DATA bölümü yok)."},
      {"DATA;\n#1=CARTESIAN_POINT('',(0.,0.,0.));\nENDSEC;\n",
       "STEP dosyasında katı model yüzeyi bulunamadı (sadece tel kafes / nokta olabilir)."},
      {"DATA;\n#1=ADVANCED_FACE('',(),#9,.T.);\nENDSEC;\n",
       "STEP dosyasında katı model yüzeyi bulunamadı (sadece tel kafes / nokta olabilir)."},
      {"DATA;\n#1=ADVANCED_FACE('',(#5),#2,.T.);\n#2=PLANE('',#3);\n#3=AXIS2_PLACEMENT_3D('',#4,$,$);\n"
       "#4=CARTESIAN_POINT('',(0.,0.,0.));\nENDSEC;\n",
       "5"},
  };
  for (const auto& [metin, beklenen] : cases) EXPECT_EQ(hata_metni([&] { Model::metinden(metin); }), beklenen);
}

TEST(StepModel, TruncatedFileKeepsWhatItHasAndWarns) {
  std::string metin = test::mil_dosyasi();
  metin = metin.substr(0, metin.find("ENDSEC;\nEND-ISO")) + "#9000=PRODUCT('parca','parca','',(#9001";
  auto m = Model::metinden(metin);
  EXPECT_EQ(m->yuzeyler.size(), 3u);
  ASSERT_EQ(m->uyarilar.size(), 1u);
  EXPECT_TRUE(m->uyarilar[0].starts_with("STEP dosyası eksik: #")) << m->uyarilar[0];
  // A cut inside the shell record: the faces are read, the solid is lost.
  std::string kesik = test::mil_dosyasi();
  kesik.resize(kesik.find("CLOSED_SHELL"));
  auto k = Model::metinden(kesik);
  EXPECT_EQ(k->yuzeyler.size(), 3u);
  EXPECT_TRUE(k->govdeler.empty());
  ASSERT_EQ(k->uyarilar.size(), 1u);
  EXPECT_TRUE(k->uyarilar[0].starts_with("STEP dosyası eksik: #")) << k->uyarilar[0];
}

TEST(StepModel, ReferenceLoopIsAnErrorOfThatEdge) {
  std::string metin = test::mil_dosyasi();
  // The seam's end vertex refers to a vertex that refers back to it.
  std::size_t p = metin.find("VERTEX_POINT('',", metin.find("VERTEX_POINT") + 1);
  std::size_t bas = metin.rfind('#', p);
  std::string no = metin.substr(bas + 1, metin.find('=', bas) - bas - 1);
  metin.replace(p, metin.find(';', p) - p, "VERTEX_POINT('',#8888)");
  metin = ekle(metin, "#8888=VERTEX_POINT('',#" + no + ");\n");
  auto m = Model::metinden(metin);
  EXPECT_EQ(m->yuzeyler.size(), 3u);
  ASSERT_FALSE(m->uyarilar.empty());
  for (const std::string& u : m->uyarilar) {
    EXPECT_TRUE(u.starts_with("Kenar #")) << u;
    EXPECT_TRUE(u.ends_with(": başvuru zinciri çok uzun ya da döngülü")) << u;
  }
}

TEST(StepModel, FinishedModelAnswersReadersFromSeveralThreads) {
  std::shared_ptr<const Model> m = Model::metinden(test::burc_dosyasi());
  const std::vector<VarlikNo> idler = m->d.numaralar();
  std::vector<std::thread> is;
  std::vector<std::size_t> okunan(4, 0);
  for (std::size_t t = 0; t < 4; ++t) {
    is.emplace_back([&, t] {
      for (VarlikNo no : idler) {
        try {
          if (m->d.tur(no) == "CARTESIAN_POINT") m->nokta(no);
          if (m->d.tur(no) == "EDGE_CURVE") m->kenar(no);
          m->d[no];
          ++okunan[t];
        } catch (const StepHatasi&) {
        }
      }
    });
  }
  for (std::thread& t : is) t.join();
  for (std::size_t n : okunan) EXPECT_EQ(n, idler.size());
  EXPECT_EQ(m->kenarlar().size(), 6u);
}

TEST(StepModel, ReadsFilesAndFallsBackToLatin1) {
  test::GeciciKlasor k;
  std::string metin = test::mil_dosyasi();
  metin.replace(metin.find("MANIFOLD_SOLID_BREP('Mil'"), 25, "MANIFOLD_SOLID_BREP('Par\xe7" "a'");
  test::dosyaya_yaz(k / "parca.stp", metin);
  auto m = Model::oku(k / "parca.stp");
  EXPECT_EQ(m->govdeler[0].ad, "Parça");
  EXPECT_EQ(m->kaynak, (k / "parca.stp").string());
  EXPECT_TRUE(m->uyarilar.empty());
  EXPECT_NE(hata_metni([&] { Model::oku(k / "yok.stp"); }), "<hata yok>");
}

}  // namespace
}  // namespace redav::step_oku
