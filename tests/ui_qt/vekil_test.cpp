#include "ui_qt/uyum/vekil.hpp"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace redav::qt {
namespace {

TEST(Vekil, LabelShowsPlainTextAndItsColour) {
  QLabel l;
  l.setStyleSheet("color: #64748B; font-weight: 600;");
  Etiket e(&l);
  EXPECT_TRUE(e.winfo_exists());
  e.config({.text = "<b>kalın değil</b>", .foreground = "#B91C1C"});
  EXPECT_EQ(l.textFormat(), Qt::PlainText);
  EXPECT_EQ(e.cget("text"), "<b>kalın değil</b>");
  EXPECT_EQ(l.styleSheet(), "color: #B91C1C;");
  e.config({.foreground = ""});
  EXPECT_EQ(l.styleSheet(), "color: #B91C1C;");
  e.config({.text = ""});
  EXPECT_EQ(l.text(), "");
  EXPECT_EQ(e.cget("foreground"), "");
  e.olu = true;
  e.config({.text = "yeni"});
  EXPECT_EQ(l.text(), "");
  l.setText("hala");
  EXPECT_EQ(e.cget("text"), "");
}

TEST(Vekil, ALabelFoundDestroyedMarksItsProxyDead) {
  auto* l = new QLabel;
  Etiket e(l);
  delete l;
  EXPECT_EQ(e.cget("text"), "");
  EXPECT_TRUE(e.winfo_exists());
  e.config({.text = "x"});
  EXPECT_FALSE(e.winfo_exists());
}

TEST(Vekil, ListChangesAreSilentAndRowsOnlyAppend) {
  QListWidget w;
  int secim = 0;
  ListeVekil l(&w, [&] { ++secim; });
  l.insert("b");
  l.insert("a");
  EXPECT_EQ(w.item(0)->text(), "b");
  EXPECT_EQ(w.item(1)->text(), "a");
  l.selection_set(1);
  EXPECT_EQ(l.curselection(), (std::vector<int>{1}));
  EXPECT_EQ(secim, 0);
  l.selection_clear();
  EXPECT_TRUE(l.curselection().empty());
  l.selection_set(0);
  l.sil();
  EXPECT_EQ(w.count(), 0);
  EXPECT_EQ(secim, 0);
  for (int i = 0; i < 3; ++i) l.insert("satır " + std::to_string(i));
  w.show();
  QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.visualItemRect(w.item(2)).center());
  EXPECT_EQ(secim, 1);
  EXPECT_EQ(l.curselection(), (std::vector<int>{2}));
}

TEST(Vekil, MultiSelectionIsReportedAscending) {
  QListWidget w;
  w.setSelectionMode(QAbstractItemView::MultiSelection);
  ListeVekil l(&w);
  for (int i = 0; i < 6; ++i) l.insert(std::to_string(i));
  w.item(4)->setSelected(true);
  w.item(1)->setSelected(true);
  EXPECT_EQ(l.curselection(), (std::vector<int>{1, 4}));
}

TEST(Vekil, SeeScrollsOnlyToExistingRowsAndADeadListDoesNothing) {
  QListWidget w;
  w.resize(100, 60);
  ListeVekil l(&w);
  for (int i = 0; i < 50; ++i) l.insert(std::to_string(i));
  w.show();
  l.see(-1);
  l.see(50);
  EXPECT_EQ(w.verticalScrollBar()->value(), 0);
  l.see(49);
  EXPECT_GT(w.verticalScrollBar()->value(), 0);
  l.selection_set(3);
  l.olu = true;
  EXPECT_TRUE(l.curselection().empty());
  l.insert("yeni");
  l.sil();
  EXPECT_EQ(w.count(), 50);
  EXPECT_FALSE(l.winfo_exists());
}

