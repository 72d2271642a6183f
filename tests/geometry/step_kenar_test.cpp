// Edge sampling: arcs, B-splines, polylines and the curve dispatch.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/step/step_oku.hpp"
#include "step_fikstur.hpp"

namespace redav::step_oku {
namespace {

using test::egri_dosyasi;
using test::V3;

constexpr double PI = std::numbers::pi;

Vektor3 acida(double r, double derece) { return {r * std::cos(derece * PI / 180), r * std::sin(derece * PI / 180), 0}; }

TEST(StepYay, SegmentCountFollowsTheSweep) {
  struct Durum {
    const char* ad;
    double bitis_derece;
    bool ayni;
    std::size_t nokta_sayisi;
    double ikinci_derece;  // angle of the second sample
  };
  const Durum cases[] = {
      {"ceyrek, ileri", 90, true, 19, 5},
      {"ceyrek, geri: ucte dort tur", 90, false, 55, -5},
      {"30 derece", 30, true, 13, 2.5},
      {"tam daire", 0, true, 73, 5},
      {"tam daire, geri", 0, false, 73, -5},
  };
  Yer yer({0, 0, 0}, {0, 0, 1}, Vektor3{1, 0, 0});
  for (const Durum& c : cases) {
    std::vector<Vektor3> p = Model::_yay(yer, 10, 10, acida(10, 0), acida(10, c.bitis_derece), c.ayni);
    ASSERT_EQ(p.size(), c.nokta_sayisi) << c.ad;
    Vektor3 ikinci = acida(10, c.ikinci_derece);
    EXPECT_NEAR(p[1].x, ikinci.x, 1e-12) << c.ad;
    EXPECT_NEAR(p[1].y, ikinci.y, 1e-12) << c.ad;
    for (const Vektor3& q : p) EXPECT_NEAR(boy(q), 10.0, 1e-12) << c.ad;
  }
}

TEST(StepYay, NearlyClosedEndsAreNoFullCircle) {
  Yer yer({0, 0, 0}, {0, 0, 1}, Vektor3{1, 0, 0});
  Vektor3 p0{10, 0, 0}, p1{10, 1e-5, 0};
  EXPECT_EQ(Model::_yay(yer, 10, 10, p0, p1, true).size(), 13u);
  EXPECT_EQ(Model::_yay(yer, 10, 10, p1, p0, true).size(), 72u);
}

TEST(StepYay, EllipseSamplesLieOnTheEllipse) {
  Yer yer({1, 2, 3}, {0, 0, 1}, Vektor3{1, 0, 0});
  std::vector<Vektor3> p = Model::_yay(yer, 20, 10, {21, 2, 3}, {1, 12, 3}, true);
  EXPECT_EQ(p.size(), 19u);
  for (const Vektor3& q : p) {
    double u = (q.x - 1) / 20, v = (q.y - 2) / 10;
    EXPECT_NEAR(u * u + v * v, 1.0, 1e-12);
  }
}

TEST(StepYay, ZeroRadiusIsAnErrorNotNaN) {
  Yer yer;
  EXPECT_THROW(Model::_yay(yer, 0, 0, {0, 0, 0}, {0, 0, 0}, true), StepHatasi);
}

std::string bspline(const std::string& govde, const std::vector<V3>& kontrol) {
  std::string s = "#1000=" + govde + ";\n";
  for (std::size_t i = 0; i < kontrol.size(); ++i)
    s += "#" + std::to_string(1001 + i) + "=CARTESIAN_POINT(''," + "(" + test::StepYazici::sayi(kontrol[i].x) + "," +
         test::StepYazici::sayi(kontrol[i].y) + "," + test::StepYazici::sayi(kontrol[i].z) + "));\n";
  return s;
}

std::string refler(std::size_t n) {
  std::string s = "(";
  for (std::size_t i = 0; i < n; ++i) s += (i ? ",#" : "#") + std::to_string(1001 + i);
  return s + ")";
}

const std::vector<V3> kubik{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};

const Kenar& egri_kenari(const Model& m) { return *m.yuzeyler.at(0).donguler.at(0).kenarlar.at(0); }

TEST(StepBSpline, WorkedSamples) {
  const double s2 = std::sqrt(2.0) / 2;
  struct Durum {
    const char* ad;
    std::string kayitlar;
    V3 p0, p1;
    std::string tur;
    std::size_t sayi;
    std::size_t i;
    Vektor3 nokta;
  };
  std::vector<V3> on;
  for (int i = 0; i < 10; ++i) on.push_back({double(i), double(i % 2), 0});
  const std::vector<V3> yedi{{0, 0, 0}, {1, 2, 0}, {2, 3, 0}, {3, 7, 0}, {4, 3, 0}, {5, 2, 0}, {6, 0, 0}};
  const Durum cases[] = {
      {"kubik", bspline("B_SPLINE_CURVE_WITH_KNOTS(''," "3," + refler(4) + ",.UNSPECIFIED.,.F.,.F.,(4,4),(0.,1.),.UNSPECIFIED.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "SPLINE", 17, 8, {5, 7.5, 0}},
      {"kubik ters yonde", bspline("B_SPLINE_CURVE_WITH_KNOTS('',3," + refler(4) + ",.UNSPECIFIED.,.F.,.F.,(4,4),(0.,1.),.UNSPECIFIED.)", kubik),
       {10, 0, 0}, {0, 0, 0}, "SPLINE", 17, 8, {5, 7.5, 0}},
      {"bezier", bspline("BEZIER_CURVE('',3," + refler(4) + ",.UNSPECIFIED.,.F.,.F.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "SPLINE", 17, 8, {5, 7.5, 0}},
      {"rasyonel ceyrek daire",
       bspline("( BOUNDED_CURVE() B_SPLINE_CURVE(2," + refler(3) + ",.CIRCULAR_ARC.,.F.,.F.) "
               "B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.UNSPECIFIED.) CURVE() GEOMETRIC_REPRESENTATION_ITEM() "
               "RATIONAL_B_SPLINE_CURVE((1.,0.7071067811865476,1.)) REPRESENTATION_ITEM('') )",
               {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
       {1, 0, 0}, {0, 1, 0}, "SPLINE", 17, 8, {s2, s2, 0}},
      {"derece 1, dugumsuz", bspline("B_SPLINE_CURVE('',1," + refler(3) + ",.POLYLINE_FORM.,.F.,.F.)", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}),
       {0, 0, 0}, {10, 10, 0}, "SPLINE", 17, 1, {1.25, 0, 0}},
      {"derece 1, ortada kose", bspline("B_SPLINE_CURVE('',1," + refler(3) + ",.POLYLINE_FORM.,.F.,.F.)", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}),
       {0, 0, 0}, {10, 10, 0}, "SPLINE", 17, 8, {10, 0, 0}},
      {"on kontrol noktasi", bspline("UNIFORM_CURVE('',3," + refler(10) + ",.UNSPECIFIED.,.F.,.F.)", on),
       {0, 0, 0}, {9, 1, 0}, "SPLINE", 41, 0, {0, 0, 0}},
      {"ic dugum katli", bspline("B_SPLINE_CURVE_WITH_KNOTS('',3," + refler(7) + ",.UNSPECIFIED.,.F.,.F.,(4,3,4),(0.,0.5,1.),.UNSPECIFIED.)", yedi),
       {0, 0, 0}, {6, 0, 0}, "SPLINE", 29, 14, {3, 7, 0}},
      {"eksik dugum: kontrol cokgeni", bspline("B_SPLINE_CURVE_WITH_KNOTS('',3," + refler(4) + ",.UNSPECIFIED.,.F.,.F.,(4,3),(0.,1.),.UNSPECIFIED.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "SPLINE", 4, 1, {0, 10, 0}},
      {"akil disi katlilik: kontrol cokgeni", bspline("B_SPLINE_CURVE_WITH_KNOTS('',3," + refler(4) + ",.UNSPECIFIED.,.F.,.F.,(4,9223372036854775807),(0.,1.),.UNSPECIFIED.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "SPLINE", 4, 2, {10, 10, 0}},
      {"tek kontrol noktasi: kiris", bspline("B_SPLINE_CURVE_WITH_KNOTS('',1,(#1001),.UNSPECIFIED.,.F.,.F.,(1,1),(0.,1.),.UNSPECIFIED.)", {{5, 5, 0}}),
       {0, 0, 0}, {10, 0, 0}, "DIGER", 2, 1, {10, 0, 0}},
      {"sifir agirliklar", bspline("( B_SPLINE_CURVE(2," + refler(3) + ",.UNSPECIFIED.,.F.,.F.) B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.UNSPECIFIED.) RATIONAL_B_SPLINE_CURVE((0.,0.,0.)) )", {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
       {1, 0, 0}, {0, 1, 0}, "SPLINE", 17, 5, {0, 0, 0}},
      {"B_SPLINE_CURVE parcasiz karma: kiris", bspline("( BOUNDED_CURVE() CURVE() )", {}),
       {0, 0, 0}, {10, 0, 0}, "DIGER", 2, 1, {10, 0, 0}},
      {"derece sinir disi: kiris", bspline("B_SPLINE_CURVE('',30," + refler(4) + ",.UNSPECIFIED.,.F.,.F.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "DIGER", 2, 0, {0, 0, 0}},
      {"derece sifir: kiris", bspline("B_SPLINE_CURVE('',0," + refler(4) + ",.UNSPECIFIED.,.F.,.F.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "DIGER", 2, 0, {0, 0, 0}},
      {"derece kontrol sayisina esit: kiris", bspline("B_SPLINE_CURVE_WITH_KNOTS('',4," + refler(4) + ",.UNSPECIFIED.,.F.,.F.,(5,4),(0.,1.),.UNSPECIFIED.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "DIGER", 2, 0, {0, 0, 0}},
      {"azalan dugumler: kiris", bspline("B_SPLINE_CURVE_WITH_KNOTS('',3," + refler(4) + ",.UNSPECIFIED.,.F.,.F.,(4,4),(1.,0.),.UNSPECIFIED.)", kubik),
       {0, 0, 0}, {10, 0, 0}, "DIGER", 2, 0, {0, 0, 0}},
  };
  for (const Durum& c : cases) {
    auto m = Model::metinden(egri_dosyasi(c.kayitlar, c.p0, c.p1));
    ASSERT_TRUE(m->uyarilar.empty()) << c.ad << ": " << m->uyarilar[0];
    const Kenar& k = egri_kenari(*m);
    EXPECT_EQ(k.tur, c.tur) << c.ad;
    ASSERT_EQ(k.noktalar.size(), c.sayi) << c.ad;
    EXPECT_EQ(k.noktalar.front(), (Vektor3{c.p0.x, c.p0.y, c.p0.z})) << c.ad;
    EXPECT_EQ(k.noktalar.back(), (Vektor3{c.p1.x, c.p1.y, c.p1.z})) << c.ad;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(k.noktalar[c.i][i], c.nokta[i], 1e-12) << c.ad << " " << i;
  }
}

TEST(StepBSpline, CubicMiddleSampleIsExact) {
  auto m = Model::metinden(egri_dosyasi(
      bspline("B_SPLINE_CURVE_WITH_KNOTS('',3," + refler(4) + ",.UNSPECIFIED.,.F.,.F.,(4,4),(0.,1.),.UNSPECIFIED.)", kubik),
      {0, 0, 0}, {10, 0, 0}));
  EXPECT_EQ(egri_kenari(*m).noktalar[8], (Vektor3{5, 7.5, 0}));
}

TEST(StepBSpline, RationalQuarterLiesOnTheUnitCircle) {
  auto m = Model::metinden(egri_dosyasi(
      bspline("( B_SPLINE_CURVE(2," + refler(3) + ",.CIRCULAR_ARC.,.F.,.F.) B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),"
              ".UNSPECIFIED.) RATIONAL_B_SPLINE_CURVE((1.,0.7071067811865476,1.)) )",
              {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
      {1, 0, 0}, {0, 1, 0}));
  for (const Vektor3& p : egri_kenari(*m).noktalar) EXPECT_NEAR(boy(p), 1.0, 1e-12);
}

TEST(StepBSpline, DeBoorOnRepeatedKnotsHasNoDivisionByZero) {
  std::vector<double> U{0, 0, 0, 0, 1, 1, 1, 1};
  std::vector<Vektor3> P{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
  std::vector<double> W(4, 1.0);
  EXPECT_EQ(_de_boor(3, U, P, W, 0.0), (Vektor3{0, 0, 0}));
  EXPECT_EQ(_de_boor(3, U, P, W, 1.0), (Vektor3{10, 0, 0}));
  EXPECT_EQ(_de_boor(3, U, P, W, 0.5), (Vektor3{5, 7.5, 0}));
}

TEST(StepEgri, DispatchByCurveKind) {
  struct Durum {
    const char* ad;
    std::string kayitlar;
    V3 p0, p1;
    std::string tur;
    std::size_t sayi;
  };
  const std::string daire =
      "#1010=CIRCLE('',#1011,10.);\n#1011=AXIS2_PLACEMENT_3D('',#1012,$,$);\n#1012=CARTESIAN_POINT('',(0.,0.,0.));\n";
  const Durum cases[] = {
      {"kirpilmis dogru",
       "#1000=TRIMMED_CURVE('',#1010,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);\n"
       "#1010=LINE('',#1012,#1013);\n#1012=CARTESIAN_POINT('',(0.,0.,0.));\n#1013=VECTOR('',#1014,1.);\n"
       "#1014=DIRECTION('',(1.,0.,0.));\n",
       {0, 0, 0}, {5, 0, 0}, "DOGRU", 2},
      {"dikis egrisi uzerinde daire", "#1000=SEAM_CURVE('',#1010,(),.CURVE_3D.);\n" + daire, {0, 10, 0}, {-10, 0, 0}, "DAIRE", 19},
      {"yuzey egrisi uzerinde daire", "#1000=SURFACE_CURVE('',#1010,(),.CURVE_3D.);\n" + daire, {0, 10, 0}, {-10, 0, 0}, "DAIRE", 19},
      {"hiperbol", "#1000=HYPERBOLA('',#1011,1.,1.);\n#1011=AXIS2_PLACEMENT_3D('',#1012,$,$);\n#1012=CARTESIAN_POINT('',(0.,0.,0.));\n",
       {0, 0, 0}, {5, 0, 0}, "DIGER", 2},
      {"bos kayit", "#1000=;\n", {0, 0, 0}, {5, 0, 0}, "DIGER", 2},
      {"cokgen cizgi", "#1000=POLYLINE('',(#1001,#1002,#1003));\n#1001=CARTESIAN_POINT('',(9.,0.,0.));\n"
       "#1002=CARTESIAN_POINT('',(5.,3.,0.));\n#1003=CARTESIAN_POINT('',(1.,0.,0.));\n",
       {0, 0, 0}, {10, 0, 0}, "DOGRU", 3},
  };
  for (const Durum& c : cases) {
    auto m = Model::metinden(egri_dosyasi(c.kayitlar, c.p0, c.p1));
    ASSERT_TRUE(m->uyarilar.empty()) << c.ad << ": " << m->uyarilar[0];
    const Kenar& k = egri_kenari(*m);
    EXPECT_EQ(k.tur, c.tur) << c.ad;
    EXPECT_EQ(k.noktalar.size(), c.sayi) << c.ad;
  }
  // A polyline nearer the start vertex at its end is reversed; its ends are not replaced.
  auto m = Model::metinden(egri_dosyasi(cases[5].kayitlar, {0, 0, 0}, {10, 0, 0}));
  EXPECT_EQ(egri_kenari(*m).noktalar.front(), (Vektor3{1, 0, 0}));
  // The circle keeps its exact curve: the placement without axis is (0, 0, 1).
  auto d = Model::metinden(egri_dosyasi(cases[1].kayitlar, {0, 10, 0}, {-10, 0, 0}));
  const Kenar& k = egri_kenari(*d);
  ASSERT_TRUE(k.egri);
  EXPECT_EQ(k.egri->r1, 10.0);
  EXPECT_EQ(k.egri->yer.z, (Vektor3{0, 0, 1}));
}

TEST(StepEgri, BrokenEdgesBecomeWarningsOfThatEdge) {
  struct Durum {
    const char* ad;
    std::string kayitlar;
    std::string uyari_sonu;
  };
  const Durum cases[] = {
      {"kendine donen egri", "#1000=SURFACE_CURVE('',#1000,(),.CURVE_3D.);\n",
       " okunamadı: #1000: başvuru zinciri çok uzun ya da döngülü"},
      {"sifir yaricap", "#1000=CIRCLE('',#1011,0.);\n#1011=AXIS2_PLACEMENT_3D('',#1012,$,$);\n"
       "#1012=CARTESIAN_POINT('',(0.,0.,0.));\n", " okunamadı: sıfıra bölme (yarıçap 0)"},
      {"eksik yerlesim", "#1000=CIRCLE('',#1099,1.);\n", " okunamadı: 1099"},
      {"sayi olmayan yaricap", "#1000=CIRCLE('',#1011,'on');\n#1011=AXIS2_PLACEMENT_3D('',#1012,$,$);\n"
       "#1012=CARTESIAN_POINT('',(0.,0.,0.));\n", " okunamadı: #1000 CIRCLE: sayı bekleniyordu: 'on'"},
      {"sonsuz yaricap", "#1000=CIRCLE('',#1011,1e999);\n#1011=AXIS2_PLACEMENT_3D('',#1012,$,$);\n"
       "#1012=CARTESIAN_POINT('',(0.,0.,0.));\n", " okunamadı: #1000 CIRCLE: sonlu olmayan sayı"},
      {"bos cokgen cizgi", "#1000=POLYLINE('',());\n", " okunamadı: #1000 POLYLINE: nokta yok"},
      {"eksik agirlik", bspline("( B_SPLINE_CURVE(2," + refler(3) + ",.UNSPECIFIED.,.F.,.F.) B_SPLINE_CURVE_WITH_KNOTS((3,3),"
                                "(0.,1.),.UNSPECIFIED.) RATIONAL_B_SPLINE_CURVE((1.,1.)) )", {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
       " okunamadı: #1000 RATIONAL_B_SPLINE_CURVE: ağırlık eksik"},
  };
  for (const Durum& c : cases) {
    auto m = Model::metinden(egri_dosyasi(c.kayitlar, {0, 0, 0}, {10, 0, 0}));
    ASSERT_EQ(m->uyarilar.size(), 1u) << c.ad;
    const std::string& u = m->uyarilar[0];
    EXPECT_EQ(u.rfind("Kenar #", 0), 0u) << c.ad << ": " << u;
    EXPECT_TRUE(u.ends_with(c.uyari_sonu)) << c.ad << ": " << u;
    // The face stays with its other edge.
    ASSERT_EQ(m->yuzeyler.size(), 1u);
    EXPECT_EQ(m->yuzeyler[0].donguler[0].kenarlar.size(), 1u) << c.ad;
  }
}

TEST(StepBSpline, FileAskingForFarTooMuchWorkIsRefused) {
  // Degree-25 curves of 10000 control points that all share one point: each
  // asks for 40001 samples of 325 blending steps from a few kilobytes of text.
  std::string refs = "(";
  for (int i = 0; i < 10000; ++i) refs += i ? ",#999" : "#999";
  refs += ")";
  test::StepYazici y;
  y.baglam();
  y.ekle("CARTESIAN_POINT('',(0.,0.,0.))");
  int v0 = y.tepe({0, 0, 0}), v1 = y.tepe({1, 0, 0});
  int duzlem = y.ekle("PLANE(''," + test::StepYazici::ref(y.yer({0, 0, 0})) + ")");
  std::vector<int> kenarlar;
  for (int i = 0; i < 12; ++i) {
    int e = y.ekle("B_SPLINE_CURVE('',25," + refs + ",.UNSPECIFIED.,.F.,.F.)");
    kenarlar.push_back(y.yonlu(y.ekle("EDGE_CURVE(''," + test::StepYazici::ref(v0) + "," + test::StepYazici::ref(v1) +
                                      "," + test::StepYazici::ref(e) + ",.T.)")));
  }
  y.yuz({y.sinir(y.dongu(kenarlar))}, duzlem);
  std::string metin = y.metin();
  metin.insert(metin.find("DATA;\n") + 6, "#999=CARTESIAN_POINT('',(0.,0.,0.));\n");
  try {
    Model::metinden(metin);
    FAIL() << "refused expected";
  } catch (const SinirHatasi& e) {
    EXPECT_STREQ(e.what(), "STEP dosyasındaki B-spline eğrileri boyutuna göre çok fazla hesap gerektiriyor; okunmadı.");
  }
}

TEST(StepEgri, SharedEdgesAreSampledOnce) {
  auto m = Model::metinden(test::mil_dosyasi());
  const Kenar* alt = m->yuzeyler[0].donguler[0].kenarlar[0].get();
  EXPECT_EQ(m->yuzeyler[2].donguler[0].kenarlar[0].get(), alt);
  EXPECT_EQ(m->kenarlar().size(), 3u);
}

}  // namespace
}  // namespace redav::step_oku
