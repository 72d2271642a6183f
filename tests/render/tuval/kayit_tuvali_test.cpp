#include "render/tuval/kayit_tuvali.hpp"

#include <gtest/gtest.h>

#include "render/tuval/renk.hpp"

namespace redav {
namespace {

using V = std::vector<double>;

TEST(KayitTuvali, EveryCoordinateShapeRecordsTheSameFlatList) {
  KayitTuvali c;
  c.create_line({10, 20, 30, 40});
  c.create_line({{10, 20}, {30, 40}});
  c.create_line(V{10, 20, 30, 40});
  c.create_line(std::vector<TuvalNoktasi>{{10, 20}, {30, 40}});
  ASSERT_EQ(c.komutlar.size(), 4u);
  for (const auto& k : c.komutlar) {
    EXPECT_EQ(k.tur, "cizgi");
    EXPECT_EQ(k.k, (V{10, 20, 30, 40}));
  }
  c.create_polygon({{1, 2}, {3, 4}, {5, 6}});
  EXPECT_EQ(c.komutlar.back().k, (V{1, 2, 3, 4, 5, 6}));
  c.create_line({});
  EXPECT_TRUE(c.komutlar.back().k.empty());
}

TEST(KayitTuvali, KindsIdsAndOptionsAreKeptAsGiven) {
  KayitTuvali c;
  EXPECT_EQ(c.winfo_width(), 400);
  EXPECT_EQ(c.winfo_height(), 300);
  EXPECT_EQ(c.create_line({0, 0, 10, 10}, {{"fill", "#DC2626"}}), 1);
  EXPECT_EQ(c.create_rectangle({0, 0, 5, 5}, {{"tags", "p3"}, {"arrowshape", {8, 10, 3}}}), 2);
  EXPECT_EQ(c.create_oval({0, 0, 5, 5}), 3);
  EXPECT_EQ(c.create_arc({0, 0, 5, 5}, {{"start", 10}, {"extent", 45}, {"style", "arc"}}), 4);
  EXPECT_EQ(c.create_text(5, 6), 5);
  EXPECT_EQ(c.komutlar[0], (TuvalKomutu{"cizgi", {0, 0, 10, 10}, {{"fill", "#DC2626"}}}));
  EXPECT_EQ(c.komutlar[1].kw.size(), 2u);
  EXPECT_EQ(*c.komutlar[1].kw.bul("arrowshape")->sayilar(), (V{8, 10, 3}));
  EXPECT_EQ(c.komutlar[2].tur, "oval");
  EXPECT_EQ(c.komutlar[3].tur, "yay");
  EXPECT_EQ(c.komutlar[3].kw.metin("style"), "arc");
  EXPECT_EQ(c.komutlar[4], (TuvalKomutu{"yazi", {5, 6}, {}}));
}

TEST(KayitTuvali, DeleteEmptiesTheListWhateverTheTagAndIdsStartAgain) {
  for (const char* etiket : {"all", "x", "kati", ""}) {
    KayitTuvali c;
    c.create_line({0, 0, 1, 1}, {{"tags", "kati"}});
    c.create_line({0, 0, 1, 1});
    auto onceki = c.komutlar;
    c.sil(etiket);
    EXPECT_TRUE(c.komutlar.empty()) << etiket;
    EXPECT_EQ(onceki.size(), 2u);
    EXPECT_EQ(c.create_oval({0, 0, 1, 1}), 1);
  }
}

TEST(KayitTuvali, TextOptionIsRecordedUntranslatedAndNumbersStayNumbers) {
  KayitTuvali c;
  c.create_text(1, 2, {{"text", "Kesme boyu"}});
  c.create_text(1, 2, {{"text", 5}});
  EXPECT_EQ(*c.komutlar[0].kw.bul("text")->metin(), "Kesme boyu");
  ASSERT_NE(c.komutlar[1].kw.bul("text")->sayi(), nullptr);
  EXPECT_EQ(c.komutlar[1].kw.metin("text"), "5");
}

TEST(KayitTuvali, PicturesAreCopiedToRgbAndBadOnesAddNothing) {
  KayitTuvali c;
  const std::uint8_t gri[] = {0, 50, 100, 150, 200, 250, 10, 20};
  c.kati_img(ResimGorunumu{4, 2, 1, gri});
  ASSERT_EQ(c.komutlar.size(), 1u);
  EXPECT_EQ(c.komutlar[0].tur, "resim");
  EXPECT_EQ(c.komutlar[0].k, (V{0, 0}));
  const RgbResmi* r = c.komutlar[0].kw.bul("img")->resim();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->en, 4);
  EXPECT_EQ(r->boy, 2);
  ASSERT_EQ(r->rgb.size(), 24u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(r->rgb[3 * i], gri[i]);
    EXPECT_EQ(r->rgb[3 * i + 1], gri[i]);
    EXPECT_EQ(r->rgb[3 * i + 2], gri[i]);
  }
  const std::uint8_t rgba[] = {1, 2, 3, 0, 4, 5, 6, 128};
  c.resim_ekle(ResimGorunumu{2, 1, 4, rgba}, 7, 8);
  EXPECT_EQ(c.komutlar[1].k, (V{7, 8}));
  EXPECT_EQ(c.komutlar[1].kw.bul("img")->resim()->rgb, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));

