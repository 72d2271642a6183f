// Material removal by tool shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "model/stok/stok.hpp"

namespace redav {
namespace {

Stok dolu_stok(double u0, double du, std::size_t n, double ro, double ri = 0.0) {
  return Stok(u0, du, std::vector<double>(n, ro), std::vector<double>(n, ri));
}

TEST(StokKaldirma, OutsideNoseCutsToLowerHalfOfCircle) {
  Stok s = dolu_stok(-2, 0.25, 17, 12.0);
  EXPECT_DOUBLE_EQ(s.dis_daire(0, 10, 0.75), 2.75);
  const std::pair<double, double> beklenen[] = {
      {0.0, 9.25}, {0.25, 9.29289}, {-0.25, 9.29289}, {0.5, 9.44098},
      {-0.5, 9.44098}, {0.75, 10.0}, {-0.75, 10.0}, {1.0, 12.0}, {-1.0, 12.0}, {-2.0, 12.0}, {2.0, 12.0}};
  for (auto [u, r] : beklenen) EXPECT_NEAR(s.ro[s.indeks(u)], r, 5e-6) << u;
  Stok once = s.kopya();
  EXPECT_EQ(s.dis_daire(0, 10, 0.75), 0.0);
  EXPECT_EQ(s.ro, once.ro);
}

TEST(StokKaldirma, InsideNoseCutsToUpperHalfOfCircle) {
  Stok s = dolu_stok(-2, 0.25, 17, 12.0, 2.0);
  EXPECT_DOUBLE_EQ(s.ic_daire(0, 4, 1), 3.0);
  EXPECT_DOUBLE_EQ(s.ri[s.indeks(0)], 5.0);
  EXPECT_DOUBLE_EQ(s.ri[s.indeks(1)], 4.0);  // end of the circle: its centre height
  EXPECT_DOUBLE_EQ(s.ri[s.indeks(1.25)], 2.0);
  EXPECT_EQ(s.ic_daire(0, 4, 1), 0.0);
}

TEST(StokKaldirma, RectanglesAndOverCuts) {
  struct Durum {
    const char* ad;
    std::function<double(Stok&)> kes;
    double en;
    std::vector<double> ro, ri;
  };
  // Five columns centred 0 .. 4 holding 3 .. 10, column 2 empty (0, 0).
  auto yeni = [] { return Stok(0, 1, {10, 10, 0, 10, 10}, {3, 3, 0, 3, 3}); };
  const Durum durumlar[] = {
      {"outside down to 6", [](Stok& s) { return s.dis_dikdortgen(1, 3, 6); }, 4, {10, 6, 0, 6, 10}, {3, 3, 0, 3, 3}},
      {"ends in either order", [](Stok& s) { return s.dis_dikdortgen(3, 1, 6); }, 4, {10, 6, 0, 6, 10}, {3, 3, 0, 3, 3}},
      {"outside below the bore empties", [](Stok& s) { return s.dis_dikdortgen(0, 0.4, 1); }, 7, {3, 10, 0, 10, 10}, {3, 3, 0, 3, 3}},
      {"inside up to 5", [](Stok& s) { return s.ic_dikdortgen(3, 4, 5); }, 2, {10, 10, 0, 10, 10}, {3, 3, 0, 5, 5}},
      {"inside above the outside empties", [](Stok& s) { return s.ic_dikdortgen(4, 4, 12); }, 7, {10, 10, 0, 10, 10}, {3, 3, 0, 3, 10}},
      {"touch within 1e-9 changes nothing", [](Stok& s) { return s.dis_dikdortgen(0, 4, 10 - 1e-9); }, 0, {10, 10, 0, 10, 10}, {3, 3, 0, 3, 3}},
      {"empty column keeps its radii", [](Stok& s) { return s.ic_dikdortgen(2, 2, 8); }, 0, {10, 10, 0, 10, 10}, {3, 3, 0, 3, 3}},
      {"left of the model", [](Stok& s) { return s.dis_dikdortgen(-9, -0.6, 0); }, 0, {10, 10, 0, 10, 10}, {3, 3, 0, 3, 3}},
      {"right of the model", [](Stok& s) { return s.dis_daire(9, 0, 2); }, 0, {10, 10, 0, 10, 10}, {3, 3, 0, 3, 3}},
  };
  for (const Durum& d : durumlar) {
    Stok s = yeni();
    EXPECT_DOUBLE_EQ(d.kes(s), d.en) << d.ad;
    EXPECT_EQ(s.ro, d.ro) << d.ad;
    EXPECT_EQ(s.ri, d.ri) << d.ad;
  }
}

TEST(StokKaldirma, EmptiedColumnIsSkippedByLaterCuts) {
  Stok s(0, 1, {10, 10}, {3, 3});
  EXPECT_EQ(s.dis_dikdortgen(0, 0, -5), 7.0);
  EXPECT_EQ(s.ro[0], 3.0);
  EXPECT_FALSE(s.dolu(0));
  EXPECT_EQ(s.ic_dikdortgen(0, 0, 9), 0.0);
  EXPECT_EQ(s.ri[0], 3.0);
}

TEST(StokKaldirma, DrillOpensPointConeCappedAtRadius) {
  Stok s = dolu_stok(-5, 0.1, 301, 30.0);  // centres -5 .. 25
  const double t = std::tan(59.0 * std::numbers::pi / 180.0);
  EXPECT_DOUBLE_EQ(s.matkap(0, 5, 118, 20), 5.0);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    double u = s.u(i);
    double beklenen = 0.0;
    if (i > s.indeks(0) && i <= s.indeks(20)) beklenen = std::min(5.0, u * t);
    EXPECT_NEAR(s.ri[i], beklenen, 1e-12) << u;
    EXPECT_EQ(s.ro[i], 30.0);
  }
  EXPECT_NEAR(s.ri[s.indeks(0.5)], 0.8321, 1e-4);
  EXPECT_EQ(s.matkap(0, 5, 118, 20), 0.0);  // already bored
  EXPECT_EQ(s.matkap(0, 4, 118, 20), 0.0);  // bore wider than the drill
}

TEST(StokKaldirma, FlatDrillAndDrillPointingWrongWay) {
  Stok s = dolu_stok(0, 1, 11, 30.0);
  EXPECT_EQ(s.matkap(3, 4, 180, 7), 4.0);
  const std::vector<double> beklenen{0, 0, 0, 0, 4, 4, 4, 4, 0, 0, 0};
  EXPECT_EQ(s.ri, beklenen);
  Stok b = dolu_stok(0, 1, 11, 30.0);
  EXPECT_EQ(b.matkap(8, 4, 118, 2), 0.0);
  EXPECT_EQ(b.ri, std::vector<double>(11, 0.0));
}

// Slow reference: every column of the model is tested against the shape's
// stretch (centre within [a, b] widened by 1e-9 of a column width).
double ref_kes(Stok& s, double ua, double ub, bool dis, const std::function<double(double)>& sinir) {
  double a = std::min(ua, ub), b = std::max(ua, ub), en = 0.0;
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    double x = static_cast<double>(i);
    if (!((a - s.u0) / s.du - 1e-9 <= x && x <= (b - s.u0) / s.du + 1e-9)) continue;
    double g = sinir(s.u(i));
    double& o = s.ro[static_cast<std::size_t>(i)];
    double& n = s.ri[static_cast<std::size_t>(i)];
    if (!s.dolu(i)) continue;
    if (dis && o > g + 1e-9) {
      double y = std::max(g, n);
      en = std::max(en, o - y);
      o = y;
    } else if (!dis && n < g - 1e-9) {
      double y = std::min(g, o);
      en = std::max(en, y - n);
      n = y;
    }
  }
  return en;
}

