// Volumes of the raw stock and of the finished part.
#include "compute/maliyet/hacim.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "maliyet_yardim.hpp"

namespace redav::maliyet {
namespace {

TEST(MaliyetHacim, RawStockByKind) {
  struct Durum {
    std::string tur;
    double cap, ic_cap, boy;
    double hacim;
  };
  const std::vector<Durum> durumlar = {
      {"cubuk", 50, 0, 100, 196349.540849},
      {"boru", 50, 30, 100, 125663.706144},
      {"altigen", 30, 0, 100, 77942.286341},  // the prism, not its round envelope
      {"kare", 30, 0, 100, 90000.0},
      {"altigen", 0, 0, 100, 0.0},  // no prism and no section
      {"kare", 30, 0, 0, 0.0},
      {"cubuk", 50, 0, -5, 0.0},
  };
  const Profil pr = test::silindir_profili(20, 90);
  for (const Durum& d : durumlar) {
    Proje p;
    p.ham.tur = d.tur;
    p.ham.cap = d.cap;
    p.ham.ic_cap = d.ic_cap;
    p.ham.boy = d.boy;
    EXPECT_NEAR(ham_hacmi(p, pr), d.hacim, 1e-5) << d.tur << " " << d.cap;
  }
}

TEST(MaliyetHacim, CastingStockIsTheRevolvedGrownOutline) {
  Proje p;
  p.ham.tur = "dokum";
  p.ham.cap = 44;
  p.ham.boy = 94;
  p.ham.dokum_pay = 2.0;
  // Ø40 x 90 part grown by 2 mm: Ø44 x 94.
  EXPECT_NEAR(ham_hacmi(p, test::silindir_profili(20, 90)), std::numbers::pi * 22 * 22 * 94, 1e-6);
}

TEST(MaliyetHacim, FrustumSumInBothDirections) {
  Poligon2 koni = {{0, 0}, {0, 10}, {50, 20}, {50, 0}};
  const double beklenen = std::numbers::pi * 50 / 3 * (10 * 10 + 10 * 20 + 20 * 20);
  EXPECT_NEAR(std::fabs(donel_hacim(koni)), 36651.914292, 1e-5);
  EXPECT_NEAR(std::fabs(donel_hacim(koni)), beklenen, 1e-9);
  Poligon2 ters(koni.rbegin(), koni.rend());
  EXPECT_DOUBLE_EQ(donel_hacim(ters), -donel_hacim(koni));
  // A repeated closing point and edges on the axis or square to it add nothing.
  Poligon2 tekrar = koni;
  tekrar.push_back(koni.front());
  EXPECT_DOUBLE_EQ(donel_hacim(tekrar), donel_hacim(koni));
  EXPECT_EQ(donel_hacim({{0, 0}, {10, 0}}), 0.0);
  EXPECT_EQ(donel_hacim({{5, 1}, {5, 9}}), 0.0);
  EXPECT_EQ(donel_hacim({}), 0.0);
}

TEST(MaliyetHacim, PartLoopsAddWithTheirSigns) {
  Profil pr;
  EXPECT_EQ(parca_hacmi(pr), 0.0);
  // Outer Ø40 x 60 one way round, a Ø20 bore running the other way.
  pr.donguler = {{{0, 0}, {0, 20}, {-60, 20}, {-60, 0}}, {{0, 0}, {-60, 0}, {-60, 10}, {0, 10}}};
  EXPECT_NEAR(parca_hacmi(pr), std::numbers::pi * (400 - 100) * 60, 1e-6);
  // Both the same way round: the volumes add.
  pr.donguler[1] = {{0, 0}, {0, 10}, {-60, 10}, {-60, 0}};
  EXPECT_NEAR(parca_hacmi(pr), std::numbers::pi * (400 + 100) * 60, 1e-6);
}

}  // namespace
}  // namespace redav::maliyet
