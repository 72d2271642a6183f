// Qt tests run offscreen with one application object for the whole program.
#include <QApplication>

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/platform.hpp"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  redav::sayisal_yerel_ayari_sifirla();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
