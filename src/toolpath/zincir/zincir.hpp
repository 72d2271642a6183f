// The chain of an operation from its selected profile elements, and the
// length trim it uses. Pure functions: arguments are never changed.
#pragma once

#include <cstddef>

#include "core/json.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/yol.hpp"

namespace redav {

// Most entries a geometry selection ("parcalar") may hold; joining is
// quadratic in the selection, so a larger one is refused.
inline constexpr std::size_t EN_COK_SECIM = 10000;

// The points of one element in the setup frame: its default polyline (start
// to end) with u = z, or u = -(z - z_min) when `ters`.
Zincir _ucnokta(const Parca2& p, bool ters, double z_min);

// Cuts the length L (> 0, measured along the polyline) off the start of
// `pts` (at least two points). When L exceeds the polyline's length, the last
// segment is returned. Shorter input comes back as it is.
Zincir _kirp_boy(const Zincir& pts, double L);

// The chain of the elements that `geo["parcalar"]` selects, in the frame of
// setup `b` (null: not turned round), from the free end toward the chuck:
// gaps closed per "bosluk", then "ters", "kirp_bas"/"kirp_son",
// "uzatma_yon"/"uzatma_bas"/"uzatma_son" and "son_ek". Invalid indices are
// dropped; nothing valid gives an empty chain. A length or an extra point
// that is not a number (decimal comma accepted), or a selection of more than
// EN_COK_SECIM entries, throws KullaniciHatasi.
Zincir zincir(const Profil& pr, const Json& geo, const Baglama* b = nullptr);

}  // namespace redav
