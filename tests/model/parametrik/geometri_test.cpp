#include "model/parametrik/geometri.hpp"

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "yardim.hpp"

namespace redav::parametrik {
namespace {

using test::poligon_yakin;
using test::yakin;

const Poligon2 KARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Poligon2 L_SEKLI{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};

TEST(ParametrikGeometri, RoundingReplacesTheCornerByATangentArc) {
  struct Ornek {
    std::string ad;
    Poligon2 poli;
    std::size_t i;
    double R;
    std::size_t adet;     // points of the result
    std::size_t ilk;      // index of the first arc point
    Nokta2 merkez;
    double r;             // radius actually used
    Nokta2 bas, son;      // first and last arc point
  };
  const std::vector<Ornek> tablo{
      {"square corner 0", KARE, 0, 2.0, 10, 0, {2, 2}, 2.0, {0, 2}, {2, 0}},
      {"radius held to 0.45 of the edges", KARE, 0, 10.0, 10, 0, {4.5, 4.5}, 4.5, {0, 4.5}, {4.5, 0}},
      {"last corner wraps to the first point", KARE, 3, 2.0, 10, 3, {2, 8}, 2.0, {2, 10}, {0, 8}},
      {"concave corner is filled", L_SEKLI, 3, 1.0, 12, 3, {6, 6}, 1.0, {6, 5}, {5, 6}},
  };
  for (const Ornek& o : tablo) {
    SCOPED_TRACE(o.ad);
    const KoseYuvarlama k = kose_yuvarla(o.poli, o.i, o.R);
    ASSERT_EQ(k.poligon.size(), o.adet);
    ASSERT_TRUE(k.merkez);
    EXPECT_TRUE(yakin(*k.merkez, o.merkez));
    EXPECT_NEAR(k.r, o.r, 1e-9);
    EXPECT_TRUE(yakin(k.poligon[o.ilk], o.bas));
    EXPECT_TRUE(yakin(k.poligon[o.ilk + 6], o.son));
    for (std::size_t j = o.ilk; j <= o.ilk + 6; ++j) EXPECT_NEAR(uzaklik(k.poligon[j], o.merkez), o.r, 1e-9);
    // Every other point is the input's, in order.
    for (std::size_t j = 0; j < o.i; ++j) EXPECT_EQ(k.poligon[j], o.poli[j]);
    for (std::size_t j = o.i + 1; j < o.poli.size(); ++j) EXPECT_EQ(k.poligon[j + 6], o.poli[j]);
    EXPECT_EQ(_yuvarla(o.poli, o.i, o.R), k.poligon);
  }
  // The middle of the square's arc cuts the corner at 45 degrees.
  EXPECT_TRUE(yakin(_yuvarla(KARE, 0, 2.0)[3], {0.5858, 0.5858}));
  const Poligon2 kare = _yuvarla(KARE, 0, 2.0);
  EXPECT_TRUE(poligon_yakin({kare.begin() + 7, kare.end()}, {{10, 0}, {10, 10}, {0, 10}}));
}

TEST(ParametrikGeometri, SecondRoundingSeesTheFirstArcAsItsNeighbour) {
  const Poligon2 bir = _yuvarla(KARE, 1, 4.0);
  ASSERT_EQ(bir.size(), 10u);
  EXPECT_TRUE(yakin(bir[1], {6, 0}));
  const Poligon2 iki = _yuvarla(bir, 0, 4.0);
  ASSERT_EQ(iki.size(), 16u);
  EXPECT_TRUE(yakin(iki[0], {0, 2.7}));
  EXPECT_TRUE(yakin(iki[6], {2.7, 0}));
  EXPECT_TRUE(yakin(iki[7], {6, 0}));
}

TEST(ParametrikGeometri, DegenerateCornersComeBackUnchanged) {
  const Poligon2 cift{{0, 0}, {0, 0}, {10, 0}, {10, 10}};
  const Poligon2 igne{{0, 0}, {10, 0.000001}, {10, -0.000001}};
  const Poligon2 iki_nokta{{0, 0}, {10, 0}};
  const Poligon2 duz{{0, 0}, {3, 4}, {6, 8}, {0, 8}};  // corner 1 lies on a straight edge
  struct Ornek {
    const char* ad;
    const Poligon2& poli;
    std::size_t i;
    double R;
  };
  for (const Ornek& o : std::vector<Ornek>{{"R 0", KARE, 0, 0.0},
                                           {"R 1e-6", KARE, 2, 0.000001},
                                           {"negative R", KARE, 1, -3.0},
                                           {"doubled point at the corner", cift, 1, 1.0},
                                           {"doubled point before the corner", cift, 0, 1.0},
                                           {"needle spike", igne, 0, 1.0},
                                           {"two points", iki_nokta, 0, 1.0},
                                           {"straight edge", duz, 1, 1.0}}) {
    SCOPED_TRACE(o.ad);
    const KoseYuvarlama k = kose_yuvarla(o.poli, o.i, o.R);
    EXPECT_EQ(k.poligon, o.poli);
    EXPECT_FALSE(k.merkez);
  }
}

TEST(ParametrikGeometri, RoundingAnyCornerGivesCountPlusNOrTheInput) {
  std::mt19937 rng(20240525);
  std::uniform_real_distribution<double> koord(-50.0, 50.0);
  std::uniform_real_distribution<double> yaricap(-1.0, 30.0);
  std::uniform_int_distribution<int> adet_d(2, 8), n_d(1, 12);
  int yuvarlanan = 0;
  for (int deneme = 0; deneme < 2000; ++deneme) {
    Poligon2 p(static_cast<std::size_t>(adet_d(rng)));
    for (auto& q : p) q = {std::round(koord(rng)), std::round(koord(rng))};  // whole mm: doubled points occur
    const std::size_t i = std::uniform_int_distribution<std::size_t>(0, p.size() - 1)(rng);
    const int n = n_d(rng);
    const double R = yaricap(rng);
    const KoseYuvarlama k = kose_yuvarla(p, i, R, n);
    if (!k.merkez) {
      EXPECT_EQ(k.poligon, p);
      continue;
    }
    ++yuvarlanan;
    ASSERT_EQ(k.poligon.size(), p.size() + static_cast<std::size_t>(n));
    EXPECT_LE(k.r, R + 1e-9);
    const Nokta2 P = p[i];
    const Nokta2 A = p[i == 0 ? p.size() - 1 : i - 1];
    const Nokta2 B = p[(i + 1) % p.size()];
    // The arc ends on the two edges, no farther than 0.45 of each from the corner.
    EXPECT_LE(uzaklik(k.poligon[i], P), 0.45 * uzaklik(A, P) + 1e-9);
    EXPECT_LE(uzaklik(k.poligon[i + static_cast<std::size_t>(n)], P), 0.45 * uzaklik(B, P) + 1e-9);
    for (int j = 0; j <= n; ++j) {
      const Nokta2 q = k.poligon[i + static_cast<std::size_t>(j)];
      EXPECT_TRUE(std::isfinite(q.z) && std::isfinite(q.r));
      EXPECT_NEAR(uzaklik(q, *k.merkez), k.r, 1e-6 * (1.0 + k.r));
    }
  }
  EXPECT_GT(yuvarlanan, 1000);
}

TEST(ParametrikGeometri, NoseFromLettersAndFallbacks) {
  const Burun bos = _uc_burun(OlcuSozlugu{});
  EXPECT_EQ(bos.T, (Nokta2{0, 0}));
  EXPECT_TRUE(yakin(bos.P1, {0.697246, 7.969558}, 1e-6));  // 8 at 85 degrees
  EXPECT_TRUE(yakin(bos.P2, {3.984779, 0.348623}, 1e-6));  // 4 at 5 degrees

  const Burun b = _uc_burun(OlcuSozlugu{{"a°", 35}, {"b°", 52}, {"D1", 10}, {"D2", 7}});
  EXPECT_TRUE(yakin(b.P1, {0.523360, 9.986295}, 1e-6));  // 87 degrees
  EXPECT_TRUE(yakin(b.P2, {4.309630, 5.516075}, 1e-6));  // 52 degrees

  const Burun varsayilan = _uc_burun(OlcuSozlugu{{"D1", 10}}, 90.0, 0.0);
  EXPECT_TRUE(yakin(varsayilan.P1, {0, 10}, 1e-9));
  EXPECT_TRUE(yakin(varsayilan.P2, {4, 0}, 1e-9));
}

TEST(ParametrikGeometri, DirectionAndOffsetPoints) {
  EXPECT_TRUE(yakin(_yon(90.0, 2.0), {0, 2}, 1e-12));
  EXPECT_TRUE(yakin(_yon(180.0, 3.0), {-3, 0}, 1e-12));
  EXPECT_EQ(_topla({1, 2}, {4, 6}), (Nokta2{5, 8}));
  EXPECT_EQ(_topla({1, 2}, {4, 6}, 0.5), (Nokta2{3, 5}));
  EXPECT_EQ(_topla({1, 2}, {4, 6}, 0.0), (Nokta2{1, 2}));
}

}  // namespace
}  // namespace redav::parametrik
