#include "ui_qt/uyum/oynat.hpp"

#include <QFontMetrics>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>

#include "render/tuval/kayit_tuvali.hpp"
#include "render/tuval/renk.hpp"

namespace redav::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

std::vector<QPointF> noktalar(const std::vector<double>& k) {
  std::vector<QPointF> p;
  p.reserve(k.size() / 2);
  for (std::size_t i = 0; i + 1 < k.size(); i += 2) p.emplace_back(k[i], k[i + 1]);
  return p;
}

QRectF kutu(const std::vector<double>& k) {
  return QRectF(QPointF(std::min(k[0], k[2]), std::min(k[1], k[3])), QPointF(std::max(k[0], k[2]), std::max(k[1], k[3])));
}

QColor renk_metni(std::string_view s) {
  if (auto r = renk_oku(s)) return QColor(r->r, r->g, r->b, r->a);
  return QColor(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

}  // namespace

std::optional<QColor> _renk(const TuvalDegeri* v, std::optional<QColor> varsayilan) {
  if (!v) return varsayilan;
  std::string s = v->metin_bicimi();
  if (s.empty()) return varsayilan;
  QColor c = renk_metni(s);
  if (!c.isValid()) return varsayilan;
  return c;
}

QPen _kalem(const Secenekler& kw, const char* varsayilan, std::string_view anahtar) {
  std::optional<QColor> vars;
  if (varsayilan && *varsayilan) vars = renk_metni(varsayilan);
  std::optional<QColor> c = _renk(kw.bul(anahtar), vars);
  if (!c) return QPen(Qt::NoPen);
  double w = kw.sayi("width", 1.0);
  QPen p(*c);
  p.setWidthF(w);
  if (kw.metin("capstyle") == "round") {
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
  }
  std::string j = kw.metin("joinstyle");
  if (j == "round") p.setJoinStyle(Qt::RoundJoin);
  if (j == "bevel") p.setJoinStyle(Qt::BevelJoin);
  if (j == "miter") p.setJoinStyle(Qt::MiterJoin);
  if (const TuvalDegeri* d = kw.bul("dash")) {
    std::vector<double> l;
    if (auto s = d->sayilar()) {
      l = *s;
    } else if (auto x = d->sayi()) {
      l = {*x};
    } else if (!d->metin_bicimi().empty()) {
      l = {d->sayi_olarak("dash")};
    }
    if (!l.empty()) {
      QList<qreal> desen;
      double bolen = std::max(1.0, w);
      for (double x : l) desen.push_back(std::max(0.5, x / bolen));
      if (l.size() % 2 == 1) desen.push_back(l.back());
      p.setDashPattern(desen);
    }
  }
  return p;
}

QBrush _dolgu(const Secenekler& kw) {
  std::optional<QColor> c = _renk(kw.bul("fill"));
  if (!c) return QBrush(Qt::NoBrush);
  if (!kw.metin("stipple").empty()) c->setAlpha(90);
  std::string t = kw.metin("tarama");
  if (t == "\\") return QBrush(*c, Qt::FDiagPattern);
  if (!t.empty()) return QBrush(*c, Qt::BDiagPattern);
  return QBrush(*c);
}

QFont _yazi_tipi(const TuvalDegeri* f) {
  const YaziTipi* y = f ? f->yazi_tipi() : nullptr;
  std::string tek = f && !y ? f->metin_bicimi() : std::string();
  if ((!y || y->aile.empty()) && tek.empty()) {
    QFont q(QStringLiteral("Segoe UI"));
    q.setPointSize(8);
    return q;
  }
  if (!y) {
    QFont q(qs(tek));
    q.setPointSize(8);
    return q;
  }
  QFont q(qs(y->aile));
  double b = std::trunc(y->boyut);
  if (!std::isfinite(b) || b == 0) b = 8;
  if (b > 0) {
    q.setPointSize(static_cast<int>(std::min(b, 1000.0)));
  } else {
    q.setPixelSize(static_cast<int>(std::min(-b, 1000.0)));  // a negative size counts pixels, as on Tk
  }
  if (y->stil.find("bold") != std::string::npos) q.setBold(true);
  return q;
}

void _ok(QPainter& p, QPointF a, QPointF b, const Secenekler& kw) {
  constexpr double L = 8.0;
  double t = std::atan2(b.y() - a.y(), b.x() - a.x());
  p.setBrush(QBrush(*_renk(kw.bul("fill"), QColor(0, 0, 0))));
  QPolygonF u;
  u << b << QPointF(b.x() - L * std::cos(t - 0.4), b.y() - L * std::sin(t - 0.4))
    << QPointF(b.x() - L * std::cos(t + 0.4), b.y() - L * std::sin(t + 0.4));
  p.drawPolygon(u);
}

namespace {

struct KayitKapatici {
  QPainter& p;
  int acik = 0;
  ~KayitKapatici() {
    for (; acik > 0; --acik) p.restore();
  }
};

// The font of the last text: most drawings use a handful of fonts in a row.
struct YaziOnbellegi {
  std::optional<YaziTipi> tip;
  QFont font;
  std::optional<QFontMetrics> fm;
};

void yazi(QPainter& p, const TuvalKomutu& c, YaziOnbellegi& o) {
  if (c.k.size() < 2) throw TuvalHatasi("\"yazi\" komutunun koordinatları eksik");
  const TuvalDegeri* t = c.kw.bul("text");
  std::string metin = t ? t->metin_bicimi() : std::string();
  if (metin.empty()) return;
  const TuvalDegeri* f = c.kw.bul("font");
  // Key of the font: its description, the default when absent; a font given
  // as plain text is not kept.
  std::optional<YaziTipi> anahtar;
  if (!f) anahtar = YaziTipi{};
  else if (const YaziTipi* y = f->yazi_tipi()) anahtar = *y;
  if (!anahtar || !o.tip || *o.tip != *anahtar || !o.fm) {
    o.font = _yazi_tipi(f);
    o.tip = anahtar;
    o.fm.reset();
  }
  p.setFont(o.font);
  if (!o.fm) o.fm.emplace(p.fontMetrics());
  const QFontMetrics& fm = *o.fm;
  p.setPen(QPen(*_renk(c.kw.bul("fill"), QColor(0x11, 0x18, 0x27))));
  QString q = qs(metin);
  auto [ax, ay] = ankraj(c.kw.metin("anchor", "center"));
  if (!q.contains('\n')) {
    // One line: the same place drawText(box, AlignLeft | AlignTop) gives, without a layout.
    int w = fm.horizontalAdvance(q);
    double h = fm.height();
    p.drawText(QPointF(c.k[0] - ax * w, c.k[1] - ay * h + fm.ascent()), q);
    return;
  }
  const QStringList satir = q.split('\n');
  int w = 0;
  for (const QString& s : satir) w = std::max(w, fm.horizontalAdvance(s));
  double h = static_cast<double>(fm.height()) * static_cast<double>(satir.size());
  QRectF r(c.k[0] - ax * w, c.k[1] - ay * h, w + 2, h);
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop, q);
}

}  // namespace

