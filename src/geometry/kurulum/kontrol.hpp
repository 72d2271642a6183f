// The project check: stock and setups against the part and the machine.
#pragma once

#include <string>
#include <vector>

#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav {

// Turkish problem texts in check order, empty when everything fits: stock,
// chucking, spindle bore, X travel, live-tool axis, counter spindle, grip
// length, stick-out, tailstock, unmachined stretch between the setups.
// Texts about the stock begin "Ham çapı (Ø", "Ham boyu (", "Ham çapı Ø" or
// "Boru iç çapı (Ø"; the bar-through-spindle text begins "Çubuk Ø" and names
// the stock only in lower case; texts about one setup begin "<no>. bağlama:";
// no other text contains "Ham" or "Boru" or begins that way; none has a
// leading sign. The texts stay Turkish (the interfaces sort them by these
// words); thresholds are in geometry/kurulum/sabitler.hpp. An analysis
// without finite extents gives no texts. Changes nothing, never throws.
std::vector<std::string> kontrol_et(const Proje& proje, const Profil& pr);

}  // namespace redav
