// Gouge check and remaining material against the finished part.
#include <gtest/gtest.h>

#include <numbers>

#include "model/stok/stok.hpp"

namespace redav {
namespace {

Stok tek(double ro, double ri, double du = 0.1) { return Stok(0, du, {ro}, {ri}); }

TEST(StokDalma, SingleColumnCases) {
  struct Durum {
    const char* ad;
    double h_ro, h_ri, s_ro, s_ri;
    std::vector<DalmaNoktasi> beklenen;
  };
  const Durum durumlar[] = {
      {"equal", 10, 0, 10, 0, {}},
      {"within tolerance", 10, 0, 9.98, 0, {}},
      {"outer gouge", 10, 0, 9.97, 0, {{0.0, 10 - 9.97}}},
      {"outer test first", 10, 4, 8, 6, {{0.0, 2.0}}},
      {"inner gouge", 10, 0, 10, 3, {{0.0, 3.0}}},
      {"inner exactly tol", 10, 4, 10, 4.02, {}},
      {"empty target never listed", 0, 0, 0, 0, {}},
      {"empty target with stock", 5, 5, 1, 0, {}},
      {"stock emptied through to bore", 10, 0, 4, 4, {{0.0, 6.0}}},
  };
  for (const Durum& d : durumlar) {
    EXPECT_EQ(tek(d.s_ro, d.s_ri).dalma(tek(d.h_ro, d.h_ri)), d.beklenen) << d.ad;
  }
  EXPECT_EQ(tek(9.9, 0).dalma(tek(10, 0), 0.2), std::vector<DalmaNoktasi>{}) << "custom tolerance";
}

TEST(StokKalan, SingleColumnCases) {
  const double pi = std::numbers::pi;
  struct Durum {
    const char* ad;
    double h_ro, h_ri, s_ro, s_ri, en, hacim;
  };
  const Durum durumlar[] = {
      {"equal", 10, 0, 10, 0, 0, 0},
      {"outer excess", 10, 0, 10.5, 0, 0.5, pi * (110.25 - 100) * 0.1},
      {"inner excess", 10, 4, 10, 3, 1, pi * (16 - 9) * 0.1},
      {"gouged adds nothing", 10, 0, 9, 0, 0, 0},
      {"no target", 0, 0, 10, 0, 0, 0},
  };
  for (const Durum& d : durumlar) {
    KalanMalzeme k = tek(d.s_ro, d.s_ri).kalan(tek(d.h_ro, d.h_ri));
    EXPECT_DOUBLE_EQ(k.en, d.en) << d.ad;
    EXPECT_NEAR(k.hacim, d.hacim, 1e-9) << d.ad;
  }
  KalanMalzeme k = tek(10.5, 0).kalan(tek(10, 0));
  EXPECT_NEAR(k.hacim, 3.22013, 1e-5);
  EXPECT_NEAR(tek(10, 3).kalan(tek(10, 4)).hacim, 2.19911, 1e-5);
}

TEST(StokKalan, CountsGapsOnlyBetweenTheTargetsEnds) {
  // Target: columns 2 and 4 filled, 3 a gap between two pieces.
  Stok hedef(0, 0.1, {0, 0, 8, 0, 8, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
  Stok s(0, 0.1, {20, 20, 8, 5, 8, 20, 20}, {0, 0, 0, 0, 0, 0, 0});
  KalanMalzeme k = s.kalan(hedef);
  EXPECT_DOUBLE_EQ(k.en, 5.0);
  EXPECT_NEAR(k.hacim, std::numbers::pi * 25 * 0.1, 1e-12);
}

TEST(StokKarsilastirma, TargetOnAnotherGridIsRefused) {
  Stok s = Stok::bos(0, 10, 0.5);
  Stok h = Stok::bos(0, 20, 0.5);
  EXPECT_THROW(s.dalma(h), std::invalid_argument);
  EXPECT_THROW(s.kalan(h), std::invalid_argument);
}

// A bar of radius 20 over a part of radius 15 (z -30 .. 0) with a groove of
// radius 10 from -20 to -15, on columns of 0.125. Turning to 15.2 leaves
// 0.2 and the full groove; a rectangle cut to radius 12 at -10 .. -8 goes
// into the part.
TEST(StokKarsilastirma, CutBelowThePartIsReportedAndRemainderMeasured) {
  const double pi = std::numbers::pi;
  const Poligon2 ham_poli{{-40, 0}, {-40, 20}, {1, 20}, {1, 0}};
  const std::vector<Poligon2> parca{
      {{-30, 0}, {-30, 15}, {-20, 15}, {-20, 10}, {-15, 10}, {-15, 15}, {0, 15}, {0, 0}}};
  Stok s = Stok::ham_poligondan(ham_poli, -30, 0, 0.125);
  Stok hedef = Stok::hedef_donguden(parca, s);

  EXPECT_TRUE(s.dalma(hedef).empty());
  EXPECT_DOUBLE_EQ(s.kalan(hedef).en, 10.0);  // over the groove bottom

  EXPECT_DOUBLE_EQ(s.dis_dikdortgen(-40, 1, 15.2), 4.8);
  EXPECT_TRUE(s.dalma(hedef).empty());
  KalanMalzeme k = s.kalan(hedef);
  EXPECT_NEAR(k.en, 5.2, 1e-12);
  // 40 groove columns plus 200 columns with 0.2 over the part.
  double beklenen = 40 * pi * (15.2 * 15.2 - 100) * 0.125 + 200 * pi * (15.2 * 15.2 - 225) * 0.125;
  EXPECT_NEAR(k.hacim, beklenen, 1e-6);

  EXPECT_NEAR(s.dis_dikdortgen(-10, -8, 12), 3.2, 1e-12);
  std::vector<DalmaNoktasi> d = s.dalma(hedef);
  ASSERT_EQ(d.size(), 17u);  // centres -10 .. -8
  EXPECT_EQ(d.front().u, -10.0);
  EXPECT_EQ(d.back().u, -8.0);
  for (const DalmaNoktasi& n : d) EXPECT_EQ(n.derinlik, 3.0);

  // Turned to size everywhere: only the groove remains; the gouged columns
  // add nothing.
  s.dis_dikdortgen(-40, 1, 15);
  k = s.kalan(hedef);
  EXPECT_DOUBLE_EQ(k.en, 5.0);
  EXPECT_NEAR(k.hacim, 40 * pi * (225 - 100) * 0.125, 1e-6);
  EXPECT_EQ(s.dalma(hedef).size(), 17u);
}

}  // namespace
}  // namespace redav
