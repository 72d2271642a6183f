// A label that only keeps its text and colour: the engine host's labels
// until an interface puts its own widgets (or notification proxies) in
// their place.
#pragma once

#include <string>

#include "ui/form/etiket.hpp"

namespace redav {

class BellekEtiketi : public Etiket {
 public:
  explicit BellekEtiketi(std::string metin = {}) : metin_(std::move(metin)) {}
  void config(const EtiketAyari& a) override {
    if (a.text) metin_ = *a.text;
    if (a.foreground && !a.foreground->empty()) renk_ = *a.foreground;
  }
  std::string cget(std::string_view ad) const override { return ad == "text" ? metin_ : std::string(); }
  bool winfo_exists() const override { return true; }
  const std::string& renk() const { return renk_; }

 private:
  std::string metin_;
  std::string renk_;
};

}  // namespace redav
