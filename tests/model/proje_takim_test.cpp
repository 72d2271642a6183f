#include <gtest/gtest.h>

#include "model/proje.hpp"
#include "model/taret.hpp"
#include "model/takim/hazir.hpp"

namespace redav {
namespace {

TEST(ProjeTakim, FindsTheFirstToolWithTheNumber) {
  Proje p;
  Takim a;
  a.no = 3;
  a.ad = "ilk";
  Takim b;
  b.no = 3;
  b.ad = "ikinci";
  Takim c;
  c.no = 5;
  p.takimlar = {a.sozluk(), b.sozluk(), c.sozluk()};
  ASSERT_TRUE(p.takim(3));
  EXPECT_EQ(p.takim(3)->ad, "ilk");
  EXPECT_EQ(p.takim(5)->no, 5);
  EXPECT_FALSE(p.takim(4));
  auto liste = p.takim_listesi();
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[1].ad, "ikinci");
}

TEST(ProjeTakim, EntryWithoutNumberMatchesNothing) {
  Proje p;
  p.takimlar = {Json{{"ad", "numarasiz"}}};
  EXPECT_FALSE(p.takim(1));
}

TEST(YuvaUyarisi, ToolOnAStationItsTurretCannotTake) {
  Tezgah tz;
  tz.c_ekseni = false;
  Takim t;
  t.no = 14;
  t.tur = "parmak_freze";
  t.taret = 1;
  t.istasyon = 3;
  std::string u = tezgah::yuva_uyarisi(tz, t);
  EXPECT_EQ(u, "İstasyon 3 canlı (dönen) takım almaz.");
  t.istasyon = 0;  // placed by its T number
  EXPECT_EQ(tezgah::yuva_uyarisi(tz, t), "İstasyon 14 tarette yok (1…12).");
  Takim d;
  d.no = 2;
  EXPECT_EQ(tezgah::yuva_uyarisi(tz, d), "");
}

}  // namespace
}  // namespace redav
