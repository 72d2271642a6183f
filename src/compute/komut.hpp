// The path of a machine command: no moves, a fixed time, neutral spindle
// data and the command's name as its summary.
#pragma once

#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// A new path for the command teknoloji.komut ("punta_ileri" when missing):
// takim_no 0, no moves, devir {sabit_kesme false, s 0, max 0}, the time of a
// dwell ("bekle": "sure" seconds, 0 when missing, empty, zero or not a
// number) or of 1 s for every other command, in minutes; the summary is the
// command's translated name (a code the table does not know: the code),
// for a dwell followed by " · <seconds> s". A blank special line ("ozel")
// gives the warning "Özel satır boş.". Neither argument is changed.
Yol komut_yolu(const Proje& proje, const Islem& isl);

}  // namespace redav::islem
