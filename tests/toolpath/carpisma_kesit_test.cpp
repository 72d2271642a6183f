#include "toolpath/carpisma/kesit.hpp"
#include "toolpath/carpisma/profil.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace redav::carpisma {
namespace {

using takim3b::Rgb;

Takim takim(const std::string& tur, const std::string& el = "sag", const std::string& bakis = "normal") {
  Takim t;
  t.tur = tur;
  t.el = el;
  t.bakis = bakis;
  return t;
}

Poligon2 dikdortgen(double u0, double r0, double u1, double r1) { return {{u0, r0}, {u1, r0}, {u1, r1}, {u0, r1}}; }

TEST(CarpismaKesit, EmptyViewGivesEmptySection) {
  EXPECT_TRUE(kesit(takim("dis_kalem"), {}).empty());
  EXPECT_TRUE(kesit(takim("ic_kalem", "sol"), {}).empty());
}

TEST(CarpismaKesit, PointsArePlacedByKindHandAndMounting) {
  struct Durum {
    const char* ad;
    Takim t;
    Rgb renk;
    Nokta2 beklenen;  // where the view point (1, 2) lands
  };
  const Durum durumlar[] = {
      {"outside right", takim("dis_kalem"), takim3b::KARBUR, {1, 2}},
      {"outside right holder", takim("dis_kalem"), takim3b::GOVDE, {1, 2}},
      {"outside left", takim("dis_kalem", "sol"), takim3b::KARBUR, {-1, 2}},
      {"inside right insert", takim("ic_kalem"), takim3b::KARBUR, {1, -2}},
      {"inside right bar", takim("ic_kalem"), takim3b::GOVDE_A, {1, -2}},
      {"inside left insert", takim("ic_kalem", "sol"), takim3b::KARBUR, {-1, -2}},
      {"inside left threading insert", takim("ic_dis", "sol"), takim3b::TIN, {-1, -2}},
      {"turned towards the chuck", takim("dis_kalem", "sag", "aynaya"), takim3b::KARBUR, {2, 1}},
      {"turned away from the chuck", takim("dis_kalem", "sag", "disa"), takim3b::KARBUR, {-2, 1}},
      {"turned away, left hand", takim("dis_kalem", "sol", "disa"), takim3b::KARBUR, {-2, -1}},
      {"turned parting blade", takim("kesme", "sag", "aynaya"), takim3b::GOVDE, {2, 1}},
      {"facing ignored on an inside tool", takim("ic_kalem", "sag", "aynaya"), takim3b::KARBUR, {1, -2}},
      {"facing ignored on a drill", takim("matkap", "sag", "disa"), takim3b::HSS, {1, 2}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // A wide second point keeps a left-hand bar from being dropped.
    const TakimKesiti k = kesit(d.t, {{{{1, 2}, {40, 2}}, d.renk}});
    ASSERT_EQ(k.size(), 1u);
    ASSERT_EQ(k[0].noktalar.size(), 2u);
    EXPECT_EQ(k[0].noktalar[0], d.beklenen);
  }
}

TEST(CarpismaKesit, LeftHandInsideBarKeepsItsDirectionAndDropsShortPieces) {
  const Takim t = takim("ic_kalem", "sol");
  const Gorunus v{
      {dikdortgen(-5, 1, 15, 4), takim3b::GOVDE},     // largest |u| 15: dropped
      {dikdortgen(0, 1, 20, 3), takim3b::GOVDE},      // exactly 20: kept
      {dikdortgen(-30, 1, 2, 4), takim3b::GOVDE_A},   // largest |u| 30: kept
      {dikdortgen(-1, 0, 1, 1), takim3b::KARBUR},     // the insert is mirrored along the axis
  };
  const TakimKesiti k = kesit(t, v);
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0].sinif, Sinif::tutucu);
  EXPECT_EQ(k[0].noktalar[2], (Nokta2{20, -3}));
  EXPECT_EQ(k[1].noktalar[0], (Nokta2{-30, -1}));
  EXPECT_EQ(k[2].sinif, Sinif::uc);
  EXPECT_EQ(k[2].noktalar[0], (Nokta2{1, 0}));
  EXPECT_EQ(k[2].noktalar[2], (Nokta2{-1, -1}));

