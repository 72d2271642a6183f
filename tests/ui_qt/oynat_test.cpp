#include "ui_qt/uyum/oynat.hpp"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

#include "kayit_motoru.hpp"
#include "render/tuval/kayit_tuvali.hpp"

namespace redav::qt {
namespace {

using test::Cizim;
using test::KayitCihazi;

std::vector<Cizim> oynat_kaydet(const std::vector<TuvalKomutu>& k) {
  KayitCihazi c;
  QPainter p(&c);
  oynat(p, k);
  p.end();
  return c.motor.cizimler;
}

TEST(OynatStil, ColourTextsFallBackToTheDefault) {
  TuvalDegeri bos(""), kirmizi("#FF0000"), yari("#FF000080"), ad("white"), bozuk("#zz");
  QColor c(1, 2, 3);
  EXPECT_EQ(_renk(&bos, c), c);
  EXPECT_EQ(_renk(nullptr, c), c);
  EXPECT_EQ(_renk(nullptr), std::nullopt);
  EXPECT_EQ(_renk(&kirmizi, c), QColor(255, 0, 0));
  EXPECT_EQ(_renk(&yari)->alpha(), 0x80);
  EXPECT_EQ(_renk(&ad), QColor(Qt::white));
  EXPECT_EQ(_renk(&bozuk, c), c);
}

TEST(OynatStil, PensFollowWidthCapDashAndTheirDefaults) {
  QPen p = _kalem({{"fill", "#2563EB"}, {"width", 2}});
  EXPECT_EQ(p.style(), Qt::SolidLine);
  EXPECT_EQ(p.color(), QColor("#2563EB"));
  EXPECT_DOUBLE_EQ(p.widthF(), 2);
  EXPECT_EQ(p.capStyle(), Qt::SquareCap);
  EXPECT_EQ(p.joinStyle(), Qt::BevelJoin);
  EXPECT_EQ(_kalem({}).color(), QColor(Qt::black));
  EXPECT_DOUBLE_EQ(_kalem({}).widthF(), 1);
  EXPECT_EQ(_kalem({}, nullptr, "outline").style(), Qt::NoPen);
  EXPECT_EQ(_kalem({{"fill", ""}}).color(), QColor(Qt::black));
  EXPECT_EQ(_kalem({{"capstyle", "round"}}).capStyle(), Qt::RoundCap);
  EXPECT_EQ(_kalem({{"capstyle", "round"}}).joinStyle(), Qt::RoundJoin);
  for (const char* cap : {"butt", "projecting"}) EXPECT_EQ(_kalem({{"capstyle", cap}}).capStyle(), Qt::SquareCap);
  EXPECT_EQ(_kalem({{"joinstyle", "miter"}}).joinStyle(), Qt::MiterJoin);

  struct Durum {
    double width;
    std::vector<double> dash;
    QList<qreal> desen;
  };
  const Durum durumlar[] = {
      {2, {6, 3}, {3.0, 1.5}},        {1, {10, 4, 2, 4}, {10, 4, 2, 4}}, {0, {6, 3}, {6, 3}},
      {3, {1, 1}, {0.5, 0.5}},         {2, {4}, {2.0, 4.0}},
  };
  for (const auto& d : durumlar) {
    QPen k = _kalem({{"width", d.width}, {"dash", d.dash}});
    EXPECT_EQ(k.dashPattern(), d.desen) << d.width;
  }
  EXPECT_EQ(_kalem({{"dash", std::vector<double>{}}}).style(), Qt::SolidLine);
  EXPECT_THROW(_kalem({{"width", "kalın"}}), TuvalHatasi);
}

TEST(OynatStil, BrushesAreOpaqueTranslucentHatchedOrNone) {
  EXPECT_EQ(_dolgu({{"fill", "#FED7AA"}, {"stipple", "gray50"}}).color(), QColor(0xFE, 0xD7, 0xAA, 90));
  EXPECT_EQ(_dolgu({{"fill", "#FED7AA"}, {"stipple", ""}}).color().alpha(), 255);
  EXPECT_EQ(_dolgu({{"fill", ""}}).style(), Qt::NoBrush);
  EXPECT_EQ(_dolgu({}).style(), Qt::NoBrush);
  EXPECT_EQ(_dolgu({{"fill", "#000000"}, {"tarama", "/"}}).style(), Qt::BDiagPattern);
  EXPECT_EQ(_dolgu({{"fill", "#000000"}, {"tarama", "\\"}}).style(), Qt::FDiagPattern);
  EXPECT_EQ(_dolgu({{"fill", "#11223380"}}).color().alpha(), 0x80);
}

TEST(OynatStil, FontsFromClassicDescriptions) {
  struct Durum {
    std::optional<YaziTipi> f;
    QString aile;
    int boyut;
    bool kalin;
  };
  const Durum durumlar[] = {
      {std::nullopt, "Segoe UI", 8, false},
      {YaziTipi{}, "Segoe UI", 8, false},
      {YaziTipi{"Segoe UI", 9, "bold"}, "Segoe UI", 9, true},
      {YaziTipi{"Arial"}, "Arial", 8, false},
      {YaziTipi{"Arial", 10.7, ""}, "Arial", 10, false},
      {YaziTipi{"Arial", 9, "bold italic"}, "Arial", 9, true},
      {YaziTipi{"Arial", 9, "Bold"}, "Arial", 9, false},
  };
  for (const auto& d : durumlar) {
    std::optional<TuvalDegeri> v;
    if (d.f) v = TuvalDegeri(*d.f);
    QFont q = _yazi_tipi(v ? &*v : nullptr);
    EXPECT_EQ(q.family(), d.aile);
    EXPECT_EQ(q.pointSize(), d.boyut) << d.aile.toStdString();
    EXPECT_EQ(q.bold(), d.kalin);
    EXPECT_FALSE(q.italic());
  }
}

TEST(Oynat, LinesNeedTwoPointsAndIgnoreAnOddValue) {
  auto c = oynat_kaydet({{"cizgi", {0, 0, 10, 10, 20}, {}}, {"cizgi", {5, 5}, {}}, {"cokgen", {0, 0, 1, 1}, {}}});
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].tur, "cizgi");
  EXPECT_EQ(c[0].noktalar, (std::vector<QPointF>{{0, 0}, {10, 10}}));
}

