// Feature rows and grooves of hand-made profiles.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "profil_yardim.hpp"

namespace redav {
namespace {

using test::cizgi;
using test::cizgiler;
using test::elle_profil;
using test::satirlar;
using V = std::vector<std::string>;

const char* kHamSonu = " mm (alın payı 2, kesme 3, bağlama +5 dahil değil — 2. aşamada ayarlanır)";

TEST(Ozellikler, PlainBar40x80) {
  const auto pr = elle_profil(cizgiler({{0, 0}, {0, 20}, {-80, 20}, {-80, 0}}));
  EXPECT_EQ(satirlar(*pr), (V{"Genel | Boy 80 mm, en büyük çap Ø40 mm", std::string("Ham öneri | Çubuk Ø42 × 90") + kHamSonu,
                              "Alın (sol) | Z -80  Ø0 → Ø40", "Dış çap | Ø40  boy 80  (Z 0 … -80)",
                              "Alın (sağ) | Z 0  Ø0 → Ø40"}));
  const ProfilOzelligi& sil = pr->ozellikler[3];
  EXPECT_EQ(sil.at("taraf"), "Dış");
  EXPECT_DOUBLE_EQ(sil.at("cap").get<double>(), 40.0);
  const Parca2* p = pr->ozellik_parcasi(sil);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tur(), "SILINDIR");
  EXPECT_EQ(pr->ozellik_parcasi(pr->ozellikler[0]), nullptr);
}

TEST(Ozellikler, ShaftWithStepsChamferAndFillet) {
  auto parcalar = cizgiler({{0, 0}, {0, 9}, {-1, 10}, {-28, 10}});
  parcalar.push_back(test::radyus({-30, 12}, {-28, 10}, {-28, 12}, 2.0));
  for (auto& p : cizgiler({{-30, 12}, {-30, 15}, {-60, 15}, {-60, 0}})) parcalar.push_back(p);
  const auto pr = elle_profil(parcalar);
  EXPECT_TRUE(pr->ic.empty());
  EXPECT_TRUE(pr->uyarilar.empty());
  EXPECT_EQ(satirlar(*pr), (V{"Genel | Boy 60 mm, en büyük çap Ø30 mm", std::string("Ham öneri | Çubuk Ø32 × 70") + kHamSonu,
                              "Alın (sol) | Z -60  Ø0 → Ø30", "Dış çap | Ø30  boy 30  (Z -30 … -60)",
                              "Omuz | Z -30  Ø24 → Ø30", "Radyüs | R2  (Z -28)", "Dış çap | Ø20  boy 27  (Z -1 … -28)",
                              "Pah | 1 × 45°  (Z 0)", "Alın (sağ) | Z 0  Ø0 → Ø18"}));
}

TEST(Ozellikler, BushingWithBoreInnerGrooveAndChamfer) {
  const auto pr = elle_profil(cizgiler({{0, 13}, {0, 25}, {-40, 25}, {-40, 12}, {-19, 12}, {-19, 15}, {-15, 15},
                                        {-15, 12}, {-1, 12}, {0, 13}}));
  EXPECT_EQ(satirlar(*pr),
            (V{"Genel | Boy 40 mm, en büyük çap Ø50 mm", std::string("Ham öneri | Çubuk Ø55 × 50") + kHamSonu,
               "Alın (sol) | Z -40  Ø24 → Ø50", "Dış çap | Ø50  boy 40  (Z 0 … -40)", "Alın (sağ) | Z 0  Ø26 → Ø50",
               "İç çap (delik) | Ø24  boy 21  (Z -19 … -40)", "Delik dibi / iç omuz | Z -19  Ø24 → Ø30",
               "İç çap (delik) | Ø30  boy 4  (Z -15 … -19)", "Delik dibi / iç omuz | Z -15  Ø24 → Ø30",
               "İç çap (delik) | Ø24  boy 14  (Z -1 … -15)", "Pah | 1 × 45°  (Z 0)",
               "Kanal (iç) | genişlik 4  derinlik 3  dip Ø30",
               "Delik | Boydan boya delik (iç profil iki alına açılıyor)"}));
  const ProfilOzelligi& kanal = pr->ozellikler[11];
  EXPECT_EQ(kanal.at("taraf"), "İç");
  EXPECT_EQ(pr->ozellik_parcasi(kanal)->a().r, 15);
  EXPECT_EQ(pr->ozellikler[10].at("taraf"), "İç");
}

TEST(Ozellikler, ExternalGroove) {
  const auto pr =
      elle_profil(cizgiler({{0, 0}, {0, 20}, {-20, 20}, {-20, 18}, {-23, 18}, {-23, 20}, {-50, 20}, {-50, 0}}));
  const auto s = satirlar(*pr);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back(), "Kanal (dış) | genişlik 3  derinlik 2  dip Ø36  (Z -20 … -23)");
  EXPECT_EQ(pr->ozellik_parcasi(pr->ozellikler.back())->a().r, 18);
}

