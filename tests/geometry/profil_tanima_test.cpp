// Sides, undercuts and sections with openings on hand-made profiles.
#include <gtest/gtest.h>

#include "geometry/profil/bolge.hpp"
#include "profil_yardim.hpp"

namespace redav {
namespace {

using test::cizgi;
using test::cizgiler;
using test::elle_profil;

std::string taraf_of(const Profil& pr, Nokta2 a, Nokta2 b) {
  for (const auto& p : pr.parcalar) {
    if ((p.a() == a && p.b() == b) || (p.a() == b && p.b() == a)) return p.taraf;
  }
  return "?";
}

const Parca2& oge(const Profil& pr, Nokta2 a, Nokta2 b) {
  for (const auto& p : pr.parcalar) {
    if ((uzaklik(p.a(), a) < 1e-9 && uzaklik(p.b(), b) < 1e-9) || (uzaklik(p.a(), b) < 1e-9 && uzaklik(p.b(), a) < 1e-9)) {
      return p;
    }
  }
  throw std::runtime_error("no element");
}

TEST(Siniflandir, SteppedShaftIsAllOuterSortedBySmallerZ) {
  const auto pr = elle_profil(cizgiler({{0, 0}, {0, 10}, {-30, 10}, {-30, 15}, {-60, 15}, {-60, 0}}));
  EXPECT_TRUE(pr->ic.empty());
  ASSERT_EQ(pr->dis.size(), 5u);
  std::vector<std::pair<double, double>> anahtar;
  for (std::size_t i : pr->dis) {
    const Parca2& p = pr->parcalar[i];
    EXPECT_EQ(p.taraf, "DIS");
    anahtar.push_back({std::min(p.a().z, p.b().z), p.a().r});
  }
  EXPECT_TRUE(std::is_sorted(anahtar.begin(), anahtar.end()));
  EXPECT_DOUBLE_EQ(pr->z_min, -60);
  EXPECT_DOUBLE_EQ(pr->z_max, 0);
  EXPECT_DOUBLE_EQ(pr->r_max, 15);
  EXPECT_DOUBLE_EQ(pr->boy(), 60);
  EXPECT_DOUBLE_EQ(pr->cap_max(), 30);
  EXPECT_TRUE(pr->uyarilar.empty());
  ASSERT_EQ(pr->donguler.size(), 1u);
}

TEST(Siniflandir, BoreBlindHoleAndGrooveSides) {
  // Through bore Ø20 with a bore chamfer.
  const auto bore = elle_profil(cizgiler({{0, 11}, {0, 20}, {-50, 20}, {-50, 10}, {-1, 10}, {0, 11}}));
  EXPECT_EQ(taraf_of(*bore, {-50, 10}, {-1, 10}), "IC");
  EXPECT_EQ(taraf_of(*bore, {-1, 10}, {0, 11}), "IC");
  EXPECT_EQ(taraf_of(*bore, {0, 11}, {0, 20}), "DIS");
  EXPECT_EQ(taraf_of(*bore, {-50, 20}, {-50, 10}), "DIS");
  EXPECT_EQ(taraf_of(*bore, {0, 20}, {-50, 20}), "DIS");

  // Blind hole with a flat bottom.
  const auto kor = elle_profil(cizgiler({{-20, 0}, {-20, 5}, {0, 5}, {0, 20}, {-50, 20}, {-50, 0}}));
  EXPECT_EQ(taraf_of(*kor, {-20, 0}, {-20, 5}), "IC");
  EXPECT_EQ(taraf_of(*kor, {-20, 5}, {0, 5}), "IC");

  // Outer groove: floor and both walls are outer.
  const auto kanal =
      elle_profil(cizgiler({{0, 0}, {0, 20}, {-20, 20}, {-20, 18}, {-23, 18}, {-23, 20}, {-50, 20}, {-50, 0}}));
  EXPECT_EQ(taraf_of(*kanal, {-20, 20}, {-20, 18}), "DIS");
  EXPECT_EQ(taraf_of(*kanal, {-20, 18}, {-23, 18}), "DIS");
  EXPECT_EQ(taraf_of(*kanal, {-23, 18}, {-23, 20}), "DIS");
}

TEST(UstUst, PointOnARadialLine) {
  const Parca2 p = cizgi({-10, 2}, {-10, 5});
  EXPECT_TRUE(profil::_ust_ust(p, {-10.0005, 5.0009}));
  EXPECT_FALSE(profil::_ust_ust(p, {-10, 5.002}));
  EXPECT_FALSE(profil::_ust_ust(cizgi({-10, 2}, {-10.0011, 5}), {-10, 3}));
}

// Ø30 right part, Ø60 left part, and a ring recess 18..22 cut 5 deep into
// the shoulder face at z = -20 (facing the right end).
std::vector<Parca2> girintili(bool ayna) {
  Poligon2 p = {{0, 0},    {0, 15},   {-20, 15}, {-20, 18}, {-25, 18},
                {-25, 22}, {-20, 22}, {-20, 30}, {-40, 30}, {-40, 0}};
  if (ayna) {
    for (auto& n : p) n.z = -40 - n.z;
  }
  return cizgiler(p);
}

TEST(YanIsaretle, RecessInAShoulderFaceOpensTowardThatFace) {
  for (bool ayna : {false, true}) {
    const auto pr = elle_profil(girintili(ayna));
    auto z = [&](double v) { return ayna ? -40 - v : v; };
    const int yon = ayna ? -1 : 1;
    const Parca2& cati = oge(*pr, {z(-25), 22}, {z(-20), 22});
    EXPECT_EQ(cati.taraf, "IC");
    EXPECT_TRUE(cati.yan) << ayna;
    EXPECT_EQ(cati.yan_yon, yon);
    EXPECT_TRUE(oge(*pr, {z(-25), 18}, {z(-25), 22}).yan);
    // Outer elements are never marked.
    EXPECT_FALSE(oge(*pr, {z(-20), 30}, {z(-40), 30}).yan);
    EXPECT_EQ(oge(*pr, {z(-20), 30}, {z(-40), 30}).yan_yon, 0);
  }
}

TEST(YanIsaretle, PlainBoreIsNoUndercutAndARerunClearsMarks) {
  auto pr = elle_profil(cizgiler({{0, 10}, {0, 20}, {-50, 20}, {-50, 10}, {0, 10}}));
  for (const auto& p : pr->parcalar) EXPECT_FALSE(p.yan);
  pr->parcalar[0].yan = true;
  pr->parcalar[0].yan_yon = 1;
  profil::_yan_isaretle(*pr);
  EXPECT_FALSE(pr->parcalar[0].yan);
  EXPECT_EQ(pr->parcalar[0].yan_yon, 0);
}

TEST(BoslukluKesit, OpenChainMakesTheEnvelopeSection) {
  // The left face reaches only down to r = 10: an off-axis feature cut it.
  const auto pr = elle_profil(cizgiler({{0, 0}, {0, 20}, {-50, 20}, {-50, 10}}));
  EXPECT_TRUE(pr->bosluklu);
  ASSERT_FALSE(pr->uyarilar.empty());
  for (const auto& u : pr->uyarilar) EXPECT_FALSE(u.starts_with("Profilde boşluk"));
  EXPECT_EQ(pr->uyarilar.back(),
            "Kollu / pencereli parça: tornalama kesiti dış zarftan alındı (kollar ve pencereler dolu sayılır; "
            "ağırlık / maliyet buna göre biraz fazla çıkar).");
  ASSERT_EQ(pr->donguler.size(), 1u);
  const Poligon2& d = pr->donguler[0];
  EXPECT_DOUBLE_EQ(d.front().z, -50);
  EXPECT_DOUBLE_EQ(d.front().r, 20);
  EXPECT_DOUBLE_EQ(d.back().z, -50);
  EXPECT_DOUBLE_EQ(d.back().r, 0);
  // The grid follows the envelope: the whole section below r = 20 is material.
  EXPECT_TRUE(bolge_icinde(*pr, {-25, 5}));
  for (const auto& p : pr->parcalar) EXPECT_EQ(p.taraf, "DIS");
}

TEST(BoslukluKesit, InnerElementsAndTheLowerBoundary) {
  Profil pr;
  // Outer Ø40, bore Ø20 over the whole length, a vertical inner shoulder.
  pr.parcalar = {cizgi({-50, 20}, {0, 20}), cizgi({-50, 10}, {0, 10}), cizgi({-30, 10}, {-30, 12})};
  pr.z_min = -50;
  pr.z_max = 0;
  profil::_bosluklu_kesit(pr);
  EXPECT_EQ(pr.parcalar[0].taraf, "DIS");
  EXPECT_EQ(pr.parcalar[1].taraf, "IC");
  EXPECT_EQ(pr.parcalar[2].taraf, "IC");
  ASSERT_EQ(pr.donguler.size(), 1u);
  for (const auto& n : pr.donguler[0]) EXPECT_TRUE(n.r == 20 || n.r == 10) << n.z << " " << n.r;
  // Only a face perpendicular to the axis: fewer than two upper samples, loops kept.
  Profil tek;
  tek.parcalar = {cizgi({0, 0}, {0, 10})};
  tek.donguler = {{{0, 0}, {0, 10}}};
  profil::_bosluklu_kesit(tek);
  EXPECT_EQ(tek.donguler.size(), 1u);
  EXPECT_EQ(tek.donguler[0].size(), 2u);
  EXPECT_EQ(tek.parcalar[0].taraf, "DIS");
  EXPECT_EQ(tek.dis.size(), 1u);
}

TEST(BoslukUyarisi, TwoDecimalsAndNoNegativeZero) {
  EXPECT_EQ(profil::bosluk_uyarisi({-12.5, 10.0}, {-3.0, 4.25}),
            "Profilde boşluk: (-12.50, Ø20.00) – (-3.00, Ø8.50) düz çizgiyle kapatıldı (eksen dışı bir özellik "
            "profili kesiyor olabilir).");
  EXPECT_TRUE(profil::bosluk_uyarisi({-0.001, 10.0}, {0, 4.25}).starts_with("Profilde boşluk: (0.00, Ø20.00)"));
}

TEST(ProfiliTamamla, OpenChainEndingOnTheAxisIsALoopWithoutWarning) {
  const auto pr = elle_profil(cizgiler({{0, 0}, {0, 20}, {-50, 20}, {-50, 0}}));
  EXPECT_FALSE(pr->bosluklu);
  EXPECT_TRUE(pr->uyarilar.empty());
  // An end at r = 0.01 counts as off the axis.
  const auto kenar = elle_profil(cizgiler({{0, 0.01}, {0, 20}, {-50, 20}, {-50, 0}}));
  EXPECT_TRUE(kenar->bosluklu);
}

TEST(ProfiliTamamla, ThreadMarkReachesTheMergedCylinder) {
  DisKaydi d = {{"z0", -30.0}, {"z1", -10.0}, {"cap", 20.0}, {"dip_cap", 17.0}, {"hatve", 2.5}, {"ic", false}, {"r_sil", 10.0}};
  const auto pr = elle_profil(cizgiler({{0, 0}, {0, 10}, {-10, 10}, {-30, 10}, {-40, 10}, {-40, 0}}), {d});
  const Parca2& sil = oge(*pr, {-40, 10}, {0, 10});
  EXPECT_TRUE(sil.dis_modeli);
}

}  // namespace
}  // namespace redav
