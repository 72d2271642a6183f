#include "toolpath/tornalama/profil.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "toolpath/tornalama/araliklar.hpp"

namespace redav {
namespace {

struct Nokta {
  int g;
  double cu, cr, f;
};

void hareketler(const std::vector<Hareket>& h, const std::vector<Nokta>& beklenen) {
  ASSERT_EQ(h.size(), beklenen.size());
  for (std::size_t i = 0; i < h.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(h[i].g, beklenen[i].g);
    EXPECT_NEAR(h[i].cu, beklenen[i].cu, 1e-12);
    EXPECT_NEAR(h[i].cr, beklenen[i].cr, 1e-12);
    EXPECT_EQ(h[i].f, beklenen[i].f);
  }
}

const GuvenliMesafeler kGm{};

TEST(ProfilGec, PathsOfFewerThanTwoPointsWriteNothing) {
  Yazici Y(0.5);
  _profil_gec(Y, {}, 30, 0.2, kGm);
  _profil_gec(Y, {{1, 2}}, 30, 0.2, kGm);
  EXPECT_TRUE(Y.h.empty());
}

TEST(ProfilGec, FreeOutsideStartComesInFromTheSideAtTheStartHeight) {
  Yazici Y(0.5);
  // The interior point lies within 0.002 of the chord and is thinned away.
  _profil_gec(Y, {{0, 10}, {-5, 10.001}, {-10, 10}}, 30, 0.2, kGm);
  hareketler(Y.h, {{0, 2, 30.5, 0}, {0, 2, 10, 0}, {1, 0, 10, 0.2}, {1, -10, 10, 0.2},
                   {1, -9.5, 10.5, 0.2}, {0, -9.5, 30.5, 0}});
  for (const auto& m : Y.h) EXPECT_EQ(m.tur, "dis");
}

TEST(ProfilGec, MaterialBesideTheStartMakesARadialApproach) {
  const double rn = 0.5, cr0 = 10.5;
  Stok s(-20, 0.5, std::vector<double>(60, 0.0), std::vector<double>(60, 0.0));
  const Indeks j = s.indeks(1.0);
  s.ro[static_cast<std::size_t>(j)] = (cr0 - rn) + 0.001;  // exactly at the limit: no block
  Yazici Y(rn);
  _profil_gec(Y, {{0, cr0}, {-10, cr0}}, 30, 0.2, kGm, true, std::nullopt, &s);
  EXPECT_EQ(Y.h[0].cu, 2.0);

  s.ro[static_cast<std::size_t>(j)] = 10.1;
  Yazici Z(rn);
  _profil_gec(Z, {{0, cr0}, {-10, cr0}}, 30, 0.2, kGm, true, std::nullopt, &s);
  hareketler(Z.h, {{0, 0, 30.5, 0}, {1, 0, cr0, 0.2}, {1, -10, cr0, 0.2}, {1, -9.5, 11, 0.2},
                   {0, -9.5, 30.5, 0}});
}

TEST(ProfilGec, RepeatedApproachPointsAreDropped) {
  Yazici Y(0.5);
  _profil_gec(Y, {{0, 10}, {-10, 10}}, 30, 0.2, GuvenliMesafeler{2.0, 0.0});
  EXPECT_EQ(Y.h.size(), 5u);  // the side feed-in is already at the start
  EXPECT_EQ(Y.h[1].g, 0);
  EXPECT_EQ(Y.h[2].cu, -10.0);
}

TEST(ProfilGec, InsidePassEntersAndLeavesTheBoreAlongTheAxis) {
  Yazici Y(0.5, true);
  _profil_gec(Y, {{0, 10}, {-10, 10}}, 8, 0.2, kGm, false, 3.0);
  hareketler(Y.h, {{0, 3.5, 7.5, 0}, {0, 2, 7.5, 0}, {0, 2, 10, 0}, {1, 0, 10, 0.2}, {1, -10, 10, 0.2},
                   {1, -9.5, 9.5, 0.2}, {0, -9.5, 7.5, 0}, {0, 3.5, 7.5, 0}});
  for (const auto& m : Y.h) EXPECT_EQ(m.tur, "ic");
  EXPECT_THROW(_profil_gec(Y, {{0, 10}, {-10, 10}}, 8, 0.2, kGm, false), std::invalid_argument);
}

TEST(Araliklar, RunsOfConsecutiveElementsMeetingTheCondition) {
  struct Durum {
    std::vector<Indeks> idx;
    std::vector<bool> kosul;
    std::vector<SutunKosusu> beklenen;
  };
  const Durum cases[] = {
      {{}, {}, {}},
      {{0, 1, 2}, {false, false, false}, {}},
      {{0, 1, 2}, {false, true, false}, {{1, 1}}},
      {{3, 4, 5}, {true, true, true}, {{3, 5}}},
      {{0, 1, 2, 3}, {false, false, true, true}, {{2, 3}}},
      {{0, 1, 2, 3, 4}, {true, false, true, false, true}, {{0, 0}, {2, 2}, {4, 4}}},
      {{9, 7, 2}, {true, true, false}, {{9, 7}}},
  };
  for (const auto& c : cases) {
    std::size_t k = 0;
    int cagri = 0;
    auto out = _araliklar(c.idx, [&](Indeks) {
      ++cagri;
      return static_cast<bool>(c.kosul[k++]);
    });
    EXPECT_EQ(out, c.beklenen);
    EXPECT_EQ(cagri, static_cast<int>(c.idx.size()));
  }
}

Stok boru(std::vector<double> ri, double ro = 20.0) {
  std::vector<double> dis(ri.size(), ro);
  return Stok(0.0, 1.0, std::move(dis), std::move(ri));
}

TEST(DelikDibi, HoleEndByTheMouthAndTheDrillCone) {
  struct Durum {
    const char* ad;
    Stok s;
    double r_min;
    std::optional<double> beklenen;
  };
  Stok bos_model(0.0, 1.0, std::vector<double>(5, 0.0), std::vector<double>(5, 0.0));
  Stok bosluklu = boru({0, 0, 3, 6, 6, 6});
  bosluklu.ro[3] = 0.0;  // an empty column between two pieces
  bosluklu.ri[3] = 0.0;
  const Durum cases[] = {
      {"no material", bos_model, 1.0, std::nullopt},
      {"solid bar", boru({0, 0, 0, 0}), 1.0, std::nullopt},
      {"mouth exactly r_min is a hole", boru({0, 0, 1.3, 1.3}), 1.3, 2.0},
      {"bored through", boru({5, 5, 5, 5}), 1.3, -1.0},
      {"flat bottom", boru({0, 0, 6, 6, 6}), 1.3, 2.0},
      {"drill cone", boru({0, 0, 1, 3, 5, 6, 6, 6}), 1.3, 5.0},
      {"cone widening by 1e-6 ends the walk", boru({0, 0, 2, 2 + 1e-6, 6, 6}), 1.3, 2.0},
      {"empty column counts as hole, stops the cone walk", bosluklu, 1.3, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    EXPECT_EQ(delik_dibi(c.s, c.r_min), c.beklenen);
  }
}

}  // namespace
}  // namespace redav
