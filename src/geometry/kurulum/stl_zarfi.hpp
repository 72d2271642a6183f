// Outer envelope of an STL stock body about the part's rotation axis.
#pragma once

#include <cstddef>
#include <filesystem>

#include "core/nokta.hpp"
#include "geometry/profil/profil.hpp"

namespace redav {

// The STL (binary or ASCII, read by stl_oku) is taken in the part model's
// own coordinates, in mm, and measured about pr.eksen: z along the axis (part
// z), r the distance from it.
//
// Binning: z is cut into slabs [k*adim, (k+1)*adim] (k whole). Each triangle
// is clipped to every slab it reaches and the largest distance from the axis
// of the clipped piece is that slab's radius (exact: the distance is convex
// over a flat piece, so its maximum lies at a corner). The result runs left
// to right as a stair: for every slab holding material the two points
// (slab start, r) and (slab end, r), slab ends clipped to the body's own z
// range and neighbouring slabs of equal radius joined. It therefore contains
// the body. Slabs without material are left out (the outline bridges them).
//
// When the body is so long, or its triangles so many and so long, that more
// than a million slabs or twenty million triangle-slab pieces would be
// needed, the slab width is doubled until the bound holds.
//
// Empty when `yol` is empty or no regular file, `pr` has no axis, `adim` is
// not a positive finite number, or reading fails in any way. Results (empty
// ones too) are cached by path, file size and modification time, axis origin
// and direction and `adim`; the cache is shared between threads. Never throws.
Poligon2 stl_zarfi(const std::filesystem::path& yol, const Profil& pr, double adim = 0.5);

// Forgets every cached envelope (tests).
void stl_zarfi_onbellek_temizle();
// Number of envelopes held in the cache (tests).
std::size_t stl_zarfi_onbellek_boyu();

}  // namespace redav