  // The right-hand tool keeps every piece.
  EXPECT_EQ(kesit(takim("ic_kalem"), v).size(), 4u);
}

TEST(CarpismaKesit, ColourGivesTheClass) {
  struct Durum {
    Rgb renk;
    Sinif sinif;
  };
  for (auto [renk, sinif] : {Durum{{205, 165, 70}, Sinif::uc}, Durum{{150, 120, 40}, Sinif::uc},
                             Durum{{214, 178, 64}, Sinif::uc}, Durum{{130, 142, 158}, Sinif::tutucu},
                             Durum{{176, 184, 196}, Sinif::tutucu}, Durum{{96, 108, 124}, Sinif::tutucu},
                             Durum{{70, 90, 120}, Sinif::tutucu}, Durum{{214, 178, 65}, Sinif::tutucu}}) {
    SCOPED_TRACE(std::to_string(renk.r) + "," + std::to_string(renk.g) + "," + std::to_string(renk.b));
    const TakimKesiti k = kesit(takim("dis_kalem"), {{dikdortgen(0, 0, 1, 1), renk}});
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].sinif, sinif);
  }
  EXPECT_STREQ(sinif_adi(Sinif::uc), "uc");
  EXPECT_STREQ(sinif_adi(Sinif::tutucu), "tutucu");
}

TEST(CarpismaKesit, BladeWithinTheCuttingDepthCountsAsInsert) {
  struct Durum {
    const char* ad;
    std::string tur;
    double max_derinlik;
    double r_ust;  // the blade polygon reaches |dr| = r_ust
    Sinif sinif;
  };
  const Durum durumlar[] = {
      {"just within", "dis_kanal", 5.0, 5.000001, Sinif::uc},
      {"beyond", "dis_kanal", 5.0, 5.01, Sinif::tutucu},
      {"parting blade", "kesme", 5.0, 4.0, Sinif::uc},
      {"inside grooving, placed across the axis", "ic_kanal", 5.0, 5.0, Sinif::uc},
      {"depth 0 counts as 1", "dis_kanal", 0.0, 1.000001, Sinif::uc},
      {"depth 0, beyond 1", "dis_kanal", 0.0, 1.01, Sinif::tutucu},
      {"negative depth counts as 1", "dis_kanal", -3.0, 0.5, Sinif::uc},
      {"threading tool keeps its class", "ic_dis", 50.0, 1.0, Sinif::tutucu},
      {"turning tool keeps its class", "dis_kalem", 50.0, 1.0, Sinif::tutucu},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Takim t = takim(d.tur);
    t.max_derinlik = d.max_derinlik;
    const TakimKesiti k = kesit(t, {{dikdortgen(0, 0, 3, d.r_ust), takim3b::GOVDE}});
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].sinif, d.sinif);
  }
  // Placed |dr| decides for a turned blade too: there dr is the view's u.
  Takim yan = takim("dis_kanal", "sag", "aynaya");
  yan.max_derinlik = 5.0;
  EXPECT_EQ(kesit(yan, {{dikdortgen(0, 0, 4, 30), takim3b::GOVDE}})[0].sinif, Sinif::uc);
  EXPECT_EQ(kesit(yan, {{dikdortgen(0, 0, 6, 3), takim3b::GOVDE}})[0].sinif, Sinif::tutucu);
}

TEST(CarpismaKesit, LeftHandInsideBladePieceIsDroppedBeforeTheDepthRule) {
  Takim t = takim("ic_kanal", "sol");
  t.max_derinlik = 10.0;
  const TakimKesiti k = kesit(t, {{dikdortgen(0, 0, 3, 2), takim3b::GOVDE}, {dikdortgen(0, 2, 40, 8), takim3b::GOVDE}});
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].noktalar[1], (Nokta2{40, -2}));
  EXPECT_EQ(k[0].sinif, Sinif::uc);  // the long bar lies within the depth of 10
}

