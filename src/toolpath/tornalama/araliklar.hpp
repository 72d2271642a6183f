// Column runs of a pass level, and the end of the hole drilled from the
// stock's right end.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "model/stok/stok.hpp"

namespace redav {

// A stretch of columns one pass cuts: (first, last), both included.
using SutunKosusu = std::pair<Indeks, Indeks>;

// The runs of consecutive elements of `idx` for which `kosul` holds, in the
// order of `idx`, written into `out` (cleared first; its storage is reused).
// `kosul` is evaluated once per element.
template <class Aralik, class Kosul>
void _araliklar(const Aralik& idx, Kosul&& kosul, std::vector<SutunKosusu>& out) {
  out.clear();
  bool acik = false;
  Indeks bas = 0, onceki = 0;
  for (Indeks i : idx) {
    if (kosul(i)) {
      if (!acik) bas = i, acik = true;
      onceki = i;
    } else if (acik) {
      out.emplace_back(bas, onceki);
      acik = false;
    }
  }
  if (acik) out.emplace_back(bas, onceki);
}

template <class Aralik, class Kosul>
std::vector<SutunKosusu> _araliklar(const Aralik& idx, Kosul&& kosul) {
  std::vector<SutunKosusu> out;
  _araliklar(idx, kosul, out);
  return out;
}

// The u where the hole open from the stock's right end stops having an inner
// radius of at least `r_min` (empty columns count as hole), the drill's tip
// cone excluded: the centre of the deepest column at which the bore has
// stopped widening; u(0) - du when it runs through the whole model. Nothing
// when the model holds no material or the mouth column is narrower.
std::optional<double> delik_dibi(const Stok& s, double r_min);

}  // namespace redav
