#include "ui_qt/uyum/dugme.hpp"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

#include <gtest/gtest.h>

#include "ui/servis/hata.hpp"

namespace redav::qt {
namespace {

TEST(MesajDugme, ButtonRunsItsCommandOnceAndIsNeverADefaultButton) {
  int n = 0;
  QDialog d;
  auto* l = new QVBoxLayout(&d);
  auto* e = new QLineEdit;
  l->addWidget(e);
  QPushButton* b = _dugme("Kapat", [&] { ++n; });
  l->addWidget(b);
  EXPECT_TRUE(b->objectName().isEmpty());
  EXPECT_TRUE(b->icon().isNull());
  EXPECT_FALSE(b->autoDefault());
  EXPECT_FALSE(b->isDefault());
  d.show();
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(n, 1);
  e->setFocus();
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(n, 1);
}

TEST(MesajDugme, NameAndIconAreSetOnlyWhenGiven) {
  simge_saglayici_kur([](const QString&, int boyut) {
    QPixmap p(boyut, boyut);
    p.fill(Qt::red);
    return QIcon(p);
  });
  std::unique_ptr<QPushButton> bos(_dugme("Kaydet", [] {}, "", ""));
  EXPECT_TRUE(bos->objectName().isEmpty());
  EXPECT_TRUE(bos->icon().isNull());
  std::unique_ptr<QPushButton> tam(_dugme("Kaydet", [] {}, "birincil", "kaydet"));
  EXPECT_EQ(tam->objectName(), "birincil");
  EXPECT_FALSE(tam->icon().isNull());
  simge_saglayici_kur(nullptr);
}

TEST(MesajDugme, AFailingCommandGoesToTheErrorHandler) {
  std::vector<std::string> gelen;
  auto eski = hata_isleyici_kur([&](const BeklenmeyenHata& h) { gelen.push_back(h.mesaj); });
  std::unique_ptr<QPushButton> b(_dugme("Hesapla", [] { throw std::runtime_error("olmadı"); }));
  b->click();
  hata_isleyici_kur(eski);
  EXPECT_EQ(gelen, (std::vector<std::string>{"olmadı"}));
}

}  // namespace
}  // namespace redav::qt
