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

// The template's defaults with some letters changed.
OlcuSozlugu harfler(std::string_view sablon_anahtari, std::initializer_list<OlcuSozlugu::Oge> degisen = {}) {
  OlcuSozlugu d = varsayilan_olcu(sablon_anahtari);
  for (const auto& [h, v] : degisen) d.ayarla(h, v);
  return d;
}

// ---- external turning ------------------------------------------------------

const Nokta2 P1_KABA{0.6972, 7.9696};
const Nokta2 P2_KABA{3.9848, 0.3486};

TEST(ParametrikDisTornalama, DefaultOutlineBeforeAndAfterRounding) {
  const ParametrikProfil keskin = _dis_tornalama(harfler("dis_kaba", {{"Ra", 0}}));
  EXPECT_TRUE(poligon_yakin(keskin.govde, {{0, 0}, P2_KABA, {25, 20}, {25, 100}, {-5, 100}, {-5, 95}, {5, 95},
                                           {5, 20}, P1_KABA}));
  EXPECT_TRUE(poligon_yakin(keskin.uc, {{0, 0}, P2_KABA, {4.4380, 5.5288}, P1_KABA}));
  EXPECT_FALSE(keskin.burun_merkezi);

  const ParametrikProfil p = _dis_tornalama(harfler("dis_kaba"));
  ASSERT_EQ(p.govde.size(), 15u);
  ASSERT_EQ(p.uc.size(), 10u);
  ASSERT_TRUE(p.burun_merkezi);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_NEAR(uzaklik(p.govde[i], *p.burun_merkezi), 0.8, 1e-9) << i;
    EXPECT_EQ(p.uc[i], p.govde[i]) << i;  // the same nose arc in both
  }
  // The arc runs from the main edge to the minor edge.
  EXPECT_NEAR(std::atan2(p.govde[0].r, p.govde[0].z) * 180 / std::numbers::pi, 85.0, 1e-9);
  EXPECT_NEAR(std::atan2(p.govde[6].r, p.govde[6].z) * 180 / std::numbers::pi, 5.0, 1e-9);
  EXPECT_TRUE(poligon_yakin({p.govde.begin() + 7, p.govde.end()},
                            {P2_KABA, {25, 20}, {25, 100}, {-5, 100}, {-5, 95}, {5, 95}, {5, 20}, P1_KABA}));
}

TEST(ParametrikDisTornalama, ContourDefaults) {
  const ParametrikProfil p = _dis_tornalama(harfler("dis_kontur", {{"Ra", 0}}));
  const Nokta2 P2{4.3096, 5.5161}, P1{0.5234, 9.9863};
  EXPECT_TRUE(poligon_yakin(p.govde, {{0, 0}, P2, {25, 20}, {25, 100}, {-5, 100}, {-5, 95}, {5, 95}, {5, 20}, P1}));
  EXPECT_TRUE(yakin(p.uc[2], {4.6498, 12.0072}));
}

TEST(ParametrikDisTornalama, ClampsKeepTheShankClearOfTheInsert) {
  // Minor edge end above the main edge end: the head rises over P2, the "C"
  // line follows C and P1 only.
  const OlcuSozlugu d = harfler("dis_kaba", {{"a°", 100}, {"b°", 60}, {"D1", 4}, {"D2", 8}, {"C", 2}, {"Ra", 0}});
  const ParametrikProfil p = _dis_tornalama(d);
  EXPECT_TRUE(yakin(p.govde[1], {4, 6.9282}));
  EXPECT_TRUE(yakin(p.govde[8], {-3.7588, 1.3681}));
  EXPECT_TRUE(yakin(p.govde[2], {25, 7.4282}));
  EXPECT_TRUE(yakin(p.govde[7], {5, 7.4282}));
  EXPECT_TRUE(lin_yakin(_dis_tornalama_olcu(d)[2], "C", {25, 0}, {25, 2}, {1, 0}));

  // B smaller than the insert: the shank moves out to P1.u + 0.2.
  const OlcuSozlugu b = harfler("dis_kaba", {{"B", 0.1}, {"Ra", 0}});
  const ParametrikProfil pb = _dis_tornalama(b);
  EXPECT_TRUE(yakin(pb.govde[7], {0.8972, 20}));
  EXPECT_TRUE(yakin(pb.govde[2], {20.8972, 20}));
  EXPECT_TRUE(lin_yakin(_dis_tornalama_olcu(b)[1], "B", {0, 0}, {0.8972, 0}, {0, -1}));

  // F smaller than A: the table is as wide as the shank.
  const OlcuSozlugu f = harfler("dis_kaba", {{"F", 10}, {"Ra", 0}});
  const ParametrikProfil pf = _dis_tornalama(f);
  EXPECT_EQ(pf.govde[5], pf.govde[6]);
  EXPECT_TRUE(yakin(pf.govde[5], {5, 95}));
  EXPECT_TRUE(lin_yakin(_dis_tornalama_olcu(f)[5], "F", {5, 100}, {25, 100}, {0, 1}));
}

