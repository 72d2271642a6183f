#include "ui_classic/tk/tcl.hpp"

#include <tcl.h>
#include <tk.h>

#include <mutex>

namespace redav::tk {

TclNesne::TclNesne(Tcl_Obj* o, bool) : o_(o) { Tcl_IncrRefCount(o_); }
TclNesne::TclNesne() : TclNesne(Tcl_NewObj(), true) {}
TclNesne::TclNesne(const char* s) : TclNesne(std::string_view(s)) {}
TclNesne::TclNesne(std::string_view s) : TclNesne(Tcl_NewStringObj(s.data(), static_cast<int>(s.size())), true) {}
TclNesne::TclNesne(const std::string& s) : TclNesne(std::string_view(s)) {}
TclNesne::TclNesne(int i) : TclNesne(Tcl_NewIntObj(i), true) {}
TclNesne::TclNesne(long long i) : TclNesne(Tcl_NewWideIntObj(static_cast<Tcl_WideInt>(i)), true) {}
TclNesne::TclNesne(double d) : TclNesne(Tcl_NewDoubleObj(d), true) {}

TclNesne TclNesne::liste(const std::vector<TclNesne>& l) {
  std::vector<Tcl_Obj*> o;
  o.reserve(l.size());
  for (const auto& n : l) o.push_back(n.ham());
  return TclNesne(Tcl_NewListObj(static_cast<int>(o.size()), o.data()), true);
}
TclNesne TclNesne::liste(std::initializer_list<TclNesne> l) { return liste(std::vector<TclNesne>(l)); }
TclNesne TclNesne::sar(Tcl_Obj* o) { return TclNesne(o, true); }

TclNesne::TclNesne(const TclNesne& o) : o_(o.o_) { Tcl_IncrRefCount(o_); }
TclNesne& TclNesne::operator=(const TclNesne& o) {
  if (this != &o) {
    Tcl_IncrRefCount(o.o_);
    Tcl_DecrRefCount(o_);
    o_ = o.o_;
  }
  return *this;
}
TclNesne::TclNesne(TclNesne&& o) noexcept : o_(o.o_) { Tcl_IncrRefCount(o_); }
TclNesne& TclNesne::operator=(TclNesne&& o) noexcept { return *this = static_cast<const TclNesne&>(o); }
TclNesne::~TclNesne() { Tcl_DecrRefCount(o_); }

std::string TclNesne::metin() const {
  int n = 0;
  const char* s = Tcl_GetStringFromObj(o_, &n);
  return std::string(s, static_cast<std::size_t>(n));
}

namespace {

std::once_flag tcl_hazir;

struct Tutucu {
  TclKomutu f;
  TclYorumlayici* sahip;
  std::string ad;
};

int komut_cagir(ClientData cd, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  // A copy keeps the holder alive even when the command deletes itself.
  std::shared_ptr<Tutucu> t = *static_cast<std::shared_ptr<Tutucu>*>(cd);
  std::string sonuc;
  try {
    std::vector<std::string> a;
    a.reserve(static_cast<std::size_t>(objc > 0 ? objc - 1 : 0));
    for (int i = 1; i < objc; ++i) {
      int n = 0;
      const char* s = Tcl_GetStringFromObj(objv[i], &n);
      a.emplace_back(s, static_cast<std::size_t>(n));
    }
    sonuc = t->f(a);
  } catch (...) {
    t->sahip->hata_ilet(std::current_exception(), "Tcl komutu " + t->ad);
    sonuc.clear();
  }
  Tcl_SetObjResult(interp, Tcl_NewStringObj(sonuc.data(), static_cast<int>(sonuc.size())));
  return TCL_OK;
}

void komut_birak(ClientData cd) { delete static_cast<std::shared_ptr<Tutucu>*>(cd); }

}  // namespace

TclYorumlayici::TclYorumlayici() { kur(true); }
TclYorumlayici::TclYorumlayici(YalnizTcl) { kur(false); }

void TclYorumlayici::kur(bool tk) {
  std::call_once(tcl_hazir, [] { Tcl_FindExecutable(nullptr); });
  sahip_ = std::this_thread::get_id();
  i_ = Tcl_CreateInterp();
  if (Tcl_Init(i_) != TCL_OK) {
    // Without its script library Tcl still runs the commands the binding uses.
    Tcl_ResetResult(i_);
  }
  if (tk) {
    if (Tk_Init(i_) != TCL_OK) {
      std::string m = Tcl_GetStringResult(i_);
      Tcl_DeleteInterp(i_);
      i_ = nullptr;
      throw TclHatasi("Tk başlatılamadı: " + m);
    }
    tk_ = true;
    // Another program on the display must not run scripts here.
    try {
      cagir({"rename", "send", ""});
    } catch (const TclHatasi&) {
    }
    cagir({"wm", "withdraw", "."});
  }
}

TclYorumlayici::~TclYorumlayici() {
  // Deleting it from another thread is unsafe: it is left behind instead.
  if (!i_ || std::this_thread::get_id() != sahip_) return;
  Tcl_DeleteInterp(i_);
}

Tcl_Interp* TclYorumlayici::ham() const {
  if (std::this_thread::get_id() != sahip_) {
    throw std::logic_error("Tcl yorumlayıcısı yalnızca onu kuran iş parçacığında kullanılabilir");
  }
  return i_;
}

TclNesne TclYorumlayici::cagir_nesne(const std::vector<TclNesne>& k) {
  Tcl_Interp* i = ham();
  std::vector<Tcl_Obj*> o;
  o.reserve(k.size());
  for (const auto& n : k) o.push_back(n.ham());
  Tcl_Preserve(i);
  int r = Tcl_EvalObjv(i, static_cast<int>(o.size()), o.data(), TCL_EVAL_GLOBAL);
  TclNesne sonuc = TclNesne::sar(Tcl_GetObjResult(i));
  Tcl_ResetResult(i);
  Tcl_Release(i);
  if (r != TCL_OK) throw TclHatasi(sonuc.metin());
  return sonuc;
}

std::string TclYorumlayici::cagir(const std::vector<TclNesne>& k) { return cagir_nesne(k).metin(); }

std::vector<std::string> TclYorumlayici::liste_ogeleri(const TclNesne& l) {
  Tcl_Interp* i = ham();
  int n = 0;
  Tcl_Obj** ogeler = nullptr;
  if (Tcl_ListObjGetElements(i, l.ham(), &n, &ogeler) != TCL_OK) {
    std::string m = Tcl_GetStringResult(i);
    Tcl_ResetResult(i);
    throw TclHatasi(m);
  }
  std::vector<std::string> s;
  for (int k = 0; k < n; ++k) s.push_back(TclNesne::sar(ogeler[k]).metin());
  return s;
}

std::string TclYorumlayici::komut_ekle(std::string_view on_ek, TclKomutu f) {
  Tcl_Interp* i = ham();
  std::string ad;
  do {
    ad = "::redav_" + std::string(on_ek) + "_" + std::to_string(++sayac_);
  } while (Tcl_FindCommand(i, ad.c_str(), nullptr, 0));
  auto t = std::make_shared<Tutucu>(Tutucu{std::move(f), this, ad});
  Tcl_CreateObjCommand(i, ad.c_str(), komut_cagir, new std::shared_ptr<Tutucu>(std::move(t)), komut_birak);
  return ad;
}

void TclYorumlayici::komut_sil(const std::string& ad) { Tcl_DeleteCommand(ham(), ad.c_str()); }

void TclYorumlayici::degisken_yaz(const std::string& ad, const TclNesne& deger) {
  Tcl_Interp* i = ham();
  if (!Tcl_SetVar2Ex(i, ad.c_str(), nullptr, deger.ham(), TCL_GLOBAL_ONLY | TCL_LEAVE_ERR_MSG)) {
    std::string m = Tcl_GetStringResult(i);
    Tcl_ResetResult(i);
    throw TclHatasi(m);
  }
}

std::string TclYorumlayici::degisken_oku(const std::string& ad) {
  Tcl_Obj* o = Tcl_GetVar2Ex(ham(), ad.c_str(), nullptr, TCL_GLOBAL_ONLY);
  return o ? TclNesne::sar(o).metin() : std::string();
}

void TclYorumlayici::guncelle() {
  ham();
  while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
  }
}

void TclYorumlayici::hata_ilet(std::exception_ptr e, std::string_view baglam) noexcept {
  if (!hata_) {
    beklenmeyen_hata(e, baglam);
    return;
  }
  try {
    hata_(hatayi_tanimla(e, baglam));
  } catch (...) {
    beklenmeyen_hata(std::current_exception(), "hata işleyicisi");
  }
}

}  // namespace redav::tk
