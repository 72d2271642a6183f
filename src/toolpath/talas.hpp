// Material removal of a path on the living stock: each segment is cut with
// the shape of its end move's kind (turning nose, grooving or parting
// insert, drill), and rapids that cut material are reported.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// A rapid move that removed more than 0.02 mm: the index of its move (the
// end of the segment, at least 1), the kind "hizli_carpma" and the removed
// amount (the largest radial thickness taken from one column, mm).
struct TalasOlayi {
  std::size_t k = 0;
  std::string tur = "hizli_carpma";
  double miktar = 0.0;
  friend bool operator==(const TalasOlayi&, const TalasOlayi&) = default;
};

// Samples of one diagonal segment are bounded so that no coordinate can
// make a cut loop without end; longer segments are sampled more coarsely.
inline constexpr double kEnCokOrnek = 100000.0;

// Cuts `hareketler` into `s` in place, segment by segment (move k-1 to move
// k), and returns the rapids that removed more than 0.02 mm. Nothing happens
// for an empty list or no tool. The nose radius is max(uc_r, 0.05) (0.4 when
// uc_r is not finite); `adim` (> 0; 0.2 when not) is the sampling step of
// diagonal turning segments.
std::vector<TalasOlayi> uygula(Stok& s, const std::vector<Hareket>& hareketler, const Takim* t, double adim = 0.2);

// The removed amount of one segment a -> b, cut with the shape of b.tur:
// nothing for threads, tapping, side-mounted and live-tool moves; the drill
// point cone for "matkap"; the insert with rounded corners for "kanal_dis",
// "kanal_ic" and "kesme" (left corner at the programmed point); the nose
// circle of radius `rn` about (cu, cr) for every other kind ("ic" inner).
// A segment with a coordinate that is not finite removes nothing.
double _kes(Stok& s, const Hareket& a, const Hareket& b, const Takim& t, double rn, double adim);

}  // namespace redav::islem
