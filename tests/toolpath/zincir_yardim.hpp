// Shared helpers of the chain tests: hand-made elements and chain compare.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "geometry/profil/profil.hpp"
#include "model/yol.hpp"

namespace redav::test {

// A straight element from a to b with the given surface kind and side.
inline Parca2 oge(Nokta2 a, Nokta2 b, const char* tur, const char* taraf = "") {
  Parca2 p("dogru", a, b, nullptr, tur);
  p.taraf = taraf;
  return p;
}

// Cylinder, face and cone with the kind their end points imply.
inline Parca2 cizgi(Nokta2 a, Nokta2 b, const char* taraf = "") {
  const char* tur = a.r == b.r ? "SILINDIR" : a.z == b.z ? "DUZLEM" : "KONI";
  return oge(a, b, tur, taraf);
}

inline void zincir_yakin(const Zincir& a, const Zincir& b, double tol = 1e-9) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].z, b[i].z, tol) << "point " << i;
    EXPECT_NEAR(a[i].r, b[i].r, tol) << "point " << i;
  }
}

}  // namespace redav::test
