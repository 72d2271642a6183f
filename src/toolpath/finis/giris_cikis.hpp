// Lead-in and lead-out of a finishing path: a tangent quarter circle or a
// 45° line at either end, on the air side.
#pragma once

#include "core/json.hpp"
#include "core/nokta.hpp"

namespace redav {

// `yol` (nose centres in cutting order) with the leads of `tek` added:
// "giris_tipi" / "cikis_tipi" "yay" (8 arc points of radius "giris_uz" /
// "cikis_uz") or "dogru" (one point at that distance, 45° between the path
// direction and the air), any other kind or a size of at most 1e-6 none.
// The air lies right of the travel outside (`dis`), left of it inside.
// Fewer than two points come back unchanged. Throws KullaniciHatasi for a
// size that is set but no finite number.
Poligon2 _giris_cikis(const Poligon2& yol, const Json& tek, bool dis = true);

}  // namespace redav
