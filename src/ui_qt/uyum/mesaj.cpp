#include "ui_qt/uyum/mesaj.hpp"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/servis/hata.hpp"

namespace redav::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

void QtMesaj::showinfo(const std::string& b, const std::string& m) { QMessageBox::information(nullptr, qs(b), qs(m)); }
void QtMesaj::showwarning(const std::string& b, const std::string& m) { QMessageBox::warning(nullptr, qs(b), qs(m)); }
void QtMesaj::showerror(const std::string& b, const std::string& m) { QMessageBox::critical(nullptr, qs(b), qs(m)); }
bool QtMesaj::askyesno(const std::string& b, const std::string& m) {
  return QMessageBox::question(nullptr, qs(b), qs(m), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QtMesaj& qt_mesaj() {
  static QtMesaj m;
  return m;
}

QString filtre_metni(const std::vector<DosyaFiltresi>& f) {
  QStringList satir;
  for (const auto& d : f) satir << qs(d.ad) + " (" + qs([&] {
                                     std::string s;
                                     for (const auto& x : d.desenler) s += (s.empty() ? "" : " ") + x;
                                     return s;
                                   }()) + ")";
  return satir.join(";;");
}

std::optional<std::filesystem::path> QtDosyaSecici::ac(const DosyaSorusu& s) {
  QString y = QFileDialog::getOpenFileName(nullptr, qs(s.baslik), qs(s.klasor), filtre_metni(s.filtreler));
  if (y.isEmpty()) return std::nullopt;
  return std::filesystem::path(y.toStdString());
}

std::vector<std::filesystem::path> QtDosyaSecici::coklu_ac(const DosyaSorusu& s) {
  std::vector<std::filesystem::path> l;
  for (const QString& y : QFileDialog::getOpenFileNames(nullptr, qs(s.baslik), qs(s.klasor), filtre_metni(s.filtreler))) {
    l.emplace_back(y.toStdString());
  }
  return l;
}

std::optional<std::filesystem::path> QtDosyaSecici::kaydet(const DosyaSorusu& s) {
  std::filesystem::path bas = s.ad.empty() ? s.klasor : s.klasor / s.ad;
  QString y = QFileDialog::getSaveFileName(nullptr, qs(s.baslik), qs(bas), filtre_metni(s.filtreler));
  if (y.isEmpty()) return std::nullopt;
  return std::filesystem::path(y.toStdString());
}

std::optional<std::filesystem::path> QtDosyaSecici::klasor(const DosyaSorusu& s) {
  QString y = QFileDialog::getExistingDirectory(nullptr, qs(s.baslik), qs(s.klasor));
  if (y.isEmpty()) return std::nullopt;
  return std::filesystem::path(y.toStdString());
}

std::optional<std::string> QtRenkSecici::sec(const std::string& baslik, const std::string& baslangic) {
  QColor c = QColorDialog::getColor(QColor(qs(baslangic)), nullptr, qs(baslik));
  if (!c.isValid()) return std::nullopt;
  return c.name().toUpper().toStdString();
}

ZamanlayiciJetonu QtZamanlayici::after(int ms, std::function<void()> f) { return kur(ms, false, std::move(f)); }
ZamanlayiciJetonu QtZamanlayici::her(int ms, std::function<void()> f) { return kur(std::max(ms, 1), true, std::move(f)); }

ZamanlayiciJetonu QtZamanlayici::kur(int ms, bool tekrar, std::function<void()> f) {
  auto* t = new QTimer(&sahip_);
  t->setSingleShot(!tekrar);
  t->setInterval(std::max(ms, 0));
  QPointer<QTimer> p(t);
  auto iptal = std::make_shared<std::function<void()>>([this, p] {
    if (!p) return;
    p->stop();
    iptaller_.erase(p.data());
    p->deleteLater();
  });
  iptaller_[t] = iptal;
  QObject::connect(t, &QTimer::timeout, t, [this, t, tekrar, f = std::move(f)] {
    if (!tekrar) {
      // Keep the callback alive while it runs; the timer goes afterwards.
      auto tut = iptaller_[t];
      iptaller_.erase(t);
      t->deleteLater();
      sinirda("Zamanlayıcı", f);
      return;
    }
    sinirda("Zamanlayıcı", f);
  });
  t->start();
  return ZamanlayiciJetonu(iptal);
}

Diyalog::Diyalog(QWidget* ust, std::function<bool(QKeyEvent*)> tus) : QDialog(ust), _tus_f(std::move(tus)) {}

void Diyalog::keyPressEvent(QKeyEvent* e) {
  bool islendi = false;
  if (!sinirda("Tuş kancası", [&] { islendi = _tus_f(e); })) return;
  if (islendi) return;
  QDialog::keyPressEvent(e);
}

}  // namespace redav::qt
