// Material removal of a path on the stock.
#include "toolpath/talas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace redav::islem {
namespace {

Takim arac(std::string tur, std::int64_t no, const std::function<void(Takim&)>& ayar = {}) {
  Takim t;
  t.tur = std::move(tur);
  t.no = no;
  if (ayar) ayar(t);
  return t;
}

// A bar of radius R from u = -20 to u = 20, columns of 0.1.
Stok cubuk(double R = 10.0, double ri = 0.0) {
  const std::size_t n = 400;
  return Stok(-20.0 + 0.05, 0.1, std::vector<double>(n, R), std::vector<double>(n, ri));
}

Hareket hm(int g, double u, double r, std::string tur = "dis") { return Hareket(g, u, r, u, r, 0.2, std::move(tur)); }

TEST(Talas, SingleMoveOrNoToolCutsNothing) {
  Stok s = cubuk();
  const Takim t = arac("dis_kalem", 1);
  EXPECT_TRUE(uygula(s, {hm(1, 0, 5)}, &t).empty());
  EXPECT_TRUE(uygula(s, {hm(0, 10, 5), hm(0, -10, 5)}, nullptr).empty());
  EXPECT_EQ(s.ro, cubuk().ro);
}

TEST(Talas, RapidIntoMaterialIsReportedWithItsIndexAboveTwoHundredthsOnly) {
  const Takim t = arac("dis_kalem", 1, [](Takim& x) { x.uc_r = 0.4; });
  // A rapid along the axis whose nose bottom lies exactly 0.02 below the top.
  {
    Stok s = cubuk();
    const double cr = 10.0 - 0.02 + 0.4;
    EXPECT_TRUE(uygula(s, {hm(0, 30, cr), hm(0, 0, cr)}, &t).empty());
  }
  Stok s = cubuk();
  const auto ol = uygula(s, {hm(0, 30, 12), hm(0, 15, 9.4), hm(1, 0, 9.4), hm(0, -10, 9.0)}, &t);
  ASSERT_EQ(ol.size(), 2u);
  EXPECT_EQ(ol[0].k, 1u);
  EXPECT_EQ(ol[0].tur, "hizli_carpma");
  // The amount is the most one stock operation took from a column: the
  // samples of the diagonal before the last already took part of it.
  EXPECT_GT(ol[0].miktar, 0.02);
  EXPECT_LE(ol[0].miktar, 1.0 + 1e-9);
  EXPECT_EQ(ol[1].k, 3u);
  // Feed moves remove material silently; a second application removes nothing.
  EXPECT_NEAR(s.ro[s.indeks(5.0)], 9.0, 1e-9);
  EXPECT_TRUE(uygula(s, {hm(0, 30, 12), hm(0, 15, 9.4), hm(1, 0, 9.4), hm(0, -10, 9.0)}, &t).empty());
}

TEST(Talas, KindsThatRemoveNothing) {
  const Takim t = arac("dis_kalem", 1);
  for (const char* tur : {"dis_dis", "ic_dis", "kilavuz", "yan", "freze_radyal"}) {
    Stok s = cubuk();
    const auto ol = uygula(s, {hm(0, 30, 5, tur), hm(0, -10, 5, tur)}, &t);
    EXPECT_TRUE(ol.empty()) << tur;
    EXPECT_EQ(s.ro, cubuk().ro) << tur;
  }
}

TEST(Talas, InnerKindRaisesInnerRadiusOnlyOuterLowersOuterOnly) {
  const Takim t = arac("ic_kalem", 1, [](Takim& x) { x.uc_r = 0.5; });
  Stok s = cubuk(10.0, 2.0);
  uygula(s, {hm(1, 10, 3.5, "ic"), hm(1, -10, 3.5, "ic")}, &t);
  EXPECT_NEAR(s.ri[s.indeks(0.0)], 4.0, 1e-9);
  EXPECT_NEAR(s.ro[s.indeks(0.0)], 10.0, 1e-9);
  Stok d = cubuk(10.0, 2.0);
  uygula(d, {hm(1, 10, 8.5, ""), hm(1, -10, 8.5, "")}, &t);
  EXPECT_NEAR(d.ro[d.indeks(0.0)], 8.0, 1e-9);
  EXPECT_NEAR(d.ri[d.indeks(0.0)], 2.0, 1e-9);
}

TEST(Talas, DrillCutsThePointConeAndRadialMovesCutNothing) {
  const Takim t = arac("matkap", 1, [](Takim& x) {
    x.cap = 10.0;
    x.uc_acisi = 118.0;
  });
  Stok r = cubuk();
  EXPECT_EQ(_kes(r, hm(1, 2, 0, "matkap"), hm(1, 2, 3, "matkap"), t, 0.4, 0.2), 0.0);
  Stok s = cubuk();
  _kes(s, hm(1, 2, 0, "matkap"), hm(1, -10, 0, "matkap"), t, 0.4, 0.2);
  const double tn = std::tan(59.0 * std::acos(-1.0) / 180.0);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    const double u = s.u(i);
    const double beklenen = (u >= -10.0 && u <= 12.0) ? std::min(5.0, tn * (u + 10.0)) : 0.0;
    EXPECT_NEAR(s.ri[static_cast<std::size_t>(i)], beklenen, 1e-9) << u;
  }
}

