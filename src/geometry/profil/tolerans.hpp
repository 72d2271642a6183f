// Tolerances shared by the part analysis, in millimetres unless noted.
#pragma once

namespace redav::profil {

// Least extent of an element; point-on-line tolerance.
inline constexpr double TOL = 0.001;
// Two unit directions are parallel when 1 - |cos| of their angle is below it.
inline constexpr double ACI_TOL = 0.0001;
// A point nearer than this to an axis lies on it.
inline constexpr double EKSEN_MESAFE = 0.02;

}  // namespace redav::profil
