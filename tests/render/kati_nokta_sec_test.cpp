#include <gtest/gtest.h>

#include "render/kati/nokta_sec.hpp"

namespace redav::kati {
namespace {

SecimKaydi dikdortgen(double x0, double y0, double x1, double y1, int etiket, double derinlik = 0) {
  return {derinlik, {x0, y0, x1, y0, x1, y1, x0, y1}, etiket};
}

TEST(KatiNoktaSec, EmptyListPicksNothing) { EXPECT_FALSE(nokta_sec({}, 5, 5)); }

// Left and top sides are inside, right and bottom sides outside; one pixel
// beyond the box passes the quick rejection and is still outside.
TEST(KatiNoktaSec, RectangleEdges) {
  const std::vector<SecimKaydi> l = {dikdortgen(10, 20, 30, 40, 3)};
  struct D {
    double x, y;
    bool ic;
  };
  const D durumlar[] = {
      {20, 30, true},  {10, 30, true},  {20, 20, true},  {10, 20, true},  {30, 30, false},
      {20, 40, false}, {9, 30, false},  {31, 30, false}, {20, 19, false}, {20, 41, false},
      {29.999, 39.999, true}, {50, 50, false},
  };
  for (const D& d : durumlar) EXPECT_EQ(nokta_sec(l, d.x, d.y).has_value(), d.ic) << d.x << ", " << d.y;
  EXPECT_EQ(*nokta_sec(l, 20, 30), 3);
}

TEST(KatiNoktaSec, LaterFacetWinsWhateverItsDepth) {
  const std::vector<SecimKaydi> l = {dikdortgen(0, 0, 20, 20, 1, 5.0), dikdortgen(10, 10, 30, 30, 2, -5.0)};
  EXPECT_EQ(*nokta_sec(l, 15, 15), 2);
  EXPECT_EQ(*nokta_sec(l, 5, 5), 1);
  EXPECT_EQ(*nokta_sec(l, 25, 25), 2);
}

TEST(KatiNoktaSec, AnyVertexCountAndDegenerateFacets) {
  const double ucgen[] = {0, 0, 10, 0, 0, 10};
  EXPECT_TRUE(cokgen_icinde(ucgen, 2, 2));
  EXPECT_FALSE(cokgen_icinde(ucgen, 6, 6));
  const double besgen[] = {0, 0, 10, 0, 12, 6, 5, 11, -2, 6};
  EXPECT_TRUE(cokgen_icinde(besgen, 5, 5));
  EXPECT_FALSE(cokgen_icinde(besgen, -1.5, 1));
  // A quad collapsed to a line (a ring on the axis) holds no point.
  const double cizgi[] = {0, 0, 10, 10, 10, 10, 0, 0};
  EXPECT_FALSE(cokgen_icinde(cizgi, 5, 5));
  EXPECT_FALSE(cokgen_icinde({}, 0, 0));
}

}  // namespace
}  // namespace redav::kati
