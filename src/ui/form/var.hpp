// Value holder of a form field. The window logic reads and writes its
// fields only through get() and set(); a binder of the interface in use ties
// the holder to one input widget.
//
// The holder keeps the value itself: what the user types or picks is stored
// at once (`_al`), so it stays readable after the widget is gone. A set()
// writes into the bound widget silently, so handlers connected to the
// widget's change signals run only for the user's changes.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "ui/form/deger.hpp"

namespace redav {

class Var {
 public:
  // Writes a value into the bound widget. Returns false when the widget no
  // longer exists; the holder then drops the writer for good. Any exception
  // reaches the caller of set() (the value is stored all the same).
  using Yazici = std::function<bool(const Deger&)>;

  Var() = default;
  explicit Var(Deger deger) : _d(std::move(deger)) {}

  const Deger& get() const { return _d; }
  void set(Deger v);
  // Stores without writing into the widget; binders call it on user changes.
  void _al(Deger v) { _d = std::move(v); }

  // Installed by a binder; a later binder replaces it.
  void yazici_kur(Yazici y) { _yaz = std::move(y); }
  bool bagli() const { return static_cast<bool>(_yaz); }

 private:
  Deger _d;
  Yazici _yaz;
};

using VarP = std::shared_ptr<Var>;

inline VarP yeni_var(Deger d = {}) { return std::make_shared<Var>(std::move(d)); }

}  // namespace redav
