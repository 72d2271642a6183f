// Face conversion, plane tests, the axis record and axis candidates on faces
// built in code.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/eksen_adaylari.hpp"
#include "geometry/step/model.hpp"

namespace redav {
namespace {

using namespace step_oku;
using profil::yuzey_profili;

constexpr double kPi = std::numbers::pi;

// Points of a circle about the line (cx, cy) parallel to Z, at height z.
std::vector<Vektor3> daire(double z, double r, double cx = 0, double cy = 0, int n = 24) {
  std::vector<Vektor3> v;
  for (int i = 0; i <= n; ++i) {
    const double t = 2 * kPi * i / n;
    v.push_back({cx + r * std::cos(t), cy + r * std::sin(t), z});
  }
  return v;
}

Yuzey yuzey(const std::string& tur, std::optional<Yer> yer, Json parametre,
            const std::vector<std::vector<std::vector<Vektor3>>>& donguler) {
  Yuzey y;
  y.no = 7;
  y.tur = tur;
  y.yer = yer;
  y.parametre = std::move(parametre);
  for (const auto& d : donguler) {
    Dongu dongu;
    dongu.dis = y.donguler.empty();
    for (const auto& k : d) {
      auto kenar = std::make_shared<Kenar>();
      kenar->noktalar = k;
      kenar->tur = k.size() > 2 ? "DAIRE" : "DOGRU";
      dongu.kenarlar.push_back(kenar);
    }
    y.donguler.push_back(std::move(dongu));
  }
  return y;
}

const Eksen kZ({0, 0, 0}, {0, 0, 1});

void uclar_yakin(const std::optional<Parca2>& p, Nokta2 a, Nokta2 b, const char* ad) {
  ASSERT_TRUE(p) << ad;
  EXPECT_NEAR(p->a().z, a.z, 1e-9) << ad;
  EXPECT_NEAR(p->a().r, a.r, 1e-9) << ad;
  EXPECT_NEAR(p->b().z, b.z, 1e-9) << ad;
  EXPECT_NEAR(p->b().r, b.r, 1e-9) << ad;
}

TEST(YuzeyProfili, CylinderRunsFromLowToHighZWhicheverWayItsAxisPoints) {
  for (double yon : {1.0, -1.0}) {
    const Yuzey y = yuzey("SILINDIR", Yer({0, 0, 5}, {0, 0, yon}), {{"r", 10.0}}, {{daire(-30, 10), daire(0, 10)}});
    const auto p = yuzey_profili(y, kZ);
    uclar_yakin(p, {-30, 10}, {0, 10}, "cylinder");
    EXPECT_EQ(p->tur(), "SILINDIR");
    EXPECT_EQ(p->yuzey(), &y);
  }
  // Less than 0.001 along the axis: no element.
  EXPECT_FALSE(yuzey_profili(yuzey("SILINDIR", Yer({0, 0, 0}, {0, 0, 1}), {{"r", 10.0}}, {{daire(0, 10), daire(0.0009, 10)}}), kZ));
  // No boundary points at all.
  EXPECT_FALSE(yuzey_profili(yuzey("SILINDIR", Yer({0, 0, 0}, {0, 0, 1}), {{"r", 10.0}}, {}), kZ));
}

TEST(YuzeyProfili, CoaxialTestOfTiltAndOffset) {
  struct D {
    const char* ad;
    Vektor3 o, z;
    bool var;
  };
  const double d1 = kPi / 180, d05 = kPi / 360;
  const D durumlar[] = {{"tilted 1°", {0, 0, 0}, {std::sin(d1), 0, std::cos(d1)}, false},
                        {"tilted 0.5°", {0, 0, 0}, {std::sin(d05), 0, std::cos(d05)}, true},
                        {"0.03 off", {0.03, 0, 0}, {0, 0, 1}, false},
                        {"0.01 off", {0.01, 0, 0}, {0, 0, 1}, true}};
  for (const auto& d : durumlar) {
    const Yuzey y = yuzey("SILINDIR", Yer(d.o, d.z), {{"r", 10.0}}, {{daire(-30, 10), daire(0, 10)}});
    EXPECT_EQ(yuzey_profili(y, kZ).has_value(), d.var) << d.ad;
  }
}

TEST(YuzeyProfili, ConeRadiusFollowsItsOwnAxis) {
  const Json p = {{"r", 5.0}, {"yari_aci", kPi / 4}};
  const Yuzey ileri = yuzey("KONI", Yer({0, 0, 0}, {0, 0, 1}), p, {{daire(-2, 3), daire(0, 5)}});
  uclar_yakin(yuzey_profili(ileri, kZ), {-2, 3}, {0, 5}, "along");
  const Yuzey geri = yuzey("KONI", Yer({0, 0, 0}, {0, 0, -1}), p, {{daire(0, 5), daire(2, 3)}});
  uclar_yakin(yuzey_profili(geri, kZ), {0, 5}, {2, 3}, "against");
  // Past the apex the radius is clamped to 0.
  const Yuzey uc = yuzey("KONI", Yer({0, 0, 0}, {0, 0, 1}), p, {{daire(-5.5, 0.5), daire(0, 5)}});
  uclar_yakin(yuzey_profili(uc, kZ), {-5.5, 0}, {0, 5}, "clamped");
}

TEST(YuzeyProfili, ConePointBoundedByOneCircle) {
  const Yuzey y = yuzey("KONI", Yer({0, 0, -10}, {0, 0, 1}), {{"r", 5.0}, {"yari_aci", kPi / 4}}, {{daire(-10, 5)}});
  uclar_yakin(yuzey_profili(y, kZ), {-10, 5}, {-15, 0}, "point");
  const Yuzey duz = yuzey("KONI", Yer({0, 0, -10}, {0, 0, 1}), {{"r", 5.0}, {"yari_aci", 0.0}}, {{daire(-10, 5)}});
  EXPECT_FALSE(yuzey_profili(duz, kZ));
}

TEST(YuzeyProfili, PlanesAcrossTheAxis) {
  const Yer yer({0, 0, -7}, {0, 0, 1});
  // Ring with axis-centred circles.
  uclar_yakin(yuzey_profili(yuzey("DUZLEM", yer, Json::object(), {{daire(-7, 20)}, {daire(-7, 10)}}), kZ), {-7, 10},
              {-7, 20}, "ring");
  uclar_yakin(yuzey_profili(yuzey("DUZLEM", yer, Json::object(), {{daire(-7, 20)}}), kZ), {-7, 0}, {-7, 20}, "disc");
  // A square disc (straight edges only) counts only at a part end.
  const std::vector<Vektor3> kare = {{-5, -5, -7}, {5, -5, -7}, {5, 5, -7}, {-5, 5, -7}};
  std::vector<std::vector<Vektor3>> kenarlar;
  for (int i = 0; i < 4; ++i) kenarlar.push_back({kare[i], kare[(i + 1) % 4]});
  const Yuzey k = yuzey("DUZLEM", yer, Json::object(), {kenarlar});
  uclar_yakin(yuzey_profili(k, kZ), {-7, 0}, {-7, std::sqrt(50.0)}, "no ends given");
  uclar_yakin(yuzey_profili(k, kZ, std::nullopt, std::pair{-7.005, 0.0}), {-7, 0}, {-7, std::sqrt(50.0)}, "at an end");
  EXPECT_FALSE(yuzey_profili(k, kZ, std::nullopt, std::pair{-7.011, 0.0}));
  // A tilted plane and a ring narrower than 0.001.
  EXPECT_FALSE(yuzey_profili(yuzey("DUZLEM", Yer({0, 0, -7}, {0.02, 0, 1}), Json::object(), {{daire(-7, 20)}}), kZ));
  EXPECT_FALSE(
      yuzey_profili(yuzey("DUZLEM", yer, Json::object(), {{daire(-7, 10.0005)}, {daire(-7, 10)}}), kZ));
}

TEST(YuzeyProfili, TorusAndSphereArcs) {
  // Fillet: section circle about (-28, 12) radius 2, from the shoulder to the cylinder.
  const Yuzey t = yuzey("TORUS", Yer({0, 0, -28}, {0, 0, 1}), {{"R", 12.0}, {"r", 2.0}}, {{daire(-30, 12), daire(-28, 10)}});
  const auto p = yuzey_profili(t, kZ);
  uclar_yakin(p, {-30, 12}, {-28, 10}, "fillet");
  EXPECT_EQ(p->tip(), "yay");
  EXPECT_TRUE(p->ccw());
  EXPECT_EQ(*p->merkez(), (Nokta2{-28, 12}));
  // Sphere caps closed by their pole.
  const Json r10 = {{"r", 10.0}};
  uclar_yakin(yuzey_profili(yuzey("KURE", Yer({0, 0, 0}, {0, 0, 1}), r10, {{daire(6, 8)}}), kZ), {10, 0}, {6, 8},
              "cap up");
  const auto alt = yuzey_profili(yuzey("KURE", Yer({0, 0, 0}, {0, 0, 1}), r10, {{daire(-6, 8)}}), kZ);
  ASSERT_TRUE(alt);
  EXPECT_NEAR(std::min(alt->a().z, alt->b().z), -10, 1e-9);
  // A hemisphere: the side of the pole follows the part's mean z.
  const Yuzey yarim = yuzey("KURE", Yer({0, 0, 0}, {0, 0, 1}), r10, {{daire(0, 10)}});
  EXPECT_NEAR(yuzey_profili(yarim, kZ)->z_ust(), 10, 1e-9);
  EXPECT_NEAR(yuzey_profili(yarim, kZ, 5.0)->z_alt(), -10, 1e-9);
  EXPECT_FALSE(yuzey_profili(yuzey("KURE", Yer({0.03, 0, 0}, {0, 0, 1}), r10, {{daire(6, 8)}}), kZ));
}

TEST(YuzeyProfili, OtherKindsGiveNothingAndMissingSizesThrow) {
  EXPECT_FALSE(yuzey_profili(yuzey("DONEL", Yer({0, 0, 0}, {0, 0, 1}), Json::object(), {{daire(0, 5), daire(3, 5)}}), kZ));
  EXPECT_FALSE(yuzey_profili(yuzey("DIGER", std::nullopt, {{"ad", "B_SPLINE_SURFACE"}}, {{daire(0, 5), daire(3, 5)}}), kZ));
  const Yuzey eksik = yuzey("SILINDIR", Yer({0, 0, 0}, {0, 0, 1}), Json::object(), {{daire(0, 5), daire(3, 5)}});
  EXPECT_THROW(yuzey_profili(eksik, kZ), std::runtime_error);
  const Yuzey metin = yuzey("TORUS", Yer({0, 0, 0}, {0, 0, 1}), {{"R", "12"}, {"r", 2.0}}, {{daire(0, 5), daire(3, 5)}});
  EXPECT_THROW(yuzey_profili(metin, kZ), std::runtime_error);
}

TEST(DuzlemTestleri, PointInPolygonBoundaryRules) {
  const std::vector<std::pair<double, double>> kare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  struct D {
    std::pair<double, double> p;
    bool ic;
  };
  const D durumlar[] = {{{0, 0.5}, true},  {{0.5, 0}, true},  {{0, 0}, true},  {{1, 0.5}, false},
                        {{0.5, 1}, false}, {{1, 0}, false},   {{1, 1}, false}, {{0, 1}, false}, {{0.5, 0.5}, true}};
  for (const auto& d : durumlar) EXPECT_EQ(profil::_icinde(d.p, kare), d.ic) << d.p.first << "," << d.p.second;
  EXPECT_FALSE(profil::_icinde({0, 0}, {}));
  EXPECT_FALSE(profil::_icinde({0, 0}, {{0, 0}}));
}

TEST(DuzlemTestleri, DiscRingAndFaceBesideTheAxis) {
  const Yer yer({0, 0, 0}, {0, 0, 1});
  const Yuzey disk = yuzey("DUZLEM", yer, Json::object(), {{daire(0, 20)}});
  EXPECT_TRUE(profil::_duzlem_ekseni_iceriyor(disk, kZ));
  EXPECT_TRUE(profil::_eksen_merkezli_yay_var(disk, kZ));
  const Yuzey halka = yuzey("DUZLEM", yer, Json::object(), {{daire(0, 20)}, {daire(0, 10)}});
  EXPECT_FALSE(profil::_duzlem_ekseni_iceriyor(halka, kZ));
  EXPECT_TRUE(profil::_eksen_merkezli_yay_var(halka, kZ));
  const Yuzey delikli = yuzey("DUZLEM", yer, Json::object(), {{daire(0, 20)}, {daire(0, 2, 10, 0)}});
  EXPECT_TRUE(profil::_duzlem_ekseni_iceriyor(delikli, kZ));
  // Off-centre disc: contains the axis point, but its circle is not axis-centred.
  const Yuzey kacik = yuzey("DUZLEM", yer, Json::object(), {{daire(0, 20, 5, 0)}});
  EXPECT_TRUE(profil::_duzlem_ekseni_iceriyor(kacik, kZ));
  EXPECT_FALSE(profil::_eksen_merkezli_yay_var(kacik, kZ));
  const Yuzey yan = yuzey("DUZLEM", yer, Json::object(), {{{{30, 0, 0}, {40, 0, 0}}, {{40, 0, 0}, {40, 5, 0}}, {{40, 5, 0}, {30, 5, 0}}, {{30, 5, 0}, {30, 0, 0}}}});
  EXPECT_FALSE(profil::_duzlem_ekseni_iceriyor(yan, kZ));
  EXPECT_FALSE(profil::_eksen_merkezli_yay_var(yan, kZ));
}

TEST(DuzlemTestleri, AxisCentredArcSpreadAndCollapsedEdges) {
  auto yay = [](std::vector<double> rs) {
    std::vector<Vektor3> v;
    for (std::size_t i = 0; i < rs.size(); ++i) {
      const double t = 0.5 * static_cast<double>(i) / static_cast<double>(rs.size());
      v.push_back({rs[i] * std::cos(t), rs[i] * std::sin(t), 0});
    }
    return v;
  };
  const Yer yer({0, 0, 0}, {0, 0, 1});
  auto var = [&](std::vector<Vektor3> k) {
    return profil::_eksen_merkezli_yay_var(yuzey("DUZLEM", yer, Json::object(), {{k}}), kZ);
  };
  EXPECT_TRUE(var(yay({99.8, 100.0, 100.2})));
  EXPECT_FALSE(var(yay({99.0, 99.5, 100.0})));
  EXPECT_TRUE(var(yay({0.5, 0.502, 0.504})));
  EXPECT_FALSE(var(yay({0.009, 0.009, 0.009})));
  // Three to eight points collapsed within 0.001: not an arc; nine are.
  std::vector<Vektor3> nokta(8, Vektor3{5, 0, 0});
  EXPECT_FALSE(var(nokta));
  nokta.push_back({5, 0, 0});
  EXPECT_TRUE(var(nokta));
}

TEST(Eksen, MapsPointsAndComparesLines) {
  const Eksen e({1, 2, 3}, {0, 0, -5});
  EXPECT_EQ(e.z(), (Vektor3{0, 0, -1}));
  EXPECT_EQ(Eksen({0, 0, 0}, {0, 0, 0}).z(), (Vektor3{0, 0, 1}));
  EXPECT_EQ(e.zr({1, 2, 3}), (std::pair{0.0, 0.0}));
  EXPECT_EQ(e.zr({1, 2, -7}), (std::pair{10.0, 0.0}));
  EXPECT_DOUBLE_EQ(e.mesafe({4, 6, 0}), 5.0);
  EXPECT_TRUE(kZ.ayni_mi({0, 0, 9}, {0, 0, -1}));
  EXPECT_TRUE(kZ.ayni_mi({0, 0, 0}, {std::sqrt(1 - 0.99995 * 0.99995), 0, 0.99995}));
  EXPECT_FALSE(kZ.ayni_mi({0, 0, 0}, {std::sqrt(1 - 0.9998 * 0.9998), 0, 0.9998}));
  EXPECT_FALSE(kZ.ayni_mi({0.02, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(kZ.ayni_mi({0.019, 0, 0}, {0, 0, 1}));
}

TEST(Eksen, Description) {
  EXPECT_EQ(Eksen({0, 0, 12.5}, {0, 0, -1}).aciklama(), "\u2212Z yönünde, nokta (0, 0, 12.5)");
  EXPECT_EQ(Eksen({0, 0, 0}, {0.6, 0, 0.8}).aciklama(), "yön (0.6, 0, 0.8), nokta (0, 0, 0)");
  EXPECT_EQ(Eksen({1.23456, 2.0, 1e-10}, {0, 0.0000001, 1}).aciklama(), "+Z yönünde, nokta (1.235, 2, 0)");
  EXPECT_EQ(Eksen({-0.0001, 0, 0}, {1, 0, 0}).aciklama(), "+X yönünde, nokta (0, 0, 0)");
}

TEST(EksenAdaylari, GroupsByAxisLineAndWeighsByArea) {
  std::vector<Yuzey> y;
  // Two cylinders on the Z axis (origins apart, one reversed), one 0.01 off.
  y.push_back(yuzey("SILINDIR", Yer({0, 0, 0}, {0, 0, 1}), {{"r", 10.0}}, {{daire(0, 10), daire(50, 10)}}));
  y.push_back(yuzey("SILINDIR", Yer({0, 0, 70}, {0, 0, -1}), {{"r", 10.0}}, {{daire(50, 10), daire(60, 10)}}));
  y.push_back(yuzey("SILINDIR", Yer({0.01, 0, 0}, {0, 0, 1}), {{"r", 5.0}}, {{daire(60, 5), daire(61, 5)}}));
  // A parallel cylinder 0.05 off: its own group.
  y.push_back(yuzey("SILINDIR", Yer({0.05, 0, 0}, {0, 0, 1}), {{"r", 0.05}}, {{daire(0, 0.05, 0.05), daire(0.02, 0.05, 0.05)}}));
  // A revolved face without points, a surface of revolution without "r", a torus.
  y.push_back(yuzey("DONEL", Yer({0, 0, 0}, {0, 0, 1}), Json::object(), {}));
  y.push_back(yuzey("TORUS", Yer({30, 0, 0}, {1, 0, 0}), {{"R", 20.0}, {"r", 3.0}}, {{{{30, 0, 0}, {32, 0, 0}}}}));
  // Spheres: on the axis adds 50π, 0.02 off adds nothing.
  y.push_back(yuzey("KURE", Yer({0, 0, 80}, {0, 0, 1}), {{"r", 5.0}}, {}));
  y.push_back(yuzey("KURE", Yer({0.02, 0, 80}, {0, 0, 1}), {{"r", 5.0}}, {}));
  const auto a = eksen_adaylari(y);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].yuzey_sayisi, 5);
  EXPECT_NEAR(a[0].agirlik, 2 * kPi * 10 * 50 + 2 * kPi * 10 * 10 + 2 * kPi * 5 * 1 + 0.0 + 50 * kPi, 1e-6);
  EXPECT_NEAR(a[1].agirlik, 2 * kPi * 20 * 3, 1e-9);  // torus about X
  EXPECT_NEAR(a[2].agirlik, 2 * kPi * 0.1 * 0.1, 1e-12);
  EXPECT_TRUE(eksen_adaylari(std::vector<Yuzey>{yuzey("KURE", Yer({0, 0, 0}, {0, 0, 1}), {{"r", 5.0}}, {})}).empty());
}

TEST(EksenAdaylari, EqualWeightsKeepModelOrder) {
  std::vector<Yuzey> y;
  y.push_back(yuzey("SILINDIR", Yer({50, 0, 0}, {0, 0, 1}), {{"r", 10.0}}, {{daire(0, 10, 50), daire(50, 10, 50)}}));
  y.push_back(yuzey("SILINDIR", Yer({0, 0, 0}, {0, 0, 1}), {{"r", 10.0}}, {{daire(0, 10), daire(50, 10)}}));
  const auto a = eksen_adaylari(y);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].eksen.o(), (Vektor3{50, 0, 0}));
}

}  // namespace
}  // namespace redav
