// The boundary where an exception stops: callbacks run from a toolkit's
// event loop (canvas, binder, tile, Tcl command, timer) are wrapped so that
// nothing unwinds through the toolkit; what escapes is handed to the
// program's error handler, which logs and shows it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace redav {

struct BeklenmeyenHata {
  std::string baglam;  // where it was caught ("Tcl komutu tik", ...)
  std::string tur;     // demangled exception type; "bilinmeyen" for a non-class throw
  std::string mesaj;   // what(), or empty
  std::exception_ptr istisna;

  // "<tur>: <mesaj>" after the context line.
  std::string metin() const;
};

using HataIsleyici = std::function<void(const BeklenmeyenHata&)>;

// Installs the handler and returns the one it replaces. Without one, errors
// are written to standard error. Thread-safe.
HataIsleyici hata_isleyici_kur(HataIsleyici h);

// Describes an exception (type demangled, what() as the message).
BeklenmeyenHata hatayi_tanimla(std::exception_ptr e, std::string_view baglam);

// Describes the exception and hands it to the handler; an exception thrown
// by the handler itself is written to standard error. Never throws.
void beklenmeyen_hata(std::exception_ptr e, std::string_view baglam) noexcept;

// Runs f; an exception goes to beklenmeyen_hata. True when f returned.
template <class F>
bool sinirda(std::string_view baglam, F&& f) noexcept {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    beklenmeyen_hata(std::current_exception(), baglam);
    return false;
  }
}

}  // namespace redav
