#include "toolpath/oluk/kesin_zarf.hpp"
#include "toolpath/oluk/zarf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace redav {
namespace {

ZarfProfili profil(const std::vector<Poligon2>& d, double z_min = 0.0) { return ZarfProfili{d, z_min}; }

TEST(KesinZarf, NoLoopsAnswersTheLimit) {
  const std::vector<Poligon2> bos;
  for (bool ic : {false, true}) {
    KesinZarf z(profil(bos), false, 3, 0.4, ic, 12.5, std::pair{-10.0, 0.0});
    EXPECT_TRUE(z.us().empty());
    EXPECT_TRUE(z.rs().empty());
    EXPECT_DOUBLE_EQ(z(-5), 12.5);
  }
}

TEST(KesinZarf, CornerRadiusIsClamped) {
  const std::vector<Poligon2> bos;
  EXPECT_DOUBLE_EQ(KesinZarf(profil(bos), false, 3, 2, false, 0).rc(), 1.5);
  EXPECT_DOUBLE_EQ(KesinZarf(profil(bos), false, 3, -1, false, 0).rc(), 0.0);
}

TEST(KesinZarf, EdgesAreSampledAtMostOneStepApart) {
  struct Durum {
    double L;
    std::size_t ornek;  // both edges of a two-point loop
  };
  for (auto [L, ornek] : {Durum{1.0, 102}, Durum{0.05, 8}, Durum{0.04, 6}, Durum{0.0, 4}}) {
    SCOPED_TRACE(L);
    const std::vector<Poligon2> d{{{0, 5}, {-L, 5}}};
    EXPECT_EQ(KesinZarf(profil(d), false, 3, 0, false, 0).us().size(), ornek);
  }
  const std::vector<Poligon2> nokta{{{2, 5}}};
  EXPECT_EQ(KesinZarf(profil(nokta), false, 3, 0, false, 0).us().size(), 2u);
}

TEST(KesinZarf, RectangleLoopSamples) {
  const std::vector<Poligon2> d{{{0, 0}, {10, 0}, {10, 5}, {0, 5}}};
  KesinZarf z(profil(d), false, 3, 0, false, 0);
  ASSERT_EQ(z.us().size(), 1504u);
  EXPECT_DOUBLE_EQ(z.us().front(), 0.0);
  EXPECT_DOUBLE_EQ(z.us().back(), 10.0);
  EXPECT_TRUE(std::is_sorted(z.us().begin(), z.us().end()));
  const auto sifir = static_cast<std::size_t>(std::count(z.us().begin(), z.us().end(), 0.0));
  EXPECT_EQ(sifir, 253u);
  EXPECT_TRUE(std::is_sorted(z.rs().begin(), z.rs().begin() + 253));
  EXPECT_DOUBLE_EQ(z.rs()[0], 0.0);
  EXPECT_DOUBLE_EQ(z.rs()[252], 5.0);

  KesinZarf ters(profil(d, 0.0), true, 3, 0, false, 0);
  EXPECT_DOUBLE_EQ(ters.us().front(), -10.0);
  EXPECT_DOUBLE_EQ(ters.us().back(), 0.0);

  KesinZarf ic(profil(d), false, 3, 0, true, 0);
  EXPECT_DOUBLE_EQ(*std::max_element(ic.rs().begin(), ic.rs().end()), 0.0);
  EXPECT_DOUBLE_EQ(*std::min_element(ic.rs().begin(), ic.rs().end()), -5.0);
  // Inside a bore the limit is the smallest radius under the insert, returned as a true radius.
  EXPECT_DOUBLE_EQ(ic(4.0), 0.0);
}

// Half section of a bar of radius 20 from z = -40 to 0 with a groove to 15
// between -20 and -10.
std::vector<Poligon2> oluklu_bar(double sol = -20, double sag = -10, double dip = 15) {
  return {{{0, 0}, {0, 20}, {sag, 20}, {sag, dip}, {sol, dip}, {sol, 20}, {-40, 20}, {-40, 0}}};
}

TEST(KesinZarf, WallsFlushWithTheInsertDoNotLimitIt) {
  const auto d = oluklu_bar();
  KesinZarf z(profil(d), false, 3, 0, false, 99);
  EXPECT_DOUBLE_EQ(z(-20), 15.0);
  EXPECT_DOUBLE_EQ(z(-13), 15.0);
  EXPECT_DOUBLE_EQ(z(-20.002), 20.0);
  EXPECT_DOUBLE_EQ(z(-12.998), 20.0);
  EXPECT_DOUBLE_EQ(z(10), 99.0);
}

TEST(KesinZarf, RoundedCornerRisesAlongItsArcAtAWall) {
  const auto d = oluklu_bar();
  KesinZarf z(profil(d), false, 3, 1.0, false, 99);
  // Right corner centre at u + 2; the wall at -10 is d = 0.5 inside the corner zone.
  const double u = -12.5;
  EXPECT_NEAR(z(u), 20 - 1 + std::sqrt(1 - 0.25), 1e-9);
  EXPECT_NEAR(z(-13.0), 15.0, 1e-9);
  EXPECT_NEAR(z(-12.0), 20.0, 1e-9);
}

TEST(KesinZarf, NarrowGapsAreClosedWideOnesStayOpen) {
  struct Durum {
    const char* ad;
    double genislik;
    double beklenen;  // envelope with the insert centred over the gap's floor
  };
  const Durum cases[] = {
      {"wide groove", 10.0, 15.0},
      {"groove exactly as wide as the insert", 3.0, 15.0},
      {"groove a cell wider than the insert", 3.02, 15.0},
      {"groove clearly narrower than the insert", 2.5, 20.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    const double sag = -10.0, sol = -10.0 - c.genislik;
    const auto d = oluklu_bar(sol, sag);
    KesinZarf z(profil(d), false, 3, 0, false, 99, std::pair{sol, sag});
    const double u = std::max(sol, (sol + sag) / 2.0 - 1.5);
    EXPECT_DOUBLE_EQ(z(u), c.beklenen);
    // Without the region nothing is filled: the insert reaches as far as it fits.
    KesinZarf acik(profil(d), false, 3, 0, false, 99);
    EXPECT_DOUBLE_EQ(acik(u), c.genislik >= 3.0 ? 15.0 : 20.0);
  }
}

TEST(KesinZarf, VeeBetweenUnequalShouldersFillsToTheLowerOne) {
  // V notch between a shoulder at 20 (right) and one at 19 (left), 2 mm wide at its rim.
  const std::vector<Poligon2> d{{{0, 0}, {0, 20}, {-10, 20}, {-11, 17}, {-12, 19}, {-40, 19}, {-40, 0}}};
  const std::vector<Nokta2> pts = [&] {
    KesinZarf z(profil(d), false, 3, 0, false, 99);
    std::vector<Nokta2> p;
    for (std::size_t i = 0; i < z.us().size(); ++i) p.push_back({z.us()[i], z.rs()[i]});
    return p;
  }();
  const auto dolgu = KesinZarf::_dar_bosluk_dolgusu(pts, -15, -7, 3);
  ASSERT_FALSE(dolgu.empty());
  for (const Nokta2& p : dolgu) {
    EXPECT_NEAR(p.r, 19.0, 1e-9);
    EXPECT_GT(p.z, -12.0 - 1e-9);
    EXPECT_LT(p.z, -10.0 + 1e-9);
  }
  EXPECT_TRUE(std::is_sorted(dolgu.begin(), dolgu.end(), [](Nokta2 a, Nokta2 b) { return a.z < b.z; }));
}

TEST(KesinZarf, GapClosingBoundsItsGrid) {
  const std::vector<Nokta2> pts{{0, 1}, {0.02, 0}, {0.04, 1}};
  EXPECT_TRUE(KesinZarf::_dar_bosluk_dolgusu(pts, 0, 0.02, 3).empty());        // 2 cells
  EXPECT_TRUE(KesinZarf::_dar_bosluk_dolgusu(pts, 0, 9000, 3).empty());        // 450 001 cells
  EXPECT_FALSE(KesinZarf::_dar_bosluk_dolgusu(pts, 0, 0.04, 3).empty());       // 3 cells
}

TEST(KesinZarf, HalfWindowLeavesRoomForAnInsertWideGap) {
  EXPECT_EQ(KesinZarf::_yari_pencere(3.0), 73);
  EXPECT_EQ(KesinZarf::_yari_pencere(2.5), 61);
  EXPECT_EQ(KesinZarf::_yari_pencere(0.05), 1);
  EXPECT_EQ(KesinZarf::_yari_pencere(std::nan("")), 1);
  for (double w : {0.5, 1.0, 2.0, 2.5, 3.0, 4.0, 5.17, 6.0}) {
    const long h = KesinZarf::_yari_pencere(w);
    EXPECT_LE(2 * h + 2, static_cast<long>(std::floor(w / KesinZarf::ADIM + 1e-9)) - 1) << w;
    EXPECT_GT(2 * (h + 1) + 2, static_cast<long>(std::floor(w / KesinZarf::ADIM + 1e-9)) - 1) << w;
  }
}

TEST(KesinZarf, NonFiniteEdgesAreSkipped) {
  const std::vector<Poligon2> d{{{0, 5}, {-1, 5}, {std::nan(""), 5}}};
  KesinZarf z(profil(d), false, 3, 0, false, 0);
  EXPECT_EQ(z.us().size(), 51u);
  EXPECT_DOUBLE_EQ(z(-2), 5.0);
}

// Column model of the grooved bar above, columns centred between the walls.
Stok hedef_bar() {
  Stok s = Stok::bos(-40.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    const double u = s.u(i);
    if (u < 0 && u > -40) s.ro[static_cast<std::size_t>(i)] = (u > -20 && u < -10) ? 15 : 20;
  }
  return s;
}

TEST(KanalZarf, ColumnEnvelopeCases) {
  const Stok h = hedef_bar();
  const auto bolge = std::pair{-20.0, -10.0};
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, 5.0, 3, false, 7.5), 7.5);
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, -13.0, 3, false, 7.5), 20.0);           // shoulder column within half a column
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, -13.0, 3, false, 7.5, bolge), 15.0);    // not counted inside the region
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, -20.0, 3, false, 7.5, bolge), 15.0);
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, -15.0, 3, false, 7.5, bolge), 15.0);
  // An insert overhanging the region stands over the shoulder and must see it.
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, -11.0, 3, false, 7.5, bolge), 20.0);
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, -3.0, 3, false, 7.5, bolge), 20.0);
  EXPECT_DOUBLE_EQ(_kanal_zarf(h, -22.5, 3, false, 7.5, bolge), 20.0);
  // One filled column among empty ones answers its radius.
  Stok tek = Stok::bos(-10.025, 5, 0.05);
  tek.ro[100] = 4.0;
  EXPECT_DOUBLE_EQ(_kanal_zarf(tek, tek.u(100) - 1.0, 3, false, 9), 4.0);
  // Inner: the smallest bore radius over the insert.
  Stok ic = Stok::bos(-10.025, 5, 0.05);
  for (Indeks i = 0; i < ic.sutun_sayisi(); ++i) {
    ic.ro[static_cast<std::size_t>(i)] = 30;
    ic.ri[static_cast<std::size_t>(i)] = ic.u(i) < -5 ? 12 : 10;
  }
  EXPECT_DOUBLE_EQ(_kanal_zarf(ic, -7, 3, true, 99), 10.0);
  EXPECT_DOUBLE_EQ(_kanal_zarf(ic, -9, 3, true, 99), 12.0);
}

