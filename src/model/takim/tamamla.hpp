// Completion of a tool record from its insert, holder and bar codes and the
// defaults of its kind.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "model/iso_uc/iso_uc.hpp"
#include "model/takim/takim.hpp"

namespace redav::takim {

// Where completion takes code parsing and parametric templates from.
// `tamamla(t)` uses iso_uc and parametrik; tests may hand in their own.
// An empty function counts as "nothing recognised".
struct TamamlamaKaynagi {
  std::function<std::optional<iso_uc::UcBilgisi>(std::string_view)> uc_coz;
  std::function<std::optional<iso_uc::TutucuBilgisi>(std::string_view)> tutucu_coz;
  std::function<std::optional<iso_uc::BaraBilgisi>(std::string_view)> bara_coz;
  std::function<bool(std::string_view)> sablon_var;
  std::function<void(Takim&)> uygula;
};

// The program's sources: iso_uc parsers and parametrik templates.
const TamamlamaKaynagi& standart_kaynak();

// Fills the insert, holder and drill fields that are still empty (the empty
// text or 0). What is filled survives, except the included angle from the
// insert shape, the round insert's radius, the approach angle of a holder or
// bar code that parses and a diameter below the bar's smallest bore.
// A tool whose `parametrik` names a template is left to the template alone.
// Never fails; running it twice gives the same tool.
void tamamla(Takim& t);
void tamamla(Takim& t, const TamamlamaKaynagi& kaynak);

}  // namespace redav::takim