TEST(ParametrikDisTornalama, DimensionLinesOfTheDefaults) {
  const auto v = _dis_tornalama_olcu(harfler("dis_kaba"));
  ASSERT_EQ(v.size(), 11u);
  EXPECT_TRUE(lin_yakin(v[0], "A", {5, 95}, {25, 95}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[1], "B", {0, 0}, {5, 0}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[2], "C", {25, 0}, {25, 20}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[3], "D", {0, 0}, {0, 100}, {-1, 0}));
  EXPECT_TRUE(lin_yakin(v[4], "E", {25, 95}, {25, 100}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[5], "F", {-5, 100}, {25, 100}, {0, 1}));
  EXPECT_TRUE(lin_yakin(v[6], "D1", {0, 0}, P1_KABA, {-1, 0}));
  EXPECT_TRUE(lin_yakin(v[7], "D2", {0, 0}, P2_KABA, {0, -1}));
  const AciOlcu& a = test::aci(v, 8);
  EXPECT_EQ(a.harf, "a°");
  EXPECT_EQ(a.tepe, (Nokta2{0, 0}));
  EXPECT_DOUBLE_EQ(a.a0, 5.0);
  EXPECT_DOUBLE_EQ(a.a1, 85.0);
  const AciOlcu& b = test::aci(v, 9);
  EXPECT_EQ(b.harf, "b°");
  EXPECT_DOUBLE_EQ(b.a0, 0.0);
  EXPECT_DOUBLE_EQ(b.a1, 5.0);
  const YaricapOlcu& r = test::yaricap(v, 10);
  EXPECT_EQ(r.harf, "Ra");
  EXPECT_DOUBLE_EQ(r.r, 0.8);
  EXPECT_DOUBLE_EQ(test::yaricap(_dis_tornalama_olcu(harfler("dis_kontur")), 10).r, 0.4);
}

TEST(ParametrikDisTornalama, ShortBodyMovesOnlyTheTopEnd) {
  Takim t;
  t.parametrik = "dis_kaba";
  t.olcu = Json{{"Ra", 0}};
  const ParametrikProfil p = profil(t, true);
  EXPECT_TRUE(poligon_yakin(p.govde, {{0, 0}, P2_KABA, {25, 20}, {25, 44}, {-5, 44}, {-5, 39}, {5, 39}, {5, 20},
                                      P1_KABA}));
  EXPECT_TRUE(lin_yakin(olcu_cizgileri(t, true)[3], "D", {0, 0}, {0, 44}, {-1, 0}));
}

// ---- external grooving -----------------------------------------------------

TEST(ParametrikDisKanal, DefaultOutlineAndItsTwoRoundedCorners) {
  const ParametrikProfil keskin = _dis_kanal(harfler("dis_kanal", {{"Ra", 0}}));
  EXPECT_TRUE(poligon_yakin(keskin.govde, {{0, 0}, {3, 0}, {3, 10}, {3, 100}, {-27, 100}, {-27, 95}, {-17, 95},
                                           {-17, 10}, {0, 10}}));
  EXPECT_TRUE(poligon_yakin(keskin.uc, {{0, 0}, {3, 0}, {3, 5}, {0, 5}}));

  const ParametrikProfil p = _dis_kanal(harfler("dis_kanal"));
  ASSERT_EQ(p.govde.size(), 21u);
  ASSERT_EQ(p.uc.size(), 16u);
  EXPECT_FALSE(p.burun_merkezi);
  // Left arc, then right arc, then the rest.
  EXPECT_TRUE(yakin(p.govde[0], {0, 0.2}));
  EXPECT_TRUE(yakin(p.govde[6], {0.2, 0}));
  EXPECT_TRUE(yakin(p.govde[7], {2.8, 0}));
  EXPECT_TRUE(yakin(p.govde[13], {3, 0.2}));
  EXPECT_TRUE(yakin(p.govde[14], {3, 10}));
  EXPECT_TRUE(yakin(p.uc[14], {3, 5}));
  for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(p.uc[i], p.govde[i]) << i;
}

