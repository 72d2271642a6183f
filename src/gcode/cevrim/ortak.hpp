// Blocks that more than one cycle writer writes.
#pragma once

#include <optional>
#include <string>

#include "gcode/program/durum.hpp"

namespace redav {

// "T01 OFSET TABLOSU: R0.8 UC YONU 3": what the control's offset table needs
// for nose-radius compensation.
std::string ofset_tablosu_yorumu(const Post& p, const Takim& t);
// The Siemens finishing CYCLE95 call over a named contour (VARI 5 outside,
// 7 inside).
std::string cycle95_finis(const Post& p, const std::string& ad, double f, bool ic);
// "G70 P<ns> Q<nf>", with " F<f>" when given (Haas).
void g70_yaz(ProgramYazici& py, const Etiketler& e, std::optional<double> f);

}  // namespace redav
