#include "model/takim/taret_no.hpp"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace redav::takim {
namespace {

constexpr std::int64_t EN_BUYUK = std::numeric_limits<std::int64_t>::max();

Takim arac(std::int64_t no, std::int64_t taret = 1, std::int64_t istasyon = 0, std::int64_t ofset = -1) {
  Takim t;
  t.no = no;
  t.ofset = ofset < 0 ? no : ofset;
  t.taret = taret;
  t.istasyon = istasyon;
  return t;
}

TEST(TaretTakimNo, StationPlusFiftyPerTurretAfterTheFirst) {
  struct Ornek {
    std::int64_t taret, istasyon, no;
  };
  const std::vector<Ornek> tablo = {
      {1, 3, 3}, {2, 3, 53}, {3, 1, 101}, {0, 3, 3}, {-4, 3, 3}, {EN_BUYUK, EN_BUYUK, EN_BUYUK},
  };
  for (const auto& o : tablo) EXPECT_EQ(taret_takim_no(o.taret, o.istasyon), o.no) << o.taret << "/" << o.istasyon;
}

TEST(YuvayaKoy, NumbersAfterTheStationAndOffsetFollowsOnlyWhenItDid) {
  Takim izleyen = arac(7);
  EXPECT_EQ(yuvaya_koy(izleyen, 2, 4), 7);
  EXPECT_EQ(izleyen.no, 54);
  EXPECT_EQ(izleyen.ofset, 54);
  EXPECT_EQ(izleyen.taret, 2);
  EXPECT_EQ(izleyen.istasyon, 4);

  Takim sifir = arac(7, 1, 0, 0);
  yuvaya_koy(sifir, 1, 2);
  EXPECT_EQ(sifir.ofset, 2);

  Takim kendi = arac(7, 1, 0, 31);
  yuvaya_koy(kendi, 1, 2);
  EXPECT_EQ(kendi.no, 2);
  EXPECT_EQ(kendi.ofset, 31);
}

TEST(Istasyondaki, StationZeroMeansTheStationOfTheNumber) {
  std::vector<Takim> l = {arac(3), arac(9, 0, 5), arac(53, 2), arac(4, 1, 3)};
  EXPECT_EQ(istasyondaki(l, 1, 3), &l[0]);
  EXPECT_EQ(istasyondaki(l, 1, 3, &l[0]), &l[3]);
  EXPECT_EQ(istasyondaki(l, 1, 5), &l[1]);  // turret 0 counts as 1
  EXPECT_EQ(istasyondaki(l, 2, 53), &l[2]);  // the T number, not station 3
  EXPECT_EQ(istasyondaki(l, 2, 3), nullptr);
  EXPECT_EQ(istasyondaki(l, 1, 9), nullptr);
}

TEST(BosIstasyon, SmallestFreeStationEvenBeyondCapacity) {
  std::vector<Takim> l = {arac(1), arac(2), arac(4), arac(52, 2)};
  EXPECT_EQ(bos_istasyon(l), 3);
  EXPECT_EQ(bos_istasyon(l, 1, 12, &l[1]), 2);
  EXPECT_EQ(bos_istasyon(l, 2), 1);
  std::vector<Takim> dolu = {arac(1), arac(2)};
  EXPECT_EQ(bos_istasyon(dolu, 1, 2), 3);
  EXPECT_EQ(bos_istasyon({}, 1), 1);
}

TEST(TaretNumarala, GivesEveryToolItsOwnStationInNumberOrder) {
  std::vector<Takim> l = {
      arac(5, 1, 3),       // T5 wants station 3, taken by T3 first -> lowest free (2)
      arac(3),             // station 0 -> station 3, number unchanged
      arac(57, 2, 0, 12),  // turret 2, station 7; own offset kept
      arac(0, 1, 0, 0),    // handled first: station below 1 -> lowest free (1); offset 0 follows
      arac(8, 2, 0),       // turret 2, 8 - 50 < 1 -> lowest free on turret 2 (1)
  };
  NumaraEsleme m = taret_numarala(l);
  EXPECT_EQ(m, (NumaraEsleme{{0, 1}, {5, 2}, {8, 51}}));
  EXPECT_EQ(l[0].no, 2);
  EXPECT_EQ(l[0].ofset, 2);
  EXPECT_EQ(l[0].istasyon, 2);
  EXPECT_EQ(l[1].no, 3);
  EXPECT_EQ(l[1].istasyon, 3);
  EXPECT_EQ(l[2].no, 57);
  EXPECT_EQ(l[2].istasyon, 7);
  EXPECT_EQ(l[2].ofset, 12);
  EXPECT_EQ(l[3].no, 1);
  EXPECT_EQ(l[3].ofset, 1);
  EXPECT_EQ(l[4].no, 51);
  EXPECT_EQ(l[4].taret, 2);
}

TEST(TaretNumarala, EqualNumbersKeepListOrderAndLaterOverwritesTheEntry) {
  std::vector<Takim> l = {arac(4), arac(4), arac(4)};
  NumaraEsleme m = taret_numarala(l);
  EXPECT_EQ(l[0].no, 4);
  EXPECT_EQ(l[1].no, 1);
  EXPECT_EQ(l[2].no, 2);
  EXPECT_EQ(m, (NumaraEsleme{{4, 2}}));
}

TEST(TaretNumarala, AlreadyNumberedListIsUnchangedAndHostileNumbersStayBounded) {
  std::vector<Takim> l = {arac(1), arac(2), arac(53, 2, 3)};
  EXPECT_TRUE(taret_numarala(l).empty());

  std::vector<Takim> h = {arac(std::numeric_limits<std::int64_t>::min(), EN_BUYUK), arac(EN_BUYUK, EN_BUYUK)};
  taret_numarala(h);
  EXPECT_EQ(h[0].istasyon, 1);
  EXPECT_EQ(h[1].istasyon, 2);
  EXPECT_EQ(h[1].no, EN_BUYUK);
}

}  // namespace
}  // namespace redav::takim
