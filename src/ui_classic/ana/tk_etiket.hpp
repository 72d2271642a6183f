// A Tk label widget behind the label interface of the window logic. The
// text reaches Tk as one word; a label that is gone takes nothing.
#pragma once

#include <string>

#include "ui/form/etiket.hpp"
#include "ui_classic/tk/tcl.hpp"

namespace redav::klasik {

class TkEtiket : public Etiket {
 public:
  TkEtiket(tk::TclYorumlayici& y, std::string yol) : y_(y), yol_(std::move(yol)) {}
  void config(const EtiketAyari& a) override;
  std::string cget(std::string_view ad) const override;
  bool winfo_exists() const override;
  const std::string& yol() const { return yol_; }

 private:
  tk::TclYorumlayici& y_;
  std::string yol_;
};

}  // namespace redav::klasik
