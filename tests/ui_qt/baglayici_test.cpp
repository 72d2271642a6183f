#include "ui_qt/uyum/baglayici.hpp"

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

#include "core/dil.hpp"
#include "ui_qt/dil/kutu.hpp"

namespace redav::qt {
namespace {

Deger m(const char* s) { return Deger{std::string(s)}; }

TEST(Baglayici, LineEditShowsTheValueAndStoresEveryKeystroke) {
  auto v = yeni_var(m("1.5"));
  QLineEdit e;
  int sayfa = 0, bitti = 0;
  bag_metin(v, &e, [&] { ++bitti; });
  QObject::connect(&e, &QLineEdit::textChanged, [&] { ++sayfa; });  // the page's own handler
  EXPECT_EQ(e.text(), "1.5");
  v->set(Deger{});
  EXPECT_EQ(e.text(), "");
  EXPECT_TRUE(bos_mu(v->get()));
  EXPECT_EQ(sayfa, 0);
  e.show();
  QTest::keyClicks(&e, "2,");
  EXPECT_EQ(std::get<std::string>(v->get()), "2,");
  EXPECT_EQ(sayfa, 2);
  QTest::keyClick(&e, Qt::Key_Return);
  EXPECT_EQ(bitti, 1);
}

TEST(Baglayici, CheckBoxStoresABooleanOnlyAfterTheUserActs) {
  auto v = yeni_var();
  QCheckBox cb;
  int komut = 0;
  bag_onay(v, &cb, [&] {
    ++komut;
    EXPECT_TRUE(std::holds_alternative<bool>(v->get()));  // stored before the command runs
  });
  EXPECT_FALSE(cb.isChecked());
  v->set(m("0"));
  EXPECT_TRUE(cb.isChecked());
  EXPECT_EQ(std::get<std::string>(v->get()), "0");
  EXPECT_EQ(komut, 0);
  cb.show();
  QTest::mouseClick(&cb, Qt::LeftButton);
  EXPECT_FALSE(std::get<bool>(v->get()));
  EXPECT_EQ(komut, 1);
}

TEST(Baglayici, ComboBoxKeepsItsItemForAnUnknownValue) {
  auto v = yeni_var(m("alin"));
  QComboBox cb;
  int komut = 0;
  bag_kutu(v, &cb, {m("boyuna"), m("alin"), Deger{std::int64_t{3}}}, [&] { ++komut; });
  EXPECT_EQ(cb.count(), 3);
  EXPECT_EQ(cb.itemText(2), "3");
  EXPECT_EQ(cb.currentText(), "alin");
  v->set(m("yok"));
  EXPECT_EQ(cb.currentText(), "alin");
  EXPECT_EQ(std::get<std::string>(v->get()), "yok");
  v->set(Deger{std::int64_t{3}});
  EXPECT_EQ(cb.currentIndex(), 2);
  EXPECT_EQ(komut, 0);
  cb.show();
  cb.setCurrentIndex(0);  // the user's choice reaches the store through the change signal
  EXPECT_EQ(std::get<std::string>(v->get()), "boyuna");
}

TEST(Baglayici, ComboBoxBindingNeverChangesTheHeldValue) {
  auto v = yeni_var(m("yok"));
  QComboBox cb;
  bag_kutu(v, &cb, {m("a"), m("b")});
  EXPECT_EQ(cb.currentIndex(), 0);
  EXPECT_EQ(std::get<std::string>(v->get()), "yok");
}

TEST(Baglayici, ComboBoxHoldsTheSourceTextWhileEnglishIsShown) {
  dil::sec("en");
  auto v = yeni_var(m("Boyuna"));
  QComboBox cb;
  bag_kutu(v, &cb, {m("Boyuna"), m("Alından")});
  cb.setItemText(1, "Facing");
  cb.setItemData(1, QStringLiteral("Alından"), dil::KAYNAK_ROLU);
  cb.setCurrentIndex(1);
  EXPECT_EQ(std::get<std::string>(v->get()), "Alından");
  v->set(m("Boyuna"));
  EXPECT_EQ(cb.currentIndex(), 0);
  v->set(m("Alından"));
  EXPECT_EQ(cb.currentIndex(), 1);
  dil::sec("tr");
}

TEST(Baglayici, RadioSetChecksTheMatchingOptionOnly) {
  auto v = yeni_var(m("orta"));
  QWidget w;
  auto* a = new QRadioButton("A", &w);
  auto* b = new QRadioButton("B", &w);
  int komut = 0;
  QButtonGroup* g = bag_radyo(v, {{m("sol"), a}, {m("sag"), b}}, [&] { ++komut; });
  EXPECT_EQ(g->parent(), a);
  EXPECT_FALSE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
  v->set(m("sag"));
  EXPECT_TRUE(b->isChecked());
  v->set(m("baska"));
  EXPECT_TRUE(b->isChecked());  // an exclusive group keeps its checked button
  EXPECT_EQ(komut, 0);
  w.show();
  QTest::mouseClick(a, Qt::LeftButton);
  EXPECT_EQ(std::get<std::string>(v->get()), "sol");
  QTest::mouseClick(a, Qt::LeftButton);
  EXPECT_EQ(komut, 2);
}

TEST(Baglayici, AfterTheWidgetIsGoneSetOnlyStores) {
  auto v = yeni_var();
  {
    QLineEdit e;
    bag_metin(v, &e);
  }
  EXPECT_NO_THROW(v->set(m("7")));
  EXPECT_FALSE(v->bagli());
  EXPECT_EQ(std::get<std::string>(v->get()), "7");
}

TEST(Baglayici, SilentWriteUnblocksSignalsThatWereBlockedBefore) {
  auto v = yeni_var();
  QLineEdit e;
  bag_metin(v, &e);
  e.blockSignals(true);
  v->set(m("x"));
  EXPECT_FALSE(e.signalsBlocked());
  auto yaz = _sessiz<QLineEdit>(&e, [](QLineEdit*, const Deger&) { throw std::runtime_error("x"); });
  EXPECT_THROW(yaz(Deger{}), std::runtime_error);
  EXPECT_FALSE(e.signalsBlocked());
}

TEST(Baglayici, ALaterBindingWritesOnlyIntoTheLastWidget) {
  auto v = yeni_var(m("a"));
  QLineEdit e1, e2;
  bag_metin(v, &e1);
  bag_metin(v, &e2);
  v->set(m("b"));
  EXPECT_EQ(e1.text(), "a");
  EXPECT_EQ(e2.text(), "b");
  e1.setText("kullanıcı");
  EXPECT_EQ(std::get<std::string>(v->get()), "kullanıcı");
}

}  // namespace
}  // namespace redav::qt
