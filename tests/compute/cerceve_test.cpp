// Setup-frame stocks, the part-frame target and its cache, and the
// operation defaults' view of an analysis.
#include <gtest/gtest.h>

#include "compute/hesap_profili.hpp"
#include "compute/islem_profili.hpp"
#include "hesap_yardim.hpp"

namespace redav::islem {
namespace {

Stok ornek_stok() { return Stok(-85.0, 0.5, {0, 20, 20, 19.5, 19, 15, 0}, {0, 0, 2, 2, 3, 3, 0}); }

TEST(BaglamaStok, NotTurnedGivesAnIndependentCopyAndBackItself) {
  auto pr = test::parca({{-80, 0}, {-80, 20}, {0, 20}, {0, 0}});
  const Stok s = ornek_stok();
  Baglama b;
  for (const Baglama* bp : {static_cast<const Baglama*>(&b), static_cast<const Baglama*>(nullptr)}) {
    Stok k = baglama_stok(s, bp, *pr);
    EXPECT_EQ(k.ro, s.ro);
    EXPECT_EQ(k.u0, s.u0);
    k.ro[1] = 0.0;
    EXPECT_EQ(s.ro[1], 20.0);
    const double* veri = k.ro.data();
    const Stok geri = parca_stok(std::move(k), bp, *pr);
    EXPECT_EQ(geri.ro.data(), veri);  // the same model, not a copy
  }
}

TEST(BaglamaStok, TurnedRoundMirrorsAtZMinAndBack) {
  auto pr = test::parca({{-80, 0}, {-80, 20}, {0, 20}, {0, 0}});
  const Stok s = ornek_stok();
  Baglama b;
  b.ters = true;
  const Stok t = baglama_stok(s, &b, *pr);
  EXPECT_EQ(t.ro, (std::vector<double>{0, 15, 19, 19.5, 20, 20, 0}));
  EXPECT_DOUBLE_EQ(t.u0, -(s.u(6) - pr->z_min));
  const Stok geri = parca_stok(t, &b, *pr);
  EXPECT_EQ(geri.ro, s.ro);
  EXPECT_EQ(geri.ri, s.ri);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) EXPECT_NEAR(geri.u(i), s.u(i), 1e-12);
}

TEST(HedefOnbellegi, OneEntryPerGridReplacedWholeAndHandedOutAsCopies) {
  auto hp = HesapProfili::olustur(test::parca({{-20, 0}, {-20, 10}, {0, 10}, {0, 0}}));
  const Stok a(-25.0, 0.1, std::vector<double>(300, 12.0), std::vector<double>(300, 0.0));
  Stok h1 = hp->_hedef(a);
  EXPECT_NEAR(h1.ro[h1.indeks(-10.0)], 10.0, 1e-9);
  h1.ro.assign(h1.ro.size(), 99.0);  // the caller's own model
  // A start centre equal to 9 decimals shares the cached target (whose
  // grid is the first stock's).
  const Stok b(-25.0 + 1e-12, 0.1, std::vector<double>(300, 12.0), std::vector<double>(300, 0.0));
  const Stok h2 = hp->_hedef(b);
  EXPECT_EQ(h2.u0, a.u0);
  EXPECT_NEAR(h2.ro[h2.indeks(-10.0)], 10.0, 1e-9);
  // One column more builds a new target, which replaces the entry.
  const Stok c(-25.0 + 1e-12, 0.1, std::vector<double>(301, 12.0), std::vector<double>(301, 0.0));
  const Stok h3 = hp->_hedef(c);
  EXPECT_EQ(h3.u0, c.u0);
  EXPECT_EQ(h3.sutun_sayisi(), 301);
  EXPECT_EQ(hp->_hedef(b).u0, b.u0);
}

TEST(HesapProfili, EveryAnalysisGetsItsOwnIdentity) {
  auto pr = test::parca({{-20, 0}, {-20, 10}, {0, 10}, {0, 0}});
  auto a = HesapProfili::olustur(pr);
  auto b = HesapProfili::olustur(pr);
  EXPECT_NE(a->kimlik(), b->kimlik());
}

TEST(IslemProfili, ElementsAndChainHooksFromTheAnalysis) {
  // Ø40 x 50 with a Ø30 step over the right 20 mm.
  auto pr = test::parca({{-50, 0}, {-50, 20}, {-20, 20}, {-20, 15}, {0, 15}, {0, 0}});
  const IslemProfili ip = islem_profili(pr);
  ASSERT_EQ(ip.parcalar.size(), pr->parcalar.size());
  EXPECT_EQ(ip.z_min, -50.0);
  EXPECT_EQ(ip.r_max, 20.0);
  for (std::size_t i = 0; i < ip.parcalar.size(); ++i) EXPECT_EQ(ip.parcalar[i].taraf, pr->parcalar[i].taraf);
  ASSERT_TRUE(ip.otomatik_geometri && ip.zincir && ip.dis_r);
  EXPECT_DOUBLE_EQ(ip.dis_r(-10.0), 15.0);
  EXPECT_DOUBLE_EQ(ip.dis_r(-30.0), 20.0);
  const auto secim = ip.otomatik_geometri("dis_kaba", nullptr, {});
  ASSERT_FALSE(secim.empty());
  Json geo = {{"parcalar", Json::array()}};
  for (std::size_t i : secim) geo["parcalar"].push_back(i);
  const Zincir z = ip.zincir(geo, nullptr);
  ASSERT_GE(z.size(), 2u);
  EXPECT_GT(z.front().z, z.back().z);  // free end first
  EXPECT_TRUE(islem_profili(nullptr).parcalar.empty());
}

}  // namespace
}  // namespace redav::islem
