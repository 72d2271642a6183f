// Flat views of a tool: its front view in its own plane, and that view laid
// into the half-section plane of a setup at a move.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/nokta.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"
#include "toolpath/takim3b/model.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b {

// Coloured polygons in drawing order: later ones cover earlier ones.
using RenkliPoligonlar = std::vector<std::pair<Poligon2, Rgb>>;

// Decimals of the axial stations of a rotating tool's outline (0.01 mm):
// the station key of w is tam_yuvarla(w * ISTASYON_OLCEK).
inline constexpr double ISTASYON_OLCEK = 100.0;

// The front view of `t` from model(t, kisa).
// "torna" solids, as points (u, r) of the tool frame (not mirrored: the view
// of the tool as built, an external right-hand tool):
//   - for "ic_kalem" first the GOVDE_A rectangle over every point of the
//     GOVDE_A faces (the round bar seen from the side);
//   - then every face lying flat in a plane of constant y (all points within
//     1e-9 of the first point's y) on the +y side of its body (that y >= the
//     ref's y), with its own colour;
//   - stably sorted: GOVDE, GOVDE_A and CANLI polygons before all others.
// "donen" solids: one HSS polygon in (w, p), through (station, +largest
// distance from the axis) for the stations rising and back through
// (station, -largest) falling; a solid without faces gives that polygon
// without points.
RenkliPoligonlar on_gorunus(const Takim& t, bool kisa = false);

// The same view of a solid already built, for a tool of kind `tur`.
RenkliPoligonlar on_gorunus_modelden(const TakimModeli& m, std::string_view tur);

// The polygons a half-section view draws for `t` at move `h`: the shortened
// front view placed at konum_hareketten(t, h) in the setup plane (u, r).
// Live tools are drawn in the plane C = 0 whatever their C, Y and B.
//   torna, side-facing:   (k.u + sg r, k.r + su u)
//   torna:                (k.u + s u, k.r + a r), s = su, but +1 for the
//                         non-insert polygons of an internal placement
//   eksen, eksenel:       (k.u + w, k.r + p)
//   radyal, egik:         (k.u + p, k.r + w)
// Colours are those of the view.
RenkliPoligonlar kesit_poligonlari(const Takim& t, const Hareket& h);

}  // namespace redav::takim3b
