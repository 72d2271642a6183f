#include <gtest/gtest.h>

#include "toolpath/tornalama/kaba.hpp"
#include "tornalama_yardim.hpp"

namespace redav {
namespace {

const GuvenliMesafeler kGm{};

// Columns of 0.1 from u = 0; material (radius 20) up to u = 10.
struct Bolge {
  Stok s{0.0, 0.1, std::vector<double>(150, 0.0), std::vector<double>(150, 0.0)};
  SutunHaritasi C{150};
  Bolge() {
    for (Indeks i = 0; i <= 100; ++i) s.ro[static_cast<std::size_t>(i)] = 20.0;
    for (Indeks i = 0; i < 150; ++i) C.koy(i, 5.0);
  }
};

std::vector<double> yuz_seviyeleri(const std::vector<Hareket>& h) {
  std::vector<double> out;
  for (const auto& m : h) {
    if (m.g == 1 && m.cr == 5.0) out.push_back(m.cu);
  }
  return out;
}

TEST(KabaAlin, LevelsStepFromTheRightmostMaterialTowardTheFirstColumn) {
  struct Durum {
    double u_son;
    bool uyarlanmis;
    std::vector<double> beklenen;
  };
  const Durum cases[] = {
      {4.5, false, {8.8, 6.8, 4.8}}, {4.5, true, {8.8, 6.8, 5.65}}, {4.8, false, {8.8, 6.8, 4.8}},
      {4.8, true, {8.8, 6.8, 5.8}},  {7.0, true, {8.8}},             {9.0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.u_son);
    Bolge b;
    const Json tek{{"ap", 2.0}, {"f", 0.2}, {"uyarlanmis", c.uyarlanmis}, {"profil_paso", false}};
    const auto tk = kaba_teknolojisi(tek);
    const IndeksAraligi idx(b.s.indeks(c.u_son), 101);
    Yazici Y(0.8);
    auto y = _kaba_alin(b.s, {{10, 4.2}, {c.u_son, 4.2}}, tk, b.C, idx, 0.8, 2.0, 0.5, Y, {}, 20.0, kGm);
    const auto sv = yuz_seviyeleri(y.hareketler);
    ASSERT_EQ(sv.size(), c.beklenen.size());
    for (std::size_t i = 0; i < sv.size(); ++i) EXPECT_NEAR(sv[i], c.beklenen[i], 1e-9) << i;
    EXPECT_EQ(y.hareketler.size(), 5 * sv.size());
  }
}

TEST(KabaAlin, LevelsRightOfTheLastColumnWriteNothing) {
  Bolge b;
  SutunHaritasi C(150);  // limits over the region's columns only, as roughing gives them
  for (Indeks i = 50; i <= 100; ++i) C.koy(i, 5.0);
  const Json tek{{"ap", 2.0}, {"f", 0.2}, {"profil_paso", false}};
  Yazici Y(0.8);
  auto y = _kaba_alin(b.s, {{10, 4.2}, {5, 4.2}}, kaba_teknolojisi(tek), C, IndeksAraligi(50, 101), 0.8, 0.2, 0.5,
                      Y, {}, 20.0, kGm);
  const auto sv = yuz_seviyeleri(y.hareketler);
  ASSERT_FALSE(sv.empty());
  EXPECT_NEAR(sv[0], 10.0, 1e-9);
}

TEST(KabaAlin, NoMaterialToRemove) {
  Bolge b;
  for (Indeks i = 0; i < 150; ++i) b.C.koy(i, 30.0);
  const Json tek{{"ap", 2.0}, {"f", 0.2}};
  Yazici Y(0.8);
  auto y = _kaba_alin(b.s, {{10, 4.2}, {5, 4.2}}, kaba_teknolojisi(tek), b.C, IndeksAraligi(50, 101), 0.8, 2.0, 0.5,
                      Y, {}, 20.0, kGm);
  EXPECT_TRUE(y.hareketler.empty());
  EXPECT_EQ(y.uyarilar, std::vector<std::string>{"Bu bölgede kaldırılacak malzeme yok."});

  Yazici I(0.8, true);
  for (Indeks i = 0; i < 150; ++i) b.C.koy(i, -5.0);
  auto ic = _kaba_alin_ic(b.s, {{10, 4.2}, {5, 4.2}}, kaba_teknolojisi(tek), b.C, IndeksAraligi(50, 101), 0.8, 2.0,
                          0.5, I, {"önceki"}, 3.0, 12.0, kGm);
  EXPECT_EQ(ic.uyarilar, (std::vector<std::string>{"önceki", "Bu bölgede kaldırılacak malzeme yok."}));
}

TEST(KabaAlin, AllowanceOfTheProfilePass) {
  struct Durum {
    Json ek;
    double mesafe;
  };
  const Durum cases[] = {
      {{{"pay_x", 0.4}}, 1.0},
      {{{"pay_x", 0.4}, {"ofset_tip", "ofset"}, {"pay_ofset", 0}}, 0.8},
      {{{"pay_x", 0.4}, {"ofset_tip", "ofset"}}, 1.0},
  };
  for (const auto& c : cases) {
    Bolge b;
    Json tek{{"ap", 2.0}, {"f", 0.2}};
    tek.update(c.ek);
    Yazici Y(0.8);
    auto y = _kaba_alin(b.s, {{10, 4.2}, {5, 4.2}}, kaba_teknolojisi(tek), b.C, IndeksAraligi(50, 101), 0.8, 20.0,
                        0.5, Y, {}, 20.0, kGm);
    // The last cut of the profile pass runs along the chain at its distance.
    const auto& h = y.hareketler;
    ASSERT_GE(h.size(), 3u);
    EXPECT_NEAR(h[h.size() - 3].cr, 4.2 + c.mesafe, 1e-12) << c.ek.dump();
  }
}

TEST(KabaAlin, BorePassesEnterThroughTheMouthSevenMovesThenSix) {
  Bolge b;
  for (Indeks i = 0; i <= 100; ++i) b.s.ri[static_cast<std::size_t>(i)] = 6.0;
  for (Indeks i = 0; i < 150; ++i) b.C.koy(i, 9.0);
  const Json tek{{"ap", 2.0}, {"f", 0.2}, {"profil_paso", false}};
  Yazici Y(0.8, true);
  auto y = _kaba_alin_ic(b.s, {{10, 9.8}, {4.5, 9.8}}, kaba_teknolojisi(tek), b.C, IndeksAraligi(45, 101), 0.8, 2.0,
                         0.5, Y, {}, 5.5, 12.0, kGm);
  const auto& h = y.hareketler;
  ASSERT_EQ(h.size(), 7u + 6u + 6u);
  EXPECT_EQ(h[0].cu, 12.0);
  EXPECT_NEAR(h[0].cr, 4.7, 1e-12);
  EXPECT_NEAR(h[3].cu, 8.8, 1e-9);
  EXPECT_EQ(h[3].cr, 9.0);
  EXPECT_NEAR(h[4].cr, 8.5, 1e-12);
  for (const auto& m : h) EXPECT_EQ(m.tur, "ic");
  EXPECT_EQ(h.back().cu, 12.0);
}

}  // namespace
}  // namespace redav
