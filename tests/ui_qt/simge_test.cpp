#include "ui_qt/simge/simge.hpp"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ekran.hpp"
#include "ui_qt/uyum/dugme.hpp"

namespace redav::qt {
namespace {

// The pixmap of `ikon` at `b` pixels as an image.
QImage resim(const QIcon& ikon, int b) { return ikon.pixmap(QSize(b, b)).toImage().convertToFormat(QImage::Format_ARGB32); }

// The pixel under canvas point (ux, uy) of an icon image of b pixels.
QColor birimde(const QImage& r, double ux, double uy) {
  double k = r.width() / 24.0;
  return r.pixelColor(static_cast<int>(std::floor(ux * k)), static_cast<int>(std::floor(uy * k)));
}

bool yakin(const QColor& a, const QColor& b) {
  return a.alpha() >= 250 && std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
         std::abs(a.blue() - b.blue()) <= 4;
}

std::string metin(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }

// A probe: the colour expected under a canvas point; an invalid colour
// means transparent.
struct Yoklama {
  double x, y;
  QColor renk;
};

const QColor SAYDAM;
const QColor BEYAZ(Qt::white);

void yokla(const char* ad, const QImage& r, const std::vector<Yoklama>& yl) {
  for (const Yoklama& y : yl) {
    QColor c = birimde(r, y.x, y.y);
    if (!y.renk.isValid()) {
      EXPECT_EQ(c.alpha(), 0) << ad << " at (" << y.x << ", " << y.y << "): " << metin(c) << " where nothing is drawn";
    } else {
      EXPECT_TRUE(yakin(c, y.renk)) << ad << " at (" << y.x << ", " << y.y << "): " << metin(c) << ", expected "
                                    << metin(y.renk);
    }
  }
}

TEST(Simge, EveryDrawingShowsItsColoursInTheirPlaces) {
  const QColor GRI(0x94, 0xA3, 0xB8), GRI_ACIK(0xCB, 0xD5, 0xE1), GRI_KOYU(0x64, 0x74, 0x8B);
  struct Durum {
    const char* ad;
    std::vector<Yoklama> yoklamalar;
  };
  const std::vector<Durum> durumlar = {
      {"ac", {{3, 13, KOYU}, {21, 14, KOYU}, {12, 15, MAVI}, {16, 14, SAYDAM}, {6, 4, SAYDAM}}},
      {"proje", {{6, 12, KOYU}, {15, 5, KOYU}, {12, 12, MAVI}, {12, 16, MAVI}, {15.6, 16, SAYDAM}, {12, 19, SAYDAM}}},
      {"kaydet", {{4, 12, KOYU}, {12, 16.5, MAVI_ACIK}, {7, 16.5, KOYU}, {8, 6.5, MAVI}, {11.5, 9, MAVI}, {12, 6.5, SAYDAM}}},
      {"ham",
       {{12, 7, TURUNCU}, {12, 17, TURUNCU}, {3, 12, TURUNCU}, {21.5, 12, TURUNCU}, {16.5, 12, SAYDAM}, {12, 12, SAYDAM}}},
      {"baglama", {{3, 12, KOYU}, {10.5, 7, KOYU}, {10.5, 17, KOYU}, {16.5, 12, MAVI_ACIK}, {21, 12, MAVI}, {10.5, 12, SAYDAM}}},
      {"tezgah", {{12, 15, KOYU}, {3, 10, KOYU}, {13, 11, MAVI}, {19.5, 12, SAYDAM}, {12, 17.5, SAYDAM}}},
      {"takim", {{7.5, 16.5, KOYU}, {16.5, 8.5, MAVI}, {12, 8, MAVI}, {4, 4, SAYDAM}, {12, 17, SAYDAM}}},
      {"ekle", {{12, 12, BEYAZ}, {12, 8.5, BEYAZ}, {5, 12, MAVI}, {8.5, 8.5, MAVI}, {1, 1, SAYDAM}, {12, 22, SAYDAM}}},
      {"hesapla", {{12, 4, MAVI}, {12, 20, MAVI}, {19, 6.5, MAVI}, {5, 17.5, MAVI}, {19.73, 9.93, SAYDAM}, {4.27, 14.07, SAYDAM}}},
      {"simulasyon", {{3, 12, KOYU}, {12, 4, KOYU}, {12, 12, MAVI}, {18, 12, SAYDAM}}},
      {"gkod", {{5, 12, KOYU}, {17, 5, KOYU}, {19, 15, KOYU}, {12, 5, SAYDAM}}},
      {"teklif", {{5, 12, KOYU}, {19, 10, KOYU}, {12, 19, KOYU}, {12, 21.2, SAYDAM}}},
      {"ayar", {{21.5, 12, KOYU}, {12, 21.5, KOYU}, {2.5, 12, KOYU}, {15, 12, MAVI}, {12, 12, SAYDAM}}},
      {"kutuphane", {{4, 12, KOYU}, {9, 12, KOYU}, {19.25, 12.25, MAVI}, {6, 12, SAYDAM}, {17.5, 12.5, SAYDAM}}},
      {"post", {{5, 12, KOYU}, {15, 14, MAVI}, {12, 9.5, MAVI}, {7.5, 14, MAVI}, {12, 14, SAYDAM}}},
      {"sigdir",
       {{3, 5.5, MAVI}, {21, 5.5, MAVI}, {3, 18.5, MAVI}, {18.5, 21, MAVI}, {8, 12, KOYU}, {12, 12, SAYDAM}, {12, 3, SAYDAM}}},
      {"kati", {{12, 12, GRI}, {5.5, 12, GRI_KOYU}, {19.5, 12, GRI_ACIK}, {12, 5, SAYDAM}, {22, 12, SAYDAM}}},
      {"tel", {{3, 12, KOYU}, {21, 12, KOYU}, {16, 12, KOYU}, {12, 7, KOYU}, {12, 12, SAYDAM}}},
      {"yol", {{20, 5.5, KIRMIZI}, {12, 8, YESIL}, {12, 16, YESIL}, {4, 10, YESIL}, {12, 14, SAYDAM}, {12, 5, SAYDAM}}},
      {"freze", {{4, 12, TURUNCU}, {8, 12, TURUNCU}, {16, 12, TURUNCU}, {12, 18, TURUNCU}, {12, 12, SAYDAM}}},
      {"taret", {{12, 3.5, MAVI}, {15, 12, MAVI}, {4.2058, 12, KOYU}, {12, 21, KOYU}, {12, 12, SAYDAM}, {2, 2, SAYDAM}}},
      {"eski", {{3, 12, KOYU}, {12, 9, KOYU}, {7, 15, MAVI}, {17, 15, MAVI}, {12, 15, SAYDAM}, {12, 7, SAYDAM}}},
  };
  for (const Durum& d : durumlar) yokla(d.ad, resim(simge(d.ad, 32), 64), d.yoklamalar);
}

TEST(Simge, CubeViewsFillTheirOwnFaceAndAllDrawTheSameOutlines) {
  struct Durum {
    const char* ad;
    bool on, ust, yan;
  };
  for (const Durum& d : {Durum{"izo", true, true, true}, Durum{"on", true, false, false},
                         Durum{"ust", false, true, false}, Durum{"uc", false, false, true}}) {
    QImage r = resim(simge(d.ad, 32), 64);
    yokla(d.ad, r,
          {{10, 14, d.on ? MAVI_ACIK : SAYDAM},
           {12, 7, d.ust ? MAVI_ACIK : SAYDAM},
           {17, 12, d.yan ? MAVI_ACIK : SAYDAM},
           {5, 14, KOYU},
           {12, 9, KOYU},
           {19, 10, KOYU},
           {15, 14, KOYU},
           {12, 5, KOYU}});
  }
}

// The texts are set in blue inside their boxes, whatever font the system
// substitutes.
TEST(Simge, PageTextsAreBlueAndStayInTheirBoxes) {
  struct Durum {
    const char* ad;
    QRectF kutu;
  };
  for (const Durum& d : {Durum{"gkod", QRectF(5, 9, 14, 10)}, Durum{"teklif", QRectF(5, 5, 14, 12)}}) {
    QImage r = resim(simge(d.ad, 32), 64);
    int icinde = 0, disinda = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        QColor c = r.pixelColor(x, y);
        if (!yakin(c, MAVI)) continue;
        QPointF u((x + 0.5) * 24 / 64, (y + 0.5) * 24 / 64);
        (d.kutu.contains(u) ? icinde : disinda)++;
      }
    }
    EXPECT_GE(icinde, 15) << d.ad;
    EXPECT_EQ(disinda, 0) << d.ad;
  }
}