void oynat(QPainter& p, const std::vector<TuvalKomutu>& komutlar) {
  p.setRenderHint(QPainter::Antialiasing, true);
  KayitKapatici kayit{p};
  YaziOnbellegi yazi_onbellegi;
  for (const TuvalKomutu& c : komutlar) {
    const std::string& t = c.tur;
    const auto& k = c.k;
    if (t == "resim") {
      const TuvalDegeri* img = c.kw.bul("img");
      const RgbResmi* r = img ? img->resim() : nullptr;
      if (!r) throw TuvalHatasi("\"resim\" komutunda resim yok");
      if (k.size() < 2) throw TuvalHatasi("\"resim\" komutunun koordinatları eksik");
      QImage q(r->rgb.data(), r->en, r->boy, 3 * r->en, QImage::Format_RGB888);
      p.drawImage(QPointF(k[0], k[1]), q);
    } else if (t == "cizgi") {
      if (k.size() < 4) continue;
      p.setPen(_kalem(c.kw));
      auto n = noktalar(k);
      p.drawPolyline(n.data(), static_cast<int>(n.size()));
      std::string ok = c.kw.metin("arrow");
      if (ok == "last" || ok == "both") _ok(p, n[n.size() - 2], n.back(), c.kw);
      if (ok == "first" || ok == "both") _ok(p, n[1], n[0], c.kw);
    } else if (t == "cokgen") {
      if (k.size() < 6) continue;
      p.setBrush(c.kw.var_mi("fill") ? _dolgu(c.kw) : QBrush(QColor(0, 0, 0)));
      p.setPen(_kalem(c.kw, nullptr, "outline"));
      auto n = noktalar(k);
      p.drawPolygon(n.data(), static_cast<int>(n.size()));
    } else if (t == "dikdortgen" || t == "oval") {
      if (k.size() < 4) continue;
      p.setBrush(_dolgu(c.kw));
      const TuvalDegeri* o = c.kw.bul("outline");
      bool bos = o && o->metin() && o->metin()->empty();
      p.setPen(bos ? QPen(Qt::NoPen) : _kalem(c.kw, "#000000", "outline"));
      if (t == "oval") {
        p.drawEllipse(kutu(k));
      } else {
        p.drawRect(kutu(k));
      }
    } else if (t == "yay") {
      if (k.size() < 4) continue;
      p.setBrush(Qt::NoBrush);
      p.setPen(_kalem(c.kw, "#000000", "outline"));
      auto bas = static_cast<int>(std::trunc(c.kw.sayi("start", 0.0) * 16));
      auto aci = static_cast<int>(std::trunc(c.kw.sayi("extent", 90.0) * 16));
      p.drawArc(kutu(k), bas, aci);
    } else if (t == "yazi") {
      yazi(p, c, yazi_onbellegi);
    } else if (t == "kirp") {
      if (k.size() < 4) continue;
      p.setClipRect(kutu(k), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    } else if (t == "kaydet") {
      p.save();
      ++kayit.acik;
    } else if (t == "geri_yukle") {
      if (kayit.acik > 0) {
        p.restore();
        --kayit.acik;
      }
    }
  }
}

}  // namespace redav::qt
