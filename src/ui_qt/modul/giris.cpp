// The one entry point of the Qt interface module.
#include <QApplication>

#include "core/platform.hpp"

extern "C" __attribute__((visibility("default"))) int redav_qt_giris(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvindal Redav"));
  redav::sayisal_yerel_ayari_sifirla();
  // The main window and its start-up steps join here; until then the module
  // only proves that Qt starts.
  return 0;
}
