// Solids of rotating tools in the frame "donen" (p, q, w): axis +w, tip at
// the origin. Lengths mm, angles degrees. Every face's ref lies on the axis.
// A point angle is taken within 60..180 degrees in every cone formula, so a
// cone never reaches below w = 0. Ring loops make at most HALKA_SINIRI rings.
#pragma once

#include <cstdint>

#include "model/takim/takim.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b {

// A fluted drill body of diameter D (> 0): a cone point of height
// R / tan(uc_acisi / 2) in `renk` shaded by 0.95, or with `duz_uc` a flat
// end at w = 0 (a ring of 0.02 R capped in the 0.9 shade, then the band out
// to the full ring); the fluted part up to L_oluk with `oluk` flutes wound
// by the helix angle `helis` (28-point rings, step max(0.25 R, 0.4), or
// max(0.8 R, 1.0) without a positive helix); a shank of radius 0.98 R from
// L_oluk to L_top in the 0.9 shade, capped at L_top in that shade's 0.9
// shade.
Yuzler _matkap(double D, double uc_acisi, double L_oluk, double L_top, std::int64_t oluk = 2, double helis = 30.0,
               bool duz_uc = false, Rgb renk = HSS);

// The fixed drill ("matkap") by its drill type t.matkap_tip(): "hss" (an
// empty type too), "karbur" (KARBUR_G, a thicker shank of radius
// max(R, 3.0)), "takma" (golden crown on a TAKMA_G body, stepped shank) and
// any other type the U-drill (flat bottom, straight flutes, two insert
// plates, flanged shank). Reads t.uc_acisi (118 when 0). Lmax: where the
// cutting part ends.
Yuzler _matkap_tipli(const Takim& t, double D, double Lmax);

// Centre drill: a pilot of diameter max(1.0, 0.4 D) with a 118 degree
// point, the countersink cone of `uc_acisi`, the body up to L; HSS, 20-point
// rings, capped at L only.
Yuzler _punta(double D, double uc_acisi, double L);

// Tap: crest and root rings every half pitch up to min(L / 2, 2.5 D + 3 P)
// with a lead chamfer over three pitches, a neck of 0.8 R and the shank to
// L; TIN, 20-point rings, both ends capped. A pitch P <= 0 is drawn as 1.0.
Yuzler _kilavuz(double D, double P, double L);

// Stepped drill: the point part _matkap(D1, uc_acisi, L1, L1 + 0.01), then a
// 45 degree step up to D2, the D2 section and a shank of radius 0.98 D2 / 2
// to L_top (HSS, open at L1, capped at L_top). The D2 section ends at
// min(L1 + step + max(3 D2, 20), L_top), no ring of the step part lies
// below the one before it, and a ring that repeats the one before is left
// out (85 faces for the step part, fewer when D1 = D2 or L_top is short).
Yuzler _kademeli(double D1, double D2, double L1, double uc_acisi, double L_top);

// Reamer: _matkap(D, 90, L_oluk, L) with six straight flutes and a flat end.
Yuzler _rayba(double D, double L_oluk, double L);

// End mill: _matkap(D, 180, L_oluk, L) with `agiz` flutes, a 30 degree helix,
// a flat end, in (150, 158, 172).
Yuzler _freze(double D, double L_oluk, double L, std::int64_t agiz = 4);

// Holder of a live tool from w0 upward: collet nut of radius
// Rn = max(D / 2 + 6, 12) (front 0.8 Rn, 4 long chamfer, 22 long), a 2 long
// shoulder to the body of 1.35 Rn, 70 long in all; CANLI, 24-point rings,
// both ends capped. 98 faces.
Yuzler _canli_govde(double D, double w0);

}  // namespace redav::takim3b
