// The move writer of the turning writers: moves are given by the centre of
// the tool's nose radius; the programmed point (the imaginary tool tip) lies
// one nose radius off the centre in u and in r.
#pragma once

#include <string_view>
#include <vector>

#include "core/nokta.hpp"
#include "model/yol.hpp"

namespace redav {

// Hareket listesi kurucu (hayali uç = merkez ± rn).
struct Yazici {
  std::vector<Hareket> h;  // moves in the order written; only appended to
  double rn = 0.0;         // nose radius, mm
  bool ic = false;         // inside work (material at larger radii than the nose)
  bool ters = false;       // reverse cutting toward +u

  explicit Yazici(double rn_, bool ic_ = false, bool ters_ = false) : rn(rn_), ic(ic_), ters(ters_) {}

  // Programmed point of nose centre (cu, cr): u -rn (ordinary) or +rn
  // (reverse), r -rn (outside) or +rn (inside).
  Nokta2 uc(double cu, double cr) const {
    return {ters ? cu + rn : cu - rn, ic ? cr + rn : cr - rn};
  }

  // Appends the move to nose centre (cu, cr) unless it repeats the centre of
  // the last move (within 1e-9 on both axes). An empty `tur` takes "ic" or
  // "dis" by the writer's kind of work.
  void git(int g, double cu, double cr, double f = 0.0, std::string_view tur = {});
};

}  // namespace redav
