#include "ui_qt/uyum/qt_tuval.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "core/dil.hpp"
#include "render/tuval/renk.hpp"
#include "ui/servis/hata.hpp"
#include "ui_qt/uyum/oynat.hpp"

namespace redav::qt {

namespace {

QColor renk(std::string_view s) {
  if (auto r = renk_oku(s)) return QColor(r->r, r->g, r->b, r->a);
  return QColor(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

std::optional<int> boyut(std::optional<int> v) {
  if (v && *v != 0) return v;
  return std::nullopt;
}

}  // namespace

TuvalOlayi _olay(const QPointF& konum) { return TuvalOlayi{konum.x(), konum.y()}; }

QtTuval::QtTuval(std::optional<int> en, std::optional<int> boy, const QString& zemin, QWidget* ust)
    : QWidget(ust), sabit_en_(boyut(en)), sabit_boy_(boyut(boy)) {
  QColor z = renk(zemin.toStdString());
  zemin_ = z.isValid() ? z : QColor(Qt::white);
  KayitTuvali::zemin = zemin_.name().toStdString();
  if (sabit_en_) setFixedWidth(*sabit_en_);
  if (sabit_boy_) setFixedHeight(*sabit_boy_);
  setMouseTracking(true);
}

int QtTuval::winfo_width() const { return width() > 1 ? width() : sabit_en_.value_or(400); }
int QtTuval::winfo_height() const { return height() > 1 ? height() : sabit_boy_.value_or(300); }

int QtTuval::create_text(double x, double y, Secenekler kw) {
  if (const TuvalDegeri* t = kw.bul("text"); t && t->metin()) kw.ayarla("text", dil::c(*t->metin()));
  return KayitTuvali::create_text(x, y, std::move(kw));
}

bool QtTuval::renk_gecerli(std::string_view r) const { return !r.empty() && renk(r).isValid(); }

void QtTuval::configure(std::string_view bg) {
  if (!renk_gecerli(bg)) return;
  zemin_ = renk(bg);
  KayitTuvali::configure(bg);
}

YaziOlcusu QtTuval::yazi_olc(std::string_view metin, const YaziTipi& f) const {
  TuvalDegeri d(f);
  QFontMetricsF fm(_yazi_tipi(&d));
  const QStringList satir = QString::fromUtf8(metin.data(), static_cast<qsizetype>(metin.size())).split('\n');
  double w = 0;
  for (const QString& s : satir) w = std::max(w, fm.horizontalAdvance(s));
  return {w, fm.height() * static_cast<double>(satir.size())};
}

void QtTuval::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), zemin_);
  try {
    oynat(p, komutlar);
  } catch (const std::exception& e) {
    p.setClipping(false);
    p.setPen(QColor(0xB9, 0x1C, 0x1C));
    p.drawText(QPointF(8, 18), QString::fromStdString(dil::c("Çizim hatası: ") + e.what()));
  }
  p.setClipping(false);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, width() - 1, height() - 1);
}

void QtTuval::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (cagri.boyut_degisti && !olu) sinirda("Tuval boyut_degisti", cagri.boyut_degisti);
}

void QtTuval::mousePressEvent(QMouseEvent* e) {
  if (olu) return;
  TuvalOlayi o = _olay(e->position());
  if (e->button() == Qt::LeftButton) {
    _tus = 1;
    if (!cagri.tik) return QWidget::mousePressEvent(e);
    sinirda("Tuval tik", [&] { cagri.tik(o); });
  } else {
    _tus = e->button() == Qt::MiddleButton ? 2 : 3;
    if (!cagri.bas) return QWidget::mousePressEvent(e);
    sinirda("Tuval bas", [&] { cagri.bas(o); });
  }
}

void QtTuval::mouseReleaseEvent(QMouseEvent*) { _tus = 0; }

void QtTuval::mouseMoveEvent(QMouseEvent* e) {
  if (olu) return;
  TuvalOlayi o = _olay(e->position());
  if ((_tus == 2 || _tus == 3) && cagri.surukle) {
    int t = _tus;
    sinirda("Tuval surukle", [&] { cagri.surukle(o, t); });
  } else if (_tus == 1 && cagri.sol_surukle) {
    sinirda("Tuval sol_surukle", [&] { cagri.sol_surukle(o); });
  } else if (_tus == 0 && cagri.hareket) {
    sinirda("Tuval hareket", [&] { cagri.hareket(o); });
  }
}

void QtTuval::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && cagri.cift && !olu) sinirda("Tuval cift", cagri.cift);
}

void QtTuval::leaveEvent(QEvent*) {
  if (cagri.ayrildi && !olu) sinirda("Tuval ayrildi", cagri.ayrildi);
}

void QtTuval::wheelEvent(QWheelEvent* e) {
  if (!cagri.tekerlek || olu) return;
  TuvalOlayi o = _olay(e->position());
  int dy = e->angleDelta().y();
  sinirda("Tuval tekerlek", [&] { cagri.tekerlek(o, dy); });
}

}  // namespace redav::qt
