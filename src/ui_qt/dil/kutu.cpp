#include "ui_qt/dil/kutu.hpp"

#include "core/dil.hpp"

namespace redav::dil {

std::string kutu_oku(const QComboBox* cb) {
  if (EN()) {
    int i = cb->currentIndex();
    if (i >= 0 && cb->itemText(i) == cb->currentText()) {
      QVariant k = cb->itemData(i, KAYNAK_ROLU);
      if (k.typeId() == QMetaType::QString) return k.toString().toStdString();
    }
  }
  return cb->currentText().toStdString();
}

void kutu_sec(QComboBox* cb, std::string_view v) {
  QString m = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
  if (EN()) {
    for (int i = 0; i < cb->count(); ++i) {
      QVariant k = cb->itemData(i, KAYNAK_ROLU);
      if (cb->itemText(i) == m || (k.typeId() == QMetaType::QString && k.toString() == m)) {
        cb->setCurrentIndex(i);
        return;
      }
    }
  }
  cb->setCurrentText(m);
}

}  // namespace redav::dil
