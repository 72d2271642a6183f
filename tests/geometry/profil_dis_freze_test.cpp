// Thread recognition pieces and the milling-face rows, on faces built in code.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/profil/asamalar.hpp"
#include "geometry/step/model.hpp"

namespace redav {
namespace {

using namespace step_oku;
constexpr double kPi = std::numbers::pi;
const Eksen kZ({0, 0, 0}, {0, 0, 1});
const Vektor3 kE1 = dik_vektor({0, 0, 1});
const Vektor3 kE2 = capraz({0, 0, 1}, kE1);

// n points of a helix of radius r turning `donus` radians over z 0..L.
std::vector<Vektor3> helis(int n, double r, double L, double donus, double sapma = 0.0) {
  std::vector<Vektor3> v;
  for (int i = 0; i < n; ++i) {
    const double z = L * i / (n - 1);
    const double t = donus * i / (n - 1) + (i == n / 2 ? sapma : 0.0);
    v.push_back({r * std::cos(t), r * std::sin(t), z});
  }
  return v;
}

TEST(HelisEgimi, SlopeAndLimits) {
  const auto e = profil::_helis_egimi(helis(40, 10, 10, 4 * kPi), kZ, kE1, kE2);
  ASSERT_TRUE(e);
  EXPECT_NEAR(std::fabs(e->first), 4 * kPi / 10, 1e-9);
  EXPECT_NEAR(e->second, 4 * kPi, 1e-9);
  EXPECT_FALSE(profil::_helis_egimi(helis(5, 10, 10, 4 * kPi), kZ, kE1, kE2));  // 5 points
  EXPECT_TRUE(profil::_helis_egimi(helis(6, 10, 10, 2 * kPi), kZ, kE1, kE2));
  EXPECT_FALSE(profil::_helis_egimi(helis(40, 10, 0.0001, 4 * kPi), kZ, kE1, kE2));  // no advance
  EXPECT_FALSE(profil::_helis_egimi(helis(40, 10, 10, 0.99 * kPi), kZ, kE1, kE2));   // under half a turn
  EXPECT_FALSE(profil::_helis_egimi(helis(41, 10, 10, 4 * kPi, 0.4), kZ, kE1, kE2));  // poor fit
  // Left hand: negative slope, same size.
  const auto sol = profil::_helis_egimi(helis(40, 10, 10, -4 * kPi), kZ, kE1, kE2);
  ASSERT_TRUE(sol);
  EXPECT_NEAR(sol->first, -e->first, 1e-9);
}

TEST(HatveYuvarla, SnapsToMetricOrInchPitchElseToAThousandth) {
  struct D {
    double girdi, cikti;
  };
  const D durumlar[] = {{1.5875, 1.5875},  {1.5890, 25.4 / 16}, {1.6, 1.6},          {2.4985, 2.5},
                        {2.5021, 2.502},  {1.76, 1.76},        {1.7512, 1.75},      {0.7938, 25.4 / 32},
                        {1.27, 25.4 / 20}, {2.1234, 2.123},     {0.45, 0.45},        {0.4536, 25.4 / 56}};
  for (const auto& d : durumlar) EXPECT_DOUBLE_EQ(profil::hatve_yuvarla(d.girdi), d.cikti) << d.girdi;
}

std::shared_ptr<Kenar> kenar(std::vector<Vektor3> pts, const char* tur) {
  auto k = std::make_shared<Kenar>();
  k->noktalar = std::move(pts);
  k->tur = tur;
  return k;
}

// A free-form face with one helical edge over z0..z1 at r_lo..r_hi.
Yuzey helis_yuzu(double z0, double z1, double r_lo, double r_hi, double hatve, const char* kenar_turu = "SPLINE",
                 const char* tur = "DIGER") {
  Yuzey y;
  y.tur = tur;
  y.parametre = {{"ad", "B_SPLINE_SURFACE_WITH_KNOTS"}};
  auto h = helis(60, r_hi, z1 - z0, 2 * kPi * (z1 - z0) / hatve);
  for (auto& p : h) p.z += z0;
  Dongu d;
  d.kenarlar = {kenar(h, kenar_turu), kenar({{r_lo, 0, z0}, {r_hi, 0, z0}}, "DOGRU")};
  y.donguler.push_back(d);
  return y;
}

TEST(HelisDisler, GroupsZonesAndJudgesTheSide) {
  std::vector<Yuzey> yuzler;
  yuzler.push_back(helis_yuzu(-30, -20, 8.5, 10, 2.5));
  yuzler.push_back(helis_yuzu(-19.5, -5, 8.5, 10, 2.5));     // 0.5 apart: same zone
  yuzler.push_back(helis_yuzu(-50, -45, 3, 4, 1.0));         // another zone, lower z first
  yuzler.push_back(helis_yuzu(-30, -20, 8.5, 10, 2.5, "DAIRE"));  // circles are never examined
  yuzler.push_back(helis_yuzu(-30, -20, 8.5, 10, 2.5, "SPLINE", "SILINDIR"));  // nor other kinds
  Profil pr;
  for (const auto& y : yuzler) pr.freze.push_back(&y);
  // Element ends near the inner radius of the 4 mm zone make it internal.
  pr.parcalar.push_back(Parca2("dogru", {-60, 3}, {-50, 3}, nullptr, "SILINDIR"));
  profil::_helis_disler(pr, kZ);
  ASSERT_EQ(pr.disler.size(), 2u);
  EXPECT_NEAR(pr.disler[0].at("z0").get<double>(), -50, 1e-9);
  EXPECT_EQ(pr.disler[0].at("ic"), true);
  EXPECT_EQ(pr.disler[0].at("hatve").get<double>(), 1.0);
  EXPECT_NEAR(pr.disler[1].at("z0").get<double>(), -30, 1e-9);
  EXPECT_NEAR(pr.disler[1].at("z1").get<double>(), -5, 1e-9);
  EXPECT_EQ(pr.disler[1].at("ic"), false);
  EXPECT_EQ(pr.freze.size(), 2u);  // the circle-edged face and the cylinder stay
  ASSERT_EQ(pr.parcalar.size(), 3u);
  EXPECT_TRUE(pr.parcalar[1].dis_modeli);
  EXPECT_EQ(pr.parcalar[1].yuzey(), &yuzler[2]);
  EXPECT_EQ(pr.uyarilar.size(), 2u);
}

TEST(HelisDisler, AnEndPointNearBothEndsOfAShortZoneCountsOnce) {
  const Yuzey y = helis_yuzu(-10, -9.5, 3, 4, 0.5);
  Profil pr;
  pr.freze.push_back(&y);
  pr.parcalar.push_back(Parca2("dogru", {-9.7, 3}, {-9.7, 0.5}, nullptr, "DUZLEM"));   // near r_lo, both ends
  pr.parcalar.push_back(Parca2("dogru", {-10.5, 4}, {-12, 4}, nullptr, "SILINDIR"));  // near r_hi
  profil::_helis_disler(pr, kZ);
  ASSERT_EQ(pr.disler.size(), 1u);
  EXPECT_EQ(pr.disler[0].at("ic"), false);  // one against one: external
}

TEST(HelisDisler, FaceTests) {
  std::vector<Yuzey> yuzler;
  yuzler.push_back(helis_yuzu(-30, -20, 0.4, 0.5, 2.5));   // r_hi 0.5: skipped
  yuzler.push_back(helis_yuzu(-30, -20, 5, 10, 2.5));      // spread 5 > 3.5: skipped
  Profil pr;
  for (const auto& y : yuzler) pr.freze.push_back(&y);
  profil::_helis_disler(pr, kZ);
  EXPECT_TRUE(pr.disler.empty());
  EXPECT_EQ(pr.freze.size(), 2u);
  EXPECT_TRUE(pr.uyarilar.empty());
  EXPECT_TRUE(pr.parcalar.empty());
}

Yuzey yuzey(const char* tur, std::optional<Yer> yer, Json parametre) {
  Yuzey y;
  y.tur = tur;
  y.yer = yer;
  y.parametre = std::move(parametre);
  return y;
}

TEST(FrezeOzellikleri, DescribesAndGroupsFaces) {
  const double c45 = std::sqrt(0.5);
  std::vector<Yuzey> y;
  y.push_back(yuzey("DUZLEM", Yer({0, 12, 0}, {0, 1, 0}), Json::object()));             // flat
  y.push_back(yuzey("DUZLEM", Yer({0, 0, -3}, {0, 0, 1}), Json::object()));             // across the axis
  y.push_back(yuzey("SILINDIR", Yer({0, 0, -30}, {1, 0, 0}), {{"r", 4.0}}));           // radial
  y.push_back(yuzey("SILINDIR", Yer({0, 0, -30}, {-1, 0, 0}), {{"r", 4.0}}));          // its other half
  y.push_back(yuzey("SILINDIR", Yer({0, 0, -40}, {0, 1, 0}), {{"r", 5.0}}));
  y.push_back(yuzey("SILINDIR", Yer({20, 0, 0}, {0, 0, 1}), {{"r", 3.0}}));            // axial, off the axis
  y.push_back(yuzey("SILINDIR", Yer({0, 0, 0}, {c45, 0, c45}), {{"r", 3.0}}));         // inclined
  y.push_back(yuzey("SILINDIR", Yer({0, 0, 0}, {0.001, 0, std::sqrt(1 - 1e-6)}), {{"r", 1.0}}));  // c = 0.9999995
  y.push_back(yuzey("DUZLEM", Yer({0, 0, 0}, {std::sqrt(1 - 1e-6), 0, 0.001}), Json::object()));  // c exactly 0.001
  y.push_back(yuzey("DIGER", std::nullopt, {{"ad", "B_SPLINE_SURFACE_WITH_KNOTS"}}));
  y.push_back(yuzey("DIGER", std::nullopt, Json::object()));
  y.push_back(yuzey("KONI", Yer({5, 0, 0}, {0, 0, 1}), {{"r", 1.0}, {"yari_aci", 0.1}}));
  Profil pr;
  pr.eksen = kZ;
  for (const auto& f : y) pr.freze.push_back(&f);
  profil::_freze_ozellikleri(pr);
  std::vector<std::string> s;
  for (const auto& o : pr.ozellikler) {
    EXPECT_EQ(o.at("tur"), "Freze yüzeyi");
    EXPECT_FALSE(o.contains("freze_no"));
    s.push_back(o.at("aciklama").get<std::string>());
  }
  EXPECT_EQ(s, (std::vector<std::string>{
                   "Düz yüzey (eksene paralel — kama / anahtar ağzı)  ×1 yüzey",
                   "Eksen dışı delik Ø2 (alın deliği)  ×1 yüzey",
                   "Eksen dışı delik Ø6 (alın deliği)  ×1 yüzey",
                   "Eksen dışı koni  ×1 yüzey",
                   "Eğik düzlem  ×2 yüzey",
                   "Eğik silindir Ø6  ×1 yüzey",
                   "Serbest yüzey (?)  ×1 yüzey",
                   "Serbest yüzey (B_SPLINE_SURFACE_WITH_KNOTS)  ×1 yüzey",
                   "Yan delik / radyal silindir Ø10  ×1 yüzey",
                   "Yan delik / radyal silindir Ø8  ×2 yüzey",
               }));
  EXPECT_TRUE(pr.uyarilar.empty());
}

TEST(FrezeOzellikleri, NoFacesNoRows) {
  Profil pr;
  pr.eksen = kZ;
  profil::_freze_ozellikleri(pr);
  EXPECT_TRUE(pr.ozellikler.empty());
  EXPECT_TRUE(pr.canli_ozellikler.empty());
}

}  // namespace
}  // namespace redav
