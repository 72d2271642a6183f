// The one-line Turkish description of a milling feature.
#pragma once

#include <string>

#include "geometry/freze/ozellik.hpp"

namespace redav::freze {

// The description of `f` from its kind's keys (lengths with 2 decimals,
// angles with 1, trailing zeros dropped), e.g. "Radyal delik Ø6  Z-12  C0°
// derinlik 10". Missing numbers read as 0, missing flags as false. The word
// pieces pass through dil::c.
std::string aciklama(const Ozellik& f);

// The name of a wrench-flat group of `n` flats: "Anahtar ağzı", "Üçgen",
// "Kare", "Altıgen", "Sekizgen", otherwise "<n> yüzlü".
std::string grup_adi(long long n);

}  // namespace redav::freze
