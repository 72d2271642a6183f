#include "ui_classic/tk/tk_servis.hpp"

#include <tcl.h>

#include <algorithm>

namespace redav::tk {

std::string TkMesajKutulari::kutu(const char* tur, const char* simge, const std::string& baslik, const std::string& metin) {
  return y_.cagir({"tk_messageBox", "-type", tur, "-icon", simge, "-title", baslik, "-message", metin, "-parent", ebeveyn_});
}

void TkMesajKutulari::showinfo(const std::string& b, const std::string& m) { kutu("ok", "info", b, m); }
void TkMesajKutulari::showwarning(const std::string& b, const std::string& m) { kutu("ok", "warning", b, m); }
void TkMesajKutulari::showerror(const std::string& b, const std::string& m) { kutu("ok", "error", b, m); }
bool TkMesajKutulari::askyesno(const std::string& b, const std::string& m) { return kutu("yesno", "question", b, m) == "yes"; }

TclNesne tk_dosya_turleri(const std::vector<DosyaFiltresi>& f) {
  std::vector<TclNesne> l;
  for (const auto& d : f) {
    std::vector<TclNesne> desen;
    for (const auto& x : d.desenler) desen.emplace_back(x == "*" ? std::string("*") : x.rfind("*", 0) == 0 ? x.substr(1) : x);
    l.push_back(TclNesne::liste({d.ad, TclNesne::liste(desen)}));
  }
  return TclNesne::liste(l);
}

std::vector<TclNesne> TkDosyaSecici::ortak(const char* komut, const DosyaSorusu& s, bool filtre) {
  std::vector<TclNesne> c{komut, "-parent", ebeveyn_, "-title", s.baslik};
  if (!s.klasor.empty()) {
    c.emplace_back("-initialdir");
    c.emplace_back(s.klasor.string());
  }
  if (filtre && !s.filtreler.empty()) {
    c.emplace_back("-filetypes");
    c.push_back(tk_dosya_turleri(s.filtreler));
  }
  return c;
}

std::optional<std::filesystem::path> TkDosyaSecici::ac(const DosyaSorusu& s) {
  std::string y = y_.cagir(ortak("tk_getOpenFile", s, true));
  if (y.empty()) return std::nullopt;
  return std::filesystem::path(y);
}

std::vector<std::filesystem::path> TkDosyaSecici::coklu_ac(const DosyaSorusu& s) {
  auto c = ortak("tk_getOpenFile", s, true);
  c.emplace_back("-multiple");
  c.emplace_back(1);
  std::vector<std::filesystem::path> l;
  for (const auto& y : y_.liste_ogeleri(y_.cagir_nesne(c))) l.emplace_back(y);
  return l;
}

std::optional<std::filesystem::path> TkDosyaSecici::kaydet(const DosyaSorusu& s) {
  auto c = ortak("tk_getSaveFile", s, true);
  if (!s.ad.empty()) {
    c.emplace_back("-initialfile");
    c.emplace_back(s.ad);
  }
  std::string y = y_.cagir(c);
  if (y.empty()) return std::nullopt;
  return std::filesystem::path(y);
}

std::optional<std::filesystem::path> TkDosyaSecici::klasor(const DosyaSorusu& s) {
  auto c = ortak("tk_chooseDirectory", s, false);
  c.emplace_back("-mustexist");
  c.emplace_back(1);
  std::string y = y_.cagir(c);
  if (y.empty()) return std::nullopt;
  return std::filesystem::path(y);
}

std::optional<std::string> TkRenkSecici::sec(const std::string& baslik, const std::string& baslangic) {
  std::vector<TclNesne> c{"tk_chooseColor", "-parent", ebeveyn_, "-title", baslik};
  if (!baslangic.empty()) {
    c.emplace_back("-initialcolor");
    c.emplace_back(baslangic);
  }
  std::string r = y_.cagir(c);
  if (r.empty()) return std::nullopt;
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return r;
}

namespace {

void zaman_doldu(ClientData cd);

}  // namespace

ZamanlayiciJetonu TkZamanlayici::after(int ms, std::function<void()> f) { return kur(ms, 0, std::move(f)); }
ZamanlayiciJetonu TkZamanlayici::her(int ms, std::function<void()> f) { return kur(std::max(ms, 1), std::max(ms, 1), std::move(f)); }

ZamanlayiciJetonu TkZamanlayici::kur(int ms, int tekrar, std::function<void()> f) {
  y_.ham();
  auto is = std::make_unique<Is>();
  Is* p = is.get();
  p->sahip = this;
  p->f = std::move(f);
  p->tekrar = tekrar;
  p->iptal = std::make_shared<std::function<void()>>([this, p] {
    auto it = isler_.find(p);
    if (it == isler_.end()) return;
    Tcl_DeleteTimerHandler(static_cast<Tcl_TimerToken>(p->jeton));
    isler_.erase(it);
  });
  p->jeton = Tcl_CreateTimerHandler(std::max(ms, 0), zaman_doldu, p);
  ZamanlayiciJetonu j(p->iptal);
  isler_.emplace(p, std::move(is));
  return j;
}

TkZamanlayici::~TkZamanlayici() {
  for (auto& [p, is] : isler_) Tcl_DeleteTimerHandler(static_cast<Tcl_TimerToken>(is->jeton));
}

namespace {

void zaman_doldu(ClientData cd) {
  auto* p = static_cast<TkZamanlayici::Is*>(cd);
  TkZamanlayici* z = p->sahip;
  std::function<void()> f = p->f;
  auto iptal = p->iptal;  // keeps a repeating job's cancel alive while it runs
  if (p->tekrar > 0) {
    p->jeton = Tcl_CreateTimerHandler(p->tekrar, zaman_doldu, p);
  } else {
    (*iptal)();  // done: forget it (its timer has already fired)
  }
  try {
    f();
  } catch (...) {
    z->hata_ilet(std::current_exception());
  }
}

}  // namespace

}  // namespace redav::tk
