// The features a new live-tool operation proposes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "geometry/freze/ozellik.hpp"
#include "geometry/profil/profil.hpp"

namespace redav {
struct Baglama;
}

namespace redav::freze {

// The numbers ("no", ascending) of the features of `oz` that an operation of
// live-tool type `tur` proposes in setup `b` (null: not turned round, no z
// range): only kinds the type accepts; for axial holes and pockets those
// opening on the face the setup machines; "delik_freze" the one axial hole
// of largest diameter, "pah_freze" every axial hole or else the first
// pocket, "alin_kontur" the first open flat toward the machined face that is
// no keyway with the rest of its group; holes and flats inside the setup's
// z range when any is; holes of the first one's diameter (within 0.001),
// flats of the first one's keyway flag, one pocket. Empty for the parametric
// types and for anything else without a candidate.
std::vector<std::int64_t> varsayilan_secim(const std::vector<Ozellik>& oz, std::string_view tur, const Baglama* b);
// The same over the features the analysis recognised.
std::vector<std::int64_t> varsayilan_secim(const Profil& pr, std::string_view tur, const Baglama* b);

}  // namespace redav::freze
