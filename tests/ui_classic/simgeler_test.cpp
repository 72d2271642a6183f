#include "ui_classic/simgeler/simgeler.hpp"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tk_ekran.hpp"
#include "tk_ortam.hpp"

namespace redav::simgeler {
namespace {

using tk::TclYorumlayici;

// The colour of a photo pixel as "#RRGGBB", or "" where it is transparent.
std::string foto_rengi(TclYorumlayici& y, const std::string& img, int x, int yy) {
  if (y.cagir({img, "transparency", "get", x, yy}) == "1") return {};
  std::vector<std::string> rgb = y.liste_ogeleri(y.cagir_nesne({img, "get", x, yy}));
  if (rgb.size() != 3) return "?";
  static constexpr char H[] = "0123456789ABCDEF";
  std::string s = "#";
  for (const std::string& c : rgb) {
    int v = std::stoi(c);
    s += H[v >> 4];
    s += H[v & 15];
  }
  return s;
}

void raster_ile_karsilastir(TclYorumlayici& y, const std::string& img, std::string_view ad) {
  simge::PikselSimge r;
  simge::klasik_boya(r, ad);
  EXPECT_EQ(y.cagir({"image", "width", img}), "16");
  EXPECT_EQ(y.cagir({"image", "height", img}), "16");
  for (int j = 0; j < 16; ++j) {
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(foto_rengi(y, img, i, j), r.renk(i, j)) << ad << " at (" << i << ", " << j << ")";
    }
  }
}

TEST(TkSimge, PhotoImagesMatchTheRasterPixelForPixel) {
  REDAV_TK_GEREK(y);
  for (std::string_view ad : {"ham", "koord", "islemler", "baglama"}) {
    std::string img = simge(*y, ".", std::string(ad));
    raster_ile_karsilastir(*y, img, ad);
  }
}

TEST(TkSimge, TheSameKeyReturnsTheSameImageAndPaintsNothing) {
  REDAV_TK_GEREK(y);
  std::string a = simge(*y, ".", "takim");
  std::size_t n = onbellek_boyutu();
  // A mark on the cached image survives a second request: nothing repaints.
  y->cagir({a, "put", "#FF00FF", "-to", 0, 0, 1, 1});
  std::string b = simge(*y, ".", "takim");
  EXPECT_EQ(a, b);
  EXPECT_EQ(onbellek_boyutu(), n);
  EXPECT_EQ(foto_rengi(*y, b, 0, 0), "#FF00FF");
  // Repaint for the contact sheet.
  y->cagir({a, "blank"});
  TkFoto f(*y, a);
  simge::klasik_boya(f, "takim");

  std::string baska = simge(*y, ".", "tezgah");
  EXPECT_NE(baska, a);
  EXPECT_EQ(onbellek_boyutu(), n + 1);
}

TEST(TkSimge, UnknownNamesGiveABlankCachedImage) {
  REDAV_TK_GEREK(y);
  for (const std::string ad : {"", "Ham", "islem_tornalama"}) {
    std::string img = simge(*y, ".", ad);
    raster_ile_karsilastir(*y, img, ad);
    EXPECT_EQ(simge(*y, ".", ad), img) << ad;
  }
}

TEST(TkSimge, AFailedRequestLeavesNoEntryAndALaterOneTriesAgain) {
  REDAV_TK_GEREK(y);
  std::size_t n = onbellek_boyutu();
  {
    TclYorumlayici tcl{TclYorumlayici::YalnizTcl{}};
    EXPECT_THROW(simge(tcl, ".ikinci", "ham"), tk::TclHatasi);
  }
  EXPECT_EQ(onbellek_boyutu(), n);
  std::string img = simge(*y, ".ikinci", "ham");
  EXPECT_EQ(onbellek_boyutu(), n + 1);
  raster_ile_karsilastir(*y, img, "ham");
}

TEST(TkSimge, IconsAreRefusedOffTheTkThread) {
  REDAV_TK_GEREK(y);
  simge(*y, ".", "ham");
  bool reddedildi = false;
  std::thread t([&] {
    try {
      simge(*y, ".", "ham");
    } catch (const std::logic_error&) {
      reddedildi = true;
    }
  });
  t.join();
  EXPECT_TRUE(reddedildi);
}

// The twelve icons enlarged four times without smoothing, on a light and a
// dark ground, for the developer to look at.
TEST(TkSimge, ContactSheet) {
  REDAV_TK_GEREK(y);
  const std::string w = ".simge_sayfasi";
  y->cagir({"toplevel", w, "-background", "#FFFFFF"});
  y->cagir({"wm", "geometry", w, "+10+10"});
  int sutun = 0;
  std::vector<std::string> buyukler;
  for (std::string_view ad : simge::KLASIK_ADLAR) {
    std::string img = simge(*y, ".", std::string(ad));
    for (int zemin = 0; zemin < 2; ++zemin) {
      std::string b = y->cagir({"image", "create", "photo"});
      buyukler.push_back(b);
      y->cagir({b, "copy", img, "-zoom", 4});
      std::string l = w + ".b" + std::to_string(sutun) + "_" + std::to_string(zemin);
      y->cagir({"label", l, "-image", b, "-background", zemin ? "#1E293B" : "#F1F5F9", "-borderwidth", 0,
                "-padx", 6, "-pady", 6});
      y->cagir({"grid", l, "-row", zemin, "-column", sutun, "-padx", 4, "-pady", 2});
      std::string k = w + ".k" + std::to_string(sutun) + "_" + std::to_string(zemin);
      y->cagir({"label", k, "-image", img, "-background", zemin ? "#1E293B" : "#F1F5F9"});
      y->cagir({"grid", k, "-row", 2 + zemin, "-column", sutun, "-pady", 2});
    }
    std::string a = w + ".a" + std::to_string(sutun);
    y->cagir({"label", a, "-text", std::string(ad), "-background", "#FFFFFF", "-font", "TkSmallCaptionFont"});
    y->cagir({"grid", a, "-row", 4, "-column", sutun});
    ++sutun;
  }
  y->cagir({"wm", "deiconify", w});
  auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < son) {
    y->guncelle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(test::tk_ekran_goruntusu(*y, w, "klasik_simgeler").empty());
  y->cagir({"destroy", w});
  for (const std::string& b : buyukler) y->cagir({"image", "delete", b});
}

}  // namespace
}  // namespace redav::simgeler
