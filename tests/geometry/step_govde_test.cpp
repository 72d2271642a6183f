// Bodies of an assembly: placements, names, sizes and the body choice.
#include <gtest/gtest.h>

#include "core/json.hpp"
#include "geometry/step/step_oku.hpp"
#include "step_fikstur.hpp"

namespace redav::step_oku {
namespace {

using test::StepYazici;
using test::V3;

void yakin(Vektor3 a, Vektor3 b, const std::string& ne) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-12) << ne << " [" << i << "]";
}

TEST(StepGovde, AssemblyListsEveryPlacementAndOpensTheLargest) {
  auto m = Model::metinden(test::montaj_dosyasi());
  ASSERT_EQ(m->govdeler.size(), 3u);
  EXPECT_EQ(m->govde_adlari(),
            (std::vector<std::string>{"1. Mil (1)  [3 yüzey]", "2. Mil (2)  [3 yüzey]", "3. Pul  [3 yüzey]"}));
  EXPECT_EQ(m->govdeler[0].hacim, 20000.0);
  EXPECT_EQ(m->govdeler[1].hacim, 20000.0);
  EXPECT_EQ(m->govdeler[2].hacim, 80000.0);
  EXPECT_EQ(m->govdeler[0].T.t, (Vektor3{100, 0, 0}));
  EXPECT_EQ(m->govdeler[1].T.t, (Vektor3{200, 0, 0}));
  EXPECT_EQ(m->govde_no, 2);
  EXPECT_EQ(m->uyarilar, (std::vector<std::string>{
                             "Montaj dosyası: 3 gövde var — \"Pul\" açıldı (Dosya → Gövde seç ile değiştirilebilir)."}));
  // Pul is placed at (0, 0, 50) with its axis along x: its faces come out turned and moved.
  ASSERT_EQ(m->yuzeyler.size(), 3u);
  const Yuzey& sil = m->yuzeyler[2];
  yakin(sil.yer->z, {1, 0, 0}, "eksen");
  yakin(sil.yer->o, {0, 0, 50}, "koken");
  const Kenar& alt = *sil.donguler[0].kenarlar[0];
  yakin(alt.noktalar.front(), {0, 20, 50}, "daire baslangici");
  yakin(alt.egri->yer.z, {1, 0, 0}, "daire ekseni");
  EXPECT_EQ(m->kenarlar().size(), 3u);  // only the chosen body's edges
}

TEST(StepGovde, RequestedBodyIsOpenedWhenInRange) {
  const std::string metin = test::montaj_dosyasi();
  struct Durum {
    std::optional<long long> istek;
    int acilan;
  };
  for (Durum c : {Durum{0, 0}, Durum{1, 1}, Durum{2, 2}, Durum{3, 2}, Durum{7, 2}, Durum{-1, 2}}) {
    Model m(Dosya(metin), "", c.istek);
    EXPECT_EQ(m.govde_no, c.acilan) << *c.istek;
  }
  Model m(Dosya(metin), "", 1);
  yakin(m.yuzeyler[2].donguler[0].kenarlar[0]->noktalar.front(), {210, 0, 0}, "Mil (2)");
  EXPECT_EQ(m.uyarilar.back(), "Montaj dosyası: 3 gövde var — \"Mil (2)\" açıldı (Dosya → Gövde seç ile değiştirilebilir).");
}

TEST(StepGovde, SingleBodyIgnoresTheRequest) {
  Model m(Dosya(test::mil_dosyasi()), "", 3);
  EXPECT_EQ(m.govde_no, 0);
  EXPECT_TRUE(m.uyarilar.empty());
}

TEST(StepGovde, UnreadableAssemblyFallsBackToAllFaces) {
  std::string metin = test::montaj_dosyasi();
  // The first transformation's origin placement refers to a missing entity.
  std::size_t p = metin.find("ITEM_DEFINED_TRANSFORMATION('','',#") + 34;
  metin.replace(p, metin.find(',', p) - p, "#99345");
  auto m = Model::metinden(metin);
  EXPECT_TRUE(m->govdeler.empty());
  EXPECT_EQ(m->govde_no, -1);
  EXPECT_FALSE(m->T_);
  EXPECT_EQ(m->yuzeyler.size(), 6u);
  EXPECT_EQ(m->uyarilar,
            (std::vector<std::string>{"Montaj yapısı okunamadı (99345); bütün yüzeyler tek parça sayıldı."}));
}

TEST(StepGovde, MappedItemPlacesTheMappedRepresentation) {
  StepYazici y;
  int b = y.baglam();
  int rep = y.temsil(y.mil("Mil", 10, 30), b);
  int koken = y.yer({0, 0, 0});
  int harita = y.ekle("REPRESENTATION_MAP(" + StepYazici::ref(koken) + "," + StepYazici::ref(rep) + ")");
  int hedef = y.yer({0, 0, 7});
  int oge = y.ekle("MAPPED_ITEM(''," + StepYazici::ref(harita) + "," + StepYazici::ref(hedef) + ")");
  y.ekle("SHAPE_REPRESENTATION('montaj'," + StepYazici::refler({oge}) + "," + StepYazici::ref(b) + ")");
  // A mapped item whose source is no representation map changes nothing.
  y.ekle("MAPPED_ITEM(''," + StepYazici::ref(koken) + "," + StepYazici::ref(hedef) + ")");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->govdeler.size(), 1u);
  EXPECT_EQ(m->govdeler[0].T.t, (Vektor3{0, 0, 7}));
  EXPECT_EQ(m->yuzeyler[1].yer->o, (Vektor3{0, 0, 37}));
}

