#include "toolpath/carpisma/cakisma.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace redav::carpisma {
namespace {

// Model M: u0 0, du 1, ten columns of material from 0 to 10.
Stok model_m() { return Stok(0.0, 1.0, std::vector<double>(10, 10.0), std::vector<double>(10, 0.0)); }

Dilimler hazir(std::vector<Dilim> d) {
  Dilimler l(std::move(d));
  l.hazirla();
  return l;
}

Cakisma sonuc(double en, double u, double r) { return {en, Nokta2{u, r}}; }

TEST(CarpismaCakisma, StockOverlapWorkedExamples) {
  struct Durum {
    const char* ad;
    double U, R;
    std::vector<Dilim> dilimler;
    Cakisma beklenen;
  };
  const Durum durumlar[] = {
      {"sticking out over the surface", 3, 9, {{0, {{-1, 2}}}}, sonuc(2, 3, 8)},
      {"wholly beyond the axis, folded", 3, 1, {{0, {{-8, -4}}}}, sonuc(4, 3, 0)},
      {"across the axis", 3, 1, {{0, {{-3, 2}}}}, sonuc(3, 3, 0)},
      {"buried: the whole extent counts", 3, 4, {{0, {{-1, 2}}}}, sonuc(3, 3, 3)},
      {"touching the surface is no overlap", 3, 10, {{0, {{0, 5}}}}, {}},
      {"equal overlaps: the lower slice wins", 0, 1, {{2, {{0, 2}}}, {5, {{0, 2}}}}, sonuc(2, 2, 1)},
      {"equal overlaps: the first interval wins", 0, 1, {{2, {{3, 5}, {0, 2}}}}, sonuc(2, 2, 4)},
      {"a larger overlap later replaces", 0, 1, {{2, {{0, 1}}}, {5, {{0, 2}}}}, sonuc(2, 5, 1)},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Dilimler l = hazir(d.dilimler);
    EXPECT_EQ(_stok_cakisma(model_m(), d.U, d.R, l), d.beklenen);
  }
}

TEST(CarpismaCakisma, BoredColumnOverlapStartsAtTheBore) {
  Stok s = model_m();
  s.ri[3] = 4.0;
  Dilimler l = hazir({{0, {{-1, 2}}}});
  EXPECT_EQ(_stok_cakisma(s, 3, 3, l), sonuc(1, 3, 4));  // placed 2..5 against 4..10
}

TEST(CarpismaCakisma, SectionThatCannotReachTheMaterialReturnsEarly) {
  int cagri = 0;
  auto say = [&](double, double a, double b) {
    ++cagri;
    return Aralik{a, b};
  };
  struct Durum {
    const char* ad;
    double R;
    std::vector<Dilim> dilimler;
  };
  const Durum durumlar[] = {
      {"above the largest radius", 12, {{0, {{0, 5}}}, {1, {{1, 2}}}}},
      {"lowest point on the largest radius", 10, {{0, {{0, 5}}}}},
      {"far beyond the axis", -12, {{0, {{-3, 1}}}}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Dilimler l = hazir(d.dilimler);
    EXPECT_EQ(_stok_cakisma(model_m(), 3, d.R, l, say), Cakisma{});
    EXPECT_EQ(cagri, 0);
  }
  // Just within reach the intervals are read.
  Dilimler l = hazir({{0, {{-3, 1}}}});
  EXPECT_EQ(_stok_cakisma(model_m(), 3, -10.5, l, say).en, 0.5);
  EXPECT_EQ(cagri, 1);
}

TEST(CarpismaCakisma, EachSliceMeetsTheNearestColumnHalfGoingUp) {
  // Columns 0, 1 and 9 hold material of distinct heights, so the overlap of
  // a tall interval tells which column a slice met.
  Stok s = Stok::bos(0, 9, 1);
  s.ro[0] = 3.0;
  s.ro[1] = 5.0;
  s.ro[9] = 7.0;
  struct Durum {
    double x;
    double en;
  };
  for (auto [x, en] : {Durum{0.5, 5.0}, Durum{-0.5, 3.0}, Durum{-0.75, 0.0}, Durum{9.5, 0.0}, Durum{9.49, 7.0},
                       Durum{0.49, 3.0}}) {
    SCOPED_TRACE(x);
    Dilimler l = hazir({{x, {{0, 20}}}});
    EXPECT_EQ(_stok_cakisma(s, 0, 0, l).en, en);
  }
}

TEST(CarpismaCakisma, ClipFunctionNarrowsOrDropsIntervals) {
  Dilimler l = hazir({{0, {{-1, 2}}}});
  auto bos = [](double, double a, double) { return Aralik{a, a}; };
  EXPECT_EQ(_stok_cakisma(model_m(), 3, 9, l, bos), Cakisma{});
  double gorulen_x = NAN;
  auto kirp = [&](double x, double a, double) {
    gorulen_x = x;
    return Aralik{a, 9.5};
  };
  EXPECT_EQ(_stok_cakisma(model_m(), 3, 9, l, kirp), sonuc(1.5, 3, 8));
  EXPECT_EQ(gorulen_x, 0.0);  // the slice's offset, not the absolute u
  // The place takes the clipped lower radius.
  auto alt = [](double, double, double b) { return Aralik{8.5, b}; };
  EXPECT_EQ(_stok_cakisma(model_m(), 3, 9, l, alt), sonuc(1.5, 3, 8.5));
}

TEST(CarpismaCakisma, NoMaterialOrNoSlicesGivesNothing) {
  Dilimler l = hazir({{0, {{0, 5}}}});
  EXPECT_EQ(_stok_cakisma(Stok::bos(0, 9, 1), 3, 0, l), Cakisma{});
  Dilimler bos;
  EXPECT_EQ(_stok_cakisma(model_m(), 3, 0, bos), Cakisma{});
  bos.hazirla();
  EXPECT_EQ(_stok_cakisma(model_m(), 3, 0, bos), Cakisma{});
}

TEST(CarpismaCakisma, EarlierFilledRangeGivesTheCurrentResult) {
  Stok s = model_m();
  const std::optional<Sinir> once = _sinir(s);
  for (int i : {0, 1, 2, 7, 8, 9}) s.ro[static_cast<std::size_t>(i)] = 0.0;
  s.ro[4] = 6.0;
  Dilimler l = hazir({{-3, {{0, 9}}}, {0, {{0, 9}}}, {1, {{0, 9}}}, {6, {{0, 9}}}});
  const Cakisma simdi = _stok_cakisma(s, 3, 0, l);
  EXPECT_EQ(simdi, sonuc(9, 3, 0));
  EXPECT_EQ(_stok_cakisma(s, 3, 0, l, {}, once), simdi);
  EXPECT_EQ(_stok_cakisma(s, 3, 0, l, {}, _sinir(s)), simdi);
}

TEST(CarpismaCakisma, UnpreparedListIsReadThroughACopyAndPreparedKeepsItsCache) {
  Dilimler plain(std::vector<Dilim>{{0, {{-1, 2}}}});
  EXPECT_EQ(_stok_cakisma(model_m(), 3, 9, plain), sonuc(2, 3, 8));
  EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{0, 10, 9, 20}}, 3, 9, plain), sonuc(2, 3, 9));
  EXPECT_FALSE(plain.hazir());

  Dilimler l = hazir({{0, {{-1, 2}}}});
  Stok s = Stok::bos(0, 9, 0.25);
  std::fill(s.ro.begin(), s.ro.end(), 10.0);
  (void)_stok_cakisma(s, 3, 9, l);
  EXPECT_EQ(l.xd_genislik(), 0.25);
}

