#include "ui_qt/uyum/dugme.hpp"

#include "ui/servis/hata.hpp"

namespace redav::qt {

namespace {

std::function<QIcon(const QString&, int)>& saglayici() {
  static std::function<QIcon(const QString&, int)> f;
  return f;
}

}  // namespace

void simge_saglayici_kur(std::function<QIcon(const QString& ad, int boyut)> f) { saglayici() = std::move(f); }

QPushButton* _dugme(const QString& metin, std::function<void()> komut, const QString& ad, const QString& ikon) {
  auto* b = new QPushButton(metin);
  b->setAutoDefault(false);
  b->setDefault(false);
  if (!ad.isEmpty()) b->setObjectName(ad);
  if (!ikon.isEmpty() && saglayici()) b->setIcon(saglayici()(ikon, 16));
  QObject::connect(b, &QPushButton::clicked, b, [komut = std::move(komut), metin](bool) {
    if (komut) sinirda("Düğme " + metin.toStdString(), komut);
  });
  return b;
}

}  // namespace redav::qt
