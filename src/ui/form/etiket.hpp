// A text label as the window logic sees it (the classic label's config and
// cget).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redav {

struct EtiketAyari {
  std::optional<std::string> text{};        // shown when given; "" empties the label
  std::optional<std::string> foreground{};  // text colour when given and not empty
};

class Etiket {
 public:
  virtual ~Etiket() = default;
  // Nothing while the label is gone.
  virtual void config(const EtiketAyari& a) = 0;
  void configure(const EtiketAyari& a) { config(a); }
  // "text": the current text; any other option, or a label that is gone: "".
  virtual std::string cget(std::string_view ad) const = 0;
  virtual bool winfo_exists() const = 0;
};

}  // namespace redav
