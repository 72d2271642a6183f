#include "ui_classic/ana/klasik_tema.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace redav::klasik {

namespace {

using tk::TclNesne;

void yapilandir(tk::TclYorumlayici& y, const char* stil, std::initializer_list<std::pair<const char*, TclNesne>> l) {
  std::vector<TclNesne> k{"ttk::style", "configure", stil};
  for (const auto& [ad, d] : l) {
    k.emplace_back(std::string("-") + ad);
    k.push_back(d);
  }
  y.cagir(k);
}

// A style map: per option, (state, value) pairs.
void eslestir(tk::TclYorumlayici& y, const char* stil, const char* secenek, std::initializer_list<TclNesne> ciftler) {
  y.cagir({"ttk::style", "map", stil, std::string("-") + secenek, TclNesne::liste(ciftler)});
}

}  // namespace

void beyaz_tema(tk::TclYorumlayici& y, const std::string& kok) {
  yapilandir(y, ".",
             {{"background", "#FFFFFF"},
              {"foreground", "#111827"},
              {"fieldbackground", "#FFFFFF"},
              {"bordercolor", "#D1D5DB"},
              {"lightcolor", "#FFFFFF"},
              {"darkcolor", "#D1D5DB"},
              {"troughcolor", "#F3F4F6"}});
  for (const char* s : {"TFrame", "TLabel", "TLabelframe", "TCheckbutton", "TRadiobutton", "TPanedwindow", "TScale"}) {
    yapilandir(y, s, {{"background", "#FFFFFF"}});
  }
  yapilandir(y, "TLabelframe.Label", {{"background", "#FFFFFF"}, {"foreground", "#374151"}});
  yapilandir(y, "TButton", {{"background", "#F3F4F6"}, {"bordercolor", "#D1D5DB"}});
  eslestir(y, "TButton", "background", {"pressed", "#E5E7EB", "active", "#E8EEF8"});
  eslestir(y, "TCheckbutton", "background", {"active", "#FFFFFF"});
  eslestir(y, "TRadiobutton", "background", {"active", "#FFFFFF"});
  yapilandir(y, "TEntry", {{"fieldbackground", "#FFFFFF"}});
  yapilandir(y, "TSpinbox", {{"fieldbackground", "#FFFFFF"}, {"background", "#F3F4F6"}});
  yapilandir(y, "TCombobox", {{"fieldbackground", "#FFFFFF"}, {"background", "#F3F4F6"}});
  eslestir(y, "TCombobox", "fieldbackground", {"readonly", "#FFFFFF"});
  eslestir(y, "TCombobox", "selectbackground", {"readonly", "#FFFFFF"});
  eslestir(y, "TCombobox", "selectforeground", {"readonly", "#111827"});
  yapilandir(y, "TNotebook", {{"background", "#FFFFFF"}, {"bordercolor", "#D1D5DB"}});
  yapilandir(y, "TNotebook.Tab", {{"background", "#F3F4F6"}, {"padding", TclNesne::liste({10, 3})}});
  eslestir(y, "TNotebook.Tab", "background", {"selected", "#FFFFFF"});
  eslestir(y, "TNotebook.Tab", "expand", {"selected", TclNesne::liste({1, 1, 1, 0})});
  yapilandir(y, "Treeview", {{"background", "#FFFFFF"}, {"fieldbackground", "#FFFFFF"}});
  yapilandir(y, "Treeview.Heading", {{"background", "#F3F4F6"}});
  yapilandir(y, "TScrollbar", {{"background", "#F3F4F6"}, {"troughcolor", "#FFFFFF"}});
  yapilandir(y, "TSeparator", {{"background", "#D1D5DB"}});

  try {
    y.cagir({kok, "configure", "-background", "#FFFFFF"});
  } catch (const tk::TclHatasi&) {
  }
  const std::pair<const char*, const char*> secenekler[] = {
      {"*Background", "#FFFFFF"},
      {"*background", "#FFFFFF"},
      {"*Toplevel.Background", "#FFFFFF"},
      {"*Canvas.Background", "#FFFFFF"},
      {"*Listbox.Background", "#FFFFFF"},
      {"*Text.Background", "#FFFFFF"},
      {"*TCombobox*Listbox.Background", "#FFFFFF"},
      {"*highlightBackground", "#FFFFFF"},
      {"*Button.Background", "#F3F4F6"},
      {"*Menu.Background", "#FFFFFF"},
      {"*Menu.activeBackground", "#E8EEF8"},
      {"*Menu.activeForeground", "#111827"},
  };
  for (const auto& [desen, deger] : secenekler) y.cagir({"option", "add", desen, deger});
}

void stil(tk::TclYorumlayici& y, const std::string& kok) {
  try {
    y.cagir({"ttk::style", "theme", "use", "clam"});
  } catch (const tk::TclHatasi&) {
  }
  const std::string aile = yazi_ailesi(y);
  for (const char* f : {"TkDefaultFont", "TkTextFont", "TkMenuFont", "TkCaptionFont", "TkTooltipFont"}) {
    try {
      y.cagir({"font", "configure", f, "-family", aile, "-size", 9});
    } catch (const tk::TclHatasi&) {
    }
  }
  beyaz_tema(y, kok);
  yapilandir(y, "Treeview", {{"rowheight", 22}, {"font", yazi(y, 9)}});
  yapilandir(y, "Treeview.Heading", {{"font", yazi(y, 9, true)}});
}

std::string yazi_ailesi(tk::TclYorumlayici& y) {
  static const std::string aile = [&y] {
    std::vector<std::string> var = y.liste_ogeleri(y.cagir_nesne({"font", "families"}));
    auto bul = [&](const char* a) { return std::find(var.begin(), var.end(), a) != var.end(); };
    for (const char* a : {"Segoe UI", "Liberation Sans", "Nimbus Sans", "Arial"}) {
      if (bul(a)) return std::string(a);
    }
    return y.cagir({"font", "actual", "TkDefaultFont", "-family"});
  }();
  return aile;
}

TclNesne yazi(tk::TclYorumlayici& y, int boyut, bool kalin) {
  const std::string aile = yazi_ailesi(y);
  if (!kalin) return TclNesne::liste({aile, boyut});
  if (aile == "Segoe UI") return TclNesne::liste({"Segoe UI Semibold", boyut});
  return TclNesne::liste({aile, boyut, "bold"});
}

std::optional<std::pair<int, int>> bolucu_konumlari(int en) {
  if (en <= 600) return std::nullopt;
  return std::make_pair(270, static_cast<int>(std::trunc(static_cast<double>(en) * 0.66)));
}

}  // namespace redav::klasik
