#include "ui_qt/uyum/karo.hpp"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "ekran.hpp"
#include "kayit_motoru.hpp"

namespace {

TEST(Karo, ModeTileBorderFollowsConfig) {
  int tik = 0;
  ModKutu m([&] { ++tik; });
  EXPECT_TRUE(m.styleSheet().isEmpty());
  EXPECT_EQ(m.cursor().shape(), Qt::PointingHandCursor);
  m.config("#2563EB");
  EXPECT_EQ(m.styleSheet(), "ModKutu { border: 2px solid #2563EB; border-radius: 6px; background: #FFFFFF; }");
  m.config("");
  EXPECT_EQ(m.styleSheet(), "ModKutu { border: 2px solid #2563EB; border-radius: 6px; background: #FFFFFF; }");
  m.olu = true;
  m.config("#E5E7EB");
  EXPECT_NE(m.styleSheet().indexOf("#2563EB"), -1);
  m.show();
  QTest::mouseClick(&m, Qt::RightButton);
  EXPECT_EQ(tik, 1);
}

TEST(Karo, SpeedTileShowsItsSelection) {
  int tik = 0;
  DevirKutu d("degisken", "Değişken devir (sabit kesme hızı)", [&] { ++tik; });
  EXPECT_EQ(d.maximumHeight(), 34);
  EXPECT_EQ(d.simge->size(), QSize(28, 20));
  EXPECT_EQ(d.simge->renk, QColor("#94A3B8"));
  EXPECT_NE(d.styleSheet().indexOf("1px solid #CBD5E1"), -1);
  d.secili(true);
  EXPECT_EQ(d.simge->renk, QColor("#2563EB"));
  EXPECT_EQ(d.styleSheet(),
            "DevirKutu { border: 2px solid #2563EB; border-radius: 6px; background: #EFF5FF; }"
            "QLabel { color: #0F172A; font-weight: 600; }");
  d.secili(false);
  EXPECT_EQ(d.simge->renk, QColor("#94A3B8"));
  d.show();
  QTest::mouseClick(&d, Qt::RightButton);
  EXPECT_EQ(tik, 1);
  d.olu = true;
  d.secili(true);
  EXPECT_EQ(d.simge->renk, QColor("#94A3B8"));
  EXPECT_EQ(d.yazi->text(), "Değişken devir (sabit kesme hızı)");
}

TEST(Karo, SpeedIconDrawsACurveForVariableSpeedAndAFlatLineOtherwise) {
  for (const char* tur : {"degisken", "sabit", "baska"}) {
    DevirSimge s(tur);
    redav::test::KayitCihazi c;
    QPainter p(&c);
    s.render(&p);
    p.end();
    const auto& l = c.motor.cizimler;
    ASSERT_GE(l.size(), 3u) << tur;
    if (std::string(tur) == "degisken") {
      EXPECT_EQ(l.back().tur, "yol");
    } else {
      EXPECT_EQ(l.back().noktalar, (std::vector<QPointF>{{4, 8}, {25, 8}})) << tur;
    }
    EXPECT_DOUBLE_EQ(l.back().kalem.widthF(), 2);
  }
}

TEST(Karo, ScreenshotOfTheTiles) {
  QWidget w;
  w.setStyleSheet("background: #F8FAFC;");
  w.resize(420, 110);
  auto* m1 = new ModKutu({}, &w);
  m1->setGeometry(10, 10, 80, 60);
  m1->config("#2563EB");
  auto* m2 = new ModKutu({}, &w);
  m2->setGeometry(100, 10, 80, 60);
  m2->config("#E5E7EB");
  auto* d1 = new DevirKutu("degisken", "Değişken devir", {}, &w);
  d1->setGeometry(190, 10, 220, 34);
  d1->secili(true);
  auto* d2 = new DevirKutu("sabit", "Sabit devir", {}, &w);
  d2->setGeometry(190, 60, 220, 34);
  w.show();
  redav::test::ekran_goruntusu(w, "karolar");
}

}  // namespace
