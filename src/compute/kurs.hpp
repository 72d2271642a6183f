// Machine travel check of one operation's path.
#pragma once

#include <string>
#include <vector>

#include "geometry/profil/profil.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// The X line when the largest diameter of the moves (2·r, or 2·sqrt(r² + y²)
// for the cartesian face-milling types) exceeds the machine's X travel by
// more than 0.001, then the Z line when the path's length from the chuck
// face (setup frame: cene_yuzu_z, or z_min - cene_yuzu_z turned round; 0
// without a setup) to its farthest point exceeds the Z travel by more than
// 0.001. A travel of 0 switches its test off; a value that is not finite
// ends the check quietly with the lines found so far. Changes nothing.
std::vector<std::string> kurs_kontrol(const Proje& proje, const Islem& isl, const std::vector<Hareket>& h,
                                      const Baglama* b, const Profil* pr);

}  // namespace redav::islem
