// The Qt canvas: a widget that stands in for the classic canvas wherever
// drawing code written against TuvalArayuzu runs in the Qt program. It keeps
// no scene: every drawing call appends one command to the display list
// (KayitTuvali), each repaint replays the whole list with `oynat`, and the
// queries answer from the list. Pointer events reach the callbacks of
// `cagri` (classic button numbers; nothing once the canvas is dead).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

#include "render/tuval/kayit_tuvali.hpp"
#include "ui/form/olu.hpp"

namespace redav::qt {

class QtTuval : public QWidget, public KayitTuvali, public Olu {
  Q_OBJECT

 public:
  // A width or height given (not 0) is fixed; the other follows the layout.
  explicit QtTuval(std::optional<int> en = std::nullopt, std::optional<int> boy = std::nullopt,
                   const QString& zemin = QStringLiteral("#FFFFFF"), QWidget* ust = nullptr);

  // The current size when laid out (above 1 pixel); else the size given at
  // construction; else 400 x 300.
  int winfo_width() const override;
  int winfo_height() const override;
  bool winfo_exists() const override { return !olu; }

  // The text option is shown in the chosen language.
  int create_text(double x, double y, Secenekler kw = {}) override;
  // An empty or unreadable colour keeps the background.
  void configure(std::string_view bg) override;
  YaziOlcusu yazi_olc(std::string_view metin, const YaziTipi& f) const override;

  TuvalCagrilari* cagrilar() override { return &cagri; }

  TuvalCagrilari cagri;
  const QColor& zemin_rengi() const { return zemin_; }
  // The button held: 0 none, 1 left, 2 middle, 3 right or another.
  int tus() const { return _tus; }
  std::optional<int> sabit_en() const { return sabit_en_; }
  std::optional<int> sabit_boy() const { return sabit_boy_; }

 protected:
  void degisti() override { update(); }
  bool renk_gecerli(std::string_view renk) const override;

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  QColor zemin_;
  std::optional<int> sabit_en_, sabit_boy_;
  int _tus = 0;
};

// The pointer position of a Qt mouse or wheel event.
TuvalOlayi _olay(const QPointF& konum);

}  // namespace redav::qt
