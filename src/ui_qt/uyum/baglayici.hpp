// Binders tie one value holder to one Qt input widget. The initial display
// is written before any signal is connected, so binding never changes the
// held value. A user change is stored in the holder before the command
// runs; a programmatic set() writes into the widget with its signals
// blocked, so no handler of the widget's change signals runs for it. An
// exception from a command stops at the widget and goes to the error
// handler.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <functional>
#include <utility>
#include <vector>

#include "ui/form/var.hpp"

namespace redav::qt {

// A writer for widget w: blocks w's signals, calls f, unblocks them (also
// when f throws; they are left unblocked whatever they were). Reports the
// widget gone (false) once it is destroyed.
template <class W>
Var::Yazici _sessiz(W* w, std::function<void(W*, const Deger&)> f) {
  QPointer<W> p(w);
  return [p, f = std::move(f)](const Deger& v) {
    if (!p) return false;
    struct Acici {
      W* w;
      ~Acici() { w->blockSignals(false); }
    } acici{p.data()};
    p->blockSignals(true);
    f(p.data(), v);
    return true;
  };
}

QLineEdit* bag_metin(const VarP& var, QLineEdit* e, std::function<void()> bitti = {});
QCheckBox* bag_onay(const VarP& var, QCheckBox* cb, std::function<void()> komut = {});
// Items are the text forms of `degerler`; the holder keeps the source text
// of the chosen item.
QComboBox* bag_kutu(const VarP& var, QComboBox* cb, const std::vector<Deger>& degerler,
                    std::function<void()> komut = {});
// One button per value; the group's Qt parent is the first button. At least
// one option.
QButtonGroup* bag_radyo(const VarP& var, const std::vector<std::pair<Deger, QRadioButton*>>& secenekler,
                        std::function<void()> komut = {});

}  // namespace redav::qt
