#include "toolpath/tornalama/yazici.hpp"

#include <gtest/gtest.h>

namespace redav {
namespace {

TEST(Yazici, ProgrammedPointLiesOneNoseRadiusOffTheCentreByKindOfWork) {
  struct Durum {
    bool ic, ters;
    double u, r;
  };
  const Durum cases[] = {
      {false, false, 4.75, 7.75}, {false, true, 5.25, 7.75}, {true, false, 4.75, 8.25}, {true, true, 5.25, 8.25}};
  for (const auto& c : cases) {
    Yazici Y(0.25, c.ic, c.ters);
    Nokta2 p = Y.uc(5.0, 8.0);
    EXPECT_EQ(p.z, c.u);
    EXPECT_EQ(p.r, c.r);
  }
}

TEST(Yazici, FirstMoveIsWrittenWithDefaultKind) {
  Yazici Y(0.5);
  Y.git(1, 10.5, 20.5, 0.2);
  ASSERT_EQ(Y.h.size(), 1u);
  EXPECT_EQ(Y.h[0], Hareket(1, 10.0, 20.0, 10.5, 20.5, 0.2, "dis"));

  Yazici I(0.25, true, true);
  I.git(0, 5.0, 8.0);
  EXPECT_EQ(I.h.at(0), Hareket(0, 5.25, 8.25, 5.0, 8.0, 0.0, "ic"));
}

TEST(Yazici, MoveRepeatingTheLastCentreIsDroppedWhateverItsKind) {
  Yazici Y(0.5);
  Y.git(1, 10.5, 20.5, 0.2);
  Y.git(0, 10.5, 20.5);
  Y.git(1, 10.5 + 0.9e-9, 20.5 - 0.9e-9, 0.3, "yan");
  EXPECT_EQ(Y.h.size(), 1u);
  Y.git(0, 10.5 + 1e-9, 20.5);
  EXPECT_EQ(Y.h.size(), 2u);
  Y.git(0, 0.0, 0.0);
  Y.git(0, 10.5, 20.5);  // an earlier centre, not the last one
  EXPECT_EQ(Y.h.size(), 4u);
}

TEST(Yazici, ExplicitKindIsKept) {
  Yazici Y(0.5, true);
  Y.git(1, 1.0, 2.0, 0.1, "yan");
  Y.git(1, 2.0, 2.0, 0.1, "");
  EXPECT_EQ(Y.h[0].tur, "yan");
  EXPECT_EQ(Y.h[1].tur, "ic");
}

}  // namespace
}  // namespace redav
