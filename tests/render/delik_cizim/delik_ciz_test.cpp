#include <gtest/gtest.h>

#include "core/dil.hpp"
#include "render/delik_cizim/delik_cizim.hpp"
#include "render/tuval/kayit_tuvali.hpp"

namespace redav::delik_cizim {
namespace {

using V = std::vector<double>;

// 10 px per mm, face at x 100, axis at y 200.
TuvalNoktasi E(double u, double r) { return {100 + 10 * u, 200 - 10 * r}; }

// A 10 mm drill at 118 degrees, 20 deep with the tip excluded, pecking at 10.
DelikCizimVerisi matkap() {
  DelikCizimVerisi d;
  d.derin = 20;
  d.R = 5;
  d.t_uc = 3;
  d.uc_haric = true;
  d.u_tam = -20;
  d.u_uc = -23;
  d.poli = yedek_silueti(5, 3, 20, 10);
  d.gagalar = {-10, -20};
  d.mod = "deger";
  return d;
}

std::vector<std::string> turler(const KayitTuvali& c) {
  std::vector<std::string> l;
  for (const auto& k : c.komutlar) l.push_back(k.tur + " " + k.kw.metin("fill"));
  return l;
}

TEST(DelikCizimCiz, ItemsComeInOrderWithTheirGeometry) {
  KayitTuvali c;
  DelikCizimVerisi d = matkap();
  ciz(c, E, &d);
  const std::vector<std::string> beklenen = {
      "cizgi #DC2626", "cizgi #DC2626", "cokgen #94A3B8", "cizgi #1D4ED8", "cizgi #1D4ED8",
      "cizgi #1D4ED8", "cizgi #B91C1C", "oval #B91C1C",   "cizgi #7F1D1D", "cizgi #7F1D1D",
      "cizgi #7F1D1D", "yazi #7F1D1D",
  };
  ASSERT_EQ(turler(c), beklenen);
  const auto& k = c.komutlar;
  // Hole: from 2 mm in front of the face down the wall and the point to the tip.
  EXPECT_EQ(k[0].k, (V{120, 150, -100, 150, -130, 200}));
  EXPECT_EQ(k[1].k, (V{120, 250, -100, 250, -130, 200}));
  EXPECT_EQ(*k[0].kw.bul("dash")->sayilar(), (V{6, 3}));
  // Silhouette: tip at the hole's tip, shank out of the face.
  EXPECT_EQ(k[2].k, (V{-130, 200, -100, 150, 170, 150, 170, 250, -100, 250}));
  EXPECT_EQ(k[2].kw.metin("stipple"), "gray50");
  EXPECT_EQ(k[2].kw.metin("outline"), "#334155");
  // Feed arrow from 6 mm in front of the face to the tip.
  EXPECT_EQ(k[3].k, (V{160, 200, -130, 200}));
  EXPECT_EQ(k[3].kw.metin("arrow"), "last");
  // Peck ticks of 10 px on the axis.
  EXPECT_EQ(k[4].k, (V{0, 195, 0, 205}));
  EXPECT_EQ(k[5].k, (V{-100, 195, -100, 205}));
  // Bottom line 2 mm beyond the wall at the shoulder; tip dot.
  EXPECT_EQ(k[6].k, (V{-100, 130, -100, 270}));
  EXPECT_EQ(k[6].kw.metin("width"), "3");
  EXPECT_EQ(k[7].k, (V{-134, 196, -126, 204}));
  EXPECT_EQ(k[7].kw.metin("outline"), "white");
  // Dimension 4 mm outside the wall (0.35 R is less), from the face to -L.
  EXPECT_EQ(k[8].k, (V{100, 110, -100, 110}));
  EXPECT_EQ(k[8].kw.metin("arrow"), "both");
  EXPECT_EQ(k[9].k, (V{100, 140, 100, 95}));
  EXPECT_EQ(k[10].k, (V{-100, 140, -100, 95}));
  EXPECT_EQ(k[11].k, (V{0, 106}));
  EXPECT_EQ(k[11].kw.metin("anchor"), "s");
  EXPECT_EQ(k[11].kw.metin("text"), "Z-20.00 · L=20 (uç hariç, değer)");
  EXPECT_EQ(*k[11].kw.bul("font")->yazi_tipi(), (YaziTipi{"Segoe UI", 9, "bold"}));
}

TEST(DelikCizimCiz, DimensionTextNamesDepthTipAndMode) {
  struct Durum {
    double derin;
    bool haric;
    const char* mod;
    const char* metin;
  };
  const Durum durumlar[] = {
      {25, true, "deger", "Z-25.00 · L=25 (uç hariç, değer)"},
      {12.5, false, "baska", "Z-12.50 · L=12.5 (uç dahil)"},
      {12.5, false, "", "Z-12.50 · L=12.5 (uç dahil)"},
      {7.3, true, "geometri", "Z-7.30 · L=7.3 (uç hariç, geometriden)"},
      {30, false, "nokta", "Z-30.00 · L=30 (uç dahil, seçilen nokta)"},
      {0, true, "deger", "Z0.00 · L=0 (uç hariç, değer)"},
  };
  for (const auto& d : durumlar) {
    DelikCizimVerisi v = matkap();
    v.derin = d.derin;
    v.uc_haric = d.haric;
    v.mod = d.mod;
    EXPECT_EQ(olcu_yazisi(v), d.metin);
  }
}

TEST(DelikCizimCiz, OnlyThePhrasesAreTranslated) {
  dil::sozluk_ayarla({{"uç hariç", "tip excluded"}, {"değer", "value"}, {"Z", "?"}, {" · L=", "?"}});
  dil::sec("en");
  DelikCizimVerisi v = matkap();
  v.derin = 25;
  std::string metin = olcu_yazisi(v);
  dil::sec("tr");
  dil::sozluk_ayarla({});
  EXPECT_EQ(metin, "Z-25.00 · L=25 (tip excluded, value)");
}

TEST(DelikCizimCiz, WithoutTextOnlyTheTextIsLeftOut) {
  KayitTuvali tam, yazisiz;
  DelikCizimVerisi d = matkap();
  ciz(tam, E, &d, Nokta2{-20, 5});
  ciz(yazisiz, E, &d, Nokta2{-20, 5}, false);
  ASSERT_EQ(tam.komutlar.size(), yazisiz.komutlar.size() + 1);
  std::size_t j = 0;
  for (const auto& k : tam.komutlar) {
    if (k.tur == "yazi") continue;
    EXPECT_EQ(k, yazisiz.komutlar[j++]);
  }
}

TEST(DelikCizimCiz, PickedPointIsARingAndACross) {
  KayitTuvali c;
  DelikCizimVerisi d = matkap();
  ciz(c, E, &d, Nokta2{-20, 5}, false);
  ASSERT_GE(c.komutlar.size(), 3u);
  const auto n = c.komutlar.size();
  const TuvalKomutu& halka = c.komutlar[n - 3];
  EXPECT_EQ(halka.tur, "oval");
  EXPECT_EQ(halka.k, (V{-107, 143, -93, 157}));
  EXPECT_EQ(halka.kw.metin("outline"), "#DC2626");
  EXPECT_EQ(halka.kw.metin("width"), "2");
  EXPECT_FALSE(halka.kw.var_mi("fill"));
  EXPECT_EQ(c.komutlar[n - 2], (TuvalKomutu{"cizgi", {-110, 150, -90, 150}, {{"fill", "#DC2626"}}}));
  EXPECT_EQ(c.komutlar[n - 1], (TuvalKomutu{"cizgi", {-100, 140, -100, 160}, {{"fill", "#DC2626"}}}));
}

TEST(DelikCizimCiz, ShortSilhouetteNoPecksAndNoDataDrawLess) {
  for (std::size_t n : {0u, 1u, 2u}) {
    KayitTuvali c;
    DelikCizimVerisi d = matkap();
    d.poli.resize(n);
    d.gagalar.clear();
    ciz(c, E, &d);
    EXPECT_EQ(c.komutlar.size(), 9u) << n;
    for (const auto& k : c.komutlar) EXPECT_NE(k.tur, "cokgen");
  }
  KayitTuvali c;
  ciz(c, E, nullptr);
  ciz(c, E, std::optional<DelikCizimVerisi>{});
  EXPECT_TRUE(c.komutlar.empty());
}

TEST(DelikCizimCiz, UDrillHoleIsOffsetAndFlatBottomed) {
  DelikCizimVerisi d;
  d.derin = 30;
  d.R = 10;
  d.t_uc = 0;
  d.u_uc = d.u_tam = -30;
  d.off = 2;
  d.poli = yedek_silueti(10, 0, 30, 20);
  d.mod = "deger";
  KayitTuvali c;
  ciz(c, E, &d);
  const auto& k = c.komutlar;
  // Each side: the wall at r = +-12, then a flat step to r = +-2 at the tip.
  EXPECT_EQ(k[0].k, (V{120, 80, -200, 80, -200, 180}));
  EXPECT_EQ(k[1].k, (V{120, 320, -200, 320, -200, 220}));
  // The silhouette and the feed arrow run on the offset axis.
  EXPECT_EQ(k[2].k[0], -200);
  EXPECT_EQ(k[2].k[1], 180);
  EXPECT_EQ(k[3].k, (V{160, 180, -200, 180}));
  // Bottom line at the tip; dimension 0.35 R = 3.5 below 4, so 4 mm out.
  EXPECT_EQ(k[4].k, (V{-200, 60, -200, 340}));
  EXPECT_EQ(k[6].k, (V{100, 40, -200, 40}));
}

TEST(DelikCizimCiz, LargeDrillMovesTheDimensionOutByItsRadius) {
  DelikCizimVerisi d = matkap();
  d.R = 20;
  KayitTuvali c;
  ciz(c, E, &d);
  // yo = 20 + 0.35 * 20 = 27 mm.
  const TuvalKomutu& olcu = c.komutlar[8];
  EXPECT_EQ(olcu.kw.metin("arrow"), "both");
  EXPECT_DOUBLE_EQ(olcu.k[1], 200 - 270);
}

}  // namespace
}  // namespace redav::delik_cizim