TEST(ParametrikDisKanal, LargeRadiusIsLimitedPerCorner) {
  const ParametrikProfil p = _dis_kanal(harfler("dis_kanal", {{"Ra", 2}}));
  ASSERT_EQ(p.govde.size(), 21u);
  ASSERT_EQ(p.uc.size(), 16u);
  for (const Poligon2* poli : {&p.govde, &p.uc}) {
    // Left corner 0.45 (3 - 1.35) = 0.7425, right corner 0.45 * 3 = 1.35.
    EXPECT_TRUE(yakin((*poli)[0], {0, 0.7425}));
    EXPECT_TRUE(yakin((*poli)[6], {0.7425, 0}));
    EXPECT_TRUE(yakin((*poli)[7], {1.65, 0}));
    EXPECT_TRUE(yakin((*poli)[13], {3, 1.35}));
    EXPECT_NEAR(uzaklik((*poli)[3], {0.7425, 0.7425}), 0.7425, 1e-9);
    EXPECT_NEAR(uzaklik((*poli)[10], {1.65, 1.35}), 1.35, 1e-9);
  }
}

TEST(ParametrikDisKanal, ClampsOfShankTableAndInsert) {
  // B below A: the shank is as wide as the blade; both points stay.
  const ParametrikProfil b = _dis_kanal(harfler("dis_kanal", {{"B", 2}, {"Ra", 0}}));
  ASSERT_EQ(b.govde.size(), 9u);
  EXPECT_EQ(b.govde[7], b.govde[8]);
  EXPECT_TRUE(yakin(b.govde[8], {0, 10}));
  // F below B: the table is as wide as the shank.
  const ParametrikProfil f = _dis_kanal(harfler("dis_kanal", {{"F", 5}, {"Ra", 0}}));
  EXPECT_TRUE(yakin(f.govde[4], {-17, 100}));
  EXPECT_TRUE(yakin(f.govde[5], {-17, 95}));
  // C below 5: the insert is as tall as the blade.
  const ParametrikProfil c = _dis_kanal(harfler("dis_kanal", {{"C", 3}, {"Ra", 0}}));
  EXPECT_TRUE(poligon_yakin(c.uc, {{0, 0}, {3, 0}, {3, 3}, {0, 3}}));
}

TEST(ParametrikDisKanal, DimensionLines) {
  const auto v = _dis_kanal_olcu(harfler("dis_kanal"));
  ASSERT_EQ(v.size(), 7u);
  EXPECT_TRUE(lin_yakin(v[0], "A", {0, 0}, {3, 0}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[1], "B", {-17, 95}, {3, 95}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[2], "C", {3, 0}, {3, 10}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[3], "D", {-27, 0}, {-27, 100}, {-1, 0}));
  EXPECT_TRUE(lin_yakin(v[4], "E", {3, 95}, {3, 100}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[5], "F", {-27, 100}, {3, 100}, {0, 1}));
  EXPECT_EQ(test::yaricap(v, 6).nokta, (Nokta2{0, 0}));
  EXPECT_DOUBLE_EQ(test::yaricap(v, 6).r, 0.2);
  EXPECT_DOUBLE_EQ(test::yaricap(_dis_kanal_olcu(harfler("dis_kanal", {{"Ra", 2}})), 6).r, 2.0);
}

// ---- external threading ----------------------------------------------------

TEST(ParametrikDisDis, DefaultOutline) {
  const double w = 5.0 * std::tan(std::numbers::pi / 6.0);
  EXPECT_NEAR(w, 2.886751, 1e-6);
  const ParametrikProfil keskin = _dis_dis(harfler("dis_dis", {{"Ra", 0}}));
  EXPECT_TRUE(poligon_yakin(keskin.govde, {{0, 0}, {w, 5}, {14, 15}, {14, 100}, {-16, 100}, {-16, 95}, {-6, 95},
                                           {-6, 15}, {-w, 5}}));
  EXPECT_TRUE(poligon_yakin(keskin.uc, {{0, 0}, {w, 5}, {-w, 5}}));
  EXPECT_FALSE(keskin.burun_merkezi);
}