TEST(Vekil, TreeKeysAreTextsAndIntegersAddressTheSameRow) {
  QTreeWidget w;
  AgacVekil a(&w);
  QTreeWidgetItem* o = a.ekle_oge("5", {"5", "Radyal delik"});
  EXPECT_EQ(o->text(1), "Radyal delik");
  EXPECT_TRUE(a.exists(5));
  EXPECT_TRUE(a.exists("5"));
  EXPECT_FALSE(a.exists(std::nullopt));
  EXPECT_EQ(a.get_children(), (std::vector<std::string>{"5"}));
  a.selection_set(5);
  EXPECT_EQ(a.selection(), (std::vector<std::string>{"5"}));
  a.selection_set(std::vector<std::string>{});
  a.selection_set("5");
  EXPECT_EQ(a.selection(), (std::vector<std::string>{"5"}));
  a.selection_set(std::vector<std::int64_t>{5});
  EXPECT_EQ(a.selection(), (std::vector<std::string>{"5"}));
}

TEST(Vekil, TreeSelectionSetReplacesTheSelectionAndReportsOnce) {
  QTreeWidget w;
  w.setSelectionMode(QAbstractItemView::ExtendedSelection);
  AgacVekil a(&w);
  int sinyal = 0, secim = 0;
  QObject::connect(&w, &QTreeWidget::itemSelectionChanged, [&] { ++sinyal; });
  for (const char* k : {"7", "3", "5"}) a.ekle(k, {k});
  auto* gri = new QTreeWidgetItem(QStringList{"açıklama"});
  w.addTopLevelItem(gri);
  gri->setSelected(true);
  a.selection_set(std::vector<std::string>{"3", "5"});  // no callback yet: nothing is called
  a._secim = [&] { ++secim; };
  sinyal = 0;
  a.selection_set(std::vector<std::string>{"5", "7", "5"});
  EXPECT_EQ(a.selection(), (std::vector<std::string>{"7", "5"}));
  EXPECT_EQ(secim, 1);
  EXPECT_EQ(sinyal, 0);
  EXPECT_TRUE(gri->isSelected());
  a.selection_set(std::vector<std::string>{"99"});
  EXPECT_TRUE(a.selection().empty());
  a.selection_set(std::vector<std::string>{});
  EXPECT_EQ(secim, 3);
  EXPECT_EQ(a.get_children(), (std::vector<std::string>{"7", "3", "5"}));
}

TEST(Vekil, UserSelectionIsReportedInRegistrationOrder) {
  QTreeWidget w;
  w.setSelectionMode(QAbstractItemView::ExtendedSelection);
  AgacVekil a(&w);
  for (const char* k : {"7", "3", "5"}) a.ekle(k, {k});
  w.topLevelItem(2)->setSelected(true);
  w.topLevelItem(0)->setSelected(true);
  EXPECT_EQ(a.selection(), (std::vector<std::string>{"7", "5"}));
}

TEST(Vekil, ADeadTreeKeepsAnsweringFromItsKeysOnly) {
  QTreeWidget w;
  int secim = 0;
  AgacVekil a(&w);
  a._secim = [&] { ++secim; };
  a.ekle(1, {"a"});
  a.selection_set(1);
  a.olu = true;
  EXPECT_TRUE(a.selection().empty());
  a.selection_set(std::vector<std::string>{});
  EXPECT_EQ(secim, 1);
  EXPECT_TRUE(w.topLevelItem(0)->isSelected());
  EXPECT_EQ(a.get_children(), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(a.exists(1));
  EXPECT_FALSE(a.winfo_exists());
}

TEST(Vekil, AKeyAddedTwiceKeepsItsPlaceAndActsOnTheNewerRow) {
  QTreeWidget w;
  AgacVekil a(&w);
  a.ekle("a", {"eski"});
  a.ekle("b", {"b"});
  a.ekle("a", {"yeni"});
  EXPECT_EQ(a.get_children(), (std::vector<std::string>{"a", "b"}));
  a.selection_set("a");
  EXPECT_FALSE(w.topLevelItem(0)->isSelected());
  EXPECT_TRUE(w.topLevelItem(2)->isSelected());
}

TEST(Vekil, AUserSelectionRunsTheCallbackGivenAtConstruction) {
  QListWidget lw;
  QTreeWidget tw;
  int l = 0, t = 0;
  ListeVekil lv(&lw, [&] { ++l; });
  AgacVekil av(&tw, [&] { ++t; });
  lv.insert("x");
  av.ekle("k", {"k"});
  lw.item(0)->setSelected(true);
  tw.topLevelItem(0)->setSelected(true);
  EXPECT_EQ(l, 1);
  EXPECT_EQ(t, 1);
}

}  // namespace
}  // namespace redav::qt