TEST(Ozellikler, BlindHoleWith118DegreePoint) {
  const double tepe = 5.0 / std::tan(59.0 * std::numbers::pi / 180.0);
  const auto pr = elle_profil(cizgiler({{0, 5}, {0, 20}, {-60, 20}, {-60, 0}, {-20 - tepe, 0}, {-20, 5}, {0, 5}}));
  const auto s = satirlar(*pr);
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[s.size() - 3], "Matkap ucu | Ø10  tepe açısı 118°");
  EXPECT_EQ(s[s.size() - 2], "İç çap (delik) | Ø10  boy 20  (Z 0 … -20)");
  EXPECT_EQ(s.back(), "Kör delik | sağ alından  Ø10  derinlik 20 (uç hariç)");
  EXPECT_TRUE(pr->uyarilar.empty());
}

TEST(Ozellikler, BoreOpenOnTheLeftAndInnerProfileWithoutCylinder) {
  // Bore from the left face, 15 deep.
  const auto sol = elle_profil(cizgiler({{0, 0}, {0, 20}, {-50, 20}, {-50, 5}, {-35, 5}, {-35, 0}}));
  EXPECT_EQ(satirlar(*sol).back(), "Kör delik | sol alından  Ø10  derinlik 15 (uç hariç)");
  // Only a centre-hole cone inside: the point row, no hole row.
  const double d = 3.0 * std::sqrt(3.0);  // 60° included angle
  const auto punta = elle_profil(cizgiler({{-d, 0}, {0, 3}, {0, 20}, {-50, 20}, {-50, 0}}));
  const auto s = satirlar(*punta);
  EXPECT_EQ(s.back(), "Punta deliği | Ø6  tepe açısı 60°");
}

TEST(Ozellikler, ConeKindsByPointAngleAndLength) {
  struct D {
    double tepe;  // included angle of an inner cone closing on the axis
    const char* tur;
  };
  const D durumlar[] = {{60, "Punta deliği"},     {56.9, "İç koni (sivri)"}, {63.1, "İç koni (sivri)"},
                        {118, "Matkap ucu"},       {139.9, "Matkap ucu"},     {141, "İç koni (sivri)"}};
  for (const auto& d : durumlar) {
    Profil pr;
    const double yari = d.tepe / 2 * std::numbers::pi / 180.0;
    pr.parcalar = {cizgi({-10 - 5 / std::tan(yari), 0}, {-10, 5})};
    pr.ic = {0};
    profil::_ozellikler(pr);
    ASSERT_EQ(pr.ozellikler.size(), 3u);
    EXPECT_EQ(pr.ozellikler[2]["tur"], d.tur) << d.tepe;
  }
  // Chamfers and cones.
  struct K {
    Nokta2 a, b;
    bool dis;
    const char* satir;
  };
  const double t20 = std::tan(20.0 * std::numbers::pi / 180.0);
  const K koniler[] = {
      {{-1, 10}, {0, 9}, true, "Pah | 1 × 45°  (Z 0)"},
      {{-3, 10}, {0, 6}, true, "Pah | 3 × 53.1°  (Z 0)"},  // length exactly 5
      {{-4 * std::cos(0.3473), 10}, {0, 10 - 4 * std::sin(0.3473)}, true, "Konik"},  // 19.9°
      {{-10, 10 - 10 * t20}, {0, 10}, true, "Konik | Ø12.72 → Ø20  boy 10  açı 20°"},
      {{-1, 10}, {0, 11}, false, "Pah | 1 × 45°  (Z 0)"},
      {{-2, 0}, {0, 2}, true, "Pah | 2 × 45°  (Z 0)"},  // an outer cone on the axis is never a point
      {{0, 8}, {-20, 3}, false, "İç konik | Ø6 → Ø16  boy 20  açı 14.04°"},
  };
  for (const auto& k : koniler) {
    Profil pr;
    pr.parcalar = {cizgi(k.a, k.b)};
    (k.dis ? pr.dis : pr.ic) = {0};
    profil::_ozellikler(pr);
    const std::string s = test::satirlar(pr)[2];
    EXPECT_EQ(s.substr(0, std::string(k.satir).size()), k.satir);
  }
}