TEST(CarpismaKesit, DilimOfSquareDiamondAndCShape) {
  using A = std::vector<Aralik>;
  const Poligon2 kare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Poligon2 elmas{{0, 0}, {1, 1}, {2, 0}, {1, -1}};
  const Poligon2 c{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}};
  struct Durum {
    const char* ad;
    const Poligon2* poli;
    double x;
    A beklenen;
  };
  const Durum durumlar[] = {
      {"square left edge", &kare, 0.0, {{0, 1}}},
      {"square middle", &kare, 0.5, {{0, 1}}},
      {"square right edge", &kare, 1.0, {}},
      {"square left of it", &kare, -0.1, {}},
      {"diamond leftmost vertex counted twice", &elmas, 0.0, {{0, 0}}},
      {"diamond middle", &elmas, 1.0, {{-1, 1}}},
      {"diamond rightmost vertex", &elmas, 2.0, {}},
      {"C through both arms", &c, 2.0, {{0, 1}, {2, 3}}},
      {"C at the inner wall", &c, 1.0, {{0, 1}, {2, 3}}},
      {"C through its back", &c, 0.5, {{0, 3}}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(_dilim(*d.poli, d.x), d.beklenen);
  }
  EXPECT_TRUE(_dilim(Poligon2{}, 0.0).empty());
  EXPECT_TRUE(_dilim(Poligon2{{0, 0}}, 0.0).empty());
}