TEST(ParametrikDisDis, TipArcAndItsLimit) {
  const ParametrikProfil p = _dis_dis(harfler("dis_dis"));
  ASSERT_EQ(p.govde.size(), 15u);
  ASSERT_EQ(p.uc.size(), 9u);
  EXPECT_TRUE(yakin(p.govde[0], {-0.0866, 0.15}));
  EXPECT_TRUE(yakin(p.govde[3], {0, 0.1}));
  EXPECT_TRUE(yakin(p.govde[6], {0.0866, 0.15}));
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(p.uc[i], p.govde[i]);
    EXPECT_NEAR(uzaklik(p.govde[i], {0, 0.2}), 0.1, 1e-9);
  }
  // Ra 10: the tangent length is held to 0.45 of the flank, radius 1.5.
  const ParametrikProfil b = _dis_dis(harfler("dis_dis", {{"Ra", 10}}));
  EXPECT_TRUE(yakin(b.govde[0], {-1.299, 2.25}));
  EXPECT_TRUE(yakin(b.govde[3], {0, 1.5}));
  EXPECT_TRUE(yakin(b.govde[6], {1.299, 2.25}));
  EXPECT_DOUBLE_EQ(test::yaricap(_dis_dis_olcu(harfler("dis_dis", {{"Ra", 10}})), 8).r, 10.0);
}

TEST(ParametrikDisDis, ClampsAndCollapsedInserts) {
  const OlcuSozlugu c = harfler("dis_dis", {{"C", 3}, {"Ra", 0}});
  const ParametrikProfil pc = _dis_dis(c);
  EXPECT_TRUE(yakin(pc.govde[2], {14, 5.5}));
  EXPECT_TRUE(yakin(pc.govde[7], {-6, 5.5}));
  EXPECT_TRUE(lin_yakin(_dis_dis_olcu(c)[2], "C", {14, 0}, {14, 5.5}, {1, 0}));

  const ParametrikProfil pf = _dis_dis(harfler("dis_dis", {{"F", 10}, {"Ra", 0}}));
  EXPECT_EQ(pf.govde[5], pf.govde[6]);

  // No insert height or no profile angle: the tip cannot be rounded.
  for (const auto& [harf, deger] : {std::pair{"D1", 0.0}, std::pair{"a°", 0.0}}) {
    const ParametrikProfil p = _dis_dis(harfler("dis_dis", {{harf, deger}}));
    EXPECT_EQ(p.govde.size(), 9u) << harf;
    EXPECT_EQ(p.uc.size(), 3u) << harf;
  }
}

TEST(ParametrikDisDis, DimensionLines) {
  const double w = 5.0 * std::tan(std::numbers::pi / 6.0);
  const auto v = _dis_dis_olcu(harfler("dis_dis"));
  ASSERT_EQ(v.size(), 9u);
  EXPECT_TRUE(lin_yakin(v[0], "A", {-6, 95}, {14, 95}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[1], "B", {-6, 0}, {0, 0}, {0, -1}));
  EXPECT_TRUE(lin_yakin(v[2], "C", {14, 0}, {14, 15}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[3], "D", {-6, 0}, {-6, 100}, {-1, 0}));
  EXPECT_TRUE(lin_yakin(v[4], "E", {14, 95}, {14, 100}, {1, 0}));
  EXPECT_TRUE(lin_yakin(v[5], "F", {-16, 100}, {14, 100}, {0, 1}));
  EXPECT_TRUE(lin_yakin(v[6], "D1", {w, 0}, {w, 5}, {1, 0}));
  EXPECT_DOUBLE_EQ(test::aci(v, 7).a0, 60.0);
  EXPECT_DOUBLE_EQ(test::aci(v, 7).a1, 120.0);
  EXPECT_DOUBLE_EQ(test::yaricap(v, 8).r, 0.1);

  Takim t;
  t.parametrik = "dis_dis";
  const auto k = olcu_cizgileri(t, true);
  EXPECT_TRUE(lin_yakin(k[3], "D", {-6, 0}, {-6, 44}, {-1, 0}));
  EXPECT_TRUE(lin_yakin(k[0], "A", {-6, 39}, {14, 39}, {0, -1}));
}

}  // namespace
}  // namespace redav::parametrik
