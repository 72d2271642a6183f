#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/parametrik/kurucular.hpp"
#include "model/parametrik/parametrik.hpp"
#include "model/takim/takim.hpp"
#include "yardim.hpp"

namespace redav::parametrik {
namespace {

using test::lin_yakin;
using test::poligon_yakin;
using test::yakin;

OlcuSozlugu harfler(std::string_view sablon_anahtari, std::initializer_list<OlcuSozlugu::Oge> degisen = {}) {
  OlcuSozlugu d = varsayilan_olcu(sablon_anahtari);
  for (const auto& [h, v] : degisen) d.ayarla(h, v);
  return d;
}

// ---- internal grooving -----------------------------------------------------

TEST(ParametrikIcKanal, DefaultOutlineBeforeRounding) {
  const ParametrikProfil p = _ic_kanal(harfler("ic_kanal", {{"Ra", 0}}));
  EXPECT_TRUE(poligon_yakin(p.govde, {{0, 0}, {2, 0}, {2, 3}, {100, 3}, {100, 19}, {0, 19}}));
  EXPECT_TRUE(poligon_yakin(p.uc, {{0, 0}, {2, 0}, {2, 3}, {0, 3}}));
  EXPECT_FALSE(p.burun_merkezi);
}

TEST(ParametrikIcKanal, BothCuttingCornersRoundedRightOneFirst) {
  const ParametrikProfil p = _ic_kanal(harfler("ic_kanal"));
  ASSERT_EQ(p.govde.size(), 18u);
  ASSERT_EQ(p.uc.size(), 16u);
  for (const Poligon2* poli : {&p.govde, &p.uc}) {
    EXPECT_TRUE(yakin((*poli)[0], {0, 0.1}));
    EXPECT_TRUE(yakin((*poli)[6], {0.1, 0}));
    EXPECT_TRUE(yakin((*poli)[7], {1.9, 0}));
    EXPECT_TRUE(yakin((*poli)[13], {2, 0.1}));
    EXPECT_TRUE(yakin((*poli)[14], {2, 3}));
  }
  // A record without "Ra" rounds with 0.2 and says so.
  OlcuSozlugu ohne;
  for (const auto& [h, v] : varsayilan_olcu("ic_kanal"))
    if (h != "Ra") ohne.ayarla(h, v);
  const ParametrikProfil q = _ic_kanal(ohne);
  EXPECT_TRUE(yakin(q.govde[0], {0, 0.2}));
  EXPECT_TRUE(yakin(q.govde[13], {2, 0.2}));
  EXPECT_DOUBLE_EQ(test::yaricap(_ic_kanal_olcu(ohne), 4).r, 0.2);
}

TEST(ParametrikIcKanal, InsertIsAtMostFourHigh) {
  const ParametrikProfil derin = _ic_kanal(harfler("ic_kanal", {{"C", 6}, {"Ra", 0}}));
  EXPECT_TRUE(yakin(derin.govde[2], {2, 6}));
  EXPECT_TRUE(poligon_yakin(derin.uc, {{0, 0}, {2, 0}, {2, 4}, {0, 4}}));
  const ParametrikProfil sig = _ic_kanal(harfler("ic_kanal", {{"C", 2.5}, {"Ra", 0}}));
  EXPECT_TRUE(yakin(sig.govde[2], {2, 2.5}));
  EXPECT_TRUE(poligon_yakin(sig.uc, {{0, 0}, {2, 0}, {2, 2.5}, {0, 2.5}}));
}

TEST(ParametrikIcKanal, DimensionLinesAndShortBar) {
  const auto v = _ic_kanal_olcu(harfler("ic_kanal"));
  ASSERT_EQ(v.size(), 5u);
  EXPECT_TRUE(lin_yakin(v[0], "A", {0, 0}, {2, 0}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[1], "B", {100, 3}, {100, 19}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[2], "C", {0, 0}, {0, 3}, {-1, 0}));
  EXPECT_TRUE(lin_yakin(v[3], "D", {0, 19}, {100, 19}, {0, 1}));
  EXPECT_EQ(test::yaricap(v, 4).nokta, (Nokta2{0, 0}));
  EXPECT_DOUBLE_EQ(test::yaricap(v, 4).r, 0.1);

  Takim t;
  t.parametrik = "ic_kanal";
  const ParametrikProfil k = profil(t, true);
  EXPECT_TRUE(yakin(k.govde[15], {67, 3}));
  EXPECT_TRUE(yakin(k.govde[16], {67, 19}));
}

// ---- internal turning bar --------------------------------------------------

const Nokta2 P2_KABA{3.9848, 0.3486};
const Nokta2 P1_KABA{0.6101, 6.9734};

TEST(ParametrikIcTornalama, RoughingDefaults) {
  const ParametrikProfil keskin = _ic_tornalama(harfler("ic_kaba", {{"Ra", 0}}));
  EXPECT_TRUE(poligon_yakin(keskin.govde, {{0, 0}, P2_KABA, {12, 3}, {120, 3}, {120, 19}, {0, 19}, P1_KABA}));
  EXPECT_TRUE(poligon_yakin(keskin.uc, {{0, 0}, P2_KABA, {4.3813, 4.8813}, P1_KABA}));
  EXPECT_FALSE(keskin.burun_merkezi);

  const ParametrikProfil p = _ic_tornalama(harfler("ic_kaba"));
  ASSERT_EQ(p.govde.size(), 13u);
  ASSERT_EQ(p.uc.size(), 10u);
  EXPECT_TRUE(yakin(p.govde[0], {0.0415, 0.4749}));
  EXPECT_TRUE(yakin(p.govde[3], {0.1572, 0.1572}));
  EXPECT_TRUE(yakin(p.govde[6], {0.4749, 0.0415}));
  ASSERT_TRUE(p.burun_merkezi);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(p.uc[i], p.govde[i]);
    EXPECT_NEAR(uzaklik(p.govde[i], *p.burun_merkezi), 0.4, 1e-9);
  }
}

TEST(ParametrikIcTornalama, LargeNoseRadiusIsLimitedByTheMinorEdge) {
  const ParametrikProfil p = _ic_tornalama(harfler("ic_kaba", {{"Ra", 5}}));
  ASSERT_TRUE(p.burun_merkezi);
  EXPECT_NEAR(uzaklik(p.govde[0], *p.burun_merkezi), 1.5104, 1e-4);
  EXPECT_NEAR(uzaklik(p.govde[6], {0, 0}), 1.8, 1e-9);  // 0.45 * D2
  EXPECT_DOUBLE_EQ(test::yaricap(_ic_tornalama_olcu(harfler("ic_kaba", {{"Ra", 5}})), 8).r, 5.0);
}

TEST(ParametrikIcTornalama, ClampsFollowTheInsert) {
  // ic_kontur: P2 at 30 degrees lifts the bar's lower side to 3.3.
  const OlcuSozlugu kontur = harfler("ic_kontur", {{"Ra", 0}});
  const ParametrikProfil k = _ic_tornalama(kontur);
  EXPECT_TRUE(yakin(k.govde[1], {5.1962, 3.0}));
  EXPECT_TRUE(yakin(k.govde[2], {12, 3.3}));
  EXPECT_TRUE(yakin(k.govde[3], {120, 3.3}));
  EXPECT_TRUE(yakin(k.govde[4], {120, 19.3}));
  const auto kv = _ic_tornalama_olcu(kontur);
  EXPECT_TRUE(lin_yakin(kv[0], "A", {120, 3.3}, {120, 19.3}, {1, 0}));
  EXPECT_TRUE(lin_yakin(kv[1], "B", {12, 0}, {12, 3.3}, {1, 0}));
  EXPECT_TRUE(lin_yakin(kv[3], "D", {0, 19.3}, {120, 19.3}, {0, 1}));

  // Back facing: the main edge stands on the r axis.
  const ParametrikProfil ters = _ic_tornalama(harfler("ic_yuz_ters", {{"Ra", 0}}));
  EXPECT_TRUE(yakin(ters.govde[6], {0, 7}, 1e-12));
  EXPECT_TRUE(yakin(ters.govde[5], {0, 19}, 1e-12));

  // A main edge leaning left of the nose takes the bar's front with it.
  const ParametrikProfil sol = _ic_tornalama(harfler("ic_kaba", {{"a°", 95}, {"Ra", 0}}));
  EXPECT_TRUE(yakin(sol.govde[6], {-1.2155, 6.8937}));
  EXPECT_TRUE(yakin(sol.govde[5], {-1.2155, 19}));

  // A long main edge lifts the bar's upper side; "A" and "D" still measure B' + A.
  const OlcuSozlugu uzun = harfler("ic_kaba", {{"D1", 25}, {"Ra", 0}});
  const ParametrikProfil u = _ic_tornalama(uzun);
  EXPECT_TRUE(yakin(u.govde[6], {2.1789, 24.9049}));
  EXPECT_TRUE(yakin(u.govde[4], {120, 25.2049}));
  EXPECT_TRUE(yakin(u.govde[5], {0, 25.2049}));
  const auto uv = _ic_tornalama_olcu(uzun);
  EXPECT_TRUE(lin_yakin(uv[0], "A", {120, 3}, {120, 19}, {1, 0}));
  EXPECT_TRUE(lin_yakin(uv[3], "D", {0, 19}, {120, 19}, {0, 1}));

  // No minor edge: the nose stays sharp.
  const ParametrikProfil d2 = _ic_tornalama(harfler("ic_kaba", {{"D2", 0}}));
  EXPECT_EQ(d2.govde.size(), 7u);
  EXPECT_EQ(d2.uc.size(), 4u);
  EXPECT_FALSE(d2.burun_merkezi);
}

TEST(ParametrikIcTornalama, DimensionLinesAndShortBar) {
  const auto v = _ic_tornalama_olcu(harfler("ic_kaba"));
  ASSERT_EQ(v.size(), 9u);
  EXPECT_TRUE(lin_yakin(v[0], "A", {120, 3}, {120, 19}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[1], "B", {12, 0}, {12, 3}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[2], "C", {0, 0}, {12, 0}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[3], "D", {0, 19}, {120, 19}, {0, 1}));
  EXPECT_TRUE(lin_yakin(v[4], "D1", {0, 0}, P1_KABA, {-1, 0}));
  EXPECT_TRUE(lin_yakin(v[5], "D2", {0, 0}, P2_KABA, {0, -1}));
  EXPECT_DOUBLE_EQ(test::aci(v, 6).a0, 5.0);
  EXPECT_DOUBLE_EQ(test::aci(v, 6).a1, 85.0);
  EXPECT_EQ(test::aci(v, 7).harf, "b°");
  EXPECT_DOUBLE_EQ(test::aci(v, 7).a1, 5.0);
  EXPECT_DOUBLE_EQ(test::yaricap(v, 8).r, 0.4);

  Takim t;
  t.parametrik = "ic_kaba";
  const ParametrikProfil k = profil(t, true);
  EXPECT_TRUE(yakin(k.govde[9], {76, 3}));
  EXPECT_TRUE(yakin(k.govde[10], {76, 19}));
}

// ---- internal threading ----------------------------------------------------

TEST(ParametrikIcDis, DefaultOutlineAndTipArc) {
  const double w = 3.5 * std::tan(std::numbers::pi / 6.0);
  EXPECT_NEAR(w, 2.020726, 1e-6);
  const ParametrikProfil keskin = _ic_dis(harfler("ic_dis", {{"Ra", 0}}));
  EXPECT_TRUE(poligon_yakin(keskin.govde, {{0, 0}, {w, 3.5}, {w + 1, 3.5}, {w + 1, 4}, {100, 4}, {100, 18},
                                           {-w, 18}, {-w, 3.5}}));
  EXPECT_TRUE(poligon_yakin(keskin.uc, {{0, 0}, {w, 3.5}, {-w, 3.5}}));

  const ParametrikProfil p = _ic_dis(harfler("ic_dis"));
  ASSERT_EQ(p.govde.size(), 14u);
  ASSERT_EQ(p.uc.size(), 9u);
  EXPECT_TRUE(yakin(p.govde[0], {-0.0866, 0.15}));
  EXPECT_TRUE(yakin(p.govde[3], {0, 0.1}));
  EXPECT_TRUE(yakin(p.govde[6], {0.0866, 0.15}));

  const ParametrikProfil b = _ic_dis(harfler("ic_dis", {{"Ra", 10}}));
  EXPECT_TRUE(yakin(b.govde[0], {-0.9093, 1.575}));
  EXPECT_TRUE(yakin(b.govde[3], {0, 1.05}));
  EXPECT_TRUE(yakin(b.govde[6], {0.9093, 1.575}));
}

TEST(ParametrikIcDis, NothingLiftsTheBar) {
  const ParametrikProfil p = _ic_dis(harfler("ic_dis", {{"B", 2}, {"Ra", 0}}));
  EXPECT_TRUE(yakin(p.govde[2], {3.0207, 3.5}));
  EXPECT_TRUE(yakin(p.govde[3], {3.0207, 2}));
  EXPECT_TRUE(yakin(p.govde[4], {100, 2}));
}

TEST(ParametrikIcDis, DimensionLinesAndShortBar) {
  const double w = 3.5 * std::tan(std::numbers::pi / 6.0);
  const auto v = _ic_dis_olcu(harfler("ic_dis"));
  ASSERT_EQ(v.size(), 6u);
  EXPECT_TRUE(lin_yakin(v[0], "A", {100, 4}, {100, 18}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[1], "B", {w + 1, 0}, {w + 1, 4}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[2], "D", {-w, 18}, {100, 18}, {0, 1}));
  EXPECT_TRUE(lin_yakin(v[3], "D1", {-w, 0}, {-w, 3.5}, {-1, 0}));
  EXPECT_DOUBLE_EQ(test::aci(v, 4).a0, 60.0);
  EXPECT_DOUBLE_EQ(test::aci(v, 4).a1, 120.0);
  EXPECT_DOUBLE_EQ(test::yaricap(v, 5).r, 0.1);

  Takim t;
  t.parametrik = "ic_dis";
  t.olcu = Json{{"Ra", 0}};
  const ParametrikProfil k = profil(t, true);
  EXPECT_TRUE(yakin(k.govde[4], {56, 4}));
  EXPECT_TRUE(yakin(k.govde[5], {56, 18}));
  EXPECT_EQ(profil(t, true).uc, profil(t).uc);
}

}  // namespace
}  // namespace redav::parametrik
