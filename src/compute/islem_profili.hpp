// The operation defaults' view of a part analysis: the half-profile elements
// and the chain module's proposals, filled from a Profil.
#pragma once

#include <memory>

#include "geometry/profil/profil.hpp"
#include "model/islem/profil_arayuzu.hpp"

namespace redav::islem {

// Elements (part frame, side and thread mark), extents and modelled threads
// of `pr`; the hooks `otomatik_geometri`, `zincir` and `dis_r` call the chain
// module on `pr`, `ozellikler` and `varsayilan_secim` the live-tool features
// the analysis recognised; they keep `pr` alive. The lettering hook stays
// empty. A null `pr` gives an empty profile without hooks.
IslemProfili islem_profili(std::shared_ptr<const Profil> pr);

}  // namespace redav::islem