TEST(StepGovde, PlainRelationshipMergesRepresentations) {
  StepYazici y;
  int b = y.baglam();
  int absr = y.temsil(y.mil("Mil", 10, 30), b);
  int sr = y.ekle("SHAPE_REPRESENTATION('parca',(" + StepYazici::ref(y.yer({0, 0, 0})) + ")," + StepYazici::ref(b) + ")");
  y.ekle("SHAPE_REPRESENTATION_RELATIONSHIP('',''," + StepYazici::ref(absr) + "," + StepYazici::ref(sr) + ")");
  int montaj = y.ekle("SHAPE_REPRESENTATION('montaj',()," + StepYazici::ref(b) + ")");
  int idt = y.ekle("ITEM_DEFINED_TRANSFORMATION('',''," + StepYazici::ref(y.yer({0, 0, 0})) + "," +
                   StepYazici::ref(y.yer({5, 0, 0})) + ")");
  y.ekle("(REPRESENTATION_RELATIONSHIP('',''," + StepYazici::ref(sr) + "," + StepYazici::ref(montaj) +
         ") REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + StepYazici::ref(idt) + ") SHAPE_REPRESENTATION_RELATIONSHIP())");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->govdeler.size(), 1u);
  EXPECT_EQ(m->govdeler[0].ad, "Mil");
  EXPECT_EQ(m->govdeler[0].T.t, (Vektor3{5, 0, 0}));
}

TEST(StepGovde, DefaultAxisTurnsWithTheBodyAndItemsMayBeIntegers) {
  StepYazici y;
  int b = y.baglam();
  int o = y.nokta({0, 0, 0});
  int yer = y.ekle("AXIS2_PLACEMENT_3D(''," + StepYazici::ref(o) + ",$,$)");
  int f = y.yuz({}, y.ekle("PLANE(''," + StepYazici::ref(yer) + ")"));
  int eksen = y.ekle("AXIS1_PLACEMENT(''," + StepYazici::ref(o) + ")");
  int g = y.yuz({}, y.ekle("SURFACE_OF_REVOLUTION('',#1," + StepYazici::ref(eksen) + ")"));
  int kati = y.ekle("MANIFOLD_SOLID_BREP('levha'," + StepYazici::ref(y.ekle("CLOSED_SHELL(''," + StepYazici::refler({f, g}) + ")")) + ")");
  // The solid is listed as a plain integer item.
  int rep = y.ekle("ADVANCED_BREP_SHAPE_REPRESENTATION('',(" + std::to_string(kati) + ")," + StepYazici::ref(b) + ")");
  int montaj = y.ekle("SHAPE_REPRESENTATION('montaj',()," + StepYazici::ref(b) + ")");
  int idt = y.ekle("ITEM_DEFINED_TRANSFORMATION('',''," + StepYazici::ref(y.yer({0, 0, 0})) + "," +
                   StepYazici::ref(y.yer({0, 0, 0}, {1, 0, 0}, {0, 1, 0})) + ")");
  y.ekle("(REPRESENTATION_RELATIONSHIP('',''," + StepYazici::ref(rep) + "," + StepYazici::ref(montaj) +
         ") REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + StepYazici::ref(idt) + "))");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->yuzeyler.size(), 2u);
  ASSERT_TRUE(m->T_);
  yakin(m->yuzeyler[0].yer->z, {1, 0, 0}, "duzlem");
  yakin(m->yuzeyler[1].yer->z, {1, 0, 0}, "donel");
}

TEST(StepGovde, CyclicPlacementsStopAtDepthAndCount) {
  StepYazici y;
  int b = y.baglam();
  int rep = y.temsil(y.mil("Mil", 10, 30), b);
  int diger = y.ekle("SHAPE_REPRESENTATION('d',()," + StepYazici::ref(b) + ")");
  auto bagla = [&](int cocuk, int ust, double dx) {
    int idt = y.ekle("ITEM_DEFINED_TRANSFORMATION('',''," + StepYazici::ref(y.yer({0, 0, 0})) + "," +
                     StepYazici::ref(y.yer({dx, 0, 0})) + ")");
    y.ekle("(REPRESENTATION_RELATIONSHIP('',''," + StepYazici::ref(cocuk) + "," + StepYazici::ref(ust) +
           ") REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + StepYazici::ref(idt) + "))");
  };
  // Two links each way between the two: 2^13 ways up, cut at 201.
  bagla(rep, diger, 1);
  bagla(rep, diger, 2);
  bagla(diger, rep, 10);
  bagla(diger, rep, 20);
  auto m = Model::metinden(y.metin());
  EXPECT_EQ(m->govdeler.size(), 201u);
  EXPECT_EQ(m->govdeler[0].ad, "Mil (1)");
  // 13 links: 7 of +1 and 6 of +10.
  EXPECT_EQ(m->govdeler[0].T.t, (Vektor3{67, 0, 0}));
}

