// The summary that opens every single-part quote.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "compute/maliyet/hesap.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav::maliyet {

using OzetSatiri = std::pair<std::string, std::string>;  // label, value

// Seven rows, always in this order: part name, finished size, material,
// raw stock with its mass, setup mode, quantity, time per part with its
// breakdown. Labels, units, the material, the stock kind and the setup mode
// pass through _t; the part name and the numbers (decimal point, any
// language) do not. Plain text: escaping is the writer's task.
std::vector<OzetSatiri> _ozet_satirlari(const Proje& proje, const Profil& pr, const MaliyetSonucu& s);

// "Ø<diameter> × <length>" of the finished part, two decimals each.
std::string parca_olcusu(const Profil& pr);

}  // namespace redav::maliyet
