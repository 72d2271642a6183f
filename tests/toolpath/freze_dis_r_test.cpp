#include "toolpath/freze/dis_r.hpp"

#include <gtest/gtest.h>

namespace redav {
namespace {

TEST(DisR, StepShaftSections) {
  Profil pr;
  pr.donguler = {{{0, 0}, {0, 10}, {-20, 10}, {-20, 15}, {-50, 15}, {-50, 0}}};
  struct Durum {
    double z;
    double r;
  };
  const Durum cases[] = {{-10, 10},       {-30, 15},          {-20, 15}, {-19.9999995, 15}, {-20.000001, 15},
                         {0, 10},         {-50, 15},          {-50.0000005, 15}, {-50.01, 0},  {5, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(dis_r(pr, c.z), c.r) << c.z;
}

TEST(DisR, BoreDoesNotLowerTheOuterRadius) {
  Profil pr;
  pr.donguler = {{{0, 5}, {0, 10}, {-30, 10}, {-30, 5}}};
  EXPECT_DOUBLE_EQ(dis_r(pr, -10), 10);
  EXPECT_DOUBLE_EQ(dis_r(Profil{}, -10), 0);
}

TEST(DisR, NearlyRadialEdgeStaysWithinItsEndRadii) {
  // An edge 1e-8 long in z from r 20 down to r 10: a section 5e-7 beyond it
  // lies in the 1e-6 band, where the edge's line would reach r 520.
  Profil pr;
  pr.donguler = {{{0, 0}, {0, 20}, {-1e-8, 10}, {-30, 10}, {-30, 0}}};
  EXPECT_DOUBLE_EQ(dis_r(pr, 5e-7), 20);
  EXPECT_NEAR(dis_r(pr, -5e-9), 20, 1e-9);  // the face at z 0 still counts
  EXPECT_DOUBLE_EQ(dis_r(pr, -1e-5), 10);
}

}  // namespace
}  // namespace redav
