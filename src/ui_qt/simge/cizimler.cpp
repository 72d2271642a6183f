// The drawings of the line icons, in canvas units (24 x 24, y downwards).
#include <QFont>
#include <QPointF>
#include <QRectF>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "ui_qt/simge/simge.hpp"

namespace redav::qt {

namespace {

void cizgi_dizisi(QPainter& p, std::initializer_list<QPointF> n) { p.drawPolyline(n.begin(), static_cast<int>(n.size())); }

void cokgen(QPainter& p, std::initializer_list<QPointF> n) { p.drawPolygon(n.begin(), static_cast<int>(n.size())); }

void cizgi(QPainter& p, double x0, double y0, double x1, double y1) { p.drawLine(QPointF(x0, y0), QPointF(x1, y1)); }

// A page of the given left edge with its upper right corner cut off.
void sayfa(QPainter& p, double sol) {
  cizgi_dizisi(p, {{sol, 3}, {15, 3}, {19, 7}, {19, 21}, {sol, 21}, {sol, 3}});
}

void yazi(QPainter& p, const char* aile, int punto, const QRectF& kutu, const QString& metin) {
  p.setPen(_kalem(MAVI, 1));
  QFont f(QString::fromLatin1(aile));
  f.setPointSize(punto);
  f.setBold(true);
  p.setFont(f);
  p.drawText(kutu, Qt::AlignCenter, metin);
}

void kup(QPainter& p, const QString& ad) {
  p.setPen(_kalem());
  const std::vector<QPointF> yuzler[3] = {
      {{5, 9}, {15, 9}, {15, 19}, {5, 19}},   // front
      {{5, 9}, {9, 5}, {19, 5}, {15, 9}},     // top
      {{15, 9}, {19, 5}, {19, 15}, {15, 19}}  // side
  };
  const char* isikli[3] = {"on", "ust", "uc"};
  for (int i = 0; i < 3; ++i) {
    bool dolu = ad == QLatin1String("izo") || ad == QLatin1String(isikli[i]);
    p.setBrush(dolu ? QBrush(MAVI_ACIK) : QBrush(Qt::NoBrush));
    p.drawPolygon(yuzler[i].data(), static_cast<int>(yuzler[i].size()));
  }
}

}  // namespace

QPainterPath _disli_yolu() {
  QPainterPath yol;
  for (int i = 0; i < 16; ++i) {
    double a = i * 22.5 * std::numbers::pi / 180.0;
    double r = i % 2 == 0 ? 9.5 : 7.0;
    QPointF v(12 + r * std::cos(a), 12 + r * std::sin(a));
    if (i == 0) {
      yol.moveTo(v);
    } else {
      yol.lineTo(v);
    }
  }
  yol.closeSubpath();
  return yol;
}

void _ciz(const QString& ad, QPainter& p) {
  p.setBrush(Qt::NoBrush);
  auto is = [&](const char* n) { return ad == QLatin1String(n); };

  if (is("ac")) {
    p.setPen(_kalem());
    cizgi_dizisi(p, {{3, 7}, {9, 7}, {11, 9}, {21, 9}, {21, 19}, {3, 19}, {3, 7}});
    p.setPen(_kalem(MAVI, 2));
    cizgi(p, 12, 12, 12, 17);
    cizgi_dizisi(p, {{9.5, 14.5}, {12, 12}, {14.5, 14.5}});
  } else if (is("proje")) {
    p.setPen(_kalem());
    cizgi_dizisi(p, {{6, 3}, {15, 3}, {19, 7}, {19, 21}, {6, 21}, {6, 3}});
    cizgi_dizisi(p, {{15, 3}, {15, 7}, {19, 7}});
    p.setPen(_kalem(MAVI, 2));
    cizgi(p, 9, 12, 16, 12);
    cizgi(p, 9, 16, 14, 16);
  } else if (is("kaydet")) {
    p.setPen(_kalem());
    cizgi_dizisi(p, {{4, 4}, {17, 4}, {20, 7}, {20, 20}, {4, 20}, {4, 4}});
    p.setBrush(MAVI_ACIK);
    p.drawRect(QRectF(7, 13, 10, 7));
    p.setBrush(Qt::NoBrush);
    p.setPen(_kalem(MAVI, 2));
    cizgi(p, 8, 4, 8, 9);
    cizgi(p, 8, 9, 15, 9);
  } else if (is("ham")) {
    p.setPen(_kalem(TURUNCU, 1.6));
    p.drawEllipse(QRectF(3, 7, 5, 10));
    cizgi(p, 5.5, 7, 19, 7);
    cizgi(p, 5.5, 17, 19, 17);
    p.drawArc(QRectF(16.5, 7, 5, 10), -1440, 2880);
  } else if (is("baglama")) {
    p.setPen(_kalem());
    p.drawRect(QRectF(3, 4, 6, 16));
    p.setBrush(KOYU);
    p.drawRect(QRectF(9, 5, 3, 4));
    p.drawRect(QRectF(9, 15, 3, 4));
    p.setBrush(MAVI_ACIK);
    p.setPen(_kalem(MAVI, 1.6));
    p.drawRect(QRectF(12, 9, 9, 6));
  } else if (is("tezgah")) {
    p.setPen(_kalem());
    p.drawRect(QRectF(2, 15, 20, 5));
    p.drawRect(QRectF(3, 6, 5, 9));
    p.drawRect(QRectF(18, 9, 3, 6));
    p.setPen(_kalem(MAVI, 2));
    cizgi(p, 8, 11, 18, 11);
  } else if (is("takim")) {
    p.setPen(_kalem());
    cizgi_dizisi(p, {{3, 21}, {12, 12}});
    cizgi_dizisi(p, {{5, 21}, {14, 12}});
    p.setBrush(MAVI);
    p.setPen(_kalem(MAVI, 1));
    cokgen(p, {{12, 8}, {17, 4}, {21, 8}, {16, 13}});
  } else if (is("ekle")) {
    p.setBrush(MAVI);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setPen(_kalem(Qt::white, 2.4));
    cizgi(p, 12, 7.5, 12, 16.5);
    cizgi(p, 7.5, 12, 16.5, 12);
  } else if (is("hesapla")) {
    p.setPen(_kalem(MAVI, 2));
    p.drawArc(QRectF(4, 4, 16, 16), 480, 2400);
    p.drawArc(QRectF(4, 4, 16, 16), 3360, 2400);
    cizgi_dizisi(p, {{16.5, 3.5}, {19, 6.5}, {15.5, 7.5}});
    cizgi_dizisi(p, {{7.5, 20.5}, {5, 17.5}, {8.5, 16.5}});
  } else if (is("simulasyon")) {
    p.setPen(_kalem());
    p.drawRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
    p.setBrush(MAVI);
    p.setPen(Qt::NoPen);
    cokgen(p, {{10, 8}, {16.5, 12}, {10, 16}});
  } else if (is("gkod")) {
    p.setPen(_kalem());
    sayfa(p, 5);
    yazi(p, "Consolas", 7, QRectF(5, 9, 14, 10), QStringLiteral("G1"));
  } else if (is("teklif")) {
    p.setPen(_kalem());
    cizgi_dizisi(p, {{5, 3}, {19, 3}, {19, 21}, {16.5, 19}, {14, 21}, {12, 19}, {10, 21}, {7.5, 19}, {5, 21}, {5, 3}});
    yazi(p, "Segoe UI", 8, QRectF(5, 5, 14, 12), QString(QChar(0x20BA)));
  } else if (is("ayar")) {
    p.setPen(_kalem());
    p.setBrush(Qt::NoBrush);
    p.drawPath(_disli_yolu());
    p.setPen(_kalem(MAVI, 2));
    p.drawEllipse(QRectF(9, 9, 6, 6));
  } else if (is("kutuphane")) {
    p.setPen(_kalem());
    p.drawRect(QRectF(4, 5, 4, 15));
    p.drawRect(QRectF(9, 5, 4, 15));
    p.setPen(_kalem(MAVI, 1.6));
    cokgen(p, {{14, 6.5}, {17.5, 5.5}, {21, 19}, {17.5, 20}});
  } else if (is("post")) {
    p.setPen(_kalem());
    sayfa(p, 5);
    p.setPen(_kalem(MAVI, 1.6));
    p.drawEllipse(QRectF(9, 11, 6, 6));
    cizgi(p, 12, 9, 12, 10.5);
    cizgi(p, 12, 17.5, 12, 19);
    cizgi(p, 7, 14, 8.5, 14);
    cizgi(p, 15.5, 14, 17, 14);
  } else if (is("izo") || is("on") || is("ust") || is("uc")) {
    kup(p, ad);
  } else if (is("sigdir")) {
    p.setPen(_kalem(MAVI, 2));
    const double koseler[4][4] = {{3, 3, 1, 1}, {21, 3, -1, 1}, {3, 21, 1, -1}, {21, 21, -1, -1}};
    for (const auto& k : koseler) {
      double x = k[0], y = k[1], dx = k[2], dy = k[3];
      cizgi_dizisi(p, {{x, y + 5 * dy}, {x, y}, {x + 5 * dx, y}});
    }
    p.setPen(_kalem());
    p.drawRect(QRectF(8, 8, 8, 8));
  } else if (is("kati")) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x94, 0xA3, 0xB8));
    p.drawRect(QRectF(5, 7, 14, 10));
    p.setBrush(QColor(0xCB, 0xD5, 0xE1));
    p.drawEllipse(QRectF(16, 7, 5, 10));
    p.setBrush(QColor(0x64, 0x74, 0x8B));
    p.drawEllipse(QRectF(3, 7, 5, 10));
  } else if (is("tel")) {
    p.setPen(_kalem(KOYU, 1.2));
    p.drawEllipse(QRectF(3, 7, 5, 10));
    p.drawEllipse(QRectF(16, 7, 5, 10));
    cizgi(p, 5.5, 7, 18.5, 7);
    cizgi(p, 5.5, 17, 18.5, 17);
  } else if (is("yol")) {
    p.setPen(_kalem(KIRMIZI, 1.4));
    cizgi_dizisi(p, {{20, 4}, {20, 8}});
    p.setPen(_kalem(YESIL, 2));
    cizgi_dizisi(p, {{20, 8}, {4, 8}, {4, 12}, {20, 12}, {20, 16}, {4, 16}, {4, 20}});
  } else if (is("freze")) {
    p.setPen(_kalem(TURUNCU, 1.8));
    p.drawRect(QRectF(4, 6, 16, 12));
    cizgi(p, 8, 6, 8, 18);
    cizgi(p, 16, 6, 16, 18);
  } else if (is("taret")) {
    p.setPen(_kalem());
    p.setBrush(Qt::NoBrush);
    QPointF altigen[6];
    for (int i = 0; i < 6; ++i) {
      double a = (60.0 * i + 30.0) * std::numbers::pi / 180.0;
      altigen[i] = QPointF(12 + 9 * std::cos(a), 12 + 9 * std::sin(a));
    }
    p.drawPolygon(altigen, 6);
    p.setPen(_kalem(MAVI, 1.6));
    p.drawEllipse(QRectF(9, 9, 6, 6));
    p.setBrush(MAVI);
    cokgen(p, {{12, 1.5}, {14, 4.5}, {10, 4.5}});
  } else if (is("eski")) {
    p.setPen(_kalem());
    p.drawRect(QRectF(3, 5, 18, 14));
    cizgi(p, 3, 9, 21, 9);
    p.setPen(_kalem(MAVI, 1.6));
    cizgi_dizisi(p, {{9, 13}, {7, 15}, {9, 17}});
    cizgi_dizisi(p, {{15, 13}, {17, 15}, {15, 17}});
  } else {
    p.setPen(_kalem());
    p.drawRect(QRectF(4, 4, 16, 16));
  }
}

}  // namespace redav::qt