TEST(Simge, SolidBarHasNoDarkOutline) {
  QImage r = resim(simge("kati", 32), 64);
  int dolu = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      QColor c = r.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      ++dolu;
      // Every blend of the three greys is at least as light as the darkest.
      EXPECT_GE(c.red(), 0x62) << x << ", " << y;
      EXPECT_GE(c.green(), 0x72) << x << ", " << y;
    }
  }
  EXPECT_GT(dolu, 500);
}

TEST(Simge, EveryPixmapStartsTransparent) {
  std::vector<QString> adlar(SimgeAdi.begin(), SimgeAdi.end());
  adlar.push_back("bilinmeyen");
  for (const QString& ad : adlar) {
    QIcon i = simge(ad, 16);
    EXPECT_EQ(i.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)})) << ad.toStdString();
    for (int b : {16, 32}) {
      QImage r = resim(i, b);
      ASSERT_EQ(r.width(), b);
      for (auto [x, y] : {std::pair{0, 0}, {b - 1, 0}, {0, b - 1}, {b - 1, b - 1}}) {
        EXPECT_EQ(r.pixelColor(x, y).alpha(), 0) << ad.toStdString() << " " << b << " px at " << x << ", " << y;
      }
    }
  }
}

TEST(Simge, GearPathHasTheSixteenVerticesOfTheStar) {
  const double beklenen[16][2] = {{21.5, 12},          {18.4672, 14.6788}, {18.7175, 18.7175}, {14.6788, 18.4672},
                                  {12, 21.5},          {9.3212, 18.4672},  {5.2825, 18.7175},  {5.5328, 14.6788},
                                  {2.5, 12},           {5.5328, 9.3212},   {5.2825, 5.2825},   {9.3212, 5.5328},
                                  {12, 2.5},           {14.6788, 5.5328},  {18.7175, 5.2825},  {18.4672, 9.3212}};
  QPainterPath yol = _disli_yolu();
  ASSERT_EQ(yol.elementCount(), 17);  // 16 vertices and the closing line
  for (int i = 0; i < 16; ++i) {
    QPainterPath::Element e = yol.elementAt(i);
    EXPECT_EQ(i == 0, e.isMoveTo()) << i;
    EXPECT_NEAR(e.x, beklenen[i][0], 5e-5) << i;
    EXPECT_NEAR(e.y, beklenen[i][1], 5e-5) << i;
  }
  EXPECT_TRUE(yol.elementAt(16).isLineTo());
  EXPECT_EQ(QPointF(yol.elementAt(16)), QPointF(yol.elementAt(0)));
}

