#include "toolpath/zincir/kirpma.hpp"

#include <gtest/gtest.h>

#include "core/hata.hpp"

namespace redav {
namespace {

void yakin(const Zincir& a, const Zincir& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].z, b[i].z, 1e-9) << i;
    EXPECT_NEAR(a[i].r, b[i].r, 1e-9) << i;
  }
}

const Zincir kBasamak{{0, 10}, {-10, 10}, {-10, 20}, {-30, 20}};

TEST(Seviyeler, PageOffOrEmptyChainReturnsChainUnchanged) {
  EXPECT_EQ(seviyeleri_uygula(kBasamak, Json{{"z_sag", -5}}), kBasamak);
  EXPECT_EQ(seviyeleri_uygula(kBasamak, Json{{"seviye", false}, {"z_sag", -5}}), kBasamak);
  EXPECT_EQ(seviyeleri_uygula(kBasamak, Json{{"seviye", nullptr}}), kBasamak);
  EXPECT_TRUE(seviyeleri_uygula({}, Json{{"seviye", true}}).empty());
}

TEST(Seviyeler, WorkedCases) {
  struct Durum {
    const char* ad;
    Zincir zin;
    Json tek;
    bool ic;
    Zincir beklenen;
  };
  const Durum cases[] = {
      {"merges repeated points", {{0, 10}, {-10, 10}, {-10, 10}, {-10, 20}}, {{"seviye", true}}, false,
       {{0, 10}, {-10, 10}, {-10, 20}}},
      {"band, overlap and X limit",
       kBasamak,
       {{"seviye", true}, {"z_sag", -5}, {"z_sol", -25}, {"bindirme_z", 1}, {"x_sinir", 24}},
       false,
       {{-4, 12}, {-10, 12}, {-10, 20}, {-26, 20}}},
      {"limits in reverse order", kBasamak, {{"seviye", true}, {"z_sag", -25}, {"z_sol", -5}}, false,
       {{-5, 10}, {-10, 10}, {-10, 20}, {-25, 20}}},
      {"equal limits keep the face", kBasamak, {{"seviye", true}, {"z_sag", -10}, {"z_sol", -10}}, false,
       {{-10, 10}, {-10, 20}}},
      {"nothing left", kBasamak, {{"seviye", true}, {"z_sag", 50}, {"z_sol", 40}, {"x_sinir", 30}}, false, {}},
      {"outside X limit", {{0, 5}, {-2, 7}, {-10, 7}}, {{"seviye", true}, {"x_sinir", 12}}, false,
       {{0, 6}, {-2, 7}, {-10, 7}}},
      {"inside X limit", {{0, 5}, {-2, 7}, {-10, 7}}, {{"seviye", true}, {"x_sinir", 12}}, true,
       {{0, 5}, {-2, 6}, {-10, 6}}},
      {"zero X limit does nothing", {{0, 5}, {-2, 7}}, {{"seviye", true}, {"x_sinir", 0}}, false, {{0, 5}, {-2, 7}}},
      {"face beyond X limit collapses", {{0, 5}, {0, 3}}, {{"seviye", true}, {"x_sinir", 20}}, false, {{0, 10}}},
      {"decimal comma text", kBasamak, {{"seviye", 1}, {"z_sag", "-5,0"}, {"z_sol", "-25"}}, false,
       {{-5, 10}, {-10, 10}, {-10, 20}, {-25, 20}}},
      {"zero right limit with overlap", {{5, 1}, {-5, 1}}, {{"seviye", true}, {"z_sag", 0}, {"z_sol", ""}, {"bindirme_z", 3}},
       false, {{3, 1}, {-5, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    yakin(seviyeleri_uygula(c.zin, c.tek, c.ic), c.beklenen);
  }
}

TEST(Seviyeler, UnreadableValueIsAUserError) {
  EXPECT_THROW(seviyeleri_uygula(kBasamak, Json{{"seviye", true}, {"z_sag", "abc"}}), KullaniciHatasi);
  EXPECT_THROW(seviyeleri_uygula(kBasamak, Json{{"seviye", true}, {"x_sinir", Json::array()}}), KullaniciHatasi);
}

TEST(BantKirpma, FirstRunWithEdgePoints) {
  yakin(_kirp_u(kBasamak, -20, -5), {{-5, 10}, {-10, 10}, {-10, 20}, {-20, 20}});
  yakin(_kirp_u({{0, 10}, {-10, 10}, {-25, 12}, {-15, 14}, {-30, 14}}, -20, 0),
        {{0, 10}, {-10, 10}, {-20, 34.0 / 3.0}, {-20, 13}, {-15, 14}, {-20, 14}});
  // Leaves for a whole segment and comes back: only the first part.
  yakin(_kirp_u({{0, 1}, {-10, 1}, {-30, 1}, {-40, 1}, {-5, 2}}, -15, 0), {{0, 1}, {-10, 1}, {-15, 1}});
  EXPECT_TRUE(_kirp_u(kBasamak, 10, 20).empty());
  // Single points within the tolerance stay.
  EXPECT_EQ(_kirp_u({{1e-10 + 5, 1}}, 0, 5).size(), 1u);
  EXPECT_TRUE(_kirp_u({{5.1, 1}}, 0, 5).empty());
}

TEST(ZincirKirp, LongestPieceAtOrAboveUmin) {
  yakin(_zincir_kirp({{0, 10}, {-10, 10}, {-10, 5}, {-20, 5}}, -15), {{0, 10}, {-10, 10}, {-10, 5}, {-15, 5}});
  yakin(_zincir_kirp({{0, 5}, {-10, 5}, {-10, 2}, {-20, 2}, {-20, 8}, {-5, 8}}, -15),
        {{0, 5}, {-10, 5}, {-10, 2}, {-15, 2}});
  yakin(_zincir_kirp({{0, 10}, {-15, 10}, {-20, 10}}, -15), {{0, 10}, {-15, 10}, {-15, 10}});
  // Equal lengths: the first piece.
  yakin(_zincir_kirp({{0, 1}, {-10, 1}, {-20, 1}, {-20, 3}, {-10, 3}, {0, 3}}, -5), {{0, 1}, {-5, 1}});
  EXPECT_TRUE(_zincir_kirp({{-20, 1}, {-30, 1}}, -15).empty());
  EXPECT_TRUE(_zincir_kirp({{0, 1}}, -15).empty());
}

TEST(Sadelestirme, DouglasPeuckerCases) {
  struct Durum {
    Poligon2 p;
    double tol;
    Poligon2 beklenen;
  };
  const Durum cases[] = {
      {{}, 0.5, {}},
      {{{1, 2}}, 0.5, {{1, 2}}},
      {{{0, 0}, {-5, 0.5}, {-10, 0}}, 0.5, {{0, 0}, {-10, 0}}},
      {{{0, 0}, {-5, 0.5}, {-10, 0}}, 0.49, {{0, 0}, {-5, 0.5}, {-10, 0}}},
      {{{0, 0}, {5, 0.1}, {-10, 0}}, 0.5, {{0, 0}, {-10, 0}}},
      {{{0, 0}, {-5, 3}, {0, 0}}, 0.5, {{0, 0}, {-5, 3}, {0, 0}}},
      {{{0, 0}, {-2, 1}, {-8, 1}, {-10, 0}}, 0.9, {{0, 0}, {-2, 1}, {-10, 0}}},
      {{{0, 0}, {-2, 1}, {-8, 1}, {-10, 0}}, 1.0, {{0, 0}, {-10, 0}}},
      {{{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}}, 0.0, {{0, 0}, {-3, 0}}},
      {{{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}}, -1.0, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}}},
      {{{0, 10}, {-10, 10}, {-10, 8}, {-30, 8}}, 0.0005, {{0, 10}, {-10, 10}, {-10, 8}, {-30, 8}}},
  };
  for (const auto& c : cases) EXPECT_EQ(_dp(c.p, c.tol), c.beklenen);
}

TEST(Sadelestirme, LongZigzagDoesNotRecurse) {
  Poligon2 p;
  for (int i = 0; i < 20000; ++i) p.push_back({-0.01 * i, (i % 2) ? 1.0 + i * 1e-6 : 0.0});
  auto s = _dp(p, 0.1);
  EXPECT_EQ(s.front(), p.front());
  EXPECT_EQ(s.back(), p.back());
  EXPECT_GT(s.size(), 100u);
}

}  // namespace
}  // namespace redav
