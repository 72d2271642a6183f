#include "ui_qt/uyum/karo.hpp"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/servis/hata.hpp"

ModKutu::ModKutu(std::function<void()> tik, QWidget* ust) : QFrame(ust), _tik(std::move(tik)) {
  setCursor(Qt::PointingHandCursor);
}

void ModKutu::config(std::string_view bg) {
  if (bg.empty() || olu) return;
  setStyleSheet(QStringLiteral("ModKutu { border: 2px solid ") +
                QString::fromUtf8(bg.data(), static_cast<qsizetype>(bg.size())) +
                QStringLiteral("; border-radius: 6px; background: #FFFFFF; }"));
}

void ModKutu::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (auto f = _tik) redav::sinirda("Mod karosu", f);
}

DevirSimge::DevirSimge(const QString& t, QWidget* ust) : QWidget(ust), tur(t), renk(QStringLiteral("#64748B")) {
  setFixedSize(28, 20);
}

void DevirSimge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(QStringLiteral("#CBD5E1")), 1));
  p.drawLine(QPointF(3, 17), QPointF(26, 17));
  p.drawLine(QPointF(3, 17), QPointF(3, 2));
  p.setPen(QPen(renk, 2));
  if (tur == QStringLiteral("degisken")) {
    QPainterPath yol(QPointF(4, 15));
    yol.cubicTo(QPointF(14, 14), QPointF(19, 10), QPointF(25, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
  } else {
    p.drawLine(QPointF(4, 8), QPointF(25, 8));
  }
}

DevirKutu::DevirKutu(const QString& tur, const QString& metin, std::function<void()> tik, QWidget* ust)
    : QFrame(ust), _tik(std::move(tik)) {
  setCursor(Qt::PointingHandCursor);
  setFixedHeight(34);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(8, 3, 10, 3);
  l->setSpacing(7);
  simge = new DevirSimge(tur);
  l->addWidget(simge);
  yazi = new QLabel(metin);
  yazi->setTextFormat(Qt::PlainText);
  l->addWidget(yazi);
  secili(false);
}

void DevirKutu::secili(bool evet) {
  if (olu) return;
  if (evet) {
    setStyleSheet(QStringLiteral("DevirKutu { border: 2px solid #2563EB; border-radius: 6px; background: #EFF5FF; }"
                                 "QLabel { color: #0F172A; font-weight: 600; }"));
    simge->renk = QColor(QStringLiteral("#2563EB"));
  } else {
    setStyleSheet(QStringLiteral("DevirKutu { border: 1px solid #CBD5E1; border-radius: 6px; background: #FFFFFF; }"
                                 "QLabel { color: #475569; }"));
    simge->renk = QColor(QStringLiteral("#94A3B8"));
  }
  simge->update();
}

void DevirKutu::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (auto f = _tik) redav::sinirda("Devir karosu", f);
}