TEST(Simge, PenIsRoundCappedRoundJoinedAndSolid) {
  QPen v = _kalem();
  EXPECT_EQ(v.color(), KOYU);
  EXPECT_DOUBLE_EQ(v.widthF(), 1.6);
  EXPECT_EQ(v.style(), Qt::SolidLine);
  EXPECT_EQ(v.capStyle(), Qt::RoundCap);
  EXPECT_EQ(v.joinStyle(), Qt::RoundJoin);
  QPen m = _kalem(MAVI, 2.4);
  EXPECT_EQ(m.color(), MAVI);
  EXPECT_DOUBLE_EQ(m.widthF(), 2.4);
}

TEST(SimgeOnbellek, TheSameKeyGivesTheSameIconAndDrawsNothing) {
  QIcon a = simge("hesapla", 24);
  std::size_t cizim = cizim_sayisi(), n = onbellek_boyutu();
  QIcon b = simge("hesapla", 24);
  EXPECT_EQ(a.cacheKey(), b.cacheKey());
  EXPECT_EQ(resim(a, 48), resim(b, 48));
  EXPECT_EQ(cizim_sayisi(), cizim);
  EXPECT_EQ(onbellek_boyutu(), n);

  QIcon c = simge("hesapla", 25);
  EXPECT_NE(c.cacheKey(), a.cacheKey());
  EXPECT_EQ(cizim_sayisi(), cizim + 2);
  EXPECT_EQ(onbellek_boyutu(), n + 1);
  EXPECT_EQ(c.availableSizes(), (QList<QSize>{QSize(25, 25), QSize(50, 50)}));
}