// ---- boxes

TEST(CarpismaCakisma, BoxOverlapWorkedExamples) {
  const std::vector<Kutu> kutu{{10, 20, 30, 60}};
  {
    SCOPED_TRACE("interval beyond the axis against a ring");
    Dilimler l = hazir({{15, {{-40, -35}}}});
    EXPECT_EQ(_kutular_cakisma(kutu, 0, 0, l), sonuc(5, 15, 30));
  }
  {
    SCOPED_TRACE("section inside the ring's bore");
    Dilimler l = hazir({{15, {{5, 25}}}});
    EXPECT_EQ(_kutular_cakisma(kutu, 0, 0, l), Cakisma{});
  }
  {
    SCOPED_TRACE("section just outside a cylinder");
    Dilimler l = hazir({{15, {{35, 40}}}});
    EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{10, 20, 0, 35}}, 0, 0, l), Cakisma{});
  }
  {
    SCOPED_TRACE("section across the axis reaches 0..3");
    Dilimler l = hazir({{15, {{-2, 3}}}});
    EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{10, 20, 2.5, 10}}, 0, 0, l), sonuc(0.5, 15, 2.5));
    EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{10, 20, 3, 10}}, 0, 0, l), Cakisma{});
    EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{10, 20, 0, 0.25}}, 0, 0, l), sonuc(0.25, 15, 0));
  }
  {
    SCOPED_TRACE("slices on both ends of the box count, beyond do not");
    Dilimler l = hazir({{5, {{0, 50}}}, {10, {{31, 50}}}, {20, {{32, 50}}}, {20.01, {{0, 50}}}});
    EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{5.5, 20, 30, 60}}, 0, 0, l), sonuc(19, 10, 31));
    EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{15, 20, 30, 60}}, 0, 0, l), sonuc(18, 20, 32));
  }
  {
    SCOPED_TRACE("equal overlaps: the first box wins");
    Dilimler l = hazir({{15, {{0, 50}}}});
    EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{{10, 20, 0, 10}, {10, 20, 20, 30}}, 0, 0, l), sonuc(10, 15, 0));
  }
  Dilimler l = hazir({{15, {{0, 50}}}});
  EXPECT_EQ(_kutular_cakisma(std::vector<Kutu>{}, 0, 0, l), Cakisma{});
  Dilimler bos;
  EXPECT_EQ(_kutular_cakisma(kutu, 0, 0, bos), Cakisma{});
}

