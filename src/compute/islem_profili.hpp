// The operation defaults' view of a part analysis: the half-profile elements
// and the chain module's proposals, filled from a Profil.
#pragma once

#include <memory>

#include "geometry/profil/profil.hpp"
#include "model/islem/profil_arayuzu.hpp"

namespace redav::islem {

// Elements (part frame, side and thread mark), extents and modelled threads
// of `pr`; the hooks `otomatik_geometri`, `zincir` and `dis_r` call the chain
// module on `pr`, which they keep alive. The live-tool hooks stay empty
// (nothing proposed) until their module exists. A null `pr` gives an empty
// profile without hooks.
IslemProfili islem_profili(std::shared_ptr<const Profil> pr);

}  // namespace redav::islem
