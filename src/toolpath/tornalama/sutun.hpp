// A chain brought onto the columns of a stock, and the radius the centre of
// a round tool nose may reach over each column.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav {

// Column map: at most one radius (mm) per column of a stock's grid, held
// densely over the model's columns 0 .. n-1. A column without a value has
// none; columns outside the model never have one.
class SutunHaritasi {
 public:
  SutunHaritasi() = default;
  explicit SutunHaritasi(Indeks n) : d_(static_cast<std::size_t>(n), kYok) {}

  Indeks boyut() const { return static_cast<Indeks>(d_.size()); }
  bool var(Indeks i) const { return i >= 0 && i < boyut() && !std::isnan(d_[static_cast<std::size_t>(i)]); }
  // The value of a column that has one (var(i)).
  double operator[](Indeks i) const { return d_[static_cast<std::size_t>(i)]; }
  // Sets the value of a model column (0 <= i < boyut()).
  void koy(Indeks i, double r) { d_[static_cast<std::size_t>(i)] = r; }
  bool bos() const;

 private:
  static constexpr double kYok = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> d_;
};

// Limit of a column with no boundary column within the nose's reach.
inline constexpr double kSinirYokDis = -1000000000.0;
inline constexpr double kSinirYokIc = 1000000000.0;

// The chain sampled at the column centres within half a column of each
// segment's u-extent: outside (`dis`) the largest radius there, inside the
// smallest. A centre beyond a segment end takes that end's radius; a radial
// segment gives its larger (outside) or smaller (inside) end.
SutunHaritasi _zincir_sutun(const Stok& s, const Zincir& zin, bool dis = true);

// For each column of `idx` (ascending model columns): the lowest radius of
// the nose centre (radius `rn`) at which the nose clears the flat column tops
// of `G` within its reach; kSinirYokDis when none is in reach.
SutunHaritasi _merkez_siniri_dis(const Stok& s, const SutunHaritasi& G, IndeksAraligi idx, double rn);

// Inside twin: the highest radius of the nose centre; kSinirYokIc when no
// boundary column is in reach.
SutunHaritasi _merkez_siniri_ic(const Stok& s, const SutunHaritasi& G, IndeksAraligi idx, double rn);

// The nose centre can move straight from `a` to `b` without passing below
// (outside, `dis`) or above (inside) the limit of any column of `C` whose
// width the move crosses; columns without a limit are free. The roughing
// writers test their 45° retracts with it: a retract toward a wall of the
// part (the side of a groove) is blocked and goes radially instead.
bool _yol_serbest(const Stok& s, const SutunHaritasi& C, Nokta2 a, Nokta2 b, bool dis);

// For every column of `G`: the largest (`en_buyuk`) or smallest value of `G`
// over the columns i-k .. i+k that have one, plus `ek`. Linear in the number
// of columns whatever `k` is.
SutunHaritasi _kayan_uc(const SutunHaritasi& G, Indeks k, bool en_buyuk, double ek);

}  // namespace redav
