#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/proje.hpp"
#include "render/kati/ham_tel.hpp"

namespace redav::kati {
namespace {

Proje stoklu(const std::string& tur, double cap, double ic_cap = 0.0) {
  Proje p;
  p.ham.tur = tur;
  p.ham.cap = cap;
  p.ham.ic_cap = ic_cap;
  p.ham.boy = 60;
  p.ham.sag_pay = 1;
  return p;
}

TEST(KatiHamTel, NothingWithoutAStock) {
  EXPECT_TRUE(ham_tel_cizgileri(nullptr, nullptr, 0, 0, 1, {}).empty());
  const Proje p = stoklu("cubuk", 0.0);
  EXPECT_TRUE(ham_tel_cizgileri(&p, nullptr, 0, 0, 1, {}).empty());
  // A casting needs the analysis for its outline.
  const Proje d = stoklu("dokum", 40.0);
  EXPECT_TRUE(ham_tel_cizgileri(&d, nullptr, 0, 0, 1, {}).empty());
  EXPECT_THROW(ham_tel_cizgileri(&p, nullptr, 0, 0, 1, {}, 0), std::invalid_argument);
}

TEST(KatiHamTel, ItemCountsPerStockKind) {
  struct D {
    Proje p;
    std::size_t halka;
  };
  const D durumlar[] = {
      {stoklu("cubuk", 40), 2},          // two rings at the end faces
      {stoklu("boru", 40, 20), 4},       // bore and outside at both ends
      {stoklu("boru", 40, 2e-6), 2},     // a bore of r 1e-6 gets no ring
      {stoklu("boru", 40, 2.2e-6), 4},   // r 1.1e-6 does
      {stoklu("altigen", 40), 2},
  };
  for (const D& d : durumlar) {
    const auto c = ham_tel_cizgileri(&d.p, nullptr, -0.6, 0.38, 3, {200, 100});
    ASSERT_EQ(c.size(), d.halka + 8) << d.p.ham.tur << " " << d.p.ham.ic_cap;
    for (std::size_t i = 0; i < d.halka; ++i) EXPECT_EQ(c[i].size(), 98u);  // 49 points, closing on the first
    for (std::size_t i = d.halka; i < c.size(); ++i) EXPECT_EQ(c[i].size(), 8u);  // 4 outline vertices
    EXPECT_NEAR(c[0][96], c[0][0], 1e-9);
    EXPECT_NEAR(c[0][97], c[0][1], 1e-9);
  }
}

TEST(KatiHamTel, RingsOfFourSegmentsAreSquares) {
  const Proje p = stoklu("cubuk", 40);
  const auto c = ham_tel_cizgileri(&p, nullptr, 0, 0, 1, {0, 0}, 4);
  ASSERT_EQ(c.size(), 10u);
  // Yaw 0, pitch 0: the ring at z = 1 seen side-on runs (1, -20), (1, 0),
  // (1, 20), (1, 0), (1, -20) on the canvas.
  const double beklenen[] = {1, -20, 1, 0, 1, 20, 1, 0, 1, -20};
  ASSERT_EQ(c[1].size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(c[1][i], beklenen[i], 1e-12) << i;
}

TEST(KatiHamTel, GeneratorLineAtZeroDegreesFollowsTheOutline) {
  const Proje p = stoklu("cubuk", 40);
  // The k = 0 line is made of (z, r, 0): at (z, -r) on the canvas.
  const auto c = ham_tel_cizgileri(&p, nullptr, 0, 0, 1, {0, 0});
  EXPECT_EQ(c[2], (std::vector<double>{-59, -0.0, -59, -20, 1, -20, 1, -0.0}));
  const auto d = ham_tel_cizgileri(&p, nullptr, 0, 0, 2, {100, 50});
  EXPECT_EQ(d[2], (std::vector<double>{-18, 50, -18, 10, 102, 10, 102, 50}));
  // The 180-degree line runs along the other side.
  EXPECT_NEAR(d[2 + 4][3], 90, 1e-9);
}

}  // namespace
}  // namespace redav::kati
