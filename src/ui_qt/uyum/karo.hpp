// Clickable tiles of the technology page: the cutting-mode tile (a frame
// whose border colour shows the choice, recoloured through the classic
// frame's config call) and the spindle-speed mode tile with its icon. Both
// report any press to their owner (an exception stops at the tile and goes
// to the error handler); once dead they no longer change their look. They
// stay outside the namespace so the style sheet selectors name them.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

#include "ui/form/olu.hpp"

class ModKutu : public QFrame, public redav::Olu {
  Q_OBJECT

 public:
  explicit ModKutu(std::function<void()> tik = {}, QWidget* ust = nullptr);
  // A non-empty colour becomes a 2-pixel rounded border on white.
  void config(std::string_view bg);

  std::function<void()> _tik;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// The 28 x 20 icon of a speed tile: a rising curve for "degisken", a flat
// line for any other mode.
class DevirSimge : public QWidget {
  Q_OBJECT

 public:
  explicit DevirSimge(const QString& tur, QWidget* ust = nullptr);
  QString tur;
  QColor renk;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class DevirKutu : public QFrame, public redav::Olu {
  Q_OBJECT

 public:
  DevirKutu(const QString& tur, const QString& metin, std::function<void()> tik, QWidget* ust = nullptr);
  void secili(bool evet);

  std::function<void()> _tik;
  DevirSimge* simge;
  QLabel* yazi;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};
