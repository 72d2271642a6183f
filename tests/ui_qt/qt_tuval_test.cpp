#include "ui_qt/uyum/qt_tuval.hpp"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "core/dil.hpp"
#include "ekran.hpp"
#include "ui/servis/hata.hpp"
#include "ui_qt/uyum/karo.hpp"

namespace redav::qt {
namespace {

struct Kayit {
  std::vector<std::string> olaylar;
  void bagla(QtTuval& t) {
    auto& c = t.cagri;
    c.tik = [this](const TuvalOlayi& o) { olaylar.push_back("tik " + std::to_string(int(o.x)) + "," + std::to_string(int(o.y))); };
    c.bas = [this](const TuvalOlayi&) { olaylar.push_back("bas"); };
    c.cift = [this] { olaylar.push_back("cift"); };
    c.hareket = [this](const TuvalOlayi&) { olaylar.push_back("hareket"); };
    c.surukle = [this](const TuvalOlayi&, int b) { olaylar.push_back("surukle " + std::to_string(b)); };
    c.ayrildi = [this] { olaylar.push_back("ayrildi"); };
    c.tekerlek = [this](const TuvalOlayi&, int dy) { olaylar.push_back("tekerlek " + std::to_string(dy)); };
    c.boyut_degisti = [this] { olaylar.push_back("boyut"); };
  }
};

// What the window system sends for a double click: press, release, double click, release.
void cift_tikla(QWidget* w, Qt::MouseButton b, QPoint p) {
  for (auto tur : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                   QEvent::MouseButtonRelease}) {
    Qt::MouseButtons tuslar = tur == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(tur, p, w->mapToGlobal(p), b, tuslar, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

void hareket_et(QWidget* w, QPoint p, Qt::MouseButtons tuslar) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, tuslar, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(QtTuval, IdsStartAtOneAndDrawingCallsAreRecorded) {
  QtTuval t;
  EXPECT_EQ(t.create_line({0, 0, 10, 10}, {{"fill", "#DC2626"}}), 1);
  EXPECT_EQ(t.komutlar[0], (TuvalKomutu{"cizgi", {0, 0, 10, 10}, {{"fill", "#DC2626"}}}));
  t.create_polygon({{0, 0}, {5, 0}, {5, 5}});
  EXPECT_EQ(t.komutlar[1].k, (std::vector<double>{0, 0, 5, 0, 5, 5}));
  t.sil("kati");
  EXPECT_TRUE(t.komutlar.empty());
  EXPECT_EQ(t.create_oval({0, 0, 1, 1}), 1);
  EXPECT_TRUE(t.sahte());
}

TEST(QtTuval, TextIsRecordedInTheChosenLanguageAndNumbersStay) {
  dil::sozluk_ayarla({{"Kesme boyu", "Cut length"}});
  dil::sec("en");
  QtTuval t;
  t.create_text(1, 1, {{"text", "Kesme boyu"}});
  t.create_text(1, 1, {{"text", 5}});
  dil::sec("tr");
  dil::sozluk_ayarla({});
  EXPECT_EQ(t.komutlar[0].kw.metin("text"), "Cut length");
  ASSERT_NE(t.komutlar[1].kw.bul("text")->sayi(), nullptr);
}

TEST(QtTuval, SizeQueriesFallBackToTheGivenSizeThenTheDefault) {
  QtTuval sabit(250);
  EXPECT_EQ(sabit.winfo_width(), 250);
  QtTuval serbest;
  serbest.resize(0, 1);
  EXPECT_EQ(serbest.winfo_width(), 400);
  EXPECT_EQ(serbest.winfo_height(), 300);
  serbest.resize(2, 1);
  EXPECT_EQ(serbest.winfo_width(), 2);
  QtTuval seritli(std::nullopt, 34);
  EXPECT_EQ(seritli.minimumHeight(), 34);
  EXPECT_EQ(seritli.maximumHeight(), 34);
  EXPECT_EQ(seritli.maximumWidth(), QWIDGETSIZE_MAX);
  EXPECT_EQ(seritli.sabit_en(), std::nullopt);
  EXPECT_EQ(seritli.sabit_boy(), 34);
  QtTuval sifir(0, 0);
  EXPECT_EQ(sifir.sabit_en(), std::nullopt);
}

TEST(QtTuval, ConfigureTakesOnlyAReadableBackground) {
  QtTuval t(10, 10, "#bozuk");
  EXPECT_EQ(t.zemin_rengi(), QColor(Qt::white));
  t.configure("");
  t.configure("olmayan renk");
  EXPECT_EQ(t.zemin_rengi(), QColor(Qt::white));
  t.configure("#E2E8F0");
  EXPECT_EQ(t.zemin_rengi(), QColor("#E2E8F0"));
}

TEST(QtTuval, TextBoxesUseTheReplayFontMetrics) {
  QtTuval t;
  int a = t.create_text(10, 10, {{"text", "Ø20"}, {"anchor", "nw"}});
  int b = t.create_text(10, 10, {{"text", "Ø20\nx"}, {"anchor", "se"}});
  auto ka = *t.bbox(a), kb = *t.bbox(b);
  EXPECT_EQ(ka[0], 10);
  EXPECT_EQ(ka[1], 10);
  EXPECT_GT(ka[2], 10);
  EXPECT_EQ(kb[2], 10);
  EXPECT_EQ(kb[3], 10);
  EXPECT_NEAR(kb[3] - kb[1], 2 * (ka[3] - ka[1]), 1e-9);
}

TEST(QtTuval, GreyPictureBecomesOneRgbCommandAtTheOrigin) {
  QtTuval t;
  const std::uint8_t gri[] = {0, 50, 100, 150, 200, 250, 10, 20};
  t.kati_img(ResimGorunumu{4, 2, 1, gri});
  ASSERT_EQ(t.komutlar.size(), 1u);
  EXPECT_EQ(t.komutlar[0].k, (std::vector<double>{0, 0}));
  const RgbResmi* r = t.komutlar[0].kw.bul("img")->resim();
  EXPECT_EQ(r->rgb[9], 150);
  EXPECT_EQ(r->rgb[10], 150);
  t.resim_ekle(ResimGorunumu{4, 2, 2, gri});
  EXPECT_EQ(t.komutlar.size(), 1u);
}

TEST(QtTuval, PressesReachTheirCallbacksWithClassicButtons) {
  QtTuval t(200, 100);
  Kayit k;
  k.bagla(t);
  t.show();
  k.olaylar.clear();
  QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(12, 34));
  EXPECT_EQ(t.tus(), 1);
  QTest::mouseRelease(&t, Qt::LeftButton, {}, QPoint(12, 34));
  EXPECT_EQ(t.tus(), 0);
  QTest::mousePress(&t, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(t.tus(), 3);
  hareket_et(&t, QPoint(6, 6), Qt::RightButton);
  QTest::mouseRelease(&t, Qt::RightButton, {}, QPoint(6, 6));
  QTest::mousePress(&t, Qt::MiddleButton, {}, QPoint(5, 5));
  EXPECT_EQ(t.tus(), 2);
  QTest::mouseRelease(&t, Qt::MiddleButton, {}, QPoint(5, 5));
  QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(5, 5));
  hareket_et(&t, QPoint(7, 7), Qt::LeftButton);  // no sol_surukle: nothing, not even hover
  QTest::mouseRelease(&t, Qt::LeftButton, {}, QPoint(7, 7));
  hareket_et(&t, QPoint(8, 8), Qt::NoButton);
  EXPECT_EQ(k.olaylar, (std::vector<std::string>{"tik 12,34", "bas", "surukle 3", "bas", "tik 5,5", "hareket"}));
}

TEST(QtTuval, DoubleClickGivesOnePressThenCift) {
  QtTuval t(200, 100);
  Kayit k;
  k.bagla(t);
  t.show();
  k.olaylar.clear();
  cift_tikla(&t, Qt::LeftButton, QPoint(3, 3));
  cift_tikla(&t, Qt::RightButton, QPoint(3, 3));
  EXPECT_EQ(k.olaylar, (std::vector<std::string>{"tik 3,3", "cift", "bas"}));
}

TEST(QtTuval, WheelLeaveAndResizeReachTheirCallbacks) {
  QtTuval t;
  Kayit k;
  k.bagla(t);
  QWheelEvent yatay(QPointF(4, 4), QPointF(4, 4), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&t, &yatay);
  QWheelEvent dikey(QPointF(4, 4), QPointF(4, 4), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&t, &dikey);
  QEvent cik(QEvent::Leave);
  QApplication::sendEvent(&t, &cik);
  t.resize(50, 60);
  t.show();
  EXPECT_EQ(k.olaylar, (std::vector<std::string>{"tekerlek 0", "tekerlek -120", "ayrildi", "boyut"}));
}

TEST(QtTuval, ADeadCanvasCallsNoCallbackButStillResetsTheButtonAndPaints) {
  QtTuval t(100, 60);
  Kayit k;
  k.bagla(t);
  t.show();
  k.olaylar.clear();
  QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(3, 3));
  t.olu = true;
  QTest::mousePress(&t, Qt::RightButton, {}, QPoint(3, 3));
  EXPECT_EQ(t.tus(), 1);
  QTest::mouseRelease(&t, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(t.tus(), 0);
  hareket_et(&t, QPoint(4, 4), Qt::NoButton);
  cift_tikla(&t, Qt::LeftButton, QPoint(3, 3));
  QEvent cik(QEvent::Leave);
  QApplication::sendEvent(&t, &cik);
  t.resize(80, 40);
  EXPECT_EQ(k.olaylar, (std::vector<std::string>{"tik 3,3"}));
  EXPECT_FALSE(t.winfo_exists());
  t.create_rectangle({0, 0, 50, 50}, {{"fill", "#000000"}});
  EXPECT_EQ(t.grab().toImage().pixelColor(20, 20), QColor(Qt::black));
}

TEST(QtTuval, APressWithoutItsCallbackGoesOnToTheTile) {
  int tik = 0;
  ModKutu karo([&] { ++tik; });
  auto* l = new QVBoxLayout(&karo);
  auto* t = new QtTuval(60, 40);
  l->addWidget(t);
  karo.show();
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(tik, 1);
  t->cagri.tik = [](const TuvalOlayi&) {};
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(tik, 1);
}

TEST(QtTuval, ACallbackThatThrowsStopsAtTheCanvas) {
  std::vector<std::string> gelen;
  auto eski = hata_isleyici_kur([&](const BeklenmeyenHata& h) { gelen.push_back(h.baglam + ": " + h.mesaj); });
  QtTuval t(50, 50);
  t.cagri.tik = [](const TuvalOlayi&) { throw std::runtime_error("seçim bozuk"); };
  t.show();
  QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(1, 1));
  hata_isleyici_kur(eski);
  EXPECT_EQ(gelen, (std::vector<std::string>{"Tuval tik: seçim bozuk"}));
  EXPECT_EQ(t.tus(), 1);
}

TEST(QtTuval, AFailingCommandShowsTheErrorLineOverWhatWasDrawn) {
  QtTuval t(300, 80);
  t.create_rectangle({0, 0, 300, 80}, {{"fill", "#DBEAFE"}, {"outline", ""}});
  t.create_line({0, 60, 300, 60}, {{"width", 3}});
  t.komutlar.push_back(TuvalKomutu{"yazi", {}, {{"text", "x"}}});
  QImage g = t.grab().toImage();
  test::ekran_goruntusu(t, "qt_tuval_hata");
  EXPECT_EQ(g.pixelColor(150, 40), QColor("#DBEAFE"));
  EXPECT_EQ(g.pixelColor(150, 60), QColor(Qt::black));
  EXPECT_EQ(g.pixelColor(0, 40), QColor("#E2E8F0"));
  bool kirmizi = false;
  for (int y = 6; y < 22 && !kirmizi; ++y) {
    for (int x = 8; x < 200 && !kirmizi; ++x) {
      QColor c = g.pixelColor(x, y);
      kirmizi = c.red() > 140 && c.green() < 90 && c.blue() < 90;
    }
  }
  EXPECT_TRUE(kirmizi);
}

TEST(QtTuval, ScreenshotOfAMixedDrawing) {
  QtTuval t(520, 300);
  t.create_rectangle({10, 10, 510, 290}, {{"fill", "#F8FAFC"}, {"outline", "#CBD5E1"}});
  t.create_polygon({{60, 220}, {60, 120}, {200, 120}, {200, 160}, {320, 160}, {320, 220}},
                   {{"fill", "#BFDBFE"}, {"outline", "#1E3A8A"}, {"width", 2}});
  t.create_polygon({{330, 220}, {330, 140}, {480, 140}, {480, 220}}, {{"fill", "#FED7AA"}, {"stipple", "gray50"}, {"outline", "#9A3412"}});
  t.create_rectangle({360, 60, 470, 120}, {{"fill", "#64748B"}, {"tarama", "/"}, {"outline", "#334155"}});
  t.create_line({40, 220, 500, 220}, {{"fill", "#DC2626"}, {"dash", {8, 4}}});
  t.create_line({60, 100, 200, 100}, {{"arrow", "both"}, {"fill", "#0F172A"}});
  t.create_text(130, 92, {{"text", "Ø40"}, {"anchor", "s"}, {"font", YaziTipi{"DejaVu Sans", 10, "bold"}}});
  t.create_oval({220, 40, 300, 100}, {{"outline", "#15803D"}, {"width", 3}});
  t.create_arc({220, 40, 300, 100}, {{"start", 30}, {"extent", 120}, {"outline", "#B45309"}, {"width", 5}, {"capstyle", "round"}});
  t.kaydet();
  t.kirp(30, 240, 120, 280);
  t.create_oval({10, 230, 200, 330}, {{"fill", "#A855F7"}});
  t.geri_yukle();
  std::vector<std::uint8_t> px(60 * 30 * 3);
  for (int i = 0; i < 60 * 30; ++i) {
    px[3 * i] = static_cast<std::uint8_t>(4 * (i % 60));
    px[3 * i + 1] = 120;
    px[3 * i + 2] = static_cast<std::uint8_t>(8 * (i / 60));
  }
  t.resim_ekle(ResimGorunumu{60, 30, 3, px}, 440, 245);
  t.create_text(260, 280, {{"text", "Yarım profil\nikinci satır"}, {"anchor", "center"}, {"fill", "#1F6FEB"}});
  QString yol = test::ekran_goruntusu(t, "qt_tuval");
  QImage g(yol);
  EXPECT_EQ(g.size(), QSize(520, 300));
  EXPECT_EQ(g.pixelColor(130, 200), QColor("#BFDBFE"));
  EXPECT_EQ(g.pixelColor(150, 290 - 20), QColor("#F8FAFC"));  // the clipped oval stays inside its box
}

}  // namespace
}  // namespace redav::qt
