#include "ui_classic/tk/tk_degisken.hpp"

#include <tcl.h>

namespace redav::tk {

struct TkDegiskeni::Durum {
  TclYorumlayici* y;
  VarP var;
  Tur tur;
  std::string ad;
  bool yaziyor = false;
};

namespace {

unsigned sayac = 0;

std::string tcl_degeri(const Deger& d, TkDegiskeni::Tur tur) {
  if (tur == TkDegiskeni::Tur::Onay) return dogruluk(d) ? "1" : "0";
  return metin_bicimi(d);
}

char* iz(ClientData cd, Tcl_Interp* interp, const char* ad, const char*, int bayrak) {
  auto* d = static_cast<TkDegiskeni::Durum*>(cd);
  if (d->yaziyor || (bayrak & TCL_INTERP_DESTROYED)) return nullptr;
  try {
    Tcl_Obj* o = Tcl_GetVar2Ex(interp, ad, nullptr, TCL_GLOBAL_ONLY);
    std::string s = o ? Tcl_GetString(o) : "";
    if (d->tur == TkDegiskeni::Tur::Onay) {
      d->var->_al(Deger{s == "1"});
    } else {
      d->var->_al(Deger{s});
    }
  } catch (...) {
    d->y->hata_ilet(std::current_exception(), "Tk değişkeni " + d->ad);
  }
  return nullptr;
}

}  // namespace

TkDegiskeni::TkDegiskeni(TclYorumlayici& y, VarP var, Tur tur) : d_(std::make_shared<Durum>()) {
  d_->y = &y;
  d_->var = std::move(var);
  d_->tur = tur;
  d_->ad = "::redav_degisken_" + std::to_string(++sayac);
  d_->yaziyor = true;
  y.degisken_yaz(d_->ad, tcl_degeri(d_->var->get(), tur));
  d_->yaziyor = false;
  Tcl_TraceVar2(y.ham(), d_->ad.c_str(), nullptr, TCL_TRACE_WRITES | TCL_GLOBAL_ONLY, iz, d_.get());
  std::weak_ptr<Durum> zayif = d_;
  d_->var->yazici_kur([zayif](const Deger& v) {
    auto d = zayif.lock();
    if (!d) return false;
    d->yaziyor = true;
    struct Son {
      Durum* d;
      ~Son() { d->yaziyor = false; }
    } son{d.get()};
    d->y->degisken_yaz(d->ad, tcl_degeri(v, d->tur));
    return true;
  });
}

TkDegiskeni::~TkDegiskeni() {
  Tcl_Interp* i = d_->y->ham();
  Tcl_UntraceVar2(i, d_->ad.c_str(), nullptr, TCL_TRACE_WRITES | TCL_GLOBAL_ONLY, iz, d_.get());
  Tcl_UnsetVar2(i, d_->ad.c_str(), nullptr, TCL_GLOBAL_ONLY);
}

const std::string& TkDegiskeni::ad() const { return d_->ad; }

}  // namespace redav::tk