TEST(SimgeOnbellek, EachPixmapIsDrawnAtItsOwnScale) {
  // The larger pixmap of a 16-pixel icon is the 32-pixel drawing itself,
  // not the 16-pixel one enlarged.
  QImage kucugun_buyugu = resim(simge("ayar", 16), 32);
  EXPECT_EQ(kucugun_buyugu, resim(simge("ayar", 32), 32));
  QImage buyutulmus = resim(simge("ayar", 16), 16).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_NE(kucugun_buyugu, buyutulmus);
}

TEST(SimgeOnbellek, UnknownNamesGiveTheFallbackSquareEachUnderItsOwnName) {
  QImage kare = resim(simge("bilinmeyen_simge", 32), 64);
  yokla("fallback", kare, {{4, 12, KOYU}, {20, 12, KOYU}, {12, 4, KOYU}, {12, 20, KOYU}, {12, 12, SAYDAM}, {2, 2, SAYDAM}});
  for (const char* ad : {"Ac", "AC", "izometrik", "", "nokta", "Izo"}) {
    std::size_t n = onbellek_boyutu();
    QIcon i = simge(ad, 31);
    EXPECT_EQ(onbellek_boyutu(), n + 1) << ad;
    EXPECT_EQ(resim(i, 62), resim(simge("bilinmeyen_simge", 31), 62)) << ad;
  }
  EXPECT_NE(resim(simge("ac", 31), 62), resim(simge("Ac", 31), 62));
}

TEST(SimgeOnbellek, DotsAndIconsNeverShareAnEntry) {
  std::size_t n = onbellek_boyutu();
  QIcon i = simge("nokta", 10);
  QIcon d = nokta("nokta", 10);
  QIcon e = nokta("#16A34A", 10);
  EXPECT_EQ(onbellek_boyutu(), n + 3);
  EXPECT_NE(i.cacheKey(), d.cacheKey());
  EXPECT_NE(i.cacheKey(), e.cacheKey());
  EXPECT_EQ(nokta("#16A34A", 10).cacheKey(), e.cacheKey());
  EXPECT_EQ(onbellek_boyutu(), n + 3);
}

TEST(SimgeNokta, DiscFillsTheMiddleOfATwiceAsLargePixmap) {
  QIcon d = nokta("#DC2626", 10);
  EXPECT_EQ(d.availableSizes(), (QList<QSize>{QSize(20, 20)}));
  QImage r = resim(d, 20);
  const QColor kirmizi(0xDC, 0x26, 0x26);
  for (int i = 0; i < 20; ++i) {
    bool kenar = i < 5 || i >= 15;
    for (auto [x, y] : {std::pair{i, 10}, {10, i}}) {
      if (kenar) {
        EXPECT_EQ(r.pixelColor(x, y).alpha(), 0) << x << ", " << y;
      } else if (i >= 6 && i < 14) {
        EXPECT_TRUE(yakin(r.pixelColor(x, y), kirmizi)) << x << ", " << y << ": " << metin(r.pixelColor(x, y));
      } else {
        EXPECT_GT(r.pixelColor(x, y).alpha(), 0) << x << ", " << y;  // the antialiased rim
      }
    }
  }
  for (auto [x, y] : {std::pair{0, 0}, {5, 5}, {14, 5}, {19, 19}}) EXPECT_EQ(r.pixelColor(x, y).alpha(), 0);

  std::size_t n = onbellek_boyutu();
  QIcon buyuk = nokta("#DC2626", 16);
  EXPECT_EQ(buyuk.availableSizes(), (QList<QSize>{QSize(32, 32)}));
  nokta("#dc2626", 10);  // another text for the same colour is another key
  EXPECT_EQ(onbellek_boyutu(), n + 2);
}

