#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "png_oku.hpp"
#include "render/resim/rgb_resim.hpp"

namespace redav::kati {
namespace {

constexpr Rgb kBeyaz{255, 255, 255};
constexpr Rgb kKirmizi{200, 10, 20};
constexpr Rgb kMavi{0, 0, 255};

// The filled pixels of an image, as '#' on '.' rows.
std::vector<std::string> desen(const RgbResim& r) {
  std::vector<std::string> v;
  for (int j = 0; j < r.H(); ++j) {
    std::string s;
    for (int i = 0; i < r.W(); ++i) s += r.piksel(i, j) == kBeyaz ? '.' : r.piksel(i, j) == kKirmizi ? '#' : 'o';
    v.push_back(s);
  }
  return v;
}

TEST(KatiResim, SizeIsCheckedAndTheImageStartsFilled) {
  const RgbResim r(3, 2, {1, 2, 3});
  EXPECT_EQ(r.veri().size(), 18u);
  EXPECT_EQ(r.piksel(2, 1), (Rgb{1, 2, 3}));
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {RgbResim::EN_BUYUK_KENAR + 1, 1}})
    EXPECT_THROW(RgbResim(w, h), std::invalid_argument) << w << " x " << h;
}

// Pixel centres decide: left and top edges belong to the polygon, right and
// bottom edges do not, so two rectangles sharing a side neither overlap nor
// leave a gap.
TEST(KatiResim, PolygonFillsPixelsWhoseCentreIsInside) {
  RgbResim r(6, 5, kBeyaz);
  const double kare[] = {1.5, 1.5, 4.5, 1.5, 4.5, 3.5, 1.5, 3.5};
  r.cokgen(kare, kKirmizi);
  EXPECT_EQ(desen(r), (std::vector<std::string>{"......", ".###..", ".###..", "......", "......"}));

  RgbResim iki(6, 2, kBeyaz);
  const double sol[] = {0, 0, 3, 0, 3, 2, 0, 2};
  const double sag[] = {3, 0, 6, 0, 6, 2, 3, 2};
  iki.cokgen(sol, kKirmizi);
  iki.cokgen(sag, kMavi);
  EXPECT_EQ(desen(iki), (std::vector<std::string>{"###ooo", "###ooo"}));
}

TEST(KatiResim, PolygonUsesTheEvenOddRule) {
  // A bow tie crossing itself: two triangles meeting at (4, 2).
  RgbResim r(8, 4, kBeyaz);
  const double papyon[] = {0, 0, 8, 4, 8, 0, 0, 4};
  r.cokgen(papyon, kKirmizi);
  EXPECT_EQ(desen(r), (std::vector<std::string>{"#......#", "###..###", "###..###", "#......#"}));
}

TEST(KatiResim, OutlineClosesTheGapsOfThinFacets) {
  // A sliver thinner than a pixel covers no centre; its outline still shows.
  RgbResim r(6, 3, kBeyaz);
  const double ince[] = {0.6, 1.1, 5.4, 1.1, 5.4, 1.3, 0.6, 1.3};
  r.cokgen(ince, kKirmizi);
  EXPECT_EQ(desen(r)[1], "......");
  r.cokgen(ince, kKirmizi, &kKirmizi);
  EXPECT_EQ(desen(r), (std::vector<std::string>{"......", "######", "......"}));
}

TEST(KatiResim, PolygonsClipAndRefuseNonFiniteInput) {
  RgbResim r(4, 3, kBeyaz);
  const double buyuk[] = {-1e9, -1e9, 1e9, -1e9, 1e9, 1e9, -1e9, 1e9};
  r.cokgen(buyuk, kKirmizi, &kKirmizi);
  EXPECT_EQ(desen(r), (std::vector<std::string>{"####", "####", "####"}));
  RgbResim s(4, 3, kBeyaz);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double bozuk[] = {0, 0, 4, 0, nan, 3};
  s.cokgen(bozuk, kKirmizi, &kKirmizi);
  const double iki_nokta[] = {0, 0, 4, 3};
  s.cokgen(iki_nokta, kKirmizi);
  EXPECT_EQ(desen(s), (std::vector<std::string>{"....", "....", "...."}));
}

