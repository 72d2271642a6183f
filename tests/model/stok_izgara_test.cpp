// Column model: grid, copies, turning round and the read-only queries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/hata.hpp"
#include "model/stok/stok.hpp"

namespace redav {
namespace {

std::vector<Indeks> liste(IndeksAraligi a) {
  std::vector<Indeks> v;
  for (Indeks i : a) v.push_back(i);
  return v;
}

Stok dolu_stok(double u0, double du, std::size_t n, double ro, double ri = 0.0) {
  return Stok(u0, du, std::vector<double>(n, ro), std::vector<double>(n, ri));
}

TEST(StokIzgara, BosReachesUpperEndWithAtLeastTwoColumns) {
  struct Durum {
    double u_min, u_max, du;
    std::size_t adet;
    double son_u;
  };
  const Durum durumlar[] = {
      {-60, 5, 0.05, 1301, 5.0},
      {0, 10, 0.5, 21, 10.0},     // exact multiple: last centre on u_max
      {0, 10.1, 0.5, 22, 10.5},   // otherwise up to one width beyond
      {3, 3, 0.1, 2, 3.1},        // empty range
      {5, 1, 0.1, 2, 5.1},        // reversed range
  };
  for (const Durum& d : durumlar) {
    Stok s = Stok::bos(d.u_min, d.u_max, d.du);
    SCOPED_TRACE(d.u_max);
    EXPECT_EQ(s.ro.size(), d.adet);
    EXPECT_EQ(s.ri.size(), d.adet);
    EXPECT_EQ(s.u0, d.u_min);
    EXPECT_DOUBLE_EQ(s.u(s.sutun_sayisi() - 1), d.son_u);
    for (std::size_t i = 0; i < d.adet; ++i) {
      EXPECT_EQ(s.ro[i], 0.0);
      EXPECT_EQ(s.ri[i], 0.0);
    }
  }
}

TEST(StokIzgara, InvalidWidthOrRangeIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double du : {0.0, -0.1, nan, inf}) {
    EXPECT_THROW(Stok::bos(0, 10, du), KullaniciHatasi) << du;
    EXPECT_THROW(Stok(0, du, {1, 2}, {0, 0}), KullaniciHatasi) << du;
  }
  EXPECT_THROW(Stok::bos(nan, 10, 0.1), KullaniciHatasi);
  EXPECT_THROW(Stok::bos(0, inf, 0.1), KullaniciHatasi);
  // A width so small that the model would exhaust memory.
  EXPECT_THROW(Stok::bos(0, 1000, 1e-9), KullaniciHatasi);
  EXPECT_THROW(Stok(0, 0.1, {1, 2}, {0}), std::invalid_argument);
}

TEST(StokIzgara, IndeksRoundsHalfToEvenAndIsNotClamped) {
  Stok s = Stok::bos(0, 3, 1.0);
  const std::pair<double, std::int64_t> durumlar[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {0.49, 0}, {7.2, 7}, {-3.6, -4}};
  for (auto [u, beklenen] : durumlar) EXPECT_EQ(s.indeks(u), beklenen) << u;
}

TEST(StokIzgara, AralikTakesCentresInsideTheWidenedRange) {
  Stok s = Stok::bos(0, 0.9, 0.1);  // 10 columns centred 0 .. 0.9
  ASSERT_EQ(s.sutun_sayisi(), 10);
  const double inf = std::numeric_limits<double>::infinity();
  struct Durum {
    double a, b;
    std::vector<Indeks> beklenen;
  };
  const Durum durumlar[] = {
      {0.1, 0.3, {1, 2, 3}},  // 0.3 / 0.1 falls just below 3
      {0.3, 0.1, {1, 2, 3}},
      {0.31, 0.39, {}},
      {-5, -1, {}},
      {5, 6, {}},
      {-1, 0.25, {0, 1, 2}},
      {0.85, 5, {9}},
      {0.2, 0.2, {2}},
      {-inf, inf, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {std::nan(""), 0.5, {}},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(liste(s.aralik(d.a, d.b)), d.beklenen) << d.a << " " << d.b;
}

TEST(StokIzgara, FilledOnlyWhenOuterExceedsInner) {
  Stok s(0, 1, {2.0, 1.0, 2.0, 5.0}, {2.0, 3.0, 2.0 - 2e-9, 0.0});
  EXPECT_FALSE(s.dolu(0));  // equal radii
  EXPECT_FALSE(s.dolu(1));  // bore larger than the outside
  EXPECT_TRUE(s.dolu(2));
  EXPECT_TRUE(s.dolu(3));
}

TEST(StokIzgara, RMaxOverFilledColumnsOnly) {
  Stok s(0, 1, {9.0, 7.0, 3.0, 4.0}, {9.0, 0.0, 3.0, 1.0});
  EXPECT_EQ(s.r_max(), 7.0);
  EXPECT_EQ(s.r_max(s.aralik(2, 3)), 4.0);
  EXPECT_EQ(s.r_max(s.aralik(10, 20)), 0.0);  // empty run
  EXPECT_EQ(s.r_max(s.aralik(0, 0)), 0.0);    // only an empty column
  std::vector<Indeks> idx{0, 3};
  EXPECT_EQ(s.r_max(idx), 4.0);
  EXPECT_EQ(Stok::bos(0, 5, 1).r_max(), 0.0);
}

TEST(StokIzgara, USinirSpansFilledColumns) {
  Stok s = Stok::bos(-1, 4, 0.5);
  EXPECT_EQ(s.u_sinir(), std::make_pair(0.0, 0.0));
  s.ro[3] = 2.0;  // centred at 0.5
  EXPECT_EQ(s.u_sinir(), std::make_pair(0.25, 0.75));
  s.ro[7] = 1.0;  // centred at 2.5
  EXPECT_EQ(s.u_sinir(), std::make_pair(0.25, 2.75));
}

TEST(StokIzgara, TersMirrorsColumnsAndTwiceGivesBackTheGrid) {
  Stok s = dolu_stok(-50, 0.1, 501, 10.0);
  for (std::size_t i = 0; i < 501; ++i) s.ro[i] = static_cast<double>(i);
  Stok t = s.ters(-50);
  EXPECT_DOUBLE_EQ(t.u0, -50.0);
  EXPECT_EQ(t.du, s.du);
  for (std::size_t j = 0; j < 501; ++j) EXPECT_EQ(t.ro[j], s.ro[500 - j]);

  Stok a = dolu_stok(-12.3, 0.25, 40, 5.0);
  a.ro[0] = 7.0;
  Stok b = a.ters(-20).ters(-20);
  EXPECT_DOUBLE_EQ(b.u0, a.u0);
  EXPECT_EQ(b.ro, a.ro);
  // Column j of the turned model sits at the mirrored position of its source.
  Stok m = a.ters(-20);
  EXPECT_DOUBLE_EQ(m.u(0), -(a.u(39) - (-20)));
  EXPECT_EQ(m.ro[39], 7.0);
}

TEST(StokIzgara, CopiesAreIndependent) {
  Stok s = dolu_stok(0, 1, 4, 5.0);
  Stok k = s.kopya();
  Stok t = s.ters(0);
  k.ro[0] = 1.0;
  t.ri[0] = 2.0;
  EXPECT_EQ(s.ro[0], 5.0);
  EXPECT_EQ(s.ri[3], 0.0);
  s.ro[1] = 3.0;
  EXPECT_EQ(k.ro[1], 5.0);
  EXPECT_EQ(t.ro[2], 5.0);
}

TEST(StokIzgara, AdimFollowsLengthWithinLimits) {
  const std::pair<double, double> durumlar[] = {
      {10, 0.02}, {40, 0.02}, {100, 0.05}, {400, 0.2}, {1000, 0.2}, {0, 0.02}, {-5, 0.02}};
  for (auto [L, beklenen] : durumlar) EXPECT_DOUBLE_EQ(_adim(L), beklenen) << L;
}

}  // namespace
}  // namespace redav
