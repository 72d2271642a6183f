// Raw-stock and finished-part models from closed section polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "core/hata.hpp"
#include "model/stok/stok.hpp"

namespace redav {
namespace {

using Aralik = std::optional<std::pair<double, double>>;

TEST(StokKesisim, OuterCrossingPairOfClosedPolygon) {
  const Poligon2 ucgen{{0, 0}, {10, 10}, {20, 0}, {10, 5}};
  const Poligon2 kapali_tekrarli{{0, 0}, {0, 4}, {6, 4}, {6, 0}, {0, 0}};
  struct Durum {
    const char* ad;
    Poligon2 poli;
    double z;
    Aralik beklenen;
  };
  const Durum durumlar[] = {
      {"both points at z=10 counted once each", ucgen, 10, std::pair{5.0, 10.0}},
      {"interpolated", ucgen, 5, std::pair{2.5, 5.0}},
      {"smaller-z end counts", ucgen, 0, std::pair{0.0, 0.0}},
      {"larger-z end does not", ucgen, 20, std::nullopt},
      {"outside", ucgen, -1, std::nullopt},
      {"repeated closing point", kapali_tekrarli, 3, std::pair{0.0, 4.0}},
      {"empty polygon", Poligon2{}, 0, std::nullopt},
      {"single point", Poligon2{{1, 1}}, 1, std::nullopt},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(_kesisim(d.poli, d.z), d.beklenen) << d.ad;
}

TEST(StokHam, BarStockFillsColumnsFromLeftEndUpToRightEnd) {
  // Columns of 0.5 from -15: z = -10 is column 10, z = 0 is column 30.
  const Poligon2 cubuk{{-10, 0}, {-10, 20}, {0, 20}, {0, 0}};
  Stok s = Stok::ham_poligondan(cubuk, -10, 0, 0.5);
  ASSERT_DOUBLE_EQ(s.u0, -15.0);
  EXPECT_DOUBLE_EQ(s.u(s.sutun_sayisi() - 1), 5.0);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    bool icinde = i >= 10 && i < 30;
    EXPECT_EQ(s.dolu(i), icinde) << i;
    if (icinde) {
      EXPECT_EQ(s.ro[i], 20.0);
      EXPECT_EQ(s.ri[i], 0.0);
    } else {
      EXPECT_EQ(s.ro[i], 0.0);
      EXPECT_EQ(s.ri[i], 0.0);
    }
  }
}

TEST(StokHam, TubeStockKeepsItsBore) {
  const Poligon2 boru{{-10, 6}, {-10, 20}, {0, 20}, {0, 6}};
  Stok s = Stok::ham_poligondan(boru, -8, -1, 0.5);
  Indeks i = s.indeks(-5);
  EXPECT_EQ(s.ri[i], 6.0);
  EXPECT_EQ(s.ro[i], 20.0);
}

TEST(StokHam, WidthIsGivenOrFollowsTheLength) {
  const Poligon2 cubuk{{-100, 0}, {-100, 20}, {0, 20}, {0, 0}};
  // Model spans -105 .. 5, so the automatic width is 110 / 2000.
  EXPECT_DOUBLE_EQ(Stok::ham_poligondan(cubuk, -90, 0).du, 0.055);
  EXPECT_DOUBLE_EQ(Stok::ham_poligondan(cubuk, -90, 0, 0.0).du, 0.055);
  EXPECT_EQ(Stok::ham_poligondan(cubuk, -90, 0, 0.1).du, 0.1);
  // The part may reach beyond the stock: the model covers both.
  EXPECT_DOUBLE_EQ(Stok::ham_poligondan(cubuk, -120, 3, 0.5).u0, -125.0);
}

TEST(StokHam, BadWidthOrCoordinatesAreRefused) {
  const Poligon2 cubuk{{-10, 0}, {-10, 20}, {0, 20}, {0, 0}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(Stok::ham_poligondan(cubuk, -10, 0, nan), KullaniciHatasi);
  EXPECT_THROW(Stok::ham_poligondan(cubuk, -10, 0, -0.1), KullaniciHatasi);
  EXPECT_THROW(Stok::ham_poligondan(cubuk, -10, 0, std::numeric_limits<double>::infinity()), KullaniciHatasi);
  EXPECT_THROW(Stok::ham_poligondan({{-10, 0}, {nan, 20}, {0, 0}}, -10, 0), KullaniciHatasi);
  EXPECT_THROW(Stok::ham_poligondan(cubuk, nan, 0), KullaniciHatasi);
}

TEST(StokHam, EmptyPolygonGivesEmptyModelOverThePart) {
  Stok s = Stok::ham_poligondan({}, -40, 0, 0.5);
  EXPECT_DOUBLE_EQ(s.u0, -45.0);
  EXPECT_DOUBLE_EQ(s.u(s.sutun_sayisi() - 1), 5.0);
  EXPECT_EQ(s.u_sinir(), std::make_pair(0.0, 0.0));
}

TEST(StokHedef, LoopsJoinIntoOneIntervalPerColumn) {
  const std::vector<Poligon2> donguler{
      {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
      {{0, 15}, {0, 20}, {10, 20}, {10, 15}},
  };
  Stok sablon = Stok::bos(-2, 12, 0.5);
  Stok h = Stok::hedef_donguden(donguler, sablon);
  EXPECT_EQ(h.u0, sablon.u0);
  EXPECT_EQ(h.du, sablon.du);
  EXPECT_EQ(h.ro.size(), sablon.ro.size());
  Indeks i = h.indeks(5);
  EXPECT_EQ(h.ri[i], 0.0);
  EXPECT_EQ(h.ro[i], 20.0);
  EXPECT_FALSE(h.dolu(h.indeks(10)));
  EXPECT_FALSE(h.dolu(h.indeks(-0.5)));
}

TEST(StokHedef, OnlyTheTemplateGridIsRead) {
  const std::vector<Poligon2> donguler{{{-8, 3}, {-8, 9}, {-2, 9}, {-2, 4}}};
  const Poligon2 cubuk{{-10, 0}, {-10, 12}, {0, 12}, {0, 0}};
  Stok ham = Stok::ham_poligondan(cubuk, -10, 0, 0.1);
  Stok kesilmis = ham.kopya();
  kesilmis.dis_dikdortgen(-6, -1, 2.0);
  Stok a = Stok::hedef_donguden(donguler, ham);
  Stok b = Stok::hedef_donguden(donguler, kesilmis);
  EXPECT_EQ(a.ro, b.ro);
  EXPECT_EQ(a.ri, b.ri);
  EXPECT_EQ(Stok::hedef_donguden({}, ham).u_sinir(), std::make_pair(0.0, 0.0));
}

// The models visit only the columns each edge spans; they must give the
// per-column crossing of every loop exactly.
TEST(StokHedef, SweepMatchesPerColumnCrossingOnRandomPolygons) {
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> z_d(-30.0, 10.0), r_d(0.0, 25.0), du_d(0.013, 0.7);
  std::uniform_int_distribution<int> adet_d(0, 40), dongu_d(0, 3), yuvarla_d(0, 3);
  for (int deneme = 0; deneme < 200; ++deneme) {
    std::vector<Poligon2> donguler(static_cast<std::size_t>(dongu_d(rng)));
    for (Poligon2& d : donguler) {
      int adet = adet_d(rng);
      for (int k = 0; k < adet; ++k) {
        double z = z_d(rng);
        // Some points on the grid's centres, so that the half-open rule matters.
        if (yuvarla_d(rng) == 0) z = std::round(z * 4) / 4;
        d.push_back({z, r_d(rng)});
      }
    }
    Stok sablon = Stok::bos(-35 + z_d(rng) / 10, 15, deneme % 2 ? 0.25 : du_d(rng));
    Stok h = Stok::hedef_donguden(donguler, sablon);
    for (Indeks i = 0; i < h.sutun_sayisi(); ++i) {
      std::optional<double> lo, hi;
      for (const Poligon2& d : donguler) {
        if (auto k = _kesisim(d, h.u(i))) {
          lo = lo ? std::min(*lo, k->first) : k->first;
          hi = hi ? std::max(*hi, k->second) : k->second;
        }
      }
      ASSERT_EQ(h.ro[i], hi.value_or(0.0)) << deneme << " " << i;
      ASSERT_EQ(h.ri[i], hi ? *lo : 0.0) << deneme << " " << i;
    }
    if (!donguler.empty()) {
      Stok s = Stok::ham_poligondan(donguler[0], -20, 0, 0.1);
      for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
        auto k = _kesisim(donguler[0], s.u(i));
        ASSERT_EQ(s.ri[i], k ? k->first : 0.0);
        ASSERT_EQ(s.ro[i], k ? k->second : 0.0);
      }
    }
  }
}

}  // namespace
}  // namespace redav
