// Binary STL export of a stock model: its section polygons revolved about
// the axis (X = r cos a, Y = r sin a, Z = u, millimetres).
#pragma once

#include <cstdint>
#include <filesystem>

#include "model/stok/stok.hpp"

namespace redav {

// Most triangles one export may make (about 500 MB of file).
inline constexpr std::int64_t kStlUcgenSiniri = 10'000'000;

// Writes `stok` to `yol` as a binary STL ("Tarvindal Redav stok" header,
// little-endian, outward normals) with `n` angular slices of the full turn
// and the polygons thinned by `tol`. Returns the number of triangles. The
// file is written to a temporary file and renamed over `yol`, so a failure
// leaves no partial file; a failed write, or a mesh above kStlUcgenSiniri
// triangles, throws KullaniciHatasi. `n` <= 0 makes no triangle.
std::int64_t stl_yaz(const Stok& stok, const std::filesystem::path& yol, int n = 96,
                     double tol = 0.01);

}  // namespace redav
