// The material a turning insert's nose removes along a move list, for a
// writer that plans a later pass on the stock its own earlier passes leave.
#pragma once

#include <vector>

#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav {

// Cuts the moves of a turning writer into `s` (in place): every segment is
// swept by the nose circle of radius `rn` around the nose centres (cu, cr),
// from the move before to the move itself; a move tagged "ic" cuts as an
// inner tool, any other as an outer tool. Segments along the axis are cut
// in one piece, the others sampled at most `adim` apart (also bounded to
// 100000 samples a segment). Tags whose moves remove nothing ("yan",
// threads, tapping, live tools) are skipped. Returns the largest thickness
// one segment removed.
double _kalem_talasi(Stok& s, const std::vector<Hareket>& h, double rn, double adim = 0.2);

}  // namespace redav
