// Stretches where a finishing path cuts far more than the allowance that
// roughing left, and the warnings that name them.
#pragma once

#include <string>
#include <vector>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// A stretch of adjacent columns: centre u of its first and last column and
// the largest radial thickness removed there, mm.
struct AsiriBolge {
  double u_a = 0.0;
  double u_b = 0.0;
  double kalinlik = 0.0;
  friend bool operator==(const AsiriBolge&, const AsiriBolge&) = default;
};

// The stretches, in increasing u, where applying `h` (tool `t`) to a copy of
// `s` removes more than `sinir` mm radially (inner radius growth when `ic`,
// outer radius drop otherwise; a column cut through counts its whole wall,
// an empty one 0) over a length (columns x du) of at least `en_boy`. `s` is
// not changed. Empty for no moves or no tool.
std::vector<AsiriBolge> asiri_talas(const Stok& s, const std::vector<Hareket>& h, const Takim* t, bool ic, double sinir,
                                    double en_boy = 1.0);

// One text per stretch over the limit max(1.0, 3·max(pay_x/2, pay_z, 0),
// 2·yari_pay) ("pay_x", "pay_z", "yari_pay" of `tek`; missing, empty, zero or
// not a number counts 0), each beginning with `ad`.
std::vector<std::string> _finis_talas_kontrol(const Stok& s, const std::vector<Hareket>& h, const Takim* t,
                                              const Json& tek, bool ic, const std::string& ad = "Finişte");

}  // namespace redav::islem
