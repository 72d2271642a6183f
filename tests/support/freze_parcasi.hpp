// A Ø40 × 120 shaft carrying every kind of live-tool feature, as STEP text,
// and what its recognition yields.
#pragma once

#include <string>
#include <vector>

#include "support/step_uretici.hpp"

namespace redav::test {

// Generator z 0 (left end) … 120 (right end); the analysis puts the right
// end at part z 0. From left to right:
//   left end: a pocket x −12 … −2, y −5 … 5, 5 deep with a square island
//     (top 2 below the face) and a round one (top flush), and a Ø8
//     counterbore 4 deep at (0, −12) with a Ø4 hole on to the right end;
//   z 15 … 35: a keyway 6 wide, 4 deep, at C 45, round ends;
//   z 40 … 55: a D-flat at C 90, 15 from the axis;
//   z 60 … 75: wrench flats at C 0 and 180, across flats 34;
//   z 80 … 95: a slot 5 … 10 off the axis, floor 12 out at C 0, round ends;
//   z 100: a Ø6 radial hole through along x;
//   z 105 … 120: a hexagon, across flats 36, corners left round;
//   right end: a pocket x 2 … 12, y −5 … 5, 6 deep with a round island
//     (top 3 below the face) and a square one (top flush).
// Plane loops are written with their edges scrambled and some reversed.
StepUretici freze_parcasi(P3 o = {}, P3 z = {0, 0, 1});

// The descriptions of its features in list order.
std::vector<std::string> freze_parcasi_adlari();

}  // namespace redav::test
