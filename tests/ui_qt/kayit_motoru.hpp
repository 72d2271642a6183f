// A paint device whose engine records what a QPainter asks of it, so the
// replay is checked by its drawing calls, not by pixels.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QBrush>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTextItem>

#include <string>
#include <vector>

namespace redav::test {

struct Cizim {
  std::string tur;  // "cokgen", "cizgi" (polyline), "dikdortgen", "elips", "yol", "resim", "yazi"
  std::vector<QPointF> noktalar;
  QRectF kutu;
  QPen kalem;
  QBrush firca;
  QString metin;
  QSize resim;
  QRectF kirpma;  // the clip's bounding box, empty when not clipping
};

class KayitMotoru : public QPaintEngine {
 public:
  KayitMotoru() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<Cizim> cizimler;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & DirtyPen) kalem_ = s.pen();
    if (s.state() & DirtyBrush) firca_ = s.brush();
    if (s.state() & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) {
      kirpma_ = s.isClipEnabled() && painter()->hasClipping() ? painter()->clipBoundingRect() : QRectF();
    }
  }
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode m) override {
    ekle(m == PolylineMode ? "cizgi" : "cokgen").noktalar.assign(p, p + n);
  }
  void drawRects(const QRectF* r, int n) override {
    for (int i = 0; i < n; ++i) ekle("dikdortgen").kutu = r[i];
  }
  void drawEllipse(const QRectF& r) override { ekle("elips").kutu = r; }
  void drawPath(const QPainterPath& p) override { ekle("yol").kutu = p.boundingRect(); }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { ekle("resim").kutu = r; }
  void drawImage(const QRectF& r, const QImage& img, const QRectF&, Qt::ImageConversionFlags) override {
    Cizim& c = ekle("resim");
    c.kutu = r;
    c.resim = img.size();
  }
  void drawTextItem(const QPointF& p, const QTextItem& t) override {
    Cizim& c = ekle("yazi");
    c.noktalar = {p};
    c.metin = t.text();
  }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) ekle("cizgi").noktalar = {l[i].p1(), l[i].p2()};
  }

 private:
  Cizim& ekle(const char* tur) {
    Cizim c;
    c.tur = tur;
    c.kalem = kalem_;
    c.firca = firca_;
    c.kirpma = kirpma_;
    cizimler.push_back(c);
    return cizimler.back();
  }
  QPen kalem_;
  QBrush firca_;
  QRectF kirpma_;
};

class KayitCihazi : public QPaintDevice {
 public:
  KayitMotoru motor;
  QPaintEngine* paintEngine() const override { return const_cast<KayitMotoru*>(&motor); }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 400;
      case PdmHeight: return 300;
      case PdmWidthMM: return 106;
      case PdmHeightMM: return 79;
      case PdmNumColors: return 1 << 24;
      case PdmDepth: return 32;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }
};

}  // namespace redav::test
