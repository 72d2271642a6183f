// One Tk interpreter for the Tk tests of this program, made on the main
// thread. Tk needs an X display: scripts/test.sh runs the tests under
// xvfb-run; without DISPLAY a test fails with a message saying so.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ui_classic/tk/tcl.hpp"

namespace redav::test {

inline tk::TclYorumlayici* tk_yorumlayici() {
  static std::unique_ptr<tk::TclYorumlayici> y;
  if (!y) {
    if (!std::getenv("DISPLAY")) return nullptr;
    y = std::make_unique<tk::TclYorumlayici>();
  }
  return y.get();
}

#define REDAV_TK_GEREK(y)                                                                       \
  tk::TclYorumlayici* y = test::tk_yorumlayici();                                               \
  if (!y) {                                                                                     \
    FAIL() << "Tk tests need an X display (DISPLAY is not set); run them through "               \
              "scripts/test.sh, which starts xvfb-run, or under xvfb-run -a yourself";          \
  }

}  // namespace redav::test
