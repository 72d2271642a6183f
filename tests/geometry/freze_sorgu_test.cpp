// Material radius and material spans on the half profile.
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include <gtest/gtest.h>

#include "geometry/freze/dis_r.hpp"

namespace redav::freze {
namespace {

using Araliklar = std::vector<std::pair<double, double>>;

Profil profil(std::vector<Poligon2> donguler) {
  Profil pr;
  pr.donguler = std::move(donguler);
  return pr;
}

const Profil kBasamakli = profil({{{0, 0}, {0, 10}, {-20, 10}, {-20, 15}, {-50, 15}, {-50, 0}}});
const Profil kPahli = profil({{{0, 0}, {0, 10}, {-5, 15}, {-10, 20}, {-50, 20}, {-50, 0}}});
const Profil kBoru = profil({{{0, 5}, {0, 10}, {-30, 10}, {-30, 5}}});

TEST(FrezeSorgu, OuterRadiusOfASection) {
  struct Durum {
    double z;
    double r;
  };
  const Durum durumlar[] = {{-10, 10},          {-30, 15}, {-20, 15},         {-19.9999995, 15},
                            {-20.000001, 15},   {0, 10},   {-50, 15},         {-50.0000005, 15},
                            {-50.01, 0},        {5, 0}};
  for (const Durum& d : durumlar) EXPECT_DOUBLE_EQ(dis_r(kBasamakli, d.z), d.r) << d.z;
  EXPECT_DOUBLE_EQ(dis_r(kBoru, -10), 10);  // the bore does not lower it
  EXPECT_DOUBLE_EQ(dis_r(Profil{}, -10), 0);
}

TEST(FrezeSorgu, NearlyRadialEdgeStaysWithinItsEndRadii) {
  // An edge 1e-8 long in z from r 20 down to r 10: a section 5e-7 beyond it
  // lies in the 1e-6 band, where the edge's line would reach r 520.
  const Profil pr = profil({{{0, 0}, {0, 20}, {-1e-8, 10}, {-30, 10}, {-30, 0}}});
  EXPECT_DOUBLE_EQ(dis_r(pr, 5e-7), 20);
  EXPECT_NEAR(dis_r(pr, -5e-9), 20, 1e-9);  // the face at z 0 still counts
  EXPECT_DOUBLE_EQ(dis_r(pr, -1e-5), 10);
}

TEST(FrezeSorgu, OuterRadiusInsideARangeLeavesItsEndShouldersOut) {
  struct Durum {
    double z0, z1, r;
  };
  const Durum durumlar[] = {
      {-20, -10, 10},  // the shoulder at −20 stands at the end
      {-25, -10, 15},  // the shoulder lies inside
      {-10, -20, 15},  // reversed: nothing pulled in, the section at −20 counts the shoulder
      {-20, -20, 15},
      {-40, -30, 15},
      {-20, -19.998, 10},  // shorter than 0.004: pulled in by a quarter
  };
  for (const Durum& d : durumlar) EXPECT_DOUBLE_EQ(dis_r_aralik(kBasamakli, d.z0, d.z1), d.r) << d.z0 << " " << d.z1;
  // On a chamfer the ends are pulled in by 0.001.
  EXPECT_NEAR(dis_r_aralik(kPahli, -4, -2), 13.999, 1e-12);
  // A peak between the end sections counts.
  const Profil tepe = profil({{{0, 0}, {0, 10}, {-5, 12}, {-10, 10}, {-20, 10}, {-20, 0}}});
  EXPECT_DOUBLE_EQ(dis_r_aralik(tepe, -9, -2), 12);
  EXPECT_DOUBLE_EQ(dis_r_aralik(Profil{}, -6, -4), 0);
}

TEST(FrezeSorgu, MaterialSpansAlongALine) {
  struct Durum {
    const Profil* pr;
    double r;
    Araliklar beklenen;
  };
  const Durum durumlar[] = {
      {&kBasamakli, 12, {{-50, -20}}},
      {&kBasamakli, 5, {{-50, 0}}},
      {&kBasamakli, 20, {}},
      {&kBasamakli, 0, {{-50, 0}}},
      // Lines through loop points: the crossing at the point is kept.
      {&kBasamakli, 10, {{-50, -20}}},
      {&kBasamakli, 15, {}},
      {&kPahli, 12.5, {{-50, -2.5}}},
      {&kPahli, 17.5, {{-50, -7.5}}},
      {&kPahli, 15, {{-50, -5}}},
      {&kPahli, 10, {{-50, 0}}},
      {&kBoru, 7, {{-30, 0}}},
      {&kBoru, 3, {}},
      {&kBoru, 5, {{-30, 0}}},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(_malzeme_z(*d.pr, d.r), d.beklenen) << d.r;
  EXPECT_TRUE(_malzeme_z(Profil{}, 5).empty());
}

// Even-odd test of a point against the loops, for a line that passes no
// loop point.
bool malzemede(const Profil& pr, double z, double r) {
  bool ic = false;
  for (const Poligon2& d : pr.donguler)
    for (std::size_t i = 0; i < d.size(); ++i) {
      const Nokta2 p = d[i], q = d[(i + 1) % d.size()];
      if ((p.r > r) == (q.r > r)) continue;
      if (p.z + (q.z - p.z) * (r - p.r) / (q.r - p.r) > z) ic = !ic;
    }
  return ic;
}

// A random shaft of steps and chamfers along z 0 … −L, optionally with a
// stepped bore; radii and z on a 0.5 grid. Returns the loop.
Poligon2 rastgele_mil(std::mt19937& rng) {
  std::uniform_int_distribution<int> yari(2, 40), boy(2, 30), secim(0, 2);
  Poligon2 dis;
  double z = 0;
  const bool delikli = secim(rng) == 0;
  const double bore1 = delikli ? 0.5 : 0.0, bore2 = delikli ? 1.0 : 0.0;
  double r = yari(rng) * 0.5 + 1.0;
  dis.push_back({0, bore2});
  dis.push_back({0, r});
  const int n = 2 + secim(rng) * 2;
  for (int i = 0; i < n; ++i) {
    z -= boy(rng) * 0.5;
    dis.push_back({z, r});
    const double yeni = yari(rng) * 0.5 + 1.0;
    if (yeni == r) continue;
    if (secim(rng) == 0) {
      z -= boy(rng) * 0.5;  // chamfer
    }
    r = yeni;
    dis.push_back({z, r});
  }
  z -= boy(rng) * 0.5;
  dis.push_back({z, r});
  dis.push_back({z, bore1});
  if (delikli) {
    dis.push_back({z / 2, bore1});
    dis.push_back({z / 2, bore2});
  }
  return dis;
}

TEST(FrezeSorgu, MaterialSpansAgreeWithPointSampling) {
  std::mt19937 rng(1905);
  int karsilastirma = 0;
  for (int parca = 0; parca < 60; ++parca) {
    const Profil pr = profil({rastgele_mil(rng)});
    const Poligon2& d = pr.donguler.front();
    std::vector<double> yaricaplar;
    for (const Nokta2& p : d) yaricaplar.push_back(p.r);
    yaricaplar.push_back(d[1].r + 0.25);
    for (double r : yaricaplar) {
      const Araliklar a = _malzeme_z(pr, r);
      for (const auto& [z0, z1] : a) ASSERT_LE(z0, z1);
      // Spans at a vertex radius hold the material just above the line.
      for (double z = d.back().z - 1.0; z <= 1.0; z += 0.01) {
        bool yakin = false, icinde = false;
        for (const auto& [z0, z1] : a) {
          yakin = yakin || std::fabs(z - z0) < 1e-3 || std::fabs(z - z1) < 1e-3;
          icinde = icinde || (z0 <= z && z <= z1);
        }
        if (yakin) continue;
        ASSERT_EQ(icinde, malzemede(pr, z, r + 1e-7)) << "parça " << parca << " r " << r << " z " << z;
        ++karsilastirma;
      }
    }
  }
  EXPECT_GT(karsilastirma, 50000);
}

}  // namespace
}  // namespace redav::freze
