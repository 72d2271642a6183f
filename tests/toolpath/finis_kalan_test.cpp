#include "toolpath/finis/kalan.hpp"

#include <gtest/gtest.h>

#include "toolpath/finis/giris_cikis.hpp"
#include "tornalama_yardim.hpp"

namespace redav {
namespace {

// Five path points along r = 10 at u = 0, -2, ..., -8 (nose radius 0.5),
// over a stock whose columns (width 0.1) under point k stand `ustte`[k]
// above the nose's lowest point (9.5).
struct Bayrak {
  const char* ad;
  std::vector<double> ustte;
  std::vector<std::pair<std::size_t, std::size_t>> bolumler;  // first, last point index
};

TEST(KalanBolumler, SectionsFollowTheTouchFlags) {
  const Poligon2 yol{{0, 10}, {-2, 10}, {-4, 10}, {-6, 10}, {-8, 10}};
  const std::vector<Bayrak> tablo = {
      {"none touches", {0, 0, 0, 0, 0}, {}},
      {"all touch", {1, 1, 1, 1, 1}, {{0, 4}}},
      {"only the first", {1, 0, 0, 0, 0}, {{0, 1}}},
      {"only the last", {0, 0, 0, 0, 1}, {{3, 4}}},
      {"only the middle", {0, 0, 1, 0, 0}, {{1, 3}}},
      {"yes no yes", {1, 0, 1, 0, 0}, {{0, 1}, {1, 3}}},
      {"exactly the tolerance does not touch", {0.02, 0.02, 0.0201, 0.02, 0.02}, {{1, 3}}},
  };
  for (const Bayrak& b : tablo) {
    SCOPED_TRACE(b.ad);
    Stok s = test::cubuk(-10, 1, 0.1, 0.0);
    for (std::size_t k = 0; k < yol.size(); ++k) {
      for (Indeks i : s.aralik(yol[k].z - 0.5, yol[k].z + 0.5)) s.ro[static_cast<std::size_t>(i)] = 9.5 + b.ustte[k];
    }
    const auto bol = _kalan_bolumler(&s, yol, 0.5, false);
    ASSERT_EQ(bol.size(), b.bolumler.size());
    for (std::size_t j = 0; j < bol.size(); ++j) {
      const Poligon2 beklenen(yol.begin() + static_cast<std::ptrdiff_t>(b.bolumler[j].first),
                              yol.begin() + static_cast<std::ptrdiff_t>(b.bolumler[j].second + 1));
      EXPECT_EQ(bol[j], beklenen);
    }
  }
}

TEST(KalanBolumler, InnerWorkLooksBelowTheNoseTop) {
  const Poligon2 yol{{0, 5}, {-2, 5}, {-4, 5}};
  Stok s = test::cubuk(-10, 1, 0.1, 20.0, 5.5);  // bore 5.5: nose top is 5.5
  EXPECT_TRUE(_kalan_bolumler(&s, yol, 0.5, true).empty());
  for (Indeks i : s.aralik(-2.2, -1.8)) s.ri[static_cast<std::size_t>(i)] = 5.4;
  const auto bol = _kalan_bolumler(&s, yol, 0.5, true);
  ASSERT_EQ(bol.size(), 1u);
  EXPECT_EQ(bol[0], yol);
}

TEST(KalanBolumler, WiderToleranceIgnoresShallowRemains) {
  const Poligon2 yol{{0, 10}, {-2, 10}};
  const Stok s = test::cubuk(-10, 1, 0.1, 9.5 + 0.04);
  EXPECT_EQ(_kalan_bolumler(&s, yol, 0.5, false).size(), 1u);
  EXPECT_TRUE(_kalan_bolumler(&s, yol, 0.5, false, 0.05).empty());
}

TEST(KalanBolumler, EmptyColumnsAndColumnsOutsideTheModelNeverTouch) {
  Stok s = test::cubuk(-10, 1, 0.1, 0.0);
  for (auto& r : s.ro) r = 50.0;
  for (auto& r : s.ri) r = 50.0 - 1e-10;  // no material: ro - ri <= 1e-9
  EXPECT_TRUE(_kalan_bolumler(&s, {{0, 10}, {-2, 10}}, 0.5, false).empty());
  const Stok dolu = test::cubuk(-10, 1, 0.1, 20.0);
  EXPECT_TRUE(_kalan_bolumler(&dolu, {{30, 10}, {40, 10}}, 0.5, false).empty());
}

TEST(KalanBolumler, WithoutStockOrPointsThePathComesBack) {
  const Poligon2 uzun{{0, 1}, {-1, 1}, {-2, 1}, {-3, 2}};
  EXPECT_EQ(_kalan_bolumler(nullptr, uzun, 0.5, false), std::vector<Poligon2>{uzun});
  const Stok s = test::cubuk(-10, 1, 0.1, 20.0);
  const Poligon2 bir{{0, 1}};
  EXPECT_EQ(_kalan_bolumler(&s, bir, 0.5, false), std::vector<Poligon2>{bir});
  EXPECT_EQ(_kalan_bolumler(&s, {}, 0.5, false), std::vector<Poligon2>{Poligon2{}});
}

TEST(Siklastir, DividesLongSegmentsAndKeepsEveryPoint) {
  const Poligon2 p = _siklastir({{0, 0}, {-1, 0}, {-1, -0.2}}, 0.3);
  ASSERT_EQ(p.size(), 6u);  // 4 pieces of 0.25, then the short radial segment
  EXPECT_NEAR(p[1].z, -0.25, 1e-12);
  EXPECT_EQ(p[4], (Nokta2{-1, 0}));
  EXPECT_EQ(p[5], (Nokta2{-1, -0.2}));
  // A tiny step on a long path is widened to the point budget.
  EXPECT_LE(_siklastir({{0, 0}, {-1e9, 0}}, 1e-6, 1000).size(), 1002u);
  EXPECT_EQ(_siklastir({{0, 0}, {-1, 0}}, 0.0).size(), 2u);
}

// ---- Leads

void yakin(const Poligon2& p, const Poligon2& b) {
  ASSERT_EQ(p.size(), b.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(p[i].z, b[i].z, 5e-5);
    EXPECT_NEAR(p[i].r, b[i].r, 5e-5);
  }
}

TEST(GirisCikis, WorkedExamples) {
  const Poligon2 dis{{0, 10}, {-20, 10}};
  yakin(_giris_cikis(dis, {{"giris_tipi", "yay"}, {"giris_uz", 2}, {"cikis_tipi", "yay"}, {"cikis_uz", 2}}),
        {{2, 12},
         {1.9616, 11.6098},
         {1.8478, 11.2346},
         {1.6629, 10.8889},
         {1.4142, 10.5858},
         {1.1111, 10.3371},
         {0.7654, 10.1522},
         {0.3902, 10.0384},
         {0, 10},
         {-20, 10},
         {-20.3902, 10.0384},
         {-20.7654, 10.1522},
         {-21.1111, 10.3371},
         {-21.4142, 10.5858},
         {-21.6629, 10.8889},
         {-21.8478, 11.2346},
         {-21.9616, 11.6098},
         {-22, 12}});
  yakin(_giris_cikis(dis, {{"giris_tipi", "dogru"}, {"giris_uz", 2}, {"cikis_tipi", "dogru"}, {"cikis_uz", 2}}),
        {{1.4142, 11.4142}, {0, 10}, {-20, 10}, {-21.4142, 11.4142}});
  const Poligon2 ic = _giris_cikis({{0, 5}, {-20, 5}},
                                   {{"giris_tipi", "dogru"}, {"giris_uz", 2}, {"cikis_tipi", "yay"}, {"cikis_uz", 2}},
                                   false);
  ASSERT_EQ(ic.size(), 11u);
  yakin({ic.front()}, {{1.4142, 3.5858}});
  yakin({ic.back()}, {{-22, 3}});
}

TEST(GirisCikis, SizesAndKindsThatGiveNoLead) {
  const Poligon2 yol{{0, 10}, {-20, 10}};
  for (const Json& uz : {Json(nullptr), Json(""), Json(0), Json(-1), Json(1e-6)}) {
    Json tek{{"giris_tipi", "yay"}, {"cikis_tipi", "dogru"}};
    if (!uz.is_null()) tek["giris_uz"] = uz, tek["cikis_uz"] = uz;
    EXPECT_EQ(_giris_cikis(yol, tek), yol) << uz.dump();
  }
  for (const char* tip : {"yok", "", "egri"}) {
    EXPECT_EQ(_giris_cikis(yol, {{"giris_tipi", tip}, {"giris_uz", 2}, {"cikis_tipi", tip}, {"cikis_uz", 2}}), yol);
  }
}

TEST(GirisCikis, EndsAreIndependent) {
  const Poligon2 yol{{0, 10}, {-20, 10}};
  const Poligon2 g = _giris_cikis(yol, {{"giris_tipi", "yay"}, {"giris_uz", 1}});
  ASSERT_EQ(g.size(), 10u);
  EXPECT_EQ(g.back(), yol.back());
  const Poligon2 c = _giris_cikis(yol, {{"cikis_tipi", "dogru"}, {"cikis_uz", 1}});
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c.front(), yol.front());
}

TEST(GirisCikis, DegeneratePaths) {
  const Json tek{{"giris_tipi", "yay"}, {"giris_uz", 2}, {"cikis_tipi", "yay"}, {"cikis_uz", 2}};
  EXPECT_EQ(_giris_cikis({}, tek), Poligon2{});
  EXPECT_EQ(_giris_cikis({{1, 1}}, tek), (Poligon2{{1, 1}}));
  const Poligon2 ayni{{1, 1}, {1, 1 + 1e-10}};
  EXPECT_EQ(_giris_cikis(ayni, tek), ayni);
  // Repeated start points: the direction comes from the first distinct
  // point, and the repeats stay behind the lead-in.
  const Poligon2 tekrar{{0, 10}, {0, 10}, {-20, 10}};
  const Poligon2 p = _giris_cikis(tekrar, {{"giris_tipi", "dogru"}, {"giris_uz", 2}});
  ASSERT_EQ(p.size(), 4u);
  yakin({p[0]}, {{1.4142, 11.4142}});
  EXPECT_EQ(p[1], tekrar[0]);
  EXPECT_EQ(p[2], tekrar[1]);
}

}  // namespace
}  // namespace redav
