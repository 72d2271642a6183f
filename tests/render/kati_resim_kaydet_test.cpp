#include <algorithm>
#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "geometry/step/model.hpp"
#include "kati_fikstur.hpp"
#include "png_oku.hpp"
#include "render/kati/resim_kaydet.hpp"
#include "sistem/sistem_parcalar.hpp"
#include "support/gecici_klasor.hpp"

namespace redav::kati {
namespace {

namespace fs = std::filesystem;
using redav::test::dosyadan_oku;
using redav::test::dosyaya_yaz;
using redav::test::GeciciKlasor;

struct Kutu {
  int i0 = 1 << 30, j0 = 1 << 30, i1 = -1, j1 = -1;
};

// Bounding box of the pixels that are not background.
Kutu dolu_kutu(const RgbResim& r, Rgb zemin) {
  Kutu k;
  for (int j = 0; j < r.H(); ++j)
    for (int i = 0; i < r.W(); ++i)
      if (!(r.piksel(i, j) == zemin)) {
        k.i0 = std::min(k.i0, i);
        k.i1 = std::max(k.i1, i);
        k.j0 = std::min(k.j0, j);
        k.j1 = std::max(k.j1, j);
      }
  return k;
}

TEST(KatiResimKaydet, FitPutsTheExtentInTheMiddle) {
  const Sigdirma s = sigdir(0, 10, 0, 5, 100, 100);
  EXPECT_DOUBLE_EQ(s.olcek, 9.0);
  // The extent covers 90 x 45 pixels centred at (50, 50).
  EXPECT_EQ(ekrana({0, 0, 0}, s.olcek, s.kay), (EkranNoktasi{5, 72.5}));
  EXPECT_EQ(ekrana({10, 5, 0}, s.olcek, s.kay), (EkranNoktasi{95, 27.5}));
  // A span of zero is fitted by the other direction alone.
  const Sigdirma d = sigdir(3, 3, -1, 1, 100, 100);
  EXPECT_DOUBLE_EQ(d.olcek, 45.0);
  EXPECT_DOUBLE_EQ(d.kay.x, 50 - 45 * 3);
  EXPECT_DOUBLE_EQ(sigdir(-2, 2, 7, 7, 100, 50).olcek, 22.5);
}

TEST(KatiResimKaydet, DefaultPictureOfABar) {
  const GeciciKlasor k;
  const auto pr = test::kademeli();
  const fs::path yol = k / "parca.png";
  ASSERT_EQ(resim_kaydet(pr.get(), yol), yol);
  const auto r = test::png_oku(dosyadan_oku(yol));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->W(), 520);
  ASSERT_EQ(r->H(), 380);
  for (auto [i, j] : {std::pair{0, 0}, {519, 0}, {0, 379}, {519, 379}}) EXPECT_EQ(r->piksel(i, j), ZEMIN_RGB);
  // Centred, and the limiting direction fills about 90 % of the picture.
  const Kutu b = dolu_kutu(*r, ZEMIN_RGB);
  EXPECT_NEAR((b.i0 + b.i1) / 2.0, 260, 4);
  EXPECT_NEAR((b.j0 + b.j1) / 2.0, 190, 4);
  const double dolu = std::max((b.i1 - b.i0 + 1) / 520.0, (b.j1 - b.j0 + 1) / 380.0);
  EXPECT_NEAR(dolu, 0.9, 0.02);
}

TEST(KatiResimKaydet, SizeBackgroundAndExtension) {
  const GeciciKlasor k;
  const auto pr = test::cubuk();
  // Always PNG, whatever the extension.
  const fs::path yol = k / "kucuk.jpg";
  ASSERT_TRUE(resim_kaydet(pr.get(), yol, 64, 1, 0.2, 0.1, {10, 20, 30}));
  const auto r = test::png_oku(dosyadan_oku(yol));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->W(), 64);
  EXPECT_EQ(r->H(), 2);  // at least 2 x 2
  const auto s = resim_kaydet(pr.get(), k / "zemin.png", 50, 40, -0.6, 0.38, {10, 20, 30});
  ASSERT_TRUE(s);
  EXPECT_EQ(test::png_oku(dosyadan_oku(*s))->piksel(0, 0), (Rgb{10, 20, 30}));
}

TEST(KatiResimKaydet, NothingToDrawWritesNothing) {
  const GeciciKlasor k;
  EXPECT_FALSE(resim_kaydet(nullptr, k / "yok.png"));
  const Profil bos = test::elemanlardan({});
  EXPECT_FALSE(resim_kaydet(&bos, k / "bos.png"));
  EXPECT_TRUE(fs::is_empty(k.yol()));
}

// A failed write is reported and leaves nothing behind: no partial file, and
// what stood at the target stays as it was.
TEST(KatiResimKaydet, FailedWriteThrowsAndLeavesNoFile) {
  const GeciciKlasor k;
  const auto pr = test::cubuk();
  dosyaya_yaz(k / "dosya", "x");
  try {
    resim_kaydet(pr.get(), k / "dosya" / "resim.png");
    FAIL() << "no error";
  } catch (const KullaniciHatasi& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Resim kaydedilemedi: ", 0), 0u) << e.what();
  }
  EXPECT_THROW(resim_kaydet(pr.get(), k / "yok" / "resim.png"), KullaniciHatasi);
  fs::create_directory(k / "klasor.png");
  dosyaya_yaz(k / "klasor.png" / "icindeki", "y");
  EXPECT_THROW(resim_kaydet(pr.get(), k / "klasor.png"), KullaniciHatasi);
  EXPECT_EQ(dosyadan_oku(k / "klasor.png" / "icindeki"), "y");
  std::vector<std::string> kalan;
  for (const auto& g : fs::directory_iterator(k.yol())) kalan.push_back(g.path().filename().string());
  std::sort(kalan.begin(), kalan.end());
  EXPECT_EQ(kalan, (std::vector<std::string>{"dosya", "klasor.png"}));
}

// Pictures of the system-test parts, kept for the developer to look at.
TEST(KatiResimKaydet, SystemTestPartPictures) {
  const fs::path klasor = fs::temp_directory_path() / "redav_kati_resimleri";
  fs::create_directories(klasor);
  for (const std::string ad : {"kademeli_mil", "burc", "flansli", "iki_yuzlu"}) {
    const auto pr = analiz(step_oku::Model::metinden(sistem::parca(ad).uret().metin()));
    const fs::path yol = klasor / (ad + ".png");
    ASSERT_EQ(resim_kaydet(pr.get(), yol), yol);
    const auto r = test::png_oku(dosyadan_oku(yol));
    ASSERT_TRUE(r);
    const Kutu b = dolu_kutu(*r, ZEMIN_RGB);
    EXPECT_NEAR(std::max((b.i1 - b.i0 + 1) / 520.0, (b.j1 - b.j0 + 1) / 380.0), 0.9, 0.02) << ad;
    std::cout << "[ picture ] " << yol.string() << "\n";
  }
}

}  // namespace
}  // namespace redav::kati