TEST(ZarfNoktalari, FlatBottomGivesOneCornerPosition) {
  auto Z = [](double) { return 15.0; };
  auto nok = _zarf_noktalari(Z, -13, -16.6, 0.1);
  EXPECT_EQ(nok.size(), 37u);
  EXPECT_DOUBLE_EQ(nok.front().z, -13);
  EXPECT_DOUBLE_EQ(nok.back().z, -16.6);
  auto h = _zarf_hareketleri(nok, false, 0.1);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0], (Nokta2{-16.6, 15.0}));
}

TEST(ZarfNoktalari, SingleStartEqualsEnd) {
  auto Z = [](double u) { return u; };
  auto nok = _zarf_noktalari(Z, 2, 2, 0.05);
  ASSERT_EQ(nok.size(), 1u);
  auto h = _zarf_hareketleri(nok, false, 0.05);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0], (Nokta2{2, 2}));
}

TEST(ZarfNoktalari, WallsAreLocatedToFiveMicrons) {
  // Outer, travelling toward the chuck: a step down at u = -12.33, then up at -17.71.
  auto Z = [](double u) { return u > -12.33 ? 20.0 : (u > -17.71 ? 15.0 : 18.0); };
  auto nok = _zarf_noktalari(Z, -10, -20, 0.1);
  auto h = _zarf_hareketleri(nok, false, 0.1);
  ASSERT_EQ(h.size(), 7u);
  // Along the top to the first position of the lower level, then straight down.
  EXPECT_DOUBLE_EQ(h[0].r, 20.0);
  EXPECT_GT(h[0].z, -12.33);
  EXPECT_EQ(h[1], (Nokta2{h[1].z, 20.0}));
  EXPECT_LE(h[1].z, -12.33);
  EXPECT_LE(h[0].z - h[1].z, 0.005);
  EXPECT_EQ(h[2], (Nokta2{h[1].z, 15.0}));
  // Up first at the last position of the lower level, then along.
  EXPECT_DOUBLE_EQ(h[3].r, 15.0);
  EXPECT_GT(h[3].z, -17.71);
  EXPECT_EQ(h[4], (Nokta2{h[3].z, 18.0}));
  EXPECT_DOUBLE_EQ(h[5].r, 18.0);
  EXPECT_LE(h[5].z, -17.71);
  EXPECT_LE(h[3].z - h[5].z, 0.005);
  EXPECT_EQ(h[6], (Nokta2{-20, 18}));
  for (const Nokta2& p : nok) EXPECT_DOUBLE_EQ(p.r, Z(p.z));
}