TEST(StepGovde, NamesVoidsAndEmptySolids) {
  StepYazici y;
  int b = y.baglam();
  std::vector<int> yuzler;
  int kati = y.mil("''", 10, 30, &yuzler);
  y.temsil(kati, b);
  std::vector<int> ic;
  int ic_kati = y.mil("bosluk", 2, 3, &ic);
  int bosluk_kabugu = y.ekle("CLOSED_SHELL(''," + StepYazici::refler(ic) + ")");
  int dis_kabuk = y.ekle("CLOSED_SHELL(''," + StepYazici::refler(yuzler) + ")");
  int bwv = y.ekle("BREP_WITH_VOIDS('kovan'," + StepYazici::ref(dis_kabuk) + "," + StepYazici::refler({bosluk_kabugu}) + ")");
  int bos = y.ekle("MANIFOLD_SOLID_BREP('bos'," + StepYazici::ref(y.ekle("CLOSED_SHELL('',())")) + ")");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->govdeler.size(), 3u);  // the solid without faces is dropped
  EXPECT_EQ(m->govdeler[0].ad, "Gövde #" + std::to_string(kati));
  EXPECT_EQ(m->govdeler[1].ad, "bosluk");
  EXPECT_EQ(m->govdeler[1].no, ic_kati);
  EXPECT_EQ(m->govdeler[2].ad, "kovan");
  EXPECT_EQ(m->govdeler[2].no, bwv);
  EXPECT_EQ(m->govdeler[2].yuzeyler.size(), 6u);
  (void)bos;
}

TEST(StepGovde, SizeOfAFlatBodyAndOfAFaceWithoutCorners) {
  StepYazici y;
  y.baglam();
  int v[4] = {y.tepe({0, 0, 0}), y.tepe({10, 0, 0}), y.tepe({10, 20, 0}), y.tepe({0, 20, 0})};
  const V3 p[4] = {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}};
  std::vector<int> kenarlar;
  for (int i = 0; i < 4; ++i) kenarlar.push_back(y.yonlu(y.dogru(v[i], v[(i + 1) % 4], p[i], p[(i + 1) % 4])));
  int duzlem = y.ekle("PLANE(''," + StepYazici::ref(y.yer({0, 0, 0})) + ")");
  int f = y.yuz({y.sinir(y.dongu(kenarlar))}, duzlem);
  y.ekle("MANIFOLD_SOLID_BREP('levha'," + StepYazici::ref(y.ekle("CLOSED_SHELL(''," + StepYazici::refler({f}) + ")")) + ")");
  int a = y.nokta({0, 0, 0}), b = y.nokta({1, 0, 0}), c = y.nokta({0, 1, 0});
  std::vector<int> ucgenler;
  for (int i = 0; i < 12; ++i)
    ucgenler.push_back(y.yuz({y.sinir(y.ekle("POLY_LOOP(''," + StepYazici::refler({a, b, c}) + ")"))}, duzlem));
  y.ekle("FACETED_BREP('kafes'," + StepYazici::ref(y.ekle("CLOSED_SHELL(''," + StepYazici::refler(ucgenler) + ")")) + ")");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->govdeler.size(), 2u);
  EXPECT_DOUBLE_EQ(m->govdeler[0].hacim, 10 * 20 * 0.001);
  EXPECT_EQ(m->govdeler[1].hacim, 12.0);
  EXPECT_EQ(m->govde_no, 1);
}

TEST(StepGovde, SizeUsesTheLowestFourHundredFaceIds) {
  StepYazici y;
  y.baglam();
  int duzlem = y.ekle("PLANE(''," + StepYazici::ref(y.yer({0, 0, 0})) + ")");
  std::vector<int> yuzler;
  auto ucgen = [&](double x) {
    int v0 = y.tepe({x, 0, 0}), v1 = y.tepe({x + 1, 0, 0});
    int k = y.dogru(v0, v1, {x, 0, 0}, {x + 1, 0, 0});
    return y.yuz({y.sinir(y.dongu({y.yonlu(k), y.yonlu(k, false)}))}, duzlem);
  };
  for (int i = 0; i < 400; ++i) yuzler.push_back(ucgen(0));
  yuzler.push_back(ucgen(1000));  // the highest id, far away
  std::reverse(yuzler.begin(), yuzler.end());
  y.ekle("MANIFOLD_SOLID_BREP('cok'," + StepYazici::ref(y.ekle("CLOSED_SHELL(''," + StepYazici::refler(yuzler) + ")")) + ")");
  auto m = Model::metinden(y.metin());
  ASSERT_EQ(m->govdeler.size(), 1u);
  EXPECT_DOUBLE_EQ(m->govdeler[0].hacim, 0.001 * 0.001 * 0.001);  // start vertices only: one point
  EXPECT_EQ(m->yuzeyler.size(), 401u);
}

}  // namespace
}  // namespace redav::step_oku
