#include "ui_classic/tk/tcl.hpp"

#include <filesystem>
#include <future>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/gecici_klasor.hpp"
#include "tk_ortam.hpp"

namespace redav::tk {
namespace {

TEST(TkBaglama, SendIsGoneAndTheRootIsWithdrawn) {
  REDAV_TK_GEREK(y);
  EXPECT_EQ(y->cagir({"info", "commands", "send"}), "");
  EXPECT_EQ(y->cagir({"wm", "state", "."}), "withdrawn");
}

TEST(TkBaglama, DataWithScriptSyntaxStaysData) {
  REDAV_TK_GEREK(y);
  test::GeciciKlasor k;
  std::string dosya = (k / "X").string();
  std::string kotu = "[exec touch " + dosya + "]";
  y->degisken_yaz("::redav_test_v", kotu);
  EXPECT_EQ(y->degisken_oku("::redav_test_v"), kotu);
  y->cagir({"label", ".redav_test_l", "-text", kotu});
  EXPECT_EQ(y->cagir({".redav_test_l", "cget", "-text"}), kotu);
  y->cagir({"destroy", ".redav_test_l"});
  EXPECT_EQ(y->cagir({"set", "::redav_test_v"}), kotu);
  y->guncelle();
  EXPECT_FALSE(std::filesystem::exists(dosya));
}

TEST(TkBaglama, ListsAreListObjectsNotText) {
  REDAV_TK_GEREK(y);
  auto l = TclNesne::liste({"a b", "{", "$x", TclNesne(3)});
  EXPECT_EQ(y->cagir({"llength", l}), "4");
  EXPECT_EQ(y->liste_ogeleri(y->cagir_nesne({"lindex", TclNesne::liste({l}), "0"})),
            (std::vector<std::string>{"a b", "{", "$x", "3"}));
}

TEST(TkBaglama, ATclErrorBecomesAnException) {
  REDAV_TK_GEREK(y);
  EXPECT_THROW(y->cagir({"yok_boyle_bir_komut"}), TclHatasi);
  EXPECT_EQ(y->cagir({"set", "::redav_test_ok", "1"}), "1");
}

TEST(TkBaglama, ThrowingCallbackReachesTheHandlerAndTkRunsOn) {
  REDAV_TK_GEREK(y);
  std::vector<std::string> gelen;
  y->hata_isleyici_kur([&](const BeklenmeyenHata& h) { gelen.push_back(h.tur + ": " + h.mesaj); });
  std::string cmd = y->komut_ekle("test", [](const std::vector<std::string>& a) -> std::string {
    if (a.at(0) == "at") throw std::runtime_error("tık bozuk");
    return "ok " + a.at(0);
  });
  EXPECT_EQ(y->cagir({cmd, "x"}), "ok x");
  EXPECT_EQ(y->cagir({cmd, "at"}), "");
  EXPECT_EQ(gelen, (std::vector<std::string>{"std::runtime_error: tık bozuk"}));
  EXPECT_EQ(y->cagir({"expr", "1+1"}), "2");
  y->komut_sil(cmd);
  y->hata_isleyici_kur(nullptr);
}

TEST(TkBaglama, ACommandMayDeleteItselfWhileItRuns) {
  REDAV_TK_GEREK(y);
  std::string ad;
  int n = 0;
  ad = y->komut_ekle("kendini_sil", [&](const std::vector<std::string>&) {
    y->komut_sil(ad);
    ++n;
    return std::string("bitti");
  });
  EXPECT_EQ(y->cagir({ad}), "bitti");
  EXPECT_EQ(n, 1);
  EXPECT_THROW(y->cagir({ad}), TclHatasi);
}

TEST(TkBaglama, ACallFromASecondThreadIsRefused) {
  REDAV_TK_GEREK(y);
  auto f = std::async(std::launch::async, [y] {
    try {
      y->cagir({"set", "::x", "1"});
      return std::string("kabul edildi");
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
  });
  EXPECT_NE(f.get().find("iş parçacığında"), std::string::npos);
}

TEST(TkBaglama, InterpreterWithoutTkNeedsNoDisplay) {
  TclYorumlayici y{TclYorumlayici::YalnizTcl{}};
  EXPECT_FALSE(y.tk_var());
  EXPECT_EQ(y.cagir({"string", "length", "çğü"}), "3");
}

}  // namespace
}  // namespace redav::tk