TEST(ZarfNoktalari, InnerGrooveMirrorsDeeperAndShallower) {
  // Inner: deeper means a larger radius.
  auto Z = [](double u) { return u > -12.33 ? 10.0 : 14.0; };
  auto h = _zarf_hareketleri(_zarf_noktalari(Z, -10, -15, 0.1), true, 0.1);
  ASSERT_EQ(h.size(), 4u);
  EXPECT_DOUBLE_EQ(h[0].r, 10.0);
  EXPECT_EQ(h[1], (Nokta2{h[1].z, 10.0}));
  EXPECT_EQ(h[2], (Nokta2{h[1].z, 14.0}));
  EXPECT_EQ(h[3], (Nokta2{-15, 14}));
  // The same step for an outer groove is a rise: out first, then along.
  auto d = _zarf_hareketleri(_zarf_noktalari(Z, -10, -15, 0.1), false, 0.1);
  EXPECT_DOUBLE_EQ(d[0].r, 10.0);
  EXPECT_DOUBLE_EQ(d[1].r, 14.0);
  EXPECT_DOUBLE_EQ(d[1].z, d[0].z);
}

TEST(ZarfNoktalari, GentleChangesAreStraightMoves) {
  // A 45° chamfer: every sample one straight move.
  auto Z = [](double u) { return 15.0 + std::max(0.0, u + 12.0); };
  auto nok = _zarf_noktalari(Z, -10, -13, 0.1);
  EXPECT_EQ(nok.size(), 31u);
  auto h = _zarf_hareketleri(nok, false, 0.1);
  EXPECT_EQ(h.size(), 21u);
  EXPECT_EQ(h.back(), (Nokta2{-13, 15}));
  EXPECT_THROW(_zarf_noktalari(Z, 0, 1, 0.0), std::invalid_argument);
}

}  // namespace
}  // namespace redav

