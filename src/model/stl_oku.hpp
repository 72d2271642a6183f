// Reading STL meshes (binary and ASCII) for the raw stock of kind "stl".
// The file comes from outside: size, triangle count and coordinates are
// checked, and a broken file is refused with a Turkish message.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace redav {

struct StlUcgen {
  // Three corners (x, y, z) in the file's own coordinates, mm.
  std::array<std::array<float, 3>, 3> kose;
};

inline constexpr std::size_t kStlEnBuyukDosya = 200u * 1024u * 1024u;
inline constexpr std::size_t kStlEnCokUcgen = 5'000'000;
// Larger coordinates (a kilometre) are no lathe stock: refused.
inline constexpr double kStlEnBuyukKoordinat = 1.0e6;

// The triangles of an STL file in file order. A binary file is recognised by
// its size (84 + 50 x count bytes, whatever its header says); otherwise a
// text beginning with "solid" is read as ASCII STL (several solids allowed,
// keywords in any case). Throws KullaniciHatasi for a missing, unreadable or
// too large file, a truncated file or wrong triangle count, more than
// kStlEnCokUcgen triangles, a coordinate that is not a finite number within
// kStlEnBuyukKoordinat, a syntax error, or a file without triangles.
std::vector<StlUcgen> stl_oku(const std::filesystem::path& yol);

// The same for the file's bytes; `en_cok_ucgen` is the triangle limit
// (within 200 MB neither format can exceed kStlEnCokUcgen).
std::vector<StlUcgen> stl_coz(std::string_view veri, std::size_t en_cok_ucgen = kStlEnCokUcgen);

}  // namespace redav