TEST(Oynat, ArrowHeadsSitAtTheirEndsAndPointOutward) {
  auto c = oynat_kaydet({{"cizgi", {0, 0, 100, 0}, {{"arrow", "both"}, {"width", 4}}}});
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1].tur, "cokgen");
  EXPECT_EQ(c[1].noktalar[0], QPointF(100, 0));
  EXPECT_NEAR(c[1].noktalar[1].x(), 100 - 8 * std::cos(0.4), 1e-9);
  EXPECT_NEAR(std::hypot(c[1].noktalar[1].x() - 100, c[1].noktalar[1].y()), 8, 1e-9);
  EXPECT_DOUBLE_EQ(c[1].kalem.widthF(), 4);
  EXPECT_EQ(c[2].noktalar[0], QPointF(0, 0));
  EXPECT_GT(c[2].noktalar[1].x(), 0);

  auto ilk = oynat_kaydet({{"cizgi", {0, 0, 50, 0, 50, 50}, {{"arrow", "first"}}}});
  ASSERT_EQ(ilk.size(), 2u);
  EXPECT_EQ(ilk[1].noktalar[0], QPointF(0, 0));
  EXPECT_GT(ilk[1].noktalar[1].x(), 0);

  auto ust_uste = oynat_kaydet({{"cizgi", {0, 0, 10, 10, 10, 10}, {{"arrow", "last"}}}});
  ASSERT_EQ(ust_uste.size(), 2u);
  EXPECT_LT(ust_uste[1].noktalar[1].x(), 10);  // theta 0: the head points toward +x
  EXPECT_NEAR(ust_uste[1].noktalar[1].y(), 10 - 8 * std::sin(-0.4), 1e-9);
  EXPECT_EQ(oynat_kaydet({{"cizgi", {0, 0, 10, 0}, {{"arrow", "yok"}}}}).size(), 1u);
}

TEST(Oynat, ShapesTakeTheirFillAndOutlineDefaults) {
  auto c = oynat_kaydet({
      {"cokgen", {0, 0, 5, 0, 5, 5}, {}},
      {"cokgen", {0, 0, 5, 0, 5, 5}, {{"fill", ""}, {"outline", "#111111"}}},
      {"dikdortgen", {30, 40, 10, 20}, {}},
      {"dikdortgen", {10, 20, 30, 40}, {{"outline", ""}, {"fill", "#ABCDEF"}}},
      {"oval", {0, 0, 100, 50}, {}},
  });
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].firca.color(), QColor(Qt::black));
  EXPECT_EQ(c[0].kalem.style(), Qt::NoPen);
  EXPECT_EQ(c[1].firca.style(), Qt::NoBrush);
  EXPECT_EQ(c[1].kalem.color(), QColor("#111111"));
  EXPECT_EQ(c[2].kutu, QRectF(10, 20, 20, 20));
  EXPECT_EQ(c[2].kalem.color(), QColor(Qt::black));
  EXPECT_EQ(c[2].firca.style(), Qt::NoBrush);
  EXPECT_EQ(c[3].kutu, c[2].kutu);
  EXPECT_EQ(c[3].kalem.style(), Qt::NoPen);
  EXPECT_EQ(c[4].tur, "elips");
}