// ---- carving of the shadow stock

struct IzDurumu {
  const char* ad;
  bool ic;
  double ri, ro;
  std::vector<Aralik> araliklar;  // placed at R = 0
  double ri_sonra, ro_sonra;
};

TEST(CarpismaCakisma, CarvingLowersOrRaisesOnlyTheWorkedSurface) {
  const IzDurumu durumlar[] = {
      {"outside, reaching over the top", false, 0, 10, {{7, 12}}, 0, 7},
      {"outside, top on the surface", false, 0, 10, {{7, 10}}, 0, 7},
      {"outside, wholly inside the material", false, 0, 10, {{7, 9.5}}, 0, 10},
      {"outside, beyond the axis folds", false, 0, 10, {{-12, -7}}, 0, 7},
      {"outside, down through the bore", false, 4, 10, {{2, 12}}, 4, 4},
      {"outside, one interval after the other", false, 0, 10, {{7, 12}, {5, 7.5}}, 0, 5},
      {"outside, second one no longer reaches", false, 0, 10, {{5, 7.5}, {7, 12}}, 0, 7},
      {"inside, from the bore up", true, 3, 10, {{2, 5}}, 5, 10},
      {"inside, not reaching the bore", true, 3, 10, {{3.5, 5}}, 3, 10},
      {"inside, through the wall", true, 3, 10, {{2, 12}}, 10, 10},
      {"inside never lowers ro", true, 3, 10, {{7, 12}}, 3, 10},
  };
  for (const IzDurumu& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Stok g(0, 1, {10, d.ro, 10}, {0, d.ri, 0});
    g.ro[0] = g.ri[0] = 0;  // neighbours empty, outside the slice anyway
    g.ro[2] = g.ri[2] = 0;
    Dilimler l(std::vector<Dilim>{{0, d.araliklar}});
    _iz_kaldir(g, 1, 0, l, d.ic);
    EXPECT_EQ(g.ri[1], d.ri_sonra);
    EXPECT_EQ(g.ro[1], d.ro_sonra);
  }
}

