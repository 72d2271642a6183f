// The side frame (U, R) = (r, u) of a tool mounted turned: its stock model
// and the mouth of the recess a side-frame chain forms.
#pragma once

#include <optional>

#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav {

// The side-frame stock of `s` (setup frame, mirrored already when the tool
// faces +u): rings of width `du` from radius `U_lo` to `U_hi` (as
// Stok::bos), whose ro is the axial position of the top of the material at
// that radius as the tool coming from +u sees it (the +u edge of the
// nearest column whose material spans the radius, ends included within
// 1e-9 ring widths), and ri the floor taban = u_sinir().first - 1 for every
// ring; a ring no column spans keeps ro = taban and holds no material.
// Material behind a gap at the same radius is not represented. Throws
// KullaniciHatasi as Stok::bos for a range that would need too many rings.
Stok _yan_stok(const Stok& s, double U_lo, double U_hi, double du);

// The radial width of the recess that the side-frame chain `zs` ((U, R)
// points) forms, measured at half its depth between the top (largest R)
// and the bottom: the distance between the nearest crossings of that level
// on either side of the middle of the lowest run of points. Nothing with
// fewer than three points, a pit shallower than 0.001 or a level crossed on
// one side only.
std::optional<double> _yan_agiz(const Poligon2& zs);

}  // namespace redav