TEST(CarpismaKesit, HazirlaBuildsLookupDataAndXdIsCachedPerWidth) {
  Dilimler d;
  EXPECT_FALSE(d.hazir());
  d.push_back({0.5, {{1.0, 2.0}}});
  d.push_back({1.0, {{-3.0, 0.5}, {4.0, 6.0}}});
  d.hazirla();
  ASSERT_TRUE(d.hazir());
  EXPECT_EQ(d.xs(), (std::vector<double>{0.5, 1.0}));
  ASSERT_EQ(d.ar(1).size(), 2u);
  EXPECT_EQ(d.ar(1)[1], (Aralik{4.0, 6.0}));
  EXPECT_EQ(d.lo_min(), -3.0);
  EXPECT_EQ(d.hi_max(), 6.0);
  EXPECT_FALSE(d.xd_genislik());

  EXPECT_EQ(d.xd(0.25), (std::vector<double>{2.0, 4.0}));
  EXPECT_EQ(d.xd_genislik(), 0.25);
  const double* once = d.xd(0.25).data();
  EXPECT_EQ(d.xd(0.25).data(), once);  // the cached list itself
  EXPECT_EQ(d.xd(0.5), (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(d.xd_genislik(), 0.5);

  // Appended slices are seen only after the next hazirla, which voids the cache.
  d.push_back({2.0, {{7.0, 8.0}}});
  EXPECT_EQ(d.xs().size(), 2u);
  d.hazirla();
  EXPECT_FALSE(d.xd_genislik());
  EXPECT_EQ(d.xd(0.5), (std::vector<double>{1.0, 2.0, 4.0}));
  EXPECT_EQ(d.hi_max(), 8.0);
}

TEST(CarpismaKesit, HazirlaOfEmptyListsGivesZeroBounds) {
  Dilimler bos;
  bos.hazirla();
  EXPECT_TRUE(bos.hazir());
  EXPECT_TRUE(bos.xs().empty());
  EXPECT_EQ(bos.lo_min(), 0.0);
  EXPECT_EQ(bos.hi_max(), 0.0);
  EXPECT_TRUE(bos.xd(0.1).empty());

  Dilimler araliksiz(std::vector<Dilim>{{1.0, {}}, {2.0, {}}});
  araliksiz.hazirla();
  EXPECT_EQ(araliksiz.xs().size(), 2u);
  EXPECT_TRUE(araliksiz.ar(0).empty());
  EXPECT_EQ(araliksiz.lo_min(), 0.0);
  EXPECT_EQ(araliksiz.hi_max(), 0.0);

  // Bounds are the true extremes, not clipped at 0.
  Dilimler pozitif(std::vector<Dilim>{{0.0, {{2.0, 3.0}}}});
  pozitif.hazirla();
  EXPECT_EQ(pozitif.lo_min(), 2.0);
}

// ---- section profile

std::vector<double> konumlar(const Dilimler& d) {
  std::vector<double> x;
  for (const Dilim& s : d) x.push_back(s.x);
  return x;
}

TEST(CarpismaKesit, ProfileOfEmptySectionIsMarkedEmpty) {
  const Profil p(takim("dis_kalem"), Gorunus{});
  EXPECT_TRUE(p.bos);
  EXPECT_TRUE(p.siniflar.uc.empty());
  EXPECT_FALSE(p.siniflar.uc.hazir());
  EXPECT_FALSE(p.siniflar.tutucu.hazir());
}

TEST(CarpismaKesit, ProfileWithInsertOnlyPreparesAnEmptyHolderList) {
  const Profil p(takim("dis_kalem"), Gorunus{{dikdortgen(-3, -1, 0, 1), takim3b::KARBUR}});
  EXPECT_FALSE(p.bos);
  EXPECT_TRUE(p.siniflar.tutucu.empty());
  EXPECT_TRUE(p.siniflar.tutucu.hazir());
  EXPECT_TRUE(p.siniflar.uc.hazir());
}

TEST(CarpismaKesit, ProfileSamplingGrid) {
  {
    SCOPED_TRACE("extent of exactly 0.24: no inset, two positions");
    const Profil p(takim("dis_kalem"), Gorunus{{dikdortgen(1.0, 0, 1.24, 1), takim3b::KARBUR}});
    const std::vector<double> x = konumlar(p.siniflar.uc);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_DOUBLE_EQ(x[0], 1.0 + 1e-6);
    EXPECT_DOUBLE_EQ(x[1], 1.24 - 1e-6);
  }
  {
    SCOPED_TRACE("insert -3..0: 13 positions 0.24 apart");
    const Profil p(takim("dis_kalem"), Gorunus{{dikdortgen(-3, 0, 0, 1), takim3b::KARBUR}});
    const std::vector<double> x = konumlar(p.siniflar.uc);
    ASSERT_EQ(x.size(), 13u);
    EXPECT_NEAR(x.front(), -2.939999, 1e-12);
    EXPECT_NEAR(x[1], -2.70, 1e-12);
    EXPECT_NEAR(x[2], -2.46, 1e-12);
    EXPECT_NEAR(x[11], -0.30, 1e-12);
    EXPECT_NEAR(x.back(), -0.060001, 1e-12);
    for (const Dilim& d : p.siniflar.uc) EXPECT_EQ(d.araliklar, (std::vector<Aralik>{{0, 1}}));
  }
  {
    SCOPED_TRACE("holder 0..40: 81 positions 0.4985 apart");
    const Profil p(takim("dis_kalem"), Gorunus{{dikdortgen(0, 2, 40, 8), takim3b::GOVDE}});
    const std::vector<double> x = konumlar(p.siniflar.tutucu);
    ASSERT_EQ(x.size(), 81u);
    EXPECT_NEAR(x.front(), 0.060001, 1e-12);
    EXPECT_NEAR(x[1] - x[0], 0.4985, 1e-6);
    EXPECT_NEAR(x.back(), 39.939999, 1e-12);
    EXPECT_EQ(p.siniflar.tutucu.lo_min(), 2.0);
    EXPECT_EQ(p.siniflar.tutucu.hi_max(), 8.0);
  }
  {
    SCOPED_TRACE("all points at du 5: no slice");
    const Profil p(takim("dis_kalem"), Gorunus{{{{5, 0}, {5, 1}}, takim3b::KARBUR}});
    EXPECT_FALSE(p.bos);
    EXPECT_TRUE(p.siniflar.uc.empty());
    EXPECT_TRUE(p.siniflar.uc.hazir());
  }
}

TEST(CarpismaKesit, ProfileLeavesAGapBetweenSeparatePolygonsAndConcatenatesClasses) {
  const Profil p(takim("dis_kalem"), Gorunus{{dikdortgen(0, 0, 2, 1), takim3b::GOVDE},
                                              {dikdortgen(8, 3, 10, 4), takim3b::GOVDE},
                                              {dikdortgen(1, 5, 9, 6), takim3b::GOVDE_A},
                                              {dikdortgen(0, -1, 1, 0), takim3b::KARBUR}});
  const Dilimler& t = p.siniflar.tutucu;
  for (const Dilim& d : t) {
    // Positions in 2..8 outside the third polygon's span would be empty; here
    // the third polygon bridges them, and the intervals follow section order.
    if (d.x < 1.0 || d.x >= 9.0) continue;
    if (d.x > 2.0 && d.x < 8.0) {
      EXPECT_EQ(d.araliklar, (std::vector<Aralik>{{5, 6}}));
    } else if (d.x < 2.0) {
      EXPECT_EQ(d.araliklar, (std::vector<Aralik>{{0, 1}, {5, 6}}));
    } else {
      EXPECT_EQ(d.araliklar, (std::vector<Aralik>{{3, 4}, {5, 6}}));
    }
  }
  const Profil bosluk(takim("dis_kalem"),
                      Gorunus{{dikdortgen(0, 0, 2, 1), takim3b::GOVDE}, {dikdortgen(8, 0, 10, 1), takim3b::GOVDE}});
  for (const Dilim& d : bosluk.siniflar.tutucu) EXPECT_TRUE(d.x < 2.0 || d.x >= 8.0) << d.x;
  // Grid 0.06..9.94 at 0.494: four positions up to 1.542, four from 8.458.
  EXPECT_EQ(bosluk.siniflar.tutucu.size(), 8u);
}

TEST(CarpismaKesit, ProfileFlagsALeftHandInsideTool) {
  const Gorunus v{{dikdortgen(0, 0, 30, 2), takim3b::GOVDE}};
  EXPECT_TRUE(Profil(takim("ic_kalem", "sol"), v).ters_bara);
  EXPECT_TRUE(Profil(takim("ic_kanal", "sol"), v).ters_bara);
  EXPECT_TRUE(Profil(takim("ic_dis", "sol"), v).ters_bara);
  EXPECT_FALSE(Profil(takim("ic_kalem", "sag"), v).ters_bara);
  EXPECT_FALSE(Profil(takim("dis_kalem", "sol"), v).ters_bara);
  // Also without a section.
  EXPECT_TRUE(Profil(takim("ic_kalem", "sol"), Gorunus{}).ters_bara);
}

TEST(CarpismaKesit, ProfileOfAHugeHolderIsBounded) {
  const Profil p(takim("dis_kalem"), Gorunus{{dikdortgen(0, 0, 1e9, 10), takim3b::GOVDE}});
  EXPECT_EQ(p.siniflar.tutucu.size(), static_cast<std::size_t>(DILIM_SINIRI) + 1);
  EXPECT_LT(p.siniflar.tutucu.xs().back(), 1e9);
}

// ---- filled range and folded overlap

TEST(CarpismaKesit, SinirFindsTheFilledRange) {
  Stok bos = Stok::bos(0, 9, 1);
  EXPECT_FALSE(_sinir(bos));

  Stok tek = Stok::bos(0, 9, 1);
  tek.ro[4] = 7.0;
  EXPECT_EQ(_sinir(tek), (Sinir{4, 4, 7.0}));

  Stok iki = Stok::bos(0, 9, 1);
  iki.ro[3] = 5.0;
  iki.ro[7] = 6.0;
  iki.ri[5] = iki.ro[5] = 9.0;  // emptied between them, still counted for r_max
  iki.ro[8] = 1e-9;  // ro exactly ri + 1e-9: not filled
  EXPECT_EQ(_sinir(iki), (Sinir{3, 7, 9.0}));
}

TEST(CarpismaKesit, CakismaFoldsTheIntervalOntoTheNearSide) {
  struct Durum {
    double lo, hi, a, b, beklenen;
  };
  for (auto d : {Durum{2, 5, 3, 10, 2}, Durum{-5, -2, 1, 3, 1}, Durum{-6, 4, 5, 8, 1}, Durum{-1, 4, 0, 2, 2},
                 Durum{-3, 0, 1, 2, 1}, Durum{1, 2, 3, 4, -1}}) {
    SCOPED_TRACE(std::to_string(d.lo) + ".." + std::to_string(d.hi));
    EXPECT_DOUBLE_EQ(_cakisma(d.lo, d.hi, d.a, d.b), d.beklenen);
  }
}

}  // namespace
}  // namespace redav::carpisma