TEST(KatiResim, LinesIncludeBothEndsAndClip) {
  RgbResim r(5, 4, kBeyaz);
  r.cizgi(0.2, 0.7, 4.9, 3.1, kKirmizi);
  EXPECT_EQ(desen(r), (std::vector<std::string>{"#....", ".#...", "..##.", "....#"}));
  RgbResim s(5, 3, kBeyaz);
  s.cizgi(-100, 1.5, 100, 1.5, kKirmizi);   // through the image
  s.cizgi(-10, -10, -1, -1, kKirmizi);      // outside
  s.cizgi(1e300, 1, -1e300, 1, kKirmizi);   // too far to compute
  s.cizgi(std::nan(""), 0, 1, 1, kKirmizi);
  EXPECT_EQ(desen(s), (std::vector<std::string>{".....", "#####", "....."}));
}

TEST(KatiResim, LanczosResizeKeepsFlatColoursAndAverages) {
  const RgbResim duz(40, 30, {90, 120, 200});
  const RgbResim k = duz.boyutlandir(13, 7);
  ASSERT_EQ(k.W(), 13);
  ASSERT_EQ(k.H(), 7);
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 13; ++i) EXPECT_EQ(k.piksel(i, j), (Rgb{90, 120, 200}));
  EXPECT_EQ(duz.boyutlandir(80, 61).piksel(50, 33), (Rgb{90, 120, 200}));

  // Halving a fine checkerboard twice gives its mean grey.
  RgbResim dama(64, 64);
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 64; ++i) dama.piksel_koy(i, j, (i + j) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
  const RgbResim gri = dama.boyutlandir(16, 16);
  for (int j = 2; j < 14; ++j)
    for (int i = 2; i < 14; ++i) EXPECT_NEAR(gri.piksel(i, j).r, 128, 2) << i << "," << j;

  // A sharp edge stays where it was when the size doubles.
  RgbResim kenar(10, 1, kBeyaz);
  for (int i = 0; i < 5; ++i) kenar.piksel_koy(i, 0, {0, 0, 0});
  const RgbResim iki = kenar.boyutlandir(20, 1);
  EXPECT_LT(iki.piksel(8, 0).r, 40);
  EXPECT_GT(iki.piksel(11, 0).r, 215);
  EXPECT_THROW(kenar.boyutlandir(0, 1), std::invalid_argument);
}

TEST(KatiResim, PngRoundTripsEveryPixel) {
  RgbResim r(37, 11, kBeyaz);
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 37; ++i) r.piksel_koy(i, j, {i * 7 % 256, j * 23 % 256, (i * j) % 256});
  const std::string png = png_kodla(r);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const auto geri = test::png_oku(png);
  ASSERT_TRUE(geri);
  EXPECT_EQ(geri->W(), 37);
  EXPECT_EQ(geri->H(), 11);
  EXPECT_EQ(geri->veri(), r.veri());
}

TEST(KatiResim, PngOfIncompressibleNoiseStillEncodes) {
  // Noise does not shrink under deflate: the buffer guess must grow.
  RgbResim r(200, 150);
  unsigned x = 12345;
  for (int j = 0; j < 150; ++j)
    for (int i = 0; i < 200; ++i) {
      x = x * 1103515245u + 12345u;
      r.piksel_koy(i, j, {static_cast<int>(x >> 24), static_cast<int>((x >> 16) & 255), static_cast<int>((x >> 8) & 255)});
    }
  const auto geri = test::png_oku(png_kodla(r));
  ASSERT_TRUE(geri);
  EXPECT_EQ(geri->veri(), r.veri());
}

}  // namespace
}  // namespace redav::kati
