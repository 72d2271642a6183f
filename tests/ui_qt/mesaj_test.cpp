#include "ui_qt/uyum/mesaj.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include <gtest/gtest.h>

#include "support/ui/sahte_kutular.hpp"
#include "ui/servis/hata.hpp"

namespace redav::qt {
namespace {

// Answers the next modal box: presses the button of `rol`, or Escape.
void cevapla(std::optional<QMessageBox::StandardButton> dugme, QString* baslik = nullptr, bool* ebeveynsiz = nullptr) {
  QTimer::singleShot(0, [=] {
    auto* k = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(k, nullptr);
    if (baslik) *baslik = k->windowTitle();
    if (ebeveynsiz) *ebeveynsiz = k->parentWidget() == nullptr;
    if (dugme) {
      k->button(*dugme)->click();
    } else {
      QTest::keyClick(k, Qt::Key_Escape);
    }
  });
}

TEST(Mesaj, AskYesNoIsTrueOnlyForYes) {
  QtMesaj m;
  cevapla(QMessageBox::Yes);
  EXPECT_TRUE(m.askyesno("Soru", "Devam?"));
  cevapla(QMessageBox::No);
  EXPECT_FALSE(m.askyesno("Soru", "Devam?"));
  cevapla(std::nullopt);
  EXPECT_FALSE(m.askyesno("Soru", "Devam?"));
}

TEST(Mesaj, InfoBoxHasNoParentAndShowsItsTitle) {
  QtMesaj m;
  QString baslik;
  bool ebeveynsiz = false;
  cevapla(QMessageBox::Ok, &baslik, &ebeveynsiz);
  m.showinfo("Yan girinti", "Bulunamadı.");
  EXPECT_EQ(baslik, "Yan girinti");
  EXPECT_TRUE(ebeveynsiz);
}

TEST(Mesaj, QtScopeShowsQtBoxesAndRestoresTheClassicOnesEvenAfterAFailure) {
  test::SahteMesajKutulari klasik;
  MesajReferansi messagebox(klasik);
  {
    auto kapsam = _qt_mesaj(messagebox);
    EXPECT_EQ(messagebox.simdiki(), &qt_mesaj());
    {
      auto ic = _qt_mesaj(messagebox);
    }
    EXPECT_EQ(messagebox.simdiki(), &qt_mesaj());
    cevapla(QMessageBox::Ok);
    messagebox->showinfo("b", "m");
  }
  EXPECT_TRUE(klasik.cagrilar.empty());
  messagebox->showinfo("b", "m");
  EXPECT_EQ(klasik.cagrilar.size(), 1u);
  try {
    auto kapsam = _qt_mesaj(messagebox);
    throw std::runtime_error("öneri");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(messagebox.simdiki(), &klasik);
}

TEST(Mesaj, KeyHookSeesKeysFirst) {
  int kanca = 0;
  Diyalog d(nullptr, [&](QKeyEvent* e) {
    ++kanca;
    return e->key() == Qt::Key_Plus;
  });
  auto* b = new QPushButton("x", &d);
  d.show();
  b->setFocus();
  QTest::keyClick(&d, Qt::Key_Plus);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(kanca, 1);
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST(Mesaj, AThrowingKeyHookDropsTheKey) {
  std::vector<std::string> gelen;
  auto eski = hata_isleyici_kur([&](const BeklenmeyenHata& h) { gelen.push_back(h.mesaj); });
  Diyalog d(nullptr, [](QKeyEvent*) -> bool { throw std::runtime_error("kanca"); });
  d.show();
  QTest::keyClick(&d, Qt::Key_Escape);
  hata_isleyici_kur(eski);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(gelen, (std::vector<std::string>{"kanca"}));
}

TEST(Mesaj, FileFiltersBecomeQtFilterText) {
  EXPECT_EQ(filtre_metni({{"STEP dosyaları", {"*.step", "*.stp"}}, {"Tüm dosyalar", {"*"}}}),
            "STEP dosyaları (*.step *.stp);;Tüm dosyalar (*)");
  EXPECT_EQ(filtre_metni({}), "");
}

TEST(Zamanlayici, QtTimersRunOnceRepeatAndCancel) {
  QtZamanlayici z;
  int bir = 0, iptal = 0, tekrar = 0;
  z.after(1, [&] { ++bir; });
  auto j = z.after(1, [&] { ++iptal; });
  j.iptal();
  ZamanlayiciJetonu t;
  t = z.her(1, [&] {
    if (++tekrar == 3) t.iptal();
  });
  (void)QTest::qWaitFor([&] { return tekrar >= 3 && bir == 1; }, 2000);
  QTest::qWait(20);
  EXPECT_EQ(bir, 1);
  EXPECT_EQ(iptal, 0);
  EXPECT_EQ(tekrar, 3);
  j.iptal();
}

}  // namespace
}  // namespace redav::qt