TEST(Oynat, ArcsAreOpenLinesOfTheirEllipse) {
  auto c = oynat_kaydet({{"yay", {0, 0, 100, 50}, {{"style", "pieslice"}, {"fill", "#FF0000"}}}});
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].firca.style(), Qt::NoBrush);
  EXPECT_NEAR(c[0].kutu.left(), 50, 0.5);   // 0 .. 90 degrees: the upper right quarter
  EXPECT_NEAR(c[0].kutu.bottom(), 25, 0.5);
  EXPECT_THROW(oynat_kaydet({{"yay", {0, 0, 1, 1}, {{"start", "doksan"}}}}), TuvalHatasi);
  EXPECT_NO_THROW(oynat_kaydet({{"yay", {0, 0, 1, 1}, {{"start", "22.5"}, {"extent", -45.3}}}}));
}

TEST(Oynat, TextsArePlacedByTheirAnchorAndEmptyTextsDrawNothing) {
  QFont f = _yazi_tipi(nullptr);
  auto nw = oynat_kaydet({{"yazi", {100, 50}, {{"text", "Ab\nc"}, {"anchor", "nw"}}}});
  ASSERT_FALSE(nw.empty());
  EXPECT_NEAR(nw[0].noktalar[0].x(), 100, 0.5);
  EXPECT_EQ(nw[0].kalem.color(), QColor("#111827"));
  auto se = oynat_kaydet({{"yazi", {100, 50}, {{"text", "Ab"}, {"anchor", "se"}}}});
  auto w = QFontMetrics(f, nullptr).horizontalAdvance("Ab");
  EXPECT_NEAR(se[0].noktalar[0].x(), 100 - w, 1.5);
  EXPECT_LT(se[0].noktalar[0].y(), 50);
  EXPECT_TRUE(oynat_kaydet({{"yazi", {1, 1}, {{"text", ""}}}}).empty());
  EXPECT_EQ(oynat_kaydet({{"yazi", {1, 1}, {{"text", 5}}}})[0].metin, "5");
}

TEST(Oynat, UnknownKindsAreSkippedAndAnUnusableCommandStopsTheReplay) {
  auto c = oynat_kaydet({{"cizgi", {0, 0, 1, 1}, {}}, {"bilinmeyen", {0, 0, 1, 1}, {}}, {"cizgi", {2, 2, 3, 3}, {}}});
  EXPECT_EQ(c.size(), 2u);

  KayitCihazi cihaz;
  QPainter p(&cihaz);
  std::vector<TuvalKomutu> l = {{"cizgi", {0, 0, 1, 1}, {}}, {"resim", {0, 0}, {}}, {"cizgi", {2, 2, 3, 3}, {}}};
  EXPECT_THROW(oynat(p, l), TuvalHatasi);
  p.end();
  EXPECT_EQ(cihaz.motor.cizimler.size(), 1u);
  EXPECT_THROW(oynat_kaydet({{"yazi", {1}, {{"text", "a"}}}}), TuvalHatasi);
}

TEST(Oynat, PicturesDrawAtTheirOwnSize) {
  KayitTuvali k;
  std::vector<std::uint8_t> px(3 * 4 * 2, 200);
  k.resim_ekle(ResimGorunumu{4, 2, 3, px}, 5, 6);
  auto c = oynat_kaydet(k.komutlar);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].tur, "resim");
  EXPECT_EQ(c[0].kutu, QRectF(5, 6, 4, 2));
}

TEST(Oynat, ClipHoldsUntilTheSavedStateIsRestored) {
  KayitTuvali k;
  k.kaydet();
  k.kirp(0, 0, 50, 40);
  k.create_rectangle({0, 0, 100, 100});
  k.geri_yukle();
  k.create_rectangle({0, 0, 100, 100});
  k.kaydet();  // left open: restored by the replay
  auto c = oynat_kaydet(k.komutlar);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].kirpma, QRectF(0, 0, 50, 40));
  EXPECT_TRUE(c[1].kirpma.isEmpty());
}

}  // namespace
}  // namespace redav::qt
