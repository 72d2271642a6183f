#include "toolpath/oluk/kesme.hpp"

#include <gtest/gtest.h>

#include "core/hata.hpp"

namespace redav {
namespace {

// Bar of radius `ro` from u = -80 to 1 with an optional bore of radius `ri`.
Stok bar(double ro = 20.0, double ri = 0.0) {
  Stok s = Stok::bos(-80.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    if (s.u(i) < 1.0) {
      s.ro[static_cast<std::size_t>(i)] = ro;
      s.ri[static_cast<std::size_t>(i)] = ri;
    }
  }
  return s;
}

Takim kesici(double w = 3.0, double kapasite = 25.0) {
  Takim t;
  t.tur = "kesme";
  t.genislik = w;
  t.max_derinlik = kapasite;
  return t;
}

struct B {
  int g;
  double u, r, f;
};

void esit(const std::vector<Hareket>& h, const std::vector<B>& b) {
  ASSERT_EQ(h.size(), b.size());
  for (std::size_t i = 0; i < h.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(h[i].g, b[i].g);
    EXPECT_NEAR(h[i].u, b[i].u, 1e-5);
    EXPECT_NEAR(h[i].r, b[i].r, 1e-5);
    EXPECT_DOUBLE_EQ(h[i].f, b[i].f);
    EXPECT_EQ(h[i].tur, "kanal_dis");
    EXPECT_FALSE(h[i].kanal_kaba);
    EXPECT_DOUBLE_EQ(h[i].cu, h[i].u);
    EXPECT_DOUBLE_EQ(h[i].cr, h[i].r);
  }
}

TEST(Kesme, WorkedExamples) {
  struct Durum {
    const char* ad;
    Json tek;
    std::vector<B> b;
  };
  const Durum cases[] = {
      {"pecking",
       {{"f", 0.08}, {"gaga", 5}},
       {{0, -53, 22, 0},
        {1, -53, 15, 0.08},   {0, -53, 15.5, 0}, {0, -53, 15.05, 0},
        {1, -53, 10, 0.08},   {0, -53, 10.5, 0}, {0, -53, 10.05, 0},
        {1, -53, 5, 0.08},    {0, -53, 5.5, 0},  {0, -53, 5.05, 0},
        {1, -53, 1.5, 0.08},  {1, -53, -0.5, 0.04}, {0, -53, 22, 0}}},
      {"continuous", {{"f", 0.08}}, {{0, -53, 22, 0}, {1, -53, 1.5, 0.08}, {1, -53, -0.5, 0.04}, {0, -53, 22, 0}}},
      {"radius on the corner",
       {{"f", 0.08}, {"radyus", 1}},
       {{0, -53, 22, 0},       {1, -53, 18.7, 0.08},        {0, -53, 22, 0},
        {0, -52, 20.3, 0},     {1, -52, 20, 0.04},          {1, -52.19509, 19.98079, 0.04},
        {1, -52.38268, 19.92388, 0.04}, {1, -52.55557, 19.83147, 0.04}, {1, -52.70711, 19.70711, 0.04},
        {1, -52.83147, 19.55557, 0.04}, {1, -52.92388, 19.38268, 0.04}, {1, -52.98079, 19.19509, 0.04},
        {1, -53, 19, 0.04},    {1, -53, 1.5, 0.08},         {1, -53, -0.5, 0.04}, {0, -53, 22, 0}}},
      {"chamfer, pecking from its bottom",
       {{"f", 0.1}, {"pah", 1}, {"gaga", 8}},
       {{0, -53, 22, 0}, {1, -53, 18.7, 0.1}, {0, -53, 22, 0}, {0, -52, 20.3, 0}, {1, -52, 20, 0.05},
        {1, -53, 19, 0.05}, {1, -53, 11, 0.1}, {0, -53, 11.5, 0}, {0, -53, 11.05, 0},
        {1, -53, 3, 0.1}, {0, -53, 3.5, 0}, {0, -53, 3.05, 0},
        {1, -53, 1.5, 0.1}, {1, -53, -0.5, 0.05}, {0, -53, 22, 0}}},
      {"own end radius and slow zone", {{"f", 0.1}, {"r_son", 3}, {"yavas_bolge", 1}},
       {{0, -53, 22, 0}, {1, -53, 4, 0.1}, {1, -53, 3, 0.05}, {0, -53, 22, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    YolSonucu y = kesme(bar(), bar(), kesici(), c.tek, -50.0);
    EXPECT_TRUE(y.uyarilar.empty());
    esit(y.hareketler, c.b);
  }
}

TEST(Kesme, PositionOfTheInsert) {
  for (auto [konum, u] : {std::pair{"sag", -53.0}, {"sol", -50.0}, {"orta", -51.5}, {"baska", -53.0}}) {
    SCOPED_TRACE(konum);
    for (const Hareket& m : kesme(bar(), bar(), kesici(), Json{{"f", 0.1}, {"konum", konum}}, -50).hareketler) {
      EXPECT_DOUBLE_EQ(m.u, u);
    }
  }
}

TEST(Kesme, BoreUnderTheInsertEndsInsideIt) {
  YolSonucu y = kesme(bar(20, 8), bar(20, 8), kesici(), Json{{"f", 0.1}}, -50);
  esit(y.hareketler, {{0, -53, 22, 0}, {1, -53, 9.5, 0.1}, {1, -53, 7.5, 0.05}, {0, -53, 22, 0}});
  // A bore only part of the way under the insert is no bore.
  Stok s = bar(20, 8);
  for (Indeks i : s.aralik(-53, -52)) s.ri[static_cast<std::size_t>(i)] = 0;
  EXPECT_DOUBLE_EQ(kesme(s, s, kesici(), Json{{"f", 0.1}}, -50).hareketler[2].r, -0.5);
}

TEST(Kesme, WarningsKeepThePath) {
  YolSonucu y = kesme(bar(30), bar(30), kesici(3, 25.0), Json{{"f", 0.1}, {"pah", 2.96}, {"gaga_geri", 0}}, -50);
  ASSERT_EQ(y.uyarilar.size(), 2u);
  EXPECT_EQ(y.uyarilar[0], "Kesme kapasitesi (yarıçap 25) parça yarıçapından (30.0) küçük.");
  EXPECT_EQ(y.uyarilar[1], "Kesmede pah / radyüs (2.96) takım genişliğinden (3) küçük olmalı — atlandı.");
  esit(y.hareketler, {{0, -53, 32, 0}, {1, -53, 1.5, 0.1}, {1, -53, -0.5, 0.05}, {0, -53, 32, 0}});
}

TEST(Kesme, EmptyStockPlungesFromTheClearance) {
  Stok bos = Stok::bos(-80, 5, 0.05);
  YolSonucu y = kesme(bos, bos, kesici(), Json{{"f", 0.1}}, -50, GuvenliMesafeler{3.0, 2.0});
  EXPECT_DOUBLE_EQ(y.hareketler.front().r, 3.0);
  EXPECT_DOUBLE_EQ(y.hareketler[2].r, -0.5);
}

TEST(Kesme, TinyPeckIsRefused) {
  YolSonucu y = kesme(bar(), bar(), kesici(), Json{{"f", 0.1}, {"gaga", 1e-5}}, -50);
  EXPECT_TRUE(y.hareketler.empty());
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_NE(y.uyarilar[0].find("Gaga sayısı çok fazla"), std::string::npos);
}

TEST(Kesme, FeedIsRequired) { EXPECT_THROW(kesme(bar(), bar(), kesici(), Json::object(), -50), KullaniciHatasi); }

}  // namespace
}  // namespace redav