double ref_daire(Stok& s, double cu, double cr, double rn, bool dis) {
  return ref_kes(s, cu - rn, cu + rn, dis, [=](double u) {
    double d = u - cu;
    double h = std::sqrt(std::max(0.0, rn * rn - d * d));
    return dis ? cr - h : cr + h;
  });
}

TEST(StokKaldirma, MatchesSlowReferenceOnRandomCuts) {
  std::mt19937 rng(7321);
  std::uniform_real_distribution<double> u_d(-25, 25), r_d(-1, 22), rn_d(0, 3), aci_d(0, 180);
  std::uniform_int_distribution<int> tur_d(0, 4);
  for (int model = 0; model < 20; ++model) {
    Stok hizli = Stok::bos(-20, 20, model % 2 ? 0.1 : 0.037);
    for (Indeks i = 0; i < hizli.sutun_sayisi(); ++i) {
      hizli.ro[i] = 20 + r_d(rng) / 10;
      hizli.ri[i] = (i % 7 == 0) ? 3.0 : 0.0;
    }
    Stok yavas = hizli.kopya();
    for (int k = 0; k < 300; ++k) {
      double a = u_d(rng), b = u_d(rng), r = r_d(rng);
      // Rectangle ends on column centres, so the 1e-9 widening is exercised.
      if (k % 5 == 0) a = hizli.u(hizli.indeks(a));
      double h = 0, y = 0;
      switch (tur_d(rng)) {
        case 0: {
          double rn = rn_d(rng);
          h = hizli.dis_daire(a, r, rn);
          y = ref_daire(yavas, a, r, rn, true);
          break;
        }
        case 1: {
          double rn = rn_d(rng);
          h = hizli.ic_daire(a, r / 2, rn);
          y = ref_daire(yavas, a, r / 2, rn, false);
          break;
        }
        case 2:
          h = hizli.dis_dikdortgen(a, b, r);
          y = ref_kes(yavas, a, b, true, [=](double) { return r; });
          break;
        case 3:
          h = hizli.ic_dikdortgen(a, b, r / 2);
          y = ref_kes(yavas, a, b, false, [=](double) { return r / 2; });
          break;
        default: {
          double aci = aci_d(rng);
          double t = std::tan((aci / 2.0) * (std::numbers::pi / 180.0));
          h = hizli.matkap(a, r / 3, aci, b);
          y = ref_kes(yavas, a, b, false, [=](double u) { return std::min(r / 3, (u - a) * t); });
        }
      }
      ASSERT_EQ(h, y) << model << " " << k;
      ASSERT_EQ(hizli.ro, yavas.ro) << model << " " << k;
      ASSERT_EQ(hizli.ri, yavas.ri) << model << " " << k;
    }
  }
}

}  // namespace
}  // namespace redav