TEST(CarpismaCakisma, CarvingColumnsTakeTheNearestSliceTiesToEven) {
  Stok g(0, 0.125, std::vector<double>(12, 10.0), std::vector<double>(12, 0.0));
  std::vector<Dilim> d;
  for (int j = 0; j <= 4; ++j) d.push_back({0.25 * j, {{j + 1.0, 20.0}}});
  _iz_kaldir(g, 0, 0, Dilimler(d), false);
  // Column i lies at slice position i / 2: halves go to the even slice.
  const std::vector<double> beklenen{1, 1, 2, 3, 3, 3, 4, 5, 5, 10, 10, 10};
  EXPECT_EQ(g.ro, beklenen);

  // A prepared list carves the same.
  Stok h(0, 0.125, std::vector<double>(12, 10.0), std::vector<double>(12, 0.0));
  _iz_kaldir(h, 0, 0, hazir(d), false);
  EXPECT_EQ(h.ro, beklenen);
}

TEST(CarpismaCakisma, CarvingWithASingleOrNoSlice) {
  Stok g = model_m();
  Dilimler tek(std::vector<Dilim>{{0.7, {{5, 20}}}});
  _iz_kaldir(g, 3.3, 0, tek, false);  // centre of column 4
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(g.ro[i], i == 4 ? 5.0 : 10.0) << i;

  Stok h = model_m();
  _iz_kaldir(h, 3.6, 0, tek, false);  // 4.3: no column centre there
  EXPECT_EQ(h.ro, model_m().ro);
  _iz_kaldir(h, 3.6, 0, Dilimler(), false);
  EXPECT_EQ(h.ro, model_m().ro);
  // A slice list beyond the model leaves it alone.
  _iz_kaldir(h, 50, 0, Dilimler(std::vector<Dilim>{{0, {{0, 20}}}, {1, {{0, 20}}}}), false);
  EXPECT_EQ(h.ro, model_m().ro);
}

// ---- properties against plain scans

