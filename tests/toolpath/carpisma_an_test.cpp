#include "toolpath/carpisma/an.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "carpisma_yardim.hpp"

namespace redav::carpisma {
namespace {

using namespace test;

// One outside roughing operation with its path, its stock before and its
// finished part; the tool's view is made here.
struct Islenmis : ::testing::Test, Ayna {
  Islem isl;
  Gorunus v = uc(-0.5, 0, 0.5, 1) + govde(-0.5, 1, 0.5, 10);
  GorunusKaynagi kaynak = [this](const Takim&) { return v; };
  std::vector<Hareket> hh{hm(0, 5, 30), hm(1, 5, 20), hm(1, 3, 20), hm(1, 1, 20, "freze_radyal"), hm(0, 5, 30)};

  Islenmis() {
    Takim t = takim("dis_kalem");
    t.no = 4;
    proje.takimlar.push_back(t.sozluk());
    b.no = 2;
    proje.baglamalar = {b};
    isl.kayit = {{"tur", "dis_kaba"}, {"takim_no", 4}, {"baglama", 2}};
    yol(hh);
    isl._stok_once = std::make_shared<const Stok>(bant(-50, 50, 25));
    isl._hedef_b = std::make_shared<const Stok>(bant(-50, 50, 15));
  }
  void yol(std::vector<Hareket> h) {
    auto y = std::make_shared<Yol>();
    y->hareketler = std::move(h);
    isl._yol = y;
  }
  std::optional<AnDurumu> an_(double k, double tt = 1.0) { return an(proje, pr, isl, k, tt, nullptr, kaynak); }
};

using CarpismaAn = Islenmis;

TEST_F(CarpismaAn, NoStateForAnOperationNotComputedOrWithoutMoves) {
  EXPECT_TRUE(an_(2));
  Islem kopya = isl;
  isl._yol = nullptr;
  EXPECT_FALSE(an_(2));
  isl = kopya;
  isl._stok_once = nullptr;
  EXPECT_FALSE(an_(2));
  isl = kopya;
  yol({});
  EXPECT_FALSE(an_(2));
  yol({hh[0]});
  EXPECT_FALSE(an_(1));
  isl = kopya;
  isl.kayit["takim_no"] = 9;
  EXPECT_FALSE(an_(2));
}

TEST_F(CarpismaAn, MoveIndexIsTruncatedAndHeldWithinThePath) {
  struct Durum {
    double k;
    std::int64_t beklenen;
  };
  for (const Durum d : {Durum{0, 1}, Durum{-3, 1}, Durum{3.7, 3}, Durum{2, 2}, Durum{40, 4}}) {
    SCOPED_TRACE(d.k);
    const auto x = an_(d.k);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->k, d.beklenen);
    EXPECT_EQ(x->p, hh[static_cast<std::size_t>(d.beklenen)]);  // each ends its move
  }
}

TEST_F(CarpismaAn, FractionSelectsTheFirstStepReachingIt) {
  // Move 2 runs 2 mm: four steps.
  struct Durum {
    double tt;
    double u;
  };
  for (const Durum d : {Durum{1.0, 3.0}, Durum{0.0, 4.5}, Durum{0.5, 4.0}, Durum{0.3, 4.0}}) {
    SCOPED_TRACE(d.tt);
    const auto x = an_(2, d.tt);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->p.u, d.u);
    EXPECT_EQ(x->U, d.u);
    EXPECT_EQ(x->R, 20.0);
  }
}

TEST_F(CarpismaAn, StateCarriesTheToolSetupPartAndPlacedSection) {
  const auto x = an_(2, 0.5);
  ASSERT_TRUE(x);
  EXPECT_EQ(x->t.no, 4);
  ASSERT_TRUE(x->b);
  EXPECT_EQ(x->b->no, 2);
  EXPECT_EQ(x->h, isl._hedef_b);
  EXPECT_FALSE(x->eng.ayna.empty());
  const TakimKesiti k = kesit(*proje.takim(4), v);
  ASSERT_EQ(x->kesit.size(), k.size());
  for (std::size_t i = 0; i < k.size(); ++i) {
    EXPECT_EQ(x->kesit[i].sinif, k[i].sinif);
    ASSERT_EQ(x->kesit[i].noktalar.size(), k[i].noktalar.size());
    for (std::size_t j = 0; j < k[i].noktalar.size(); ++j) {
      EXPECT_EQ(x->kesit[i].noktalar[j].z, x->U + k[i].noktalar[j].z);
      EXPECT_EQ(x->kesit[i].noktalar[j].r, x->R + k[i].noktalar[j].r);
    }
  }
  EXPECT_EQ(isl._stok_once->ro, bant(-50, 50, 25).ro);  // the run cut a copy
}

TEST_F(CarpismaAn, SkippedMoveGivesTheStateAtItsEnd) {
  const auto x = an_(3, 0.2);
  ASSERT_TRUE(x);
  EXPECT_EQ(x->p, hh[3]);
  EXPECT_FALSE(x->g_on.has_value());
  EXPECT_EQ(x->g.ro, x->s.ro);
}

TEST_F(CarpismaAn, SetupNotFoundGivesAStateWithoutBoxes) {
  isl.kayit["baglama"] = 7;
  const auto x = an_(2);
  ASSERT_TRUE(x);
  EXPECT_FALSE(x->b);
  EXPECT_EQ(x->eng, Engeller{});
}

TEST_F(CarpismaAn, TakesTheResultsUnderTheEngineLock) {
  std::mutex kilit;
  const auto x = an(proje, pr, isl, 2, 1.0, &kilit, kaynak);
  ASSERT_TRUE(x);
  EXPECT_EQ(x->p, hh[2]);
  EXPECT_TRUE(kilit.try_lock());  // released
  kilit.unlock();
}

TEST_F(CarpismaAn, EventsFractionReproducesItsStep) {
  // The part is raised under move 2 so that the holder check finds it.
  isl._hedef_b = std::make_shared<const Stok>(bant(-50, 50, 29));
  Stok s = isl._stok_once->kopya();
  const Takim t = *proje.takim(4);
  const KontrolSonucu r = uygula_kontrol(s, isl._hedef_b.get(), hh, &t, v, &b, &proje, &pr, "dis_kaba");
  bool bulundu = false;
  for (const CarpismaOlayi& o : r.carpismalar) {
    if (json_tam(o.kayit, "k", 0) != 2 || json_metin(o.kayit, "tur") != "parca") continue;
    bulundu = true;
    const double tt = json_sayi(o.kayit, "t", 0.0);
    const auto x = an_(2, tt);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->p, _ara(hh[1], hh[2], tt));
  }
  EXPECT_TRUE(bulundu);
}

}  // namespace
}  // namespace redav::carpisma