TEST(SimgeHata, AFailedRequestStoresNothing) {
  simge("ac", 16);
  std::size_t cizim = cizim_sayisi(), n = onbellek_boyutu();
  EXPECT_THROW(simge("ac", 0), std::invalid_argument);
  EXPECT_THROW(simge("ac", -3), std::invalid_argument);
  EXPECT_THROW(simge("ac", EN_BUYUK_BOYUT + 1), std::invalid_argument);
  EXPECT_THROW(nokta("#16A34A", 0), std::invalid_argument);
  EXPECT_EQ(cizim_sayisi(), cizim);
  EXPECT_EQ(onbellek_boyutu(), n);

  bool reddedildi = false;
  std::thread t([&] {
    try {
      simge("ac", 16);
    } catch (const std::logic_error&) {
      reddedildi = true;
    }
  });
  t.join();
  EXPECT_TRUE(reddedildi);
}

TEST(SimgeDugme, ButtonsTakeTheirIconsFromTheFactory) {
  simge_saglayicisini_kur();
  std::unique_ptr<QPushButton> b(_dugme("Kaydet", [] {}, "", "kaydet"));
  EXPECT_EQ(b->icon().cacheKey(), simge("kaydet", 16).cacheKey());
  simge_saglayici_kur(nullptr);
}

// Every line icon at 16 px (its two pixmaps, and the smaller one enlarged
// four times without smoothing), at 32 and 64 px on light and dark ground,
// and the status dots: a contact sheet for the developer to look at.
TEST(SimgeSayfa, ContactSheet) {
  std::vector<QString> adlar(SimgeAdi.begin(), SimgeAdi.end());
  adlar.push_back("?");
  const int sutun = 4, hucre_en = 310, hucre_boy = 112;
  const int satir = static_cast<int>((adlar.size() + sutun - 1) / sutun);
  QImage sayfa(sutun * hucre_en, satir * hucre_boy + 110, QImage::Format_ARGB32);
  sayfa.fill(QColor("#FFFFFF"));
  QPainter p(&sayfa);
  QFont f("DejaVu Sans");
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(QColor("#64748B"));
  auto buyut = [](const QPixmap& pm, int k) {
    return pm.scaled(pm.width() * k, pm.height() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  };
  for (std::size_t k = 0; k < adlar.size(); ++k) {
    int x = static_cast<int>(k % sutun) * hucre_en + 8, y = static_cast<int>(k / sutun) * hucre_boy + 4;
    p.drawText(x, y + 11, adlar[k]);
    y += 18;
    QIcon k16 = simge(adlar[k], 16), k32 = simge(adlar[k], 32);
    p.drawPixmap(x, y, k16.pixmap(16, 16));
    p.drawPixmap(x + 24, y, k16.pixmap(32, 32));
    p.drawPixmap(x, y + 26, buyut(k16.pixmap(16, 16), 4));
    p.drawPixmap(x + 76, y, k32.pixmap(32, 32));
    p.drawPixmap(x + 116, y, k32.pixmap(64, 64));
    p.fillRect(x + 188, y, 64 + 8 + 32, 64, QColor("#1E293B"));
    p.drawPixmap(x + 188, y, k32.pixmap(64, 64));
    p.drawPixmap(x + 260, y + 16, k32.pixmap(32, 32));
  }
  int x = 8, y = satir * hucre_boy + 6;
  p.drawText(x, y + 11, QStringLiteral("nokta 10, 16"));
  y += 18;
  for (const char* renk : {"#CBD5E1", "#F59E0B", "#DC2626", "#16A34A"}) {
    p.drawPixmap(x, y, nokta(renk, 10).pixmap(20, 20));
    p.drawPixmap(x + 24, y, nokta(renk, 16).pixmap(32, 32));
    p.drawPixmap(x + 60, y, buyut(nokta(renk, 10).pixmap(20, 20), 4));
    x += 150;
  }
  p.end();
  QLabel l;
  l.setPixmap(QPixmap::fromImage(sayfa));
  l.resize(sayfa.size());
  EXPECT_FALSE(test::ekran_goruntusu(l, "qt_simgeler").isEmpty());
}

}  // namespace
}  // namespace redav::qt
