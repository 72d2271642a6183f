// Section polygons of the stock and their point reduction.
#include <gtest/gtest.h>

#include "model/stok/stok.hpp"

namespace redav {
namespace {

TEST(StokSadelestir, DropsPointsWithinToleranceOfTheChord) {
  struct Durum {
    const char* ad;
    Poligon2 pts;
    double tol;
    Poligon2 beklenen;
  };
  const Durum durumlar[] = {
      {"exactly tol is dropped", {{0, 0}, {1, 0.01}, {2, 0}}, 0.01, {{0, 0}, {2, 0}}},
      {"beyond tol is kept", {{0, 0}, {1, 0.011}, {2, 0}}, 0.01, {{0, 0}, {1, 0.011}, {2, 0}}},
      {"tol 0 keeps off-chord points", {{0, 0}, {1, 1e-12}, {2, 0}}, 0.0, {{0, 0}, {1, 1e-12}, {2, 0}}},
      {"tol 0 drops collinear", {{0, 0}, {1, 1}, {2, 2}}, 0.0, {{0, 0}, {2, 2}}},
      {"two points unchanged", {{0, 0}, {5, 5}}, 1.0, {{0, 0}, {5, 5}}},
      {"empty", {}, 1.0, {}},
      // Chord from the last kept point: the slow curve is thinned.
      {"chord reaches back to last kept", {{0, 0}, {1, 0.004}, {2, 0.016}, {3, 0.036}}, 0.005,
       {{0, 0}, {2, 0.016}, {3, 0.036}}},
      {"coinciding chord ends", {{0, 0}, {1, 1}, {0, 0}}, 0.5, {{0, 0}, {0, 0}}},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(_sadelestir(d.pts, d.tol), d.beklenen) << d.ad;
}

TEST(StokPoligon, OutlinesOfRuns) {
  struct Durum {
    const char* ad;
    Stok s;
    std::vector<Poligon2> beklenen;
  };
  const Durum durumlar[] = {
      {"no columns filled", Stok::bos(0, 5, 1), {}},
      {"single column", Stok(2, 0.5, {0, 7, 0}, {0, 3, 0}),
       {{{2.25, 7}, {2.5, 7}, {2.75, 7}, {2.75, 3}, {2.5, 3}, {2.25, 3}}}},
      {"ten bored columns", Stok(0, 1, std::vector<double>(10, 10), std::vector<double>(10, 5)),
       {{{-0.5, 10}, {0, 10}, {9, 10}, {9.5, 10}, {9.5, 5}, {9, 5}, {0, 5}, {-0.5, 5}}}},
      {"step drawn as slope", Stok(0, 1, {10, 10, 10, 8, 8, 8}, std::vector<double>(6, 0)),
       {{{-0.5, 10}, {0, 10}, {2, 10}, {3, 8}, {5, 8}, {5.5, 8}, {5.5, 0}, {5, 0}, {0, 0}, {-0.5, 0}}}},
      {"touching intervals split", Stok(0, 1, {10, 6}, {6, 0}),
       {{{-0.5, 10}, {0, 10}, {0.5, 10}, {0.5, 6}, {0, 6}, {-0.5, 6}},
        {{0.5, 6}, {1, 6}, {1.5, 6}, {1.5, 0}, {1, 0}, {0.5, 0}}}},
      {"disjoint intervals split", Stok(0, 1, {10, 4}, {6, 0}),
       {{{-0.5, 10}, {0, 10}, {0.5, 10}, {0.5, 6}, {0, 6}, {-0.5, 6}},
        {{0.5, 4}, {1, 4}, {1.5, 4}, {1.5, 0}, {1, 0}, {0.5, 0}}}},
      {"empty column between", Stok(0, 1, {3, 0, 3}, {0, 0, 0}),
       {{{-0.5, 3}, {0, 3}, {0.5, 3}, {0.5, 0}, {0, 0}, {-0.5, 0}},
        {{1.5, 3}, {2, 3}, {2.5, 3}, {2.5, 0}, {2, 0}, {1.5, 0}}}},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(d.s.poligonlar(), d.beklenen) << d.ad;
}

TEST(StokPoligon, PolygonsRunClockwise) {
  Stok s(0, 0.5, {10, 10, 9, 8, 8, 12, 12}, {0, 2, 2, 3, 3, 0, 0});
  auto polis = s.poligonlar();
  ASSERT_EQ(polis.size(), 1u);
  const Poligon2& p = polis[0];
  double alan = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const Nokta2& a = p[k];
    const Nokta2& b = p[(k + 1) % p.size()];
    alan += a.z * b.r - b.z * a.r;
  }
  EXPECT_LT(alan, 0.0);
}

}  // namespace
}  // namespace redav
