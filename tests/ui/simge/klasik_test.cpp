#include "ui/simge/klasik.hpp"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace redav::simge {
namespace {

PikselSimge boyali(std::string_view ad) {
  PikselSimge s;
  klasik_boya(s, ad);
  return s;
}

// Expects colour `renk` ("" transparent) on every pixel of columns
// x0..x1 and rows y0..y1, both bounds included.
void bolge(const PikselSimge& s, int x0, int x1, int y0, int y1, const std::string& renk, const char* ne) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) EXPECT_EQ(s.renk(x, y), renk) << ne << " at (" << x << ", " << y << ")";
  }
}

TEST(KlasikSimge, PrimitivesFillTheirRegionWithoutTheRightAndBottomEdges) {
  PikselSimge s;
  _dikdortgen(s, 2, 3, 5, 6, "#112233");
  _cizgi_y(s, 7, 10, 1, "#445566");
  _cizgi_d(s, 12, 4, 6, "#778899");
  std::set<std::pair<int, int>> beklenen;
  for (int y = 3; y < 6; ++y)
    for (int x = 2; x < 5; ++x) beklenen.insert({x, y});
  for (int x = 7; x < 10; ++x) beklenen.insert({x, 1});
  for (int y = 4; y < 6; ++y) beklenen.insert({12, y});
  for (int y = 0; y < KLASIK_KENAR; ++y) {
    for (int x = 0; x < KLASIK_KENAR; ++x) {
      EXPECT_EQ(s.piksel(x, y).a != 0, beklenen.count({x, y}) == 1) << "(" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(s.renk(4, 5), "#112233");
  EXPECT_EQ(s.renk(9, 1), "#445566");
  EXPECT_EQ(s.renk(12, 5), "#778899");
  EXPECT_EQ(s.dolgu_sayisi(), 3u);
  EXPECT_THROW(s.doldur(0, 0, 1, 1, "orange"), std::invalid_argument);
  EXPECT_THROW(s.doldur(0, 0, 1, 1, "#FFF"), std::invalid_argument);
  EXPECT_THROW(s.piksel(16, 0), std::out_of_range);
}

TEST(KlasikSimge, EveryIconKeepsATransparentBorderAndUsesAtMostSixFills) {
  for (std::string_view ad : KLASIK_ADLAR) {
    PikselSimge s;
    EXPECT_TRUE(klasik_boya(s, ad)) << ad;
    EXPECT_GE(s.dolgu_sayisi(), 2u) << ad;
    EXPECT_LE(s.dolgu_sayisi(), 6u) << ad;
    for (int i = 0; i < KLASIK_KENAR; ++i) {
      for (auto [x, y] : {std::pair{0, i}, {15, i}, {i, 0}, {i, 15}}) {
        EXPECT_EQ(s.piksel(x, y).a, 0) << ad << " paints its border at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(KlasikSimge, NamesOutsideTheTwelvePaintNothing) {
  for (std::string_view ad : {"", "Ham", "HAM", "islem_tornalama", "nokta", "ac"}) {
    PikselSimge s;
    EXPECT_FALSE(klasik_boya(s, ad)) << ad;
    EXPECT_EQ(s.dolgu_sayisi(), 0u) << ad;
  }
}

TEST(KlasikSimge, HamOutlineLiesOnTheEdgePixelsOfItsFill) {
  PikselSimge s = boyali("ham");
  bolge(s, 1, 14, 4, 4, "#EA580C", "top edge");
  bolge(s, 1, 14, 11, 11, "#EA580C", "bottom edge");
  bolge(s, 1, 1, 4, 11, "#EA580C", "left edge");
  bolge(s, 14, 14, 4, 11, "#EA580C", "right edge");
  bolge(s, 2, 13, 5, 10, "#FDBA74", "fill");
  bolge(s, 1, 14, 3, 3, "", "above");
  bolge(s, 1, 14, 12, 12, "", "below");
}

TEST(KlasikSimge, KoordOriginSquareCoversTheCrossingOfTheAxes) {
  PikselSimge s = boyali("koord");
  EXPECT_EQ(s.renk(3, 12), "#1F2937");
  bolge(s, 2, 4, 11, 13, "#1F2937", "origin");
  bolge(s, 5, 14, 12, 12, "#DC2626", "red axis");
  bolge(s, 3, 3, 1, 10, "#16A34A", "green axis");
  bolge(s, 4, 14, 1, 10, "", "open quadrant");
}

TEST(KlasikSimge, TakimTipCoversTheShankEnd) {
  PikselSimge s = boyali("takim");
  EXPECT_EQ(s.renk(10, 9), "#FACC15");
  bolge(s, 11, 14, 10, 12, "", "below the tip");
  bolge(s, 1, 9, 9, 12, "#64748B", "shank");
  bolge(s, 10, 10, 10, 12, "#64748B", "shank end");
}

TEST(KlasikSimge, GrupTabSitsOverTheFolderTop) {
  PikselSimge s = boyali("grup");
  bolge(s, 2, 6, 3, 3, "#F59E0B", "tab, row 3");
  bolge(s, 7, 13, 3, 3, "", "beside the tab");
  bolge(s, 2, 6, 4, 4, "#F59E0B", "tab, row 4");
  bolge(s, 7, 13, 4, 4, "#FCD34D", "folder, row 4");
}

TEST(KlasikSimge, IslemlerDrawsThreeBulletLinesInOrder) {
  struct Kayit : PikselHedefi {
    std::vector<std::string> renkler;
    std::vector<int> satirlar;
    void doldur(int, int y0, int, int, std::string_view renk) override {
      renkler.emplace_back(renk);
      satirlar.push_back(y0);
    }
  } k;
  ASSERT_TRUE(klasik_boya(k, "islemler"));
  EXPECT_EQ(k.satirlar, (std::vector<int>{3, 3, 7, 7, 11, 11}));
  EXPECT_EQ(k.renkler, (std::vector<std::string>{"#2563EB", "#475569", "#2563EB", "#475569", "#2563EB", "#475569"}));

  PikselSimge s = boyali("islemler");
  for (int y : {3, 4, 7, 8, 11, 12}) {
    bolge(s, 2, 3, y, y, "#2563EB", "bullet");
    bolge(s, 6, 13, y, y, "#475569", "bar");
  }
  bolge(s, 1, 14, 5, 6, "", "gap 5-6");
  bolge(s, 1, 14, 9, 10, "", "gap 9-10");
  bolge(s, 4, 5, 1, 14, "", "columns 4-5");
}

TEST(KlasikSimge, IslemFrezeCutterRisesAboveTheSquareAndTheWorkpieceCoversItsFoot) {
  PikselSimge s = boyali("islem_freze");
  bolge(s, 6, 9, 2, 2, "#B45309", "cutter above the square");
  bolge(s, 6, 9, 5, 5, "#FDE68A", "flute 5");
  bolge(s, 6, 9, 8, 8, "#FDE68A", "flute 8");
  bolge(s, 4, 11, 12, 13, "#64748B", "workpiece");
  EXPECT_EQ(s.renk(3, 12), "#FEF3C7");
  EXPECT_EQ(s.renk(12, 12), "#FEF3C7");
  EXPECT_EQ(s.renk(3, 13), "");
  EXPECT_EQ(s.renk(12, 13), "");
  bolge(s, 4, 11, 14, 14, "", "below the workpiece");
}

TEST(KlasikSimge, BaglamaLeavesTheGapBetweenTheJawsOpen) {
  PikselSimge s = boyali("baglama");
  bolge(s, 5, 8, 6, 9, "", "gap");
  bolge(s, 1, 4, 1, 14, "#94A3B8", "body");
  bolge(s, 5, 8, 2, 5, "#334155", "upper jaw");
  bolge(s, 5, 8, 10, 13, "#334155", "lower jaw");
  bolge(s, 9, 14, 6, 9, "#60A5FA", "workpiece");
}

TEST(KlasikSimge, PaintingOverwritesInStepOrder) {
  // Each later step wins where two overlap.
  struct Durum {
    const char* ad;
    int x, y;
    const char* renk;
  };
  for (const Durum& d : std::vector<Durum>{{"parca", 7, 3, "#475569"},
                                           {"parca", 7, 12, "#475569"},
                                           {"parca", 6, 8, "#64748B"},
                                           {"hedef", 6, 8, "#2563EB"},
                                           {"hedef", 5, 8, "#3B82F6"},
                                           {"tezgah", 5, 7, "#CBD5E1"},
                                           {"tezgah", 10, 5, "#22C55E"},
                                           {"tezgah", 9, 5, "#475569"},
                                           {"kontrol", 4, 4, "#22C55E"},
                                           {"kontrol", 6, 11, "#1F2937"},
                                           {"kontrol", 11, 12, "#9CA3AF"},
                                           {"islem", 5, 7, "#4F46E5"},
                                           {"islem", 4, 7, "#E0E7FF"}}) {
    EXPECT_EQ(boyali(d.ad).renk(d.x, d.y), d.renk) << d.ad << " (" << d.x << ", " << d.y << ")";
  }
}

}  // namespace
}  // namespace redav::simge
