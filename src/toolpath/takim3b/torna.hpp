// Solids of the tools that work in the turning frame "torna" (u, r, y):
// built as right-hand external tools; the hand, internal tools and sideways
// mounting are applied at placement. Tool fields that are 0 take the
// builder's fallback. The insert carries KARBUR on top and bottom and
// KARBUR_K on its sides; the body faces are GOVDE, GOVDE_A or the 0.82 side
// shades of the body prisms, never an insert colour.
#pragma once

#include "model/takim/takim.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b {

// ISO insert ("dis_kalem") on a square-shank holder, or with `ic_takim`
// ("ic_kalem") on a boring bar. Origin at the nose-arc centre. The insert:
// the outline of uc_sekil ("C"), ic_cap (12.7), uc_r (as stored) at the
// approach yaklasma (95), 0..-kalinlik (4.76) in y, its bottom drawn in by
// kalinlik x tan(clearance of uc_bosluk, "N"; a letter without a row: 0);
// a 16-point fixing hole 0.02 above it in DELIK unless the type uc_tip ("M")
// has none. The holder: head, shank box sap_b x sap_h (25 x 25) along +r,
// tutucu_boy (150) long, a top clamp for holder codes beginning with C, M or
// D. The bar: head and a 20-sided cylinder of bara_cap (16), axis at
// r = (cap or 1.25 bara_cap) / 2 and y = -kalinlik / 2, from 2 inside the
// head to tutucu_boy (200), capped at the insert end only. Throws
// std::invalid_argument when the insert has no outline.
Yuzler _uc_ve_tutucu(const Takim& t, bool ic_takim = false);

// Grooving and parting tool ("dis_kanal", "ic_kanal", "kesme"). Origin at
// the lower left corner of the insert, cutting edge along r = 0, insert
// toward +u. Reads genislik (3.0), uc_r (0.2, at most genislik / 2.5),
// max_derinlik (8.0), sap_h, sap_b (25.0), tutucu_boy (150.0), bara_cap
// (16.0). Faces: insert prism (18-point outline, 5 thick), blade prism up to
// r = derinlik + 4, then the shank box, or for "ic_kanal" a square bar from
// u = -1 to 120.
Yuzler _kanal(const Takim& t);

// Threading tool ("dis_dis", "ic_dis"). Origin at the insert tip. Faces:
// insert prism (hull of a pentagon 11.2 wide, 3.5 thick), then a head prism
// and shank box, or for "ic_dis" a square bar from u = 5 to 160. Reads sap_h,
// sap_b (25.0), tutucu_boy (150.0), bara_cap (16.0).
Yuzler _dis(const Takim& t);

}  // namespace redav::takim3b