TEST(Talas, GroovingInsertCornerRadiusIsCappedBelowHalfTheWidth) {
  // Width 3, uc_r 2: corner radius 1.499. A plunge to r 6 at u 0..3 leaves
  // the corner arcs: at u 0.05 the floor is r + rc - sqrt(rc² - (rc - 0.05)²).
  const Takim t = arac("dis_kanal", 1, [](Takim& x) {
    x.genislik = 3.0;
    x.uc_r = 2.0;
  });
  Stok s = cubuk();
  _kes(s, hm(1, 0, 12, "kanal_dis"), hm(1, 0, 6, "kanal_dis"), t, 0.4, 0.2);
  const double rc = 1.499;
  EXPECT_NEAR(s.ro[s.indeks(0.05)], 6.0 + rc - std::sqrt(rc * rc - (rc - 0.05) * (rc - 0.05)), 1e-5);
  const double u1 = s.u(s.indeks(1.0));
  EXPECT_NEAR(s.ro[s.indeks(1.0)], 6.0 + rc - std::sqrt(rc * rc - (u1 - rc) * (u1 - rc)), 1e-5);
  EXPECT_NEAR(s.ro[s.indeks(-0.05)], 10.0, 1e-9);  // left of the insert
  EXPECT_NEAR(s.ro[s.indeks(3.05)], 10.0, 1e-9);   // right of it

  const Takim keskin = arac("dis_kanal", 2, [](Takim& x) { x.uc_r = 0.0; });
  Stok k = cubuk();
  _kes(k, hm(1, 0, 12, "kesme"), hm(1, 0, 6, "kesme"), keskin, 0.4, 0.2);
  EXPECT_NEAR(k.ro[k.indeks(0.05)], 6.0, 1e-9);
  EXPECT_NEAR(k.ro[k.indeks(2.95)], 6.0, 1e-9);
}

TEST(Talas, ColumnsCentredOnTheInsertsSideEdgesKeepTheirMaterial) {
  // Columns centred exactly at u 0 and u 3: a plunge of a 3 mm insert at
  // u 0 (rounded corners or sharp) leaves both, as a parting cut at the
  // finished face must leave the face's column.
  for (double uc_r : {0.0, 0.4}) {
    const Takim t = arac("kesme", 1, [&](Takim& x) {
      x.genislik = 3.0;
      x.uc_r = uc_r;
    });
    for (const char* tur : {"kesme", "kanal_ic"}) {
      const bool ic = std::string(tur) == "kanal_ic";
      Stok s(-5.0, 0.5, std::vector<double>(21, 10.0), std::vector<double>(21, 2.0));
      _kes(s, hm(1, 0, ic ? 1 : 12, tur), hm(1, 0, ic ? 9 : 4, tur), t, 0.4, 0.2);
      EXPECT_EQ(s.ro[s.indeks(0.0)], 10.0) << tur << uc_r;
      EXPECT_EQ(s.ri[s.indeks(0.0)], 2.0) << tur << uc_r;
      EXPECT_EQ(s.ro[s.indeks(3.0)], 10.0) << tur << uc_r;
      EXPECT_EQ(s.ri[s.indeks(3.0)], 2.0) << tur << uc_r;
      EXPECT_TRUE(ic ? s.ri[s.indeks(1.5)] > 8.0 : s.ro[s.indeks(1.5)] < 5.0) << tur << uc_r;
    }
  }
}