struct Rastgele {
  std::mt19937 g{20240607};
  double sayi(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
  int tam(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
  bool yazi(double p = 0.5) { return sayi(0, 1) < p; }

  Stok stok() {
    const int n = tam(3, 60);
    const double du = sayi(0.05, 1.0);
    std::vector<double> ro(static_cast<std::size_t>(n)), ri(static_cast<std::size_t>(n));
    const double bos_oran = sayi(0.0, 0.7);
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      ri[k] = yazi(0.3) ? sayi(0, 8) : 0.0;
      ro[k] = yazi(bos_oran) ? ri[k] : ri[k] + sayi(0.01, 12);
    }
    return Stok(sayi(-20, 20), du, std::move(ro), std::move(ri));
  }

  // Slices in non-decreasing x, sometimes repeated, with 0..3 intervals.
  std::vector<Dilim> dilimler() {
    std::vector<Dilim> d;
    const int n = tam(1, 40);
    double x = sayi(-15, 5);
    for (int j = 0; j < n; ++j) {
      if (!(j > 0 && yazi(0.05))) x += sayi(0.0, 1.0);
      Dilim s{x, {}};
      const int k = tam(j == 0 ? 1 : 0, 3);
      for (int m = 0; m < k; ++m) {
        const double lo = sayi(-15, 15);
        s.araliklar.push_back({lo, lo + sayi(0, 10)});
      }
      d.push_back(std::move(s));
    }
    return d;
  }

  // Material only taken away: ro lowered, ri raised, some columns emptied.
  void kaldir(Stok& s) {
    for (std::size_t i = 0; i < s.ro.size(); ++i) {
      if (yazi(0.3)) s.ro[i] = std::max(s.ri[i], s.ro[i] - sayi(0, 6));
      if (yazi(0.1)) s.ri[i] = std::min(s.ro[i], s.ri[i] + sayi(0, 3));
      if (yazi(0.15)) s.ro[i] = s.ri[i];
    }
  }
};

// Every slice against its column, no window and no early return.
Cakisma stok_taramasi(const Stok& s, double U, double R, const std::vector<Dilim>& d, KirpRef kirp) {
  Cakisma c;
  const double n = static_cast<double>(s.ro.size());
  for (const Dilim& sl : d) {
    const double v = (U - s.u0) / s.du + sl.x / s.du;
    if (v < -0.5 || v + 0.5 >= n) continue;
    const auto i = static_cast<std::size_t>(std::floor(v + 0.5));
    if (!(s.ro[i] > s.ri[i] + 1e-9)) continue;
    for (const Aralik& a : sl.araliklar) {
      double lo = R + a.lo, hi = R + a.hi;
      if (kirp) {
        const Aralik k = kirp(sl.x, lo, hi);
        if (k.hi <= k.lo) continue;
        lo = k.lo;
        hi = k.hi;
      }
      const double aa = hi < 0 ? -hi : std::max(0.0, lo);
      const double bb = hi < 0 ? -lo : std::max(hi, -lo);
      const double o = std::min(bb, s.ro[i]) - std::max(aa, s.ri[i]);
      if (o > c.en) c = {o, Nokta2{U + sl.x, std::max(lo, s.ri[i])}};
    }
  }
  return c;
}

TEST(CarpismaCakisma, StockOverlapEqualsAPlainScan) {
  Rastgele r;
  int pozitif = 0;
  for (int k = 0; k < 3000; ++k) {
    Stok s = r.stok();
    const std::vector<Dilim> d = r.dilimler();
    Dilimler l = hazir(d);
    const double U = s.u0 + r.sayi(-10, s.du * static_cast<double>(s.ro.size()) + 10);
    const double R = r.sayi(-25, 25);
    // A clip that only narrows: the rear part above a line through the point.
    const double kes = r.sayi(-10, 10);
    auto kirp = [&](double x, double a, double b) { return Aralik{std::max(a, R + kes - x), b}; };
    const bool kirpli = r.yazi(0.3);
    const KirpRef kf = kirpli ? KirpRef(kirp) : KirpRef();
    SCOPED_TRACE(k);

    const Cakisma beklenen = stok_taramasi(s, U, R, d, kf);
    ASSERT_EQ(_stok_cakisma(s, U, R, l, kf), beklenen);
    if (beklenen.en > 0) ++pozitif;

    // A filled range taken before material was removed.
    const std::optional<Sinir> once = _sinir(s);
    r.kaldir(s);
    ASSERT_EQ(_stok_cakisma(s, U, R, l, kf, once), stok_taramasi(s, U, R, d, kf));
  }
  EXPECT_GT(pozitif, 300);  // the cases do reach the material
}

Cakisma kutu_taramasi(const std::vector<Kutu>& kutular, double U, double R, const std::vector<Dilim>& d) {
  Cakisma c;
  for (const Kutu& k : kutular)
    for (const Dilim& sl : d) {
      if (sl.x < k.u_a - U || sl.x > k.u_b - U) continue;
      for (const Aralik& a : sl.araliklar) {
        const double o = _cakisma(R + a.lo, R + a.hi, k.r_a, k.r_b);
        if (o > c.en) c = {o, Nokta2{U + sl.x, std::max(R + a.lo, k.r_a)}};
      }
    }
  return c;
}

TEST(CarpismaCakisma, BoxOverlapEqualsAPlainScan) {
  Rastgele r;
  int pozitif = 0;
  for (int k = 0; k < 3000; ++k) {
    std::vector<Kutu> kutular;
    for (int b = r.tam(0, 6); b > 0; --b) {
      const double ua = r.sayi(-30, 30);
      const double ra = r.yazi(0.3) ? 0.0 : r.sayi(0, 20);
      kutular.push_back({ua, ua + r.sayi(0.5, 20), ra, ra + r.sayi(0.5, 20)});
    }
    const std::vector<Dilim> d = r.dilimler();
    Dilimler l = hazir(d);
    const double U = r.sayi(-20, 20);
    const double R = r.sayi(-30, 30);
    SCOPED_TRACE(k);
    const Cakisma beklenen = kutu_taramasi(kutular, U, R, d);
    ASSERT_EQ(_kutular_cakisma(kutular, U, R, l), beklenen);
    if (beklenen.en > 0) ++pozitif;
  }
  EXPECT_GT(pozitif, 300);
}

// Per column: the slice nearest to its centre, then the intervals in order.
void iz_referansi(Stok& g, double U, double R, const std::vector<Dilim>& d, bool ic) {
  const double a = U + d.front().x, b = U + d.back().x;
  for (std::size_t i = 0; i < g.ro.size(); ++i) {
    const double c = g.u(static_cast<Indeks>(i));
    if ((c - a) / g.du < -1e-9 || (b - c) / g.du < -1e-9) continue;
    if (!(g.ro[i] > g.ri[i] + 1e-9)) continue;
    std::size_t en_yakin = 0;
    for (std::size_t j = 1; j < d.size(); ++j)
      if (std::fabs(U + d[j].x - c) < std::fabs(U + d[en_yakin].x - c)) en_yakin = j;
    for (const Aralik& ar : d[en_yakin].araliklar) {
      const Aralik f = katla(R + ar.lo, R + ar.hi);
      if (ic && f.lo <= g.ri[i] + 1e-9 && g.ri[i] + 1e-9 < f.hi) g.ri[i] = std::min(f.hi, g.ro[i]);
      if (!ic && f.lo < g.ro[i] && g.ro[i] <= f.hi + 1e-9) g.ro[i] = std::max(f.lo, g.ri[i]);
    }
  }
}

TEST(CarpismaCakisma, CarvingEqualsAPerColumnReference) {
  Rastgele r;
  int degisen = 0;
  for (int k = 0; k < 3000; ++k) {
    Stok g = r.stok();
    // Evenly spaced slices, as the section profile makes them.
    const int n = r.tam(1, 30);
    const double x0 = r.sayi(-5, 5), h = r.sayi(0.05, 0.6);
    std::vector<Dilim> d;
    for (int j = 0; j < n; ++j) {
      Dilim s{x0 + h * j, {}};
      for (int m = r.tam(0, 2); m > 0; --m) {
        const double lo = r.sayi(-15, 15);
        s.araliklar.push_back({lo, lo + r.sayi(0, 10)});
      }
      d.push_back(std::move(s));
    }
    const double U = g.u0 + r.sayi(-5, g.du * static_cast<double>(g.ro.size()) + 5);
    const double R = r.sayi(-15, 15);
    const bool ic = r.yazi();
    SCOPED_TRACE(k);
    Stok beklenen = g;
    iz_referansi(beklenen, U, R, d, ic);
    const Stok once = g;
    _iz_kaldir(g, U, R, Dilimler(d), ic);
    ASSERT_EQ(g.ro, beklenen.ro);
    ASSERT_EQ(g.ri, beklenen.ri);
    if (g.ro != once.ro || g.ri != once.ri) ++degisen;
  }
  EXPECT_GT(degisen, 300);
}

}  // namespace
}  // namespace redav::carpisma
