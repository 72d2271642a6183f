// Bounds on the counts that the technology values of drilling, threading,
// parting and grooving drive, and the peck count these writers share.
#pragma once

#include <string>

namespace redav {

// Bounds on counts driven by technology values, so that no input can make a
// writer loop for long or allocate without limit.
inline constexpr double kEnCokGaga = 10000;       // pecks of one drilling, parting or grooving plunge
inline constexpr double kEnCokDisPaso = 10000;    // thread passes: starts x (depth + spring passes)
inline constexpr double kEnCokKanalDalis = 100000;  // grooving plunge positions and bottom samples

// The refusal text for a peck depth too small for the depth it must cover.
std::string gaga_cok_fazla_uyarisi(double gaga_sayisi);

// Number of pecks of depth `gaga` over `derinlik` (as a real, so that it can
// be compared with kEnCokGaga without overflow); 0 when either is not
// positive or not finite.
double gaga_sayisi(double derinlik, double gaga);

}  // namespace redav
