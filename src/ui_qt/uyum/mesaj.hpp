// Qt message boxes, file and colour choosers and a timer scheduler behind
// the window-service interfaces, the scope that makes a piece of window
// logic show Qt boxes, and the dialog that offers every key to a hook first.
#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

#include "ui/servis/mesaj.hpp"
#include "ui/servis/secici.hpp"
#include "ui/servis/zamanlayici.hpp"

namespace redav::qt {

// Application-modal boxes without a parent window; titles and texts unchanged.
class QtMesaj : public MesajKutulari {
 public:
  void showinfo(const std::string& baslik, const std::string& metin) override;
  void showwarning(const std::string& baslik, const std::string& metin) override;
  void showerror(const std::string& baslik, const std::string& metin) override;
  bool askyesno(const std::string& baslik, const std::string& metin) override;
};

QtMesaj& qt_mesaj();

// While the returned scope lives, `ref` shows Qt boxes; it puts back what it
// found however the scope ends.
[[nodiscard]] inline MesajKapsami _qt_mesaj(MesajReferansi& ref) { return MesajKapsami(ref, qt_mesaj()); }

class QtDosyaSecici : public DosyaSecici {
 public:
  std::optional<std::filesystem::path> ac(const DosyaSorusu& s) override;
  std::vector<std::filesystem::path> coklu_ac(const DosyaSorusu& s) override;
  std::optional<std::filesystem::path> kaydet(const DosyaSorusu& s) override;
  std::optional<std::filesystem::path> klasor(const DosyaSorusu& s) override;
};

// The filter text of a file dialog: "Ad (*.a *.b);;Ad2 (*.c)".
QString filtre_metni(const std::vector<DosyaFiltresi>& f);

class QtRenkSecici : public RenkSecici {
 public:
  std::optional<std::string> sec(const std::string& baslik, const std::string& baslangic) override;
};

// QTimer scheduler on the Qt thread; an exception from a callback goes to
// the error handler. Callbacks still waiting when it is destroyed never run.
class QtZamanlayici : public Zamanlayici {
 public:
  ZamanlayiciJetonu after(int ms, std::function<void()> f) override;
  ZamanlayiciJetonu her(int ms, std::function<void()> f) override;

 private:
  ZamanlayiciJetonu kur(int ms, bool tekrar, std::function<void()> f);
  QObject sahip_;
  std::map<QTimer*, std::shared_ptr<std::function<void()>>> iptaller_;
};

// A dialog that offers every key press reaching it to `tus` first; true
// means handled (QDialog's own handling is skipped). A hook that throws goes
// to the error handler and the key is dropped.
class Diyalog : public QDialog {
  Q_OBJECT

 public:
  Diyalog(QWidget* ust, std::function<bool(QKeyEvent*)> tus);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::function<bool(QKeyEvent*)> _tus_f;
};

}  // namespace redav::qt