namespace redav {
namespace {

TEST(KesinZarf, HugeOutlineIsSampledCoarselyNotWithoutBound) {
  const std::vector<Poligon2> d{{{0, 5}, {-1e9, 5}}};
  KesinZarf z(profil(d), false, 3, 0, false, 0);
  EXPECT_LE(z.us().size(), 2'000'010u);
  EXPECT_DOUBLE_EQ(z.us().front(), -1e9);
  EXPECT_DOUBLE_EQ(z.us().back(), 0.0);
}

}  // namespace
}  // namespace redav

namespace redav {
namespace {

TEST(KesinZarf, ReadsTheAnalysisResult) {
  Profil pr;
  pr.donguler = {{{0, 0}, {0, 20}, {-10, 20}, {-10, 15}, {-20, 15}, {-20, 20}, {-40, 20}, {-40, 0}}};
  pr.z_min = -40;
  KesinZarf z(ZarfProfili(pr), false, 3, 0, false, 0);
  EXPECT_DOUBLE_EQ(z(-15), 15.0);
  KesinZarf ters(ZarfProfili(pr), true, 3, 0, false, 0);  // u = -40 - z
  EXPECT_DOUBLE_EQ(ters(-28), 15.0);
  EXPECT_DOUBLE_EQ(ters(-15), 20.0);
}

}  // namespace
}  // namespace redav
