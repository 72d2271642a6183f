#include <gtest/gtest.h>

#include "render/tuval/kayit_tuvali.hpp"

namespace redav {
namespace {

// The drawers tell "no fill" (an empty text) from "the default fill" (no
// option): the recording must keep the difference.
TEST(KayitTuvali, AnEmptyFillIsKeptApartFromNoFill) {
  KayitTuvali c;
  c.create_polygon(std::vector<double>{0, 0, 5, 0, 5, 5}, {{"fill", ""}, {"outline", "#EA580C"}});
  c.create_polygon(std::vector<double>{0, 0, 5, 0, 5, 5}, {{"outline", "#EA580C"}});
  ASSERT_EQ(c.komutlar.size(), 2u);
  ASSERT_TRUE(c.komutlar[0].kw.var_mi("fill"));
  EXPECT_EQ(*c.komutlar[0].kw.bul("fill")->metin(), "");
  EXPECT_FALSE(c.komutlar[1].kw.var_mi("fill"));
  EXPECT_NE(c.komutlar[0], c.komutlar[1]);
}

}  // namespace
}  // namespace redav