  struct Durum {
    const char* ad;
    ResimGorunumu r;
  };
  const Durum kotu[] = {{"no size", {0, 2, 3, rgba}},
                        {"two channels", {2, 1, 2, rgba}},
                        {"too few bytes", {3, 1, 3, std::span<const std::uint8_t>(rgba, 8)}},
                        {"negative", {-2, -1, 3, rgba}},
                        {"huge", {1 << 15, 1 << 15, 1, rgba}}};
  for (const auto& d : kotu) {
    c.resim_ekle(d.r);
    c.kati_img(d.r);
    EXPECT_EQ(c.komutlar.size(), 2u) << d.ad;
  }
}

TEST(KayitTuvali, BoundingBoxesFollowTheirOwnSimpleRules) {
  KayitTuvali c;
  c.create_rectangle({30, 40, 10, 20});
  c.create_line({0, 0, 100, 0}, {{"width", 8}});
  c.create_arc({0, 0, 100, 50}, {{"start", 0}, {"extent", 90}});
  const std::uint8_t p[] = {1, 2, 3};
  c.resim_ekle(ResimGorunumu{1, 1, 3, p});
  c.kaydet();
  c.create_line({});
  EXPECT_EQ(c.bbox(1), (Kutu{10, 20, 30, 40}));
  EXPECT_EQ(c.bbox(2), (Kutu{0, 0, 100, 0}));
  EXPECT_EQ(c.bbox(3), (Kutu{0, 0, 100, 50}));
  EXPECT_EQ(c.bbox(4), (Kutu{0, 0, 0, 0}));
  EXPECT_EQ(c.bbox(5), std::nullopt);
  EXPECT_EQ(c.bbox(6), std::nullopt);
  for (int id : {0, -1, 7}) EXPECT_EQ(c.bbox(id), std::nullopt) << id;
}

TEST(KayitTuvali, TextBoxIsPlacedByItsAnchorWithTheMeasurer) {
  KayitTuvali c;
  c.olcer_ayarla([](std::string_view m, const YaziTipi&) {
    double satir = 1 + static_cast<double>(std::count(m.begin(), m.end(), '\n'));
    return YaziOlcusu{40, 10 * satir};
  });
  c.create_text(10, 10, {{"text", "abc"}, {"anchor", "nw"}});
  c.create_text(10, 10, {{"text", "abc"}, {"anchor", "se"}});
  c.create_text(10, 10, {{"text", "abc"}, {"anchor", "yok"}});
  c.create_text(10, 10, {{"text", "a\nb"}, {"anchor", "nw"}});
  c.create_text(10, 10, {{"text", "abc"}});
  EXPECT_EQ(c.bbox(1), (Kutu{10, 10, 50, 20}));
  EXPECT_EQ(c.bbox(2), (Kutu{-30, 0, 10, 10}));
  EXPECT_EQ(c.bbox(3), (Kutu{-10, 5, 30, 15}));
  EXPECT_EQ(c.bbox(4), (Kutu{10, 10, 50, 30}));
  EXPECT_EQ(c.bbox(5), c.bbox(3));
}

TEST(KayitTuvali, ApproximateMeasurerCountsCodePointsAndLines) {
  auto a = yaklasik_yazi_olcusu("çç", YaziTipi{"Arial", 12, ""});
  auto b = yaklasik_yazi_olcusu("ab", YaziTipi{"Arial", 12, ""});
  EXPECT_DOUBLE_EQ(a.en, b.en);
  EXPECT_DOUBLE_EQ(a.en, 0.6 * 16 * 2);
  EXPECT_DOUBLE_EQ(yaklasik_yazi_olcusu("a\n", YaziTipi{}).boy, 2 * 1.25 * 8 * 4 / 3.0);
}

