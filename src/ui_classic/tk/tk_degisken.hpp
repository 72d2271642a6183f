// A Tcl variable tied to a value holder, for -textvariable and -variable of
// Tk widgets: what the user types or picks is stored in the holder at once
// (a write trace), and set() writes into the variable without storing back.
#pragma once

#include <memory>
#include <string>

#include "ui/form/var.hpp"
#include "ui_classic/tk/tcl.hpp"

namespace redav::tk {

class TkDegiskeni {
 public:
  // Metin: the holder receives texts. Onay: the variable holds "1"/"0" and
  // the holder receives booleans.
  enum class Tur { Metin, Onay };

  TkDegiskeni(TclYorumlayici& y, VarP var, Tur tur = Tur::Metin);
  ~TkDegiskeni();
  TkDegiskeni(const TkDegiskeni&) = delete;
  TkDegiskeni& operator=(const TkDegiskeni&) = delete;

  // The global variable's name, for the widget option.
  const std::string& ad() const;

  struct Durum;

 private:
  std::shared_ptr<Durum> d_;
};

}  // namespace redav::tk
