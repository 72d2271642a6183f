#include "ui_qt/simge/simge.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

#include "ui_qt/uyum/dugme.hpp"

namespace redav::qt {

const QColor MAVI(0x1F, 0x6F, 0xEB);
const QColor MAVI_ACIK(0xDB, 0xEA, 0xFE);
const QColor KOYU(0x33, 0x41, 0x55);
const QColor TURUNCU(0xEA, 0x58, 0x0C);
const QColor YESIL(0x16, 0xA3, 0x4A);
const QColor KIRMIZI(0xDC, 0x26, 0x26);

namespace {

// A line icon is keyed (name, size), a dot ("nokta", colour, size): the two
// kinds can never meet, whatever the texts.
using Anahtar = std::variant<std::pair<QString, int>, std::tuple<QString, QString, int>>;

struct Onbellek {
  std::map<Anahtar, QIcon> simgeler;
  std::size_t cizim = 0;
};

// Owned for the life of the process and never destroyed: no pixmap is
// freed by a static destructor after the application object is gone.
Onbellek& onbellek() {
  static Onbellek& o = *new Onbellek;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    throw std::logic_error("qt simge: icons need a running Qt GUI application");
  }
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
    throw std::logic_error("qt simge: icons are made only on the Qt thread");
  }
  return o;
}

void boyut_denetle(int boyut) {
  if (boyut < 1 || boyut > EN_BUYUK_BOYUT) {
    throw std::invalid_argument("qt simge: size " + std::to_string(boyut) + " outside 1.." +
                                std::to_string(EN_BUYUK_BOYUT));
  }
}

QPixmap saydam(int b) {
  QPixmap pm(b, b);
  if (pm.isNull()) throw std::runtime_error("qt simge: no pixmap of " + std::to_string(b) + " pixels");
  pm.fill(Qt::transparent);
  return pm;
}

void baslat(QPainter& p, QPixmap& pm) {
  if (!p.begin(&pm)) throw std::runtime_error("qt simge: the painter does not start");
  p.setRenderHint(QPainter::Antialiasing);
}

}  // namespace

QPen _kalem(const QColor& c, double w) { return QPen(QBrush(c), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QIcon simge(const QString& ad, int boyut) {
  Onbellek& o = onbellek();
  Anahtar anahtar = std::make_pair(ad, boyut);
  if (auto it = o.simgeler.find(anahtar); it != o.simgeler.end()) return it->second;
  boyut_denetle(boyut);
  QIcon ikon;
  for (int b : {boyut, 2 * boyut}) {
    QPixmap pm = saydam(b);
    QPainter p;
    baslat(p, pm);
    p.scale(b / 24.0, b / 24.0);
    _ciz(ad, p);
    p.end();
    ++o.cizim;
    ikon.addPixmap(pm);
  }
  o.simgeler.emplace(std::move(anahtar), ikon);
  return ikon;
}

QIcon nokta(const QString& renk, int boyut) {
  Onbellek& o = onbellek();
  Anahtar anahtar = std::make_tuple(QStringLiteral("nokta"), renk, boyut);
  if (auto it = o.simgeler.find(anahtar); it != o.simgeler.end()) return it->second;
  boyut_denetle(boyut);
  QPixmap pm = saydam(2 * boyut);
  QPainter p;
  baslat(p, pm);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(renk));
  p.drawEllipse(QRectF(boyut * 0.5, boyut * 0.5, boyut, boyut));
  p.end();
  ++o.cizim;
  QIcon ikon(pm);
  o.simgeler.emplace(std::move(anahtar), ikon);
  return ikon;
}

void simge_saglayicisini_kur() {
  simge_saglayici_kur([](const QString& ad, int boyut) { return simge(ad, boyut); });
}

std::size_t cizim_sayisi() { return onbellek().cizim; }
std::size_t onbellek_boyutu() { return onbellek().simgeler.size(); }

}  // namespace redav::qt
