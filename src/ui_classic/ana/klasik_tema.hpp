// The white look of the classic interface: a white scheme over Tk's "clam"
// theme for the themed widgets and the option database for the plain ones,
// set once per Tk root so every window of the program takes it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui_classic/tk/tcl.hpp"

namespace redav::klasik {

// The white scheme: styles and style maps of the themed widgets, the root
// window's background (`kok`, "." or a toplevel) and the option database.
// A root that refuses its background is passed over.
void beyaz_tema(tk::TclYorumlayici& y, const std::string& kok);

// The host's style set-up: the "clam" theme when Tk has it, the program's
// type at 9 points for Tk's named fonts, the white scheme, and the row
// height and fonts of the list views.
void stil(tk::TclYorumlayici& y, const std::string& kok);

// The family of the program's type: "Segoe UI" where the system has it,
// else the sans-serif closest to it in width. Looked up once per process.
std::string yazi_ailesi(tk::TclYorumlayici& y);
// A font description of that family: `boyut` points, semibold when `kalin`.
tk::TclNesne yazi(tk::TclYorumlayici& y, int boyut, bool kalin = false);

// Divider positions of the main window's three panes for a body `en`
// pixels wide: 270 and 66 % of the width (cut to whole pixels); nothing
// for 600 pixels or less, where the panes keep their own widths.
std::optional<std::pair<int, int>> bolucu_konumlari(int en);

}  // namespace redav::klasik