TEST(KayitTuvali, FindOverlappingHitsLinesByDistanceAndShapesByTheirBox) {
  struct Durum {
    const char* ad;
    double width;  // < 0: no width option
    double x0, y0, x1, y1;
    bool bulunur;
  };
  const Durum durumlar[] = {
      {"distance 5 within tol 5 + 1", 2, 45, 0, 55, 10, true},
      {"distance 7 beyond tol 5 + 1", 2, 45, 2, 55, 12, false},
      {"width 4 reaches 7", 4, 45, 2, 55, 12, true},
      {"no width is width 1", -1, 45, 0.5, 55, 10.5, true},
      {"no width, just beyond", -1, 45, 0.6, 55, 10.6, false},
      {"corners in either order", 2, 55, 10, 45, 0, true},
  };
  for (const auto& d : durumlar) {
    KayitTuvali c;
    Secenekler kw;
    if (d.width >= 0) kw.ayarla("width", d.width);
    c.create_line({0, 0, 100, 0}, kw);
    EXPECT_EQ(c.find_overlapping(d.x0, d.y0, d.x1, d.y1).size(), d.bulunur ? 1u : 0u) << d.ad;
  }

  KayitTuvali c;
  c.create_oval({0, 0, 100, 50});             // 1
  c.create_text(50, 25, {{"text", "x"}});     // 2 never hit
  c.create_arc({0, 0, 100, 50});              // 3 never hit
  c.create_line({0, 0, 100, 50});             // 4
  c.create_line({0, 0, 100, 50});             // 5
  c.create_line({0, 0, 100});                 // 6 too short
  c.create_polygon({200, 0, 220, 0, 210});    // 7: five values, box of the pairs
  c.create_line({0, 40, 100, 40, 100});       // 8: first segment only
  EXPECT_EQ(c.find_overlapping(1, 1, 3, 3), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(c.find_overlapping(50, 39, 52, 41), (std::vector<int>{1, 8}));
  EXPECT_EQ(c.find_overlapping(-2, -2, 0, 0), (std::vector<int>{1, 4, 5}));
  EXPECT_TRUE(c.find_overlapping(-9, -9, -7, -7).empty());
  EXPECT_EQ(c.find_overlapping(210, 0, 212, 2), (std::vector<int>{7}));
  KayitTuvali bos;
  EXPECT_TRUE(bos.find_overlapping(0, 0, 10, 10).empty());
}

TEST(KayitTuvali, AWidthThatIsNoNumberStopsFindOverlapping) {
  KayitTuvali c;
  c.create_line({0, 0, 10, 0}, {{"width", "kalın"}});
  EXPECT_THROW(c.find_overlapping(0, 0, 1, 1), TuvalHatasi);
  KayitTuvali d;
  d.create_line({0, 0, 10, 0}, {{"width", "3"}});
  EXPECT_EQ(d.find_overlapping(5, 1.5, 5, 1.5).size(), 1u);
}

TEST(KayitTuvali, NokteDogruMeasuresToTheSegment) {
  EXPECT_DOUBLE_EQ(_nokta_dogru(3, 4, 0, 0, 0, 0), 5);
  EXPECT_DOUBLE_EQ(_nokta_dogru(13, 4, 0, 0, 10, 0), 5);
  EXPECT_DOUBLE_EQ(_nokta_dogru(5, -2, 0, 0, 10, 0), 2);
  EXPECT_DOUBLE_EQ(_nokta_dogru(-3, 0, 0, 0, 10, 0), 3);
}

TEST(KayitTuvali, TagsAreOneTextOrAList) {
  KayitTuvali c;
  c.create_line({0, 0, 1, 1}, {{"tags", "p12"}});
  c.create_line({0, 0, 1, 1}, {{"tags", std::vector<std::string>{"a", "b"}}});
  c.create_line({0, 0, 1, 1}, {{"tags", "iki kelime"}});
  c.create_line({0, 0, 1, 1});
  EXPECT_EQ(c.gettags(1), (std::vector<std::string>{"p12"}));
  EXPECT_EQ(c.gettags(2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(c.gettags(3), (std::vector<std::string>{"iki kelime"}));
  EXPECT_TRUE(c.gettags(4).empty());
  EXPECT_TRUE(c.gettags(0).empty());
  EXPECT_TRUE(c.gettags(5).empty());
}

TEST(KayitTuvali, TagLowerMovesAnItemBelowAnEarlierOne) {
  auto bes = [] {
    KayitTuvali c;
    for (int i = 1; i <= 5; ++i) c.create_line({0, 0, 1, 1}, {{"tags", std::to_string(i)}});
    return c;
  };
  auto sira = [](const KayitTuvali& c) {
    std::string s;
    for (const auto& k : c.komutlar) s += k.kw.metin("tags");
    return s;
  };
  struct Durum {
    int i, j;
    const char* sonuc;
  };
  const Durum durumlar[] = {{5, 2, "15234"}, {2, 5, "12345"}, {3, 3, "12345"}, {6, 1, "12345"},
                            {1, 0, "12345"}, {2, 1, "21345"}};
  for (const auto& d : durumlar) {
    KayitTuvali c = bes();
    c.tag_lower(d.i, d.j);
    EXPECT_EQ(sira(c), d.sonuc) << d.i << "," << d.j;
  }

  // A frame drawn around a text from its box goes under the text.
  KayitTuvali c;
  int yazi = c.create_text(50, 50, {{"text", "Ø20"}});
  auto b = *c.bbox(yazi);
  int cerceve = c.create_rectangle({b[0] - 2, b[1] - 2, b[2] + 2, b[3] + 2}, {{"fill", "#FEF3C7"}});
  c.tag_lower(cerceve, yazi);
  EXPECT_EQ(c.komutlar[0].tur, "dikdortgen");
  EXPECT_EQ(c.komutlar[1].tur, "yazi");
}

TEST(KayitTuvali, ClipAndSaveRestoreAreRecordedInOrderAndNeverHit) {
  KayitTuvali c;
  c.kaydet();
  c.kirp(0, 0, 50, 50);
  c.create_rectangle({0, 0, 100, 100});
  c.geri_yukle();
  ASSERT_EQ(c.komutlar.size(), 4u);
  EXPECT_EQ(c.komutlar[0].tur, "kaydet");
  EXPECT_EQ(c.komutlar[1], (TuvalKomutu{"kirp", {0, 0, 50, 50}, {}}));
  EXPECT_EQ(c.komutlar[3].tur, "geri_yukle");
  EXPECT_EQ(c.find_overlapping(10, 10, 12, 12), (std::vector<int>{3}));
  EXPECT_EQ(c.bbox(2), std::nullopt);
}

TEST(KayitTuvali, ConfigureTakesAColourAndIgnoresAnEmptyOne) {
  KayitTuvali c;
  c.configure("");
  EXPECT_EQ(c.zemin, "#FFFFFF");
  c.configure("#E2E8F0");
  EXPECT_EQ(c.zemin, "#E2E8F0");
  EXPECT_TRUE(c.sahte());
  EXPECT_EQ(c.cagrilar(), nullptr);
}

TEST(KayitTuvali, PickSlotKeepsWhatTheRendererStoresAcrossDelete) {
  KayitTuvali c;
  c.kati_secim = std::vector<int>{3, 4};
  c.sil();
  EXPECT_EQ(std::any_cast<std::vector<int>>(c.kati_secim), (std::vector<int>{3, 4}));
}

TEST(KayitTuvali, AktarDrawsARecordedListOnAnotherCanvasInOrder) {
  KayitTuvali a;
  a.kaydet();
  a.kirp(0, 0, 5, 5);
  a.create_line({0, 0, 1, 1}, {{"fill", "#DC2626"}});
  a.create_text(3, 4, {{"text", "x"}});
  const std::uint8_t p[] = {1, 2, 3};
  a.resim_ekle(ResimGorunumu{1, 1, 3, p}, 2, 2);
  a.geri_yukle();
  a.komutlar.push_back(TuvalKomutu{"bilinmeyen", {0, 0}, {}});
  KayitTuvali b;
  aktar(a.komutlar, b);
  ASSERT_EQ(b.komutlar.size(), a.komutlar.size() - 1);
  for (std::size_t i = 0; i < b.komutlar.size(); ++i) EXPECT_EQ(b.komutlar[i], a.komutlar[i]) << i;
}

TEST(TuvalSecenek, NumbersTextsAndFontsReadAsTheCanvasReadsThem) {
  Secenekler kw{{"width", "2.5"}, {"dash", {6, 3}}, {"font", YaziTipi{"Segoe UI", 9, "bold"}}};
  EXPECT_DOUBLE_EQ(kw.sayi("width", 1), 2.5);
  EXPECT_DOUBLE_EQ(kw.sayi("yok", 1), 1);
  EXPECT_EQ(kw.metin("dash"), "6 3");
  EXPECT_EQ(kw.metin("font"), "Segoe UI 9 bold");
  kw.ayarla("width", 4);
  EXPECT_EQ(kw.begin()->first, "width");
  EXPECT_DOUBLE_EQ(kw.sayi("width", 1), 4);
  EXPECT_THROW(Secenekler({{"width", "iki"}}).sayi("width", 1), TuvalHatasi);
}

TEST(TuvalRenk, HexTextsWithAndWithoutAlpha) {
  EXPECT_EQ(renk_oku("#2563EB"), (Renk{0x25, 0x63, 0xEB, 255}));
  EXPECT_EQ(renk_oku("#fff"), (Renk{255, 255, 255, 255}));
  EXPECT_EQ(renk_oku("#11223380"), (Renk{0x11, 0x22, 0x33, 0x80}));
  for (const char* kotu : {"", "#", "white", "#12345", "#GG0000", "2563EB"}) {
    EXPECT_EQ(renk_oku(kotu), std::nullopt) << kotu;
  }
  EXPECT_EQ((Renk{0x11, 0x22, 0x33, 0x80}).metin(), "#11223380");
  EXPECT_EQ((Renk{0x11, 0x22, 0x33}).metin(), "#112233");
}

}  // namespace
}  // namespace redav
