#include "ui_classic/ana/tk_etiket.hpp"

namespace redav::klasik {

void TkEtiket::config(const EtiketAyari& a) {
  if (!winfo_exists()) return;
  std::vector<tk::TclNesne> k{yol_, "configure"};
  if (a.text) {
    k.emplace_back("-text");
    k.emplace_back(*a.text);
  }
  if (a.foreground && !a.foreground->empty()) {
    k.emplace_back("-foreground");
    k.emplace_back(*a.foreground);
  }
  if (k.size() > 2) y_.cagir(k);
}

std::string TkEtiket::cget(std::string_view ad) const {
  if (ad != "text" || !winfo_exists()) return {};
  return y_.cagir({yol_, "cget", "-text"});
}

bool TkEtiket::winfo_exists() const {
  try {
    return y_.cagir({"winfo", "exists", yol_}) == "1";
  } catch (const tk::TclHatasi&) {
    return false;
  }
}

}  // namespace redav::klasik
