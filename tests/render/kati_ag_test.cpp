#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include <gtest/gtest.h>

#include "geometry/profil/bolge.hpp"
#include "kati_fikstur.hpp"
#include "render/kati/ag.hpp"

namespace redav::kati {
namespace {

using redav::test::cizgi;

void bos_mu(const Ag& ag, double olcu) {
  EXPECT_EQ(ag.olcu(), olcu);
  EXPECT_EQ(ag.n(), 0);
  EXPECT_TRUE(ag.halkalar().empty());
  EXPECT_TRUE(ag.bantlar().empty());
  EXPECT_TRUE(ag.kenar_halkalari().empty());
  EXPECT_TRUE(ag.cs().empty());
  EXPECT_TRUE(ag.orta().empty());
  EXPECT_TRUE(ag.dortgenler().empty());
  EXPECT_TRUE(ag.kenarlar().empty());
}

TEST(KatiAg, AbsentProfileGivesTheEmptyMesh) {
  bos_mu(Ag(), 1.0);
  bos_mu(Ag(nullptr), 1.0);
}

TEST(KatiAg, ProfileWithoutChordsIsEmptyButKeepsItsScale) {
  const Profil bos = test::elemanlardan({});
  bos_mu(Ag(&bos), 20.0);
  // A zero-length line gives corner points but no chord.
  const Profil pr = test::elemanlardan({Parca2("dogru", {0, 5}, {0, 5}, nullptr, "DUZLEM")});
  bos_mu(Ag(&pr), 20.0);
}

TEST(KatiAg, SegmentCountFollowsTheBudget) {
  struct D {
    int butce;
    std::size_t kiris;
    int n;
  };
  const D durumlar[] = {
      {12000, 100, 64}, {12000, 500, 24}, {12000, 1000, 16},  // the floor
      {40000, 700, 56},                                        // 57 lowered to a multiple of 4
      {8000, 1000, 8},  {8001, 1000, 16},                      // the floor rises above 8000
      {5000, 350, 12},  {30000, 1000, 28}, {0, 10, 8},    {-500, 10, 8}, {40000, 0, 64},
  };
  for (const D& d : durumlar) EXPECT_EQ(segment_sayisi(d.butce, d.kiris), d.n) << d.butce << " / " << d.kiris;

  std::vector<Kiris> k;
  for (int i = 0; i < 100; ++i) k.push_back({{double(i), 10}, {double(i + 1), 10}, 0, 1, 0});
  EXPECT_EQ(Ag::profilden(k, 100, 12000).n(), 64);
  EXPECT_EQ(Ag::profilden(k, 100, 12000, 7).n(), 7);  // a given count is used unchanged
  EXPECT_THROW(Ag::profilden(k, 100, 12000, 0), std::invalid_argument);
  EXPECT_THROW(Ag(nullptr, 12000, -4), std::invalid_argument);
}

// An arc reports the length of its 5-degree polyline, a little short of
// radius x sweep, so an exact multiple of 15 degrees falls to the lower step.
TEST(KatiAg, ArcChordsPerSweep) {
  const std::pair<double, std::size_t> durumlar[] = {{10, 2}, {30, 2}, {31, 3}, {45, 3}, {46, 4},  {60, 4},
                                                     {90, 6}, {91, 7}, {120, 8}, {135, 9}, {180, 12}};
  for (auto [derece, adet] : durumlar) {
    const Profil pr = test::elemanlardan({test::yay(derece)});
    const Ag ag(&pr);
    EXPECT_EQ(ag.bantlar().size(), adet) << derece;
    EXPECT_TRUE(ag.kenar_halkalari().empty()) << "arcs give no corner";
    for (const Bant& b : ag.bantlar()) EXPECT_EQ(std::get<int>(b.etiket), 0);
  }
  EXPECT_EQ(yay_kiris_sayisi(1e300, 1e-300), 12);
  EXPECT_EQ(yay_kiris_sayisi(1.0, 0.0), 12);
}

// Concave fillet and convex ball end alike: the side test must not be
// fooled by the chords' sagitta (0.17 mm on the R20 end, more than the
// 0.05 mm probe distance).
TEST(KatiAg, NormalsPointOutOfTheMaterial) {
  for (const auto& pr : {test::kademeli(), test::kuresel()}) {
    const Ag ag(pr.get());
    ASSERT_GE(ag.bantlar().size(), 8u);
    for (const Bant& b : ag.bantlar()) {
      const Nokta2 a = ag.halkalar()[b.ha], c = ag.halkalar()[b.hb];
      EXPECT_NEAR(std::hypot(b.nz, b.nr), 1.0, 1e-12);
      // Half a millimetre out along the normal is air, half a millimetre in
      // is material.
      const Nokta2 m{(a.z + c.z) / 2, (a.r + c.r) / 2};
      EXPECT_FALSE(bolge_icinde(*pr, {m.z + 0.5 * b.nz, m.r + 0.5 * b.nr})) << m.z << ", " << m.r;
      EXPECT_TRUE(bolge_icinde(*pr, {m.z - 0.5 * b.nz, m.r - 0.5 * b.nr})) << m.z << ", " << m.r;
      const int e = std::get<int>(b.etiket);
      ASSERT_GE(e, 0);
      ASSERT_LT(static_cast<std::size_t>(e), pr->parcalar.size());
    }
    EXPECT_EQ(ag.olcu(), 50.0);
  }
}

TEST(KatiAg, AProfileWithoutItsGridGivesTheSameMesh) {
  const auto pr = test::kademeli();
  Profil ciplak = *pr;
  ciplak.bolge.reset();
  const Ag a(pr.get()), b(&ciplak);
  ASSERT_EQ(a.bantlar().size(), b.bantlar().size());
  for (std::size_t i = 0; i < a.bantlar().size(); ++i) {
    EXPECT_EQ(a.bantlar()[i].nz, b.bantlar()[i].nz);
    EXPECT_EQ(a.bantlar()[i].nr, b.bantlar()[i].nr);
  }
}

TEST(KatiAg, ChordsOnTheAxis) {
  // Running toward -z the normal starts as (0, -1); its probe lies below the
  // axis, so it turns to (0, 1) without a material test. Toward +z it starts
  // as (0, 1) and the material (here: the bar above it) turns it down.
  Profil pr = *test::cubuk();
  pr.parcalar = {cizgi({-50, 0}, {0, 0}), Parca2("dogru", {0, 0}, {-50, 0}, nullptr, "SILINDIR")};
  const Ag ag(&pr);
  ASSERT_EQ(ag.bantlar().size(), 2u);
  EXPECT_EQ(ag.bantlar()[0].nr, -1.0);
  EXPECT_EQ(ag.bantlar()[1].nr, 1.0);
  EXPECT_EQ(ag.bantlar()[1].nz, 0.0);
}

TEST(KatiAg, RingsAreSharedAndCornerRingsListedOnce) {
  const auto pr = test::cubuk();
  const Ag ag(pr.get(), 12000);
  // Four distinct points: (0, 0), (0, 20), (-50, 20), (-50, 0).
  EXPECT_EQ(ag.halkalar().size(), 4u);
  EXPECT_EQ(ag.bantlar().size(), 3u);
  // Corners on the axis give no ring; each shared corner is listed once.
  EXPECT_EQ(ag.kenar_halkalari().size(), 2u);
  for (int h : ag.kenar_halkalari()) EXPECT_EQ(ag.halkalar()[h].r, 20.0);
}

TEST(KatiAg, RingKeysRoundToMillionths) {
  const std::vector<Kiris> k = {
      {{0, 10}, {5, 10.0000004}, 0, 1, 0},
      {{5, 10.0000002}, {5, -0.0}, 1, 0, 1},  // same key as the end before
      {{5, 0.0}, {7, -3}, 0, 1, 2},           // -0 and +0 meet; a negative r sits on the axis
  };
  const Ag ag = Ag::profilden(k, 12.0, 8000, std::nullopt, {{7, 1e-6}, {8, 2e-6}, {0, 10}, {0, 10}});
  ASSERT_EQ(ag.halkalar().size(), 5u);
  EXPECT_EQ(ag.halkalar()[1], (Nokta2{5, 10.0000004}));  // the first point keeps its coordinates
  EXPECT_EQ(ag.bantlar()[1].ha, 1);
  EXPECT_EQ(ag.bantlar()[2].ha, ag.bantlar()[1].hb);
  EXPECT_EQ(ag.halkalar()[3], (Nokta2{7, 0}));
  // r 1e-6 gives no corner ring, 2e-6 a new one; (0, 10) once.
  EXPECT_EQ(ag.kenar_halkalari(), (std::vector<int>{4, 0}));
  EXPECT_EQ(ag.halkalar()[4], (Nokta2{8, 2e-6}));
  EXPECT_EQ(ag.olcu(), 12.0);
  // Normals and labels come through untouched.
  EXPECT_EQ(ag.bantlar()[1].nz, 1.0);
  EXPECT_EQ(std::get<int>(ag.bantlar()[2].etiket), 2);
}

TEST(KatiAg, ColourLabelsAndEmptyChordLists) {
  const Rgb renk{10, 200, 30};
  const Ag ag = Ag::profilden({{{0, 5}, {4, 5}, 0, 1, renk}}, 60.0, 6000);
  ASSERT_EQ(ag.bantlar().size(), 1u);
  EXPECT_EQ(std::get<Rgb>(ag.bantlar()[0].etiket), renk);
  bos_mu(Ag::profilden({}, 60.0, 6000, std::nullopt, {{0, 5}}), 60.0);
}

TEST(KatiAg, AngleTablesForFourSegments) {
  const Ag ag = Ag::profilden({{{0, 5}, {4, 5}, 0, 1, 0}}, 4.0, 8000, 4);
  ASSERT_EQ(ag.cs().size(), 5u);
  ASSERT_EQ(ag.orta().size(), 4u);
  const double pi = std::numbers::pi;
  for (int j = 0; j <= 4; ++j) {
    EXPECT_EQ(ag.cs()[j].c, std::cos(2 * pi * j / 4));
    EXPECT_EQ(ag.cs()[j].s, std::sin(2 * pi * j / 4));
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ag.orta()[i].c, std::cos(pi / 4 + i * pi / 2), 1e-15);
    EXPECT_NEAR(ag.orta()[i].s, std::sin(pi / 4 + i * pi / 2), 1e-15);
  }
  // The last grid line is computed from 2 pi, not copied from the first.
  EXPECT_LT(ag.cs()[4].s, 0.0);
  EXPECT_GT(ag.cs()[4].s, -1e-15);
}

// Faulty input: an element with a non-finite coordinate adds no chord and
// no corner, and the rest of the mesh is built.
TEST(KatiAg, NonFiniteElementsAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Profil pr = *test::cubuk();
  pr.parcalar.push_back(Parca2("dogru", {-10, nan}, {-5, 30}, nullptr, "KONI"));
  pr.parcalar.push_back(Parca2("yay", {1, 1}, {2, 2}, nullptr, "TORUS", Nokta2{nan, 0}, 1.0));
  const Ag ag(&pr);
  EXPECT_EQ(ag.bantlar().size(), 3u);
  EXPECT_EQ(ag.halkalar().size(), 4u);
  for (const Nokta2& h : ag.halkalar()) EXPECT_TRUE(std::isfinite(h.z) && std::isfinite(h.r));
  EXPECT_EQ(Ag::profilden({{{0, nan}, {1, 1}, 0, 1, 0}, {{0, 1}, {1, 1}, 0, 1, 1}}, 1.0, 8000, std::nullopt,
                          {{nan, 5}})
                .halkalar()
                .size(),
            2u);
}

TEST(KatiAg, QuadAndEdgeLists) {
  const auto pr = test::cubuk();
  const Ag ag(pr.get(), 12000);
  const std::size_t n = static_cast<std::size_t>(ag.n());
  const auto q = ag.dortgenler();
  const auto k = ag.kenarlar();
  ASSERT_EQ(q.size(), ag.bantlar().size() * n);
  ASSERT_EQ(k.size(), ag.kenar_halkalari().size() * n);
  for (std::size_t b = 0; b < ag.bantlar().size(); ++b) {
    const Bant& bant = ag.bantlar()[b];
    for (std::size_t i = 0; i < n; ++i) {
      const Dortgen& d = q[b * n + i];  // band by band
      EXPECT_EQ(d.koseler[0][0], ag.halkalar()[bant.ha].z);
      EXPECT_EQ(d.koseler[2][0], ag.halkalar()[bant.hb].z);
      EXPECT_NEAR(std::hypot(d.normal[0], d.normal[1], d.normal[2]), 1.0, 1e-12);
      // Neighbouring quads share their corners bitwise.
      if (i > 0) {
        EXPECT_EQ(d.koseler[0], q[b * n + i - 1].koseler[1]);
      }
    }
  }
  // The face at z = 0 meets the axis: its quads there collapse to (0, 0, 0),
  // and a flat face has the normal (1, 0, 0). Its corners on the rim are
  // bitwise those of the cylinder band that shares that ring.
  std::size_t yuz = 0, silindir = 0;
  for (std::size_t b = 0; b < ag.bantlar().size(); ++b) {
    const Bant& bant = ag.bantlar()[b];
    if (ag.halkalar()[bant.ha].z == 0 && ag.halkalar()[bant.hb].z == 0) yuz = b;
    if (bant.nr == 1.0) silindir = b;
  }
  const Bant& yb = ag.bantlar()[yuz];
  const Bant& sb = ag.bantlar()[silindir];
  const bool merkezden = ag.halkalar()[yb.ha].r == 0;
  const Dortgen& q0 = q[yuz * n + 3];
  EXPECT_EQ(q0.koseler[merkezden ? 0 : 2], (Vek3{0, 0, 0}));
  EXPECT_EQ(q0.koseler[merkezden ? 1 : 3], (Vek3{0, 0, 0}));
  EXPECT_EQ(q0.normal, (Vek3{1, 0, 0}));
  const int ortak = ag.halkalar()[sb.ha].z == 0 ? sb.ha : sb.hb;
  ASSERT_TRUE(ortak == yb.ha || ortak == yb.hb);
  const Dortgen& q1 = q[silindir * n + 3];
  EXPECT_EQ(q0.koseler[ortak == yb.ha ? 0 : 3], q1.koseler[ortak == sb.ha ? 0 : 3]);
  // Each corner circle runs from grid line 0 to grid line n, unmerged.
  const auto& ilk = k.front();
  const auto& son = k[n - 1];
  EXPECT_EQ(ilk.first[1], 20.0);
  EXPECT_NEAR(son.second[1], 20.0, 1e-12);
  EXPECT_NE(son.second, ilk.first);
}

}  // namespace
}  // namespace redav::kati
