// The z where the machining zones of two setups meet: setup 2 (turned
// round) machines from the left face to it, setup 1 from it to the right face.
#pragma once

#include "geometry/profil/profil.hpp"

namespace redav::kurulum {

// Where the split may lie: within [alt, ust] the jaws stay as planned,
// within [lo, hi] a grip gives way.
struct BolmeAraligi {
  double alt = 0.0, ust = 0.0;
  double lo = 0.0, hi = 0.0;
};

// The split for the planned split `bol`. The roughing and finishing
// proposals take only elements lying wholly in a setup's zone (within 0.001
// mm), and a setup turns its outer profile from its free face only up to the
// first radial face that looks toward its own chuck (groove walls aside).
// So the split is, of the z's that no element crosses (`bol` itself, or an
// element end within [lo, hi]; a radial face crosses nothing):
//  1. one that leaves neither setup a face looking toward its own chuck, as
//     a programmer splits at a shoulder that faces setup 1 or before one
//     that faces setup 2;
//  2. then one within [alt, ust];
//  3. then the nearest to `bol`, then the smaller.
// Without such a z `bol` stays (a straight bushing: one cylinder end to end).
// From there the split moves on toward setup 1's chuck across outer elements
// that fall toward setup 2's chuck (a flange's back chamfer, which only setup
// 1 can turn), or else the other way across those falling toward setup 1's,
// while each end reached is as good by rule 1 and clean within [lo, hi].
// O(n log n) in the elements.
double bolme_z(const Profil& pr, double bol, const BolmeAraligi& a);

}  // namespace redav::kurulum
