// Screenshots of test windows for the developer to look at (no pixel
// asserts): written as PNG into the folder the build names.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace redav::test {

inline QString ekran_goruntusu(QWidget& w, const QString& ad) {
  QDir().mkpath(QStringLiteral(REDAV_EKRAN_KLASORU));
  QString yol = QStringLiteral(REDAV_EKRAN_KLASORU) + "/" + ad + ".png";
  w.grab().save(yol);
  return yol;
}

}  // namespace redav::test
