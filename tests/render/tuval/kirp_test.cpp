#include "render/tuval/kirp.hpp"

#include <gtest/gtest.h>

namespace redav {
namespace {

using V = std::vector<double>;

TEST(TuvalKirp, PolylinesAreCutIntoThePiecesInsideTheBox) {
  const Kutu b{0, 0, 10, 10};
  struct Durum {
    const char* ad;
    V k;
    std::vector<V> parcalar;
  };
  const Durum durumlar[] = {
      {"inside", {1, 1, 9, 9}, {{1, 1, 9, 9}}},
      {"outside", {20, 20, 30, 30}, {}},
      {"crossing", {-5, 5, 15, 5}, {{0, 5, 10, 5}}},
      {"leaves and comes back", {1, 1, 20, 1, 20, 9, 1, 9}, {{1, 1, 10, 1}, {10, 9, 1, 9}}},
      {"joined inside", {1, 1, 5, 5, 9, 1}, {{1, 1, 5, 5, 9, 1}}},
      {"too short", {1, 1}, {}},
  };
  for (const auto& d : durumlar) EXPECT_EQ(cizgi_kirp(d.k, b), d.parcalar) << d.ad;
}

TEST(TuvalKirp, PolygonsAreCutToTheBox) {
  const Kutu b{0, 0, 10, 10};
  EXPECT_EQ(cokgen_kirp({-5, -5, 15, -5, 15, 15, -5, 15}, b), (V{10, 0, 10, 10, 0, 10, 0, 0}));
  EXPECT_EQ(cokgen_kirp({2, 2, 8, 2, 5, 8}, b), (V{2, 2, 8, 2, 5, 8}));
  EXPECT_TRUE(cokgen_kirp({20, 20, 30, 20, 25, 30}, b).empty());
  EXPECT_EQ(cokgen_kirp({5, 5, 15, 5, 15, 8, 5, 8}, b), (V{5, 5, 10, 5, 10, 8, 5, 8}));
}

TEST(TuvalKirp, BoxesOverlapWhenTheyTouch) {
  EXPECT_TRUE(kesisir({0, 0, 10, 10}, {10, 10, 20, 20}));
  EXPECT_FALSE(kesisir({0, 0, 10, 10}, {11, 0, 20, 10}));
  EXPECT_EQ(kutu_duzelt(5, 9, 1, 2), (Kutu{1, 2, 5, 9}));
}

}  // namespace
}  // namespace redav
