// The recognition driver: which faces become which features, their order,
// numbers and descriptions, and the analysis rows that list them.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sayi.hpp"
#include "freze_yardim.hpp"
#include "geometry/freze/aciklama.hpp"
#include "geometry/freze/ozellikler.hpp"
#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/profil.hpp"
#include "profil_yardim.hpp"
#include "support/freze_parcasi.hpp"
#include "support/gecici_klasor.hpp"

namespace redav::freze {
namespace {

using test::boru;
using test::cokgen;
using test::silindir_yuzu;

// Ø40 × 80 shaft, right face at z 0.
Profil mil40() {
  Profil pr;
  pr.eksen = Eksen({0, 0, 0}, {0, 0, 1});
  pr.donguler = {{{0, 0}, {0, 20}, {-80, 20}, {-80, 0}}};
  pr.z_min = -80;
  pr.r_max = 20;
  return pr;
}

step_oku::Yuzey radyal(double z, Yerel yon, double t0, double t1, step_oku::VarlikNo no, double a1 = 360) {
  const Yerel o{z, 0, 0};
  step_oku::Yuzey y = silindir_yuzu(o, yon, 3, boru(o, yon, 3, t0, t1, 0, a1));
  y.no = no;
  return y;
}

step_oku::Yuzey eksenel(double x, double y, double z0, double z1, step_oku::VarlikNo no, double r = 1.5) {
  step_oku::Yuzey s = silindir_yuzu({z0, x, y}, {1, 0, 0}, r, boru({z0, x, y}, {1, 0, 0}, r, 0, z1 - z0));
  s.no = no;
  return s;
}

// A flat along the axis with its normal at C 0 or 90, d out, z0 … z1, half
// width h.
step_oku::Yuzey duz(bool c90, double d, double z0, double z1, double h, step_oku::VarlikNo no) {
  auto p = [&](double z, double y) { return c90 ? Yerel{z, -y, d} : Yerel{z, d, y}; };
  return test::duzlem_yuzu(p(z0, -h), c90 ? Yerel{0, 0, 1} : Yerel{0, 1, 0},
                           {cokgen({p(z0, -h), p(z0, h), p(z1, h), p(z1, -h)})}, true, no);
}

// A square pocket x0 … x0 + 4, y −2 … 2 with its floor at z (facing +z) and
// walls up to z 0 facing into it, faces numbered from `no`.
void kare_cep(std::vector<step_oku::Yuzey>& v, double x0, double z, step_oku::VarlikNo no) {
  const std::vector<Yerel> k = {{z, x0, -2}, {z, x0 + 4, -2}, {z, x0 + 4, 2}, {z, x0, 2}};
  v.push_back(test::duzlem_yuzu(k[0], {1, 0, 0}, {cokgen(k)}, true, no));
  for (std::size_t i = 0; i < 4; ++i) {
    const Yerel a = k[i], b = k[(i + 1) % 4];
    v.push_back(test::duzlem_yuzu(a, {0, a.y - b.y, b.x - a.x}, {cokgen({a, b, {0, b.x, b.y}, {0, a.x, a.y}})}, true,
                                  no + 1 + static_cast<step_oku::VarlikNo>(i)));
  }
}

std::vector<Ozellik> tani(Profil pr, const std::vector<step_oku::Yuzey>& yuzler) {
  for (const auto& y : yuzler) pr.freze.push_back(&y);
  return ozellikleri_tani(pr);
}

std::vector<std::string> ozet(const std::vector<Ozellik>& v) {
  std::vector<std::string> s;
  for (const Ozellik& f : v)
    s.push_back(std::to_string(f.at("no").get<int>()) + " " + f.at("tur").get<std::string>() + " z" +
                _f(json_sayi(f, "z", json_sayi(f, "z_ust", json_sayi(f, "z1", 0))), 2) + " c" +
                _f(f.at("c").get<double>(), 1));
  return s;
}

TEST(FrezeTanima, EmptyPartGivesAnEmptyList) {
  EXPECT_TRUE(ozellikleri_tani(mil40()).empty());
  // Without an axis there is nothing to recognise in.
  EXPECT_TRUE(ozellikleri_tani(Profil{}).empty());
}

TEST(FrezeTanima, SortAndNumbering) {
  std::vector<step_oku::Yuzey> v;
  kare_cep(v, -8, -5, 10);                        // pocket A, floor first in face order
  v.push_back(radyal(-60, {0, 0, 1}, 10, 20, 1));  // C 90 at z −60
  v.push_back(eksenel(0, 15, -5, 0, 2));           // axial, near the right face
  v.push_back(radyal(-30, {0, 1, 0}, 10, 20, 3, 180));  // half a hole: no feature
  v.push_back(duz(false, 17, -50, -40, 10.5, 4));
  v.push_back(radyal(-60, {0, 1, 0}, 10, 20, 5));  // C 0 at z −60
  v.push_back(duz(true, 15, -30, -25, 13, 6));
  v.push_back(radyal(-20, {0, 1, 0}, 10, 20, 7));  // C 0 at z −20
  kare_cep(v, 4, -5, 20);                          // pocket B, the same floor z
  const std::vector<Ozellik> oz = tani(mil40(), v);
  EXPECT_EQ(ozet(oz), (std::vector<std::string>{"1 radyal z-20 c0", "2 radyal z-60 c0", "3 radyal z-60 c90",
                                                "4 eksenel z0 c90", "5 duz z-25 c90", "6 duz z-40 c0",
                                                "7 cep z-5 c0", "8 cep z-5 c0"}));
  // Pockets with the same floor keep the order of their floors.
  EXPECT_EQ(oz[6].at("dis")[0][0], -8.0);
  EXPECT_EQ(oz[7].at("dis")[0][0], 4.0);
  for (const Ozellik& f : oz) {
    EXPECT_EQ(f.at("ad"), aciklama(f));
    EXPECT_TRUE(f.at("no").is_number_integer());
  }
}

TEST(FrezeTanima, PocketWallsAreNeverHolesOrFlats) {
  // A pocket x 6 … 10 with a round island: a cylinder along the axis that
  // alone would be an axial hole, and a near wall that alone would be a flat.
  std::vector<step_oku::Yuzey> v;
  kare_cep(v, 6, -5, 10);
  v.push_back(eksenel(8, 0, -5, 0, 30, 0.5));
  const test::DonguTanimi ada{false, {test::yay({-5, 8, 0}, {1, 0, 0}, 0.5)}};
  v[0].donguler.push_back(test::duzlem_yuzu({-5, 8, 0}, {1, 0, 0}, {ada}).donguler[0]);
  const std::vector<Ozellik> oz = tani(mil40(), v);
  ASSERT_EQ(oz.size(), 1u);
  EXPECT_EQ(oz[0].at("tur"), "cep");
  EXPECT_EQ(oz[0].at("adalar").size(), 1u);

  // Without its floor the island is an axial hole; the near wall (x 6,
  // facing +x) has the far wall in front of it and stays no flat.
  const std::vector<step_oku::Yuzey> duvarlar(v.begin() + 1, v.end());
  std::vector<std::string> turler;
  for (const Ozellik& f : tani(mil40(), duvarlar)) turler.push_back(f.at("tur").get<std::string>());
  EXPECT_EQ(turler, (std::vector<std::string>{"eksenel"}));
}

TEST(FrezeTanima, PlaneSquareToTheAxisWithoutWallsGivesNothing) {
  const std::vector<step_oku::Yuzey> v = {
      test::duzlem_yuzu({-5, 6, -2}, {1, 0, 0}, {cokgen({{-5, 6, -2}, {-5, 10, -2}, {-5, 10, 2}, {-5, 6, 2}})})};
  EXPECT_TRUE(tani(mil40(), v).empty());
}

TEST(FrezeTanima, AnalysisRowsCarryNumberAndDescription) {
  Profil pr = mil40();
  const step_oku::Yuzey a = radyal(-20, {0, 1, 0}, -20, 20, 1), b = duz(true, 15, -30, -25, std::sqrt(175.0), 2);
  pr.freze = {&a, &b};
  profil::_freze_ozellikleri(pr);
  std::vector<std::string> s;
  for (const Json& o : pr.ozellikler)
    if (o.at("tur") == "Freze (C/Y)") s.push_back(o.at("aciklama").get<std::string>() + " #" + o.at("freze_no").dump());
  EXPECT_EQ(s, (std::vector<std::string>{"1. Radyal delik Ø6  Z-20  C0°  boydan #1",
                                         "2. Düz yüzey  C90°  eksenden 15  Z-25…-30  genişlik 26.46 #2"}));
  EXPECT_EQ(&ozellikler(pr), &pr.canli_ozellikler);
  EXPECT_EQ(ozellikler(pr).size(), 2u);
  EXPECT_TRUE(pr.uyarilar.empty());
}

TEST(FrezeTanima, AFailureOutsideTheFaceChecksBecomesAnAnalysisWarning) {
  Profil pr;  // faces but no axis
  const step_oku::Yuzey a = radyal(-20, {0, 1, 0}, -20, 20, 1);
  pr.freze = {&a};
  profil::_freze_ozellikleri(pr);
  EXPECT_TRUE(pr.canli_ozellikler.empty());
  EXPECT_EQ(pr.uyarilar, (std::vector<std::string>{"Freze özellikleri çıkarılamadı: parça ekseni yok"}));
}

struct Yerlesim {
  const char* ad;
  test::P3 o, z;
};

TEST(FrezeTanima, StepShaftYieldsItsNumberedDescribedFeatures) {
  test::GeciciKlasor klasor;
  const Yerlesim yerlesimler[] = {{"Z", {0, 0, 0}, {0, 0, 1}}, {"X moved", {-3, 12, 50}, {1, 0, 0}}};
  for (const Yerlesim& y : yerlesimler) {
    SCOPED_TRACE(y.ad);
    const auto yol = klasor / "mil.stp";
    test::dosyaya_yaz(yol, test::freze_parcasi(y.o, y.z).metin());
    const OkumaVeAnaliz s = oku_ve_analiz(yol);
    ASSERT_TRUE(s.profil);
    const Profil& pr = *s.profil;
    EXPECT_NEAR(pr.z_min, -120, 1e-6);
    std::vector<std::string> adlar, satirlar;
    for (const Ozellik& f : ozellikler(pr)) adlar.push_back(f.at("ad").get<std::string>());
    const std::vector<std::string> beklenen = test::freze_parcasi_adlari();
    EXPECT_EQ(adlar, beklenen);
    for (const Json& o : pr.ozellikler)
      if (o.at("tur") == "Freze (C/Y)") satirlar.push_back(o.at("aciklama").get<std::string>());
    ASSERT_EQ(satirlar.size(), beklenen.size());
    for (std::size_t i = 0; i < beklenen.size(); ++i)
      EXPECT_EQ(satirlar[i], std::to_string(i + 1) + ". " + beklenen[i]);
    EXPECT_TRUE(pr.uyarilar.empty()) << pr.uyarilar.front();
  }
}

}  // namespace
}  // namespace redav::freze