TEST(Ozellikler, StandardBarTable) {
  struct D {
    double d, s;
  };
  const D durumlar[] = {{42, 42}, {42.0000000005, 42}, {5, 6}, {299.5, 300}, {300.5, 310}, {307, 310}, {43, 45}};
  for (const auto& d : durumlar) EXPECT_DOUBLE_EQ(profil::_standart_cubuk(d.d), d.s) << d.d;
}

TEST(Ozellikler, ThreadRowsFromRecords) {
  Profil pr;
  pr.disler = {{{"z0", -30.0}, {"z1", -5.0}, {"cap", 20.0}, {"dip_cap", 17.0}, {"hatve", 2.5}, {"ic", false}, {"r_sil", 10.0}},
               {{"z0", -12.0}, {"z1", 0.0}, {"cap", 16.0}, {"dip_cap", 14.0}, {"hatve", 1.5875}, {"ic", true}, {"r_sil", 7.0}}};
  profil::_ozellikler(pr);
  const auto s = satirlar(pr);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[2], "Diş (modelden) | M20 × 2.5  (Z -5 … -30)");
  EXPECT_EQ(s[3], "İç diş (modelden) | M16 × 1.59  (Z 0 … -12)");
  EXPECT_EQ(pr.ozellikler[3]["taraf"], "İç");
  EXPECT_FALSE(pr.ozellikler[3].contains("parca"));
}

struct KanalDurumu {
  const char* ad;
  double gen, derin;
  bool var;
};

TEST(Kanallar, WidthLimitIsMaxOfTenAndThreeDepths) {
  const KanalDurumu durumlar[] = {{"3 x 2", 3, 2, true},
                                  {"12 x 2", 12, 2, false},
                                  {"12 x 5", 12, 5, true},
                                  {"10 x 1 inclusive", 10, 1, true}};
  for (const auto& d : durumlar) {
    const auto pr = elle_profil(
        cizgiler({{0, 0}, {0, 20}, {-20, 20}, {-20, 20 - d.derin}, {-20 - d.gen, 20 - d.derin}, {-20 - d.gen, 20}, {-60, 20}, {-60, 0}}));
    bool bulundu = false;
    for (const auto& o : pr->ozellikler) bulundu |= o["tur"] == "Kanal (dış)";
    EXPECT_EQ(bulundu, d.var) << d.ad;
  }
}

TEST(Kanallar, UnequalWallsAndOneSidedStep) {
  // Neck between Ø40 (right) and Ø44 (left): depth to the lower wall top.
  const auto pr = elle_profil(cizgiler({{0, 0}, {0, 20}, {-20, 20}, {-20, 18}, {-24, 18}, {-24, 22}, {-60, 22}, {-60, 0}}));
  EXPECT_EQ(satirlar(*pr).back(), "Kanal (dış) | genişlik 4  derinlik 2  dip Ø36  (Z -20 … -24)");
  // A plain step has a wall on one side only.
  const auto basamak = elle_profil(cizgiler({{0, 0}, {0, 10}, {-20, 10}, {-20, 15}, {-40, 15}, {-40, 0}}));
  for (const auto& o : basamak->ozellikler) EXPECT_NE(o["tur"], "Kanal (dış)");
}

}  // namespace
}  // namespace redav
