#include <gtest/gtest.h>

#include <random>

#include "toolpath/zincir/ic_r.hpp"
#include "toolpath/zincir/oneri.hpp"
#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::cizgi;

Baglama baglama(bool ters, double z0, double z1) {
  Baglama b;
  b.ters = ters;
  b.isleme_z0 = z0;
  b.isleme_z1 = z1;
  return b;
}

// Outer radius 30, z -80 to 0, with the bore outline `ic` running from the
// right face to the left face. Elements 0-2 are the outer faces and
// cylinder, 3 on the bore's segments in order.
Profil delikli(const Poligon2& ic) {
  Profil pr;
  pr.z_min = -80;
  pr.z_max = 0;
  pr.parcalar = {cizgi(ic.front(), {0, 30}, "DIS"), cizgi({0, 30}, {-80, 30}, "DIS"), cizgi(ic.back(), {-80, 30}, "DIS")};
  for (std::size_t i = 0; i + 1 < ic.size(); ++i) pr.parcalar.push_back(cizgi(ic[i], ic[i + 1], "IC"));
  // Right face, outer cylinder, left face, then the bore back to the right.
  Poligon2 dongu{ic.front(), {0, 30}, {-80, 30}};
  for (std::size_t i = ic.size() - 1; i >= 1; --i) dongu.push_back(ic[i]);
  pr.donguler = {dongu};
  return pr;
}

// Elements 3 bore r 10 to z -20, 4 face up to r 15, 5 chamber wall to z -40,
// 6 face down to r 8, 7 bore r 8 to the left end.
const Poligon2 kOda{{0, 10}, {-20, 10}, {-20, 15}, {-40, 15}, {-40, 8}, {-80, 8}};

TEST(IcTersGeometri, SingleChamber) {
  const Profil pr = delikli(kOda);
  const Baglama b = baglama(false, -80, 0);
  EXPECT_EQ(ic_ters_geometri(pr, &b), (ParcaListesi{4, 5, 6}));
  // Turned round the mouth is the r 8 bore: the walk passes the face at z
  // -20 (r 10 stays above 8.001) and runs to the part's end.
  const Baglama t = baglama(true, -80, 0);
  EXPECT_EQ(ic_ters_geometri(pr, &t), (ParcaListesi{3, 4, 5, 6}));
  EXPECT_TRUE(ic_ters_geometri(pr, nullptr).empty());
}

TEST(IcTersGeometri, CasesByOutline) {
  struct Durum {
    const char* ad;
    Poligon2 ic;
    ParcaListesi beklenen;
  };
  const Durum cases[] = {
      {"plain bore stepping down", {{0, 12}, {-30, 12}, {-30, 8}, {-80, 8}}, {}},
      {"two chambers behind a neck as narrow as the mouth",
       {{0, 10}, {-10, 10}, {-10, 15}, {-20, 15}, {-20, 10.0005}, {-30, 10.0005}, {-30, 14}, {-40, 14}, {-40, 6}, {-80, 6}},
       {4, 5, 6}},
      {"neck wider than the mouth: both chambers",
       {{0, 10}, {-10, 10}, {-10, 15}, {-20, 15}, {-20, 12}, {-30, 12}, {-30, 14}, {-40, 14}, {-40, 6}, {-80, 6}},
       {4, 5, 6, 7, 8, 9, 10}},
      {"chamber shorter than 0.05 is not found", {{0, 10}, {-20, 10}, {-20, 15}, {-20.04, 15}, {-20.04, 8}, {-80, 8}}, {}},
      {"chamber up to the left end", {{0, 10}, {-20, 10}, {-20, 15}, {-80, 15}}, {4, 5}},
      {"taper ending the chamber far from the probe",
       {{0, 10}, {-20, 10}, {-20, 15}, {-40, 15}, {-50, 8}, {-80, 8}}, {4, 5}},
      {"mouth solid to the axis", {{0, 0}, {-20, 0}, {-20, 15}, {-40, 15}, {-40, 0}, {-80, 0}}, {4, 5, 6}},
  };
  const Baglama b = baglama(false, -80, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    EXPECT_EQ(ic_ters_geometri(delikli(c.ic), &b), c.beklenen);
  }
}

TEST(IcTersGeometri, MachiningZoneAndFaceTests) {
  const Profil pr = delikli(kOda);
  // The chamber's face at z -20 lies 0.0005 and 0.002 beyond the zone.
  const Baglama yakin = baglama(false, -80, -20.0005);
  const Baglama uzak = baglama(false, -20.002, -80);  // limits in either order
  EXPECT_EQ(ic_ters_geometri(pr, &yakin), (ParcaListesi{4, 5, 6}));
  EXPECT_TRUE(ic_ters_geometri(pr, &uzak).empty());
  // A face within 0.05 of the mouth-side end finds no material on its mouth
  // side: no candidate.
  const Profil kisa = delikli({{0, 10}, {-0.03, 10}, {-0.03, 15}, {-40, 15}, {-40, 8}, {-80, 8}});
  const Baglama butun = baglama(false, -80, 0);
  EXPECT_TRUE(ic_ters_geometri(kisa, &butun).empty());
  // A "DUZLEM" whose ends differ by more than 0.001 in z is no candidate.
  Profil egik = pr;
  egik.parcalar[4] = test::oge({-20, 10}, {-20.002, 15}, "DUZLEM", "IC");
  EXPECT_TRUE(ic_ters_geometri(egik, &yakin).empty());
}

TEST(IcR, SectionProbes) {
  Profil mil;
  mil.donguler = {{{0, 0}, {0, 10}, {-50, 10}, {-50, 0}}};
  EXPECT_EQ(_ic_r(mil, -10), 0.0);
  EXPECT_FALSE(_ic_r(mil, 5).has_value());
  EXPECT_FALSE(_ic_r(mil, -50.1).has_value());
  Profil yakin_eksen;
  yakin_eksen.donguler = {{{0, 5e-7}, {0, 10}, {-50, 10}, {-50, 5e-7}}};
  EXPECT_EQ(_ic_r(yakin_eksen, -10), 0.0);
  const Profil pr = delikli(kOda);
  EXPECT_DOUBLE_EQ(*_ic_r(pr, -20), 10.0);  // at a step: the smaller radius
  EXPECT_DOUBLE_EQ(*_ic_r(pr, -40), 8.0);
  EXPECT_DOUBLE_EQ(*_ic_r(pr, -30), 15.0);
}

TEST(IcR, BucketIndexAnswersLikeTheDirectScan) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> adim(0.01, 4.0), yaricap(0.0, 25.0), z(-110.0, 10.0);
  for (int deneme = 0; deneme < 20; ++deneme) {
    Profil pr;
    for (int d = 0; d < 3; ++d) {
      Poligon2 dongu;
      double u = -d * 30.0;
      for (int i = 0; i < 60; ++i) {
        dongu.push_back({u, yaricap(rng)});
        if (i % 5 != 0) u -= adim(rng);  // some radial edges
      }
      pr.donguler.push_back(dongu);
    }
    const IcYaricapIndeksi indeks(pr);
    for (int k = 0; k < 500; ++k) {
      const double q = z(rng);
      EXPECT_EQ(indeks(q), _ic_r(pr, q)) << q;
    }
    // Exactly at loop vertices, where the 1e-9 margins decide.
    for (const auto& d : pr.donguler) {
      for (const Nokta2 p : d) EXPECT_EQ(indeks(p.z), _ic_r(pr, p.z)) << p.z;
    }
  }
}

}  // namespace
}  // namespace redav
