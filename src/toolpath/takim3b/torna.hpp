// Solids of the tools that work in the turning frame "torna" (u, r, y):
// built as right-hand external tools; the hand, internal tools and sideways
// mounting are applied at placement. Tool fields that are 0 take the
// builder's fallback. The insert carries KARBUR on top and bottom and
// KARBUR_K on its sides; every body face is GOVDE or GOVDE_A.
#pragma once

#include "model/takim/takim.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b {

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
