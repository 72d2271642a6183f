#include "app/qt_modulu.hpp"

#include <cstdlib>

#include <gtest/gtest.h>

namespace redav {
namespace {

TEST(QtModulu, MissingModuleGivesAReasonNamingItsPath) {
  auto r = QtModulu::yukle("/yok/klasor/libredav_qt.so");
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  EXPECT_NE(std::get<std::string>(r).find("/yok/klasor/libredav_qt.so"), std::string::npos);
}

TEST(QtModulu, ModuleWithoutTheEntryPointIsRefusedWithItsName) {
  auto r = QtModulu::yukle(REDAV_BOS_MODUL);
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  const auto& neden = std::get<std::string>(r);
  EXPECT_NE(neden.find(REDAV_BOS_MODUL), std::string::npos) << neden;
  EXPECT_NE(neden.find("redav_qt_giris"), std::string::npos) << neden;
}

TEST(QtModulu, AFileThatIsNoModuleIsRefusedWithTheLoadersReason) {
  auto r = QtModulu::yukle(REDAV_TEST_DATA_DIR);
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  EXPECT_NE(std::get<std::string>(r).find(REDAV_TEST_DATA_DIR), std::string::npos);
}

TEST(QtModulu, PresentModuleRunsItsEntry) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto r = QtModulu::yukle(REDAV_QT_MODULU);
  ASSERT_TRUE(std::holds_alternative<QtModulu>(r)) << std::get<std::string>(r);
  char ad[] = "redav";
  char* argv[] = {ad, nullptr};
  EXPECT_EQ(std::get<QtModulu>(r).calistir(1, argv), 0);
}

TEST(QtModulu, ModuleIsLookedForBesideTheExecutable) {
  auto y = qt_modul_yolu();
  EXPECT_EQ(y.filename(), "libredav_qt.so");
  EXPECT_TRUE(y.parent_path().is_absolute());
}

}  // namespace
}  // namespace redav
