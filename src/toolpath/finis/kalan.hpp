// The stretches of a nose-centre path along which the tool nose still meets
// material of the remaining stock.
#pragma once

#include <vector>

#include "core/nokta.hpp"
#include "model/stok/stok.hpp"

namespace redav {

// Cuts `yol` (nose centres, radius `rn`) into the sections whose points
// touch material of `s`: a point touches when a filled column whose centre
// lies within cu ± rn reaches more than `tol` into the nose's radial extreme
// (outside: ro > cr - rn + tol; inside `ic`: ri < cr + rn - tol). Each
// section runs from the last non-touching point before a run of touching
// points to the first non-touching point after it, where they exist, and
// has at least two points; sections come in path order as new lists. With
// no stock, or fewer than two points, the path itself is the one section.
std::vector<Poligon2> _kalan_bolumler(const Stok* s, const Poligon2& yol, double rn, bool ic, double tol = 0.02);

// The path with every segment longer than the step divided into equal
// pieces of at most the step, so that point-wise tests see what lies under
// long segments. The step is `adim`, widened where needed so that no more
// than about `en_cok` points are added. Every original point stays; a step
// that is not a finite positive number, or a path of non-finite length,
// leaves the path as it is.
Poligon2 _siklastir(const Poligon2& yol, double adim, double en_cok = 200000.0);

}  // namespace redav
