// Tk message boxes, file and colour choosers and a Tcl timer scheduler
// behind the window-service interfaces. Every text reaches Tk as one word
// of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/servis/mesaj.hpp"
#include "ui/servis/secici.hpp"
#include "ui/servis/zamanlayici.hpp"
#include "ui_classic/tk/tcl.hpp"

namespace redav::tk {

class TkMesajKutulari : public MesajKutulari {
 public:
  // Boxes open over the window `ebeveyn`.
  explicit TkMesajKutulari(TclYorumlayici& y, std::string ebeveyn = ".") : y_(y), ebeveyn_(std::move(ebeveyn)) {}
  void showinfo(const std::string& baslik, const std::string& metin) override;
  void showwarning(const std::string& baslik, const std::string& metin) override;
  void showerror(const std::string& baslik, const std::string& metin) override;
  bool askyesno(const std::string& baslik, const std::string& metin) override;

 private:
  std::string kutu(const char* tur, const char* simge, const std::string& baslik, const std::string& metin);
  TclYorumlayici& y_;
  std::string ebeveyn_;
};

class TkDosyaSecici : public DosyaSecici {
 public:
  explicit TkDosyaSecici(TclYorumlayici& y, std::string ebeveyn = ".") : y_(y), ebeveyn_(std::move(ebeveyn)) {}
  std::optional<std::filesystem::path> ac(const DosyaSorusu& s) override;
  std::vector<std::filesystem::path> coklu_ac(const DosyaSorusu& s) override;
  std::optional<std::filesystem::path> kaydet(const DosyaSorusu& s) override;
  std::optional<std::filesystem::path> klasor(const DosyaSorusu& s) override;

 private:
  std::vector<TclNesne> ortak(const char* komut, const DosyaSorusu& s, bool filtre);
  TclYorumlayici& y_;
  std::string ebeveyn_;
};

// The -filetypes list of Tk's file dialogs.
TclNesne tk_dosya_turleri(const std::vector<DosyaFiltresi>& f);

class TkRenkSecici : public RenkSecici {
 public:
  explicit TkRenkSecici(TclYorumlayici& y, std::string ebeveyn = ".") : y_(y), ebeveyn_(std::move(ebeveyn)) {}
  std::optional<std::string> sec(const std::string& baslik, const std::string& baslangic) override;

 private:
  TclYorumlayici& y_;
  std::string ebeveyn_;
};

// Tcl timer handlers on the interpreter's thread; an exception from a
// callback goes to the interpreter's error handler. Callbacks still waiting
// when it is destroyed never run.
class TkZamanlayici : public Zamanlayici {
 public:
  explicit TkZamanlayici(TclYorumlayici& y) : y_(y) {}
  ~TkZamanlayici() override;
  ZamanlayiciJetonu after(int ms, std::function<void()> f) override;
  ZamanlayiciJetonu her(int ms, std::function<void()> f) override;
  void hata_ilet(std::exception_ptr e) noexcept { y_.hata_ilet(e, "Zamanlayıcı"); }

  struct Is {
    TkZamanlayici* sahip;
    std::function<void()> f;
    int tekrar;  // 0: once
    void* jeton;
    std::shared_ptr<std::function<void()>> iptal;
  };
  TkZamanlayici(const TkZamanlayici&) = delete;
  TkZamanlayici& operator=(const TkZamanlayici&) = delete;

 private:
  ZamanlayiciJetonu kur(int ms, int tekrar, std::function<void()> f);
  TclYorumlayici& y_;
  std::map<Is*, std::unique_ptr<Is>> isler_;
};

}  // namespace redav::tk
