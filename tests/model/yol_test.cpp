// Move and path records.
#include <gtest/gtest.h>

#include "model/yol.hpp"

namespace redav {
namespace {

TEST(Hareket, FiveValuesGiveTheDefaults) {
  Hareket h(1, -5.0, 10.0, -5.8, 10.8);
  EXPECT_EQ(h.g, 1);
  EXPECT_EQ(h.u, -5.0);
  EXPECT_EQ(h.r, 10.0);
  EXPECT_EQ(h.cu, -5.8);
  EXPECT_EQ(h.cr, 10.8);
  EXPECT_EQ(h.f, 0.0);
  EXPECT_EQ(h.tur, "");
  EXPECT_FALSE(h.c.has_value());
  EXPECT_EQ(h.y, 0.0);
  EXPECT_FALSE(h.b.has_value());
  EXPECT_FALSE(h.kanal_kaba);
}

TEST(Hareket, PositionalFieldsInOrder) {
  Hareket t(1, 1, 2, 3, 4, 0.2, "ic");
  EXPECT_EQ(t.f, 0.2);
  EXPECT_EQ(t.tur, "ic");
  Hareket m(1, 1, 2, 1, 2, 300.0, "freze_radyal", 45.0, -1.5, 30.0);
  EXPECT_EQ(m.c, 45.0);
  EXPECT_EQ(m.y, -1.5);
  EXPECT_EQ(m.b, 30.0);
  EXPECT_TRUE(m.freze_mi());
  EXPECT_FALSE(t.freze_mi());
  EXPECT_FALSE(Hareket(1, 0, 0, 0, 0, 0, "matkap").freze_mi());
}

TEST(Yol, DefaultPathsShareNothing) {
  Yol a, b;
  a.hareketler.emplace_back(0, 1, 2, 1, 2);
  a.uyarilar.push_back("x");
  a.devir["s"] = 1000;
  a.atlanan.push_back({-5, -3, 1.5});
  EXPECT_TRUE(b.hareketler.empty());
  EXPECT_TRUE(b.uyarilar.empty());
  EXPECT_TRUE(b.devir.is_object());
  EXPECT_TRUE(b.devir.empty());
  EXPECT_TRUE(b.atlanan.empty());
  EXPECT_TRUE(b.cevrim.empty());
  EXPECT_EQ(b.takim_no, 0);
  EXPECT_EQ(b.sure, 0.0);
  EXPECT_EQ(b.ozet, "");
}

TEST(Yol, FieldsNotGivenKeepTheirDefaults) {
  Yol y;
  y.hareketler = {Hareket(0, 1, 2, 1, 2)};
  y.takim_no = 4;
  EXPECT_EQ(y.hareketler.size(), 1u);
  EXPECT_EQ(y.takim_no, 4);
  EXPECT_TRUE(y.uyarilar.empty());
}

TEST(YolSonucu, RefusalIsEmptyMovesAndOneWarning) {
  YolSonucu r{{}, {"Geometri seçilmedi."}};
  EXPECT_TRUE(r.hareketler.empty());
  ASSERT_EQ(r.uyarilar.size(), 1u);
}

TEST(GuvenliMesafeler, DefaultsAreTheClearances) {
  GuvenliMesafeler m;
  EXPECT_EQ(m.guvenli, 2.0);
  EXPECT_EQ(m.guvenli_z, 2.0);
  EXPECT_EQ(GERI, 0.5);
}

}  // namespace
}  // namespace redav