TEST(Talas, DiagonalSegmentsAreSampledAtTheirStep) {
  // Grooving: a diagonal of length 0.32 is imprinted at 8 positions. Each
  // imprint of a sharp insert is one rectangle, so the deepest column under
  // the last imprint shows the last sample exactly.
  const Takim keskin = arac("dis_kanal", 1, [](Takim& x) {
    x.genislik = 1.0;
    x.uc_r = 0.0;
  });
  const double L = 0.32, dx = L / std::sqrt(2.0);
  Stok s = Stok(-0.0005, 0.001, std::vector<double>(3000, 10.0), std::vector<double>(3000, 0.0));
  _kes(s, hm(1, 0, 9, "kanal_dis"), hm(1, dx, 9 - dx, "kanal_dis"), keskin, 0.4, 0.2);
  // n = 7: the imprints step by dx/7 in u and r; the column at u just right
  // of the third imprint's left edge was cut by imprints 0..2 only.
  const double adim = dx / 7.0;
  const Indeks i = s.aralik(2 * adim + 1e-4, 3 * adim - 1e-4).front();
  EXPECT_NEAR(s.ro[static_cast<std::size_t>(i)], 9 - 2 * adim, 1e-9);

  // Turning: length 1.1 with step 0.25 gives 6 nose positions (n = 5).
  const Takim t = arac("dis_kalem", 2, [](Takim& x) { x.uc_r = 0.05; });
  Stok d = Stok(-0.0005, 0.001, std::vector<double>(3000, 10.0), std::vector<double>(3000, 0.0));
  _kes(d, hm(1, 0, 9, "dis"), hm(1, 1.1 * 0.6, 9 - 1.1 * 0.8, "dis"), t, 0.05, 0.25);
  for (int j = 0; j <= 5; ++j) {
    const double cu = 0.66 * j / 5.0, cr = 9 - 0.88 * j / 5.0;
    // Centred within half a column (0.0005) of the nose: the arc bottom, to
    // 1e-5; a continuous sweep would lie 0.03 lower.
    EXPECT_NEAR(d.ro[d.indeks(cu)], cr - 0.05, 1e-5) << j;
  }
}

TEST(Talas, SegmentShapeFollowsItsEndMove) {
  const Takim t = arac("matkap", 1, [](Takim& x) {
    x.cap = 10.0;
    x.uc_r = 0.4;
  });
  // A rapid of kind "dis" after a drilling move is cut with the nose circle.
  Stok s = cubuk();
  _kes(s, hm(1, 5, 0, "matkap"), hm(0, -5, 9.0, "dis"), t, 0.4, 0.2);
  EXPECT_LT(s.ro[s.indeks(-5.0)], 10.0);
  EXPECT_EQ(s.ri[s.indeks(0.0)], 0.0);
}

TEST(Talas, ZeroLengthSegmentsLeaveOneImprint) {
  const Takim kalem = arac("dis_kalem", 1, [](Takim& x) { x.uc_r = 1.0; });
  Stok s = cubuk();
  _kes(s, hm(4, 0, 9.5), hm(4, 0, 9.5), kalem, 1.0, 0.2);
  const Indeks i = s.indeks(0.0);
  EXPECT_NEAR(s.ro[i], 9.5 - std::sqrt(1.0 - s.u(i) * s.u(i)), 1e-9);
  EXPECT_NEAR(s.ro[s.indeks(1.5)], 10.0, 1e-9);
  const Takim matkap = arac("matkap", 2);
  Stok m = cubuk();
  EXPECT_EQ(_kes(m, hm(1, 0, 0, "matkap"), hm(1, 0, 0, "matkap"), matkap, 0.4, 0.2), 0.0);
  const Takim kanal = arac("dis_kanal", 3, [](Takim& x) { x.uc_r = 0.0; });
  Stok k = cubuk();
  _kes(k, hm(1, 0, 8, "kanal_dis"), hm(1, 0, 8, "kanal_dis"), kanal, 0.4, 0.2);
  EXPECT_NEAR(k.ro[k.indeks(1.5)], 8.0, 1e-9);
}

TEST(Talas, ZeroNoseRadiusCutsWithTheSmallestNose) {
  const Takim t = arac("dis_kalem", 1, [](Takim& x) { x.uc_r = 0.0; });
  Stok s = cubuk();
  uygula(s, {hm(1, 5, 9.0), hm(1, -5, 9.0)}, &t);
  EXPECT_NEAR(s.ro[s.indeks(0.0)], 8.95, 1e-9);
}

TEST(Talas, HostileCoordinatesNeitherHangNorCut) {
  const Takim t = arac("dis_kanal", 1);
  Stok s = cubuk();
  EXPECT_TRUE(
      uygula(s, {hm(0, 0, 5, "kanal_dis"), hm(0, 1e300, -1e300, "kanal_dis"), hm(0, NAN, 1, "kanal_dis")}, &t).size() <=
      1u);
}

}  // namespace
}  // namespace redav::islem
