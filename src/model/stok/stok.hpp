// The living stock: the material of a part at one moment of its machining,
// held as thin radial columns along the rotation axis.
//
// Column i is centred at u(i) = u0 + i*du and covers u(i) -/+ du/2; its
// material is the radius interval ri[i] .. ro[i]. A column holds material
// exactly when ro[i] > ri[i] + 1e-9. Radii are stored as given: nothing
// clamps them or puts them in order. Lengths are millimetres.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "core/nokta.hpp"

namespace redav {

using Indeks = std::ptrdiff_t;

// An ascending run of column indices (possibly empty); iterable, with
// size(), empty(), front() and back().
using IndeksAraligi = std::ranges::iota_view<Indeks, Indeks>;

// Upper bound on the number of columns a model may be made with, so that no
// range or width can exhaust memory.
inline constexpr Indeks kStokSutunSiniri = 4'000'000;

// One gouged column: its centre and the depth of the cut into the part.
struct DalmaNoktasi {
  double u = 0.0;
  double derinlik = 0.0;
  friend bool operator==(const DalmaNoktasi&, const DalmaNoktasi&) = default;
};

// Material left over the finished part: the largest radial thickness of one
// column (mm) and the volume of all excess rings (mm^3).
struct KalanMalzeme {
  double en = 0.0;
  double hacim = 0.0;
};

struct Stok {
  double u0 = 0.0;
  double du = 0.0;
  std::vector<double> ro;
  std::vector<double> ri;

  // Takes over the two sequences. Throws KullaniciHatasi when `du` is not a
  // finite positive width, std::invalid_argument when the lengths differ.
  Stok(double u0, double du, std::vector<double> ro, std::vector<double> ri);

  // Empty model from `u_min` on: max(2, ceil((u_max - u_min) / du) + 1)
  // columns, all radii 0. Throws KullaniciHatasi for a width that is zero,
  // negative or not finite, a range that is not finite, or more columns than
  // kStokSutunSiniri.
  static Stok bos(double u_min, double u_max, double du);

  // Independent model with the same grid and values.
  Stok kopya() const { return *this; }

  Indeks sutun_sayisi() const { return static_cast<Indeks>(ro.size()); }

  // Centre of column i, for any i.
  double u(Indeks i) const { return u0 + static_cast<double>(i) * du; }

  // Nearest column index to `u`, ties to even; not clamped (a NaN gives 0,
  // values beyond the int64 range saturate).
  std::int64_t indeks(double u) const;

  // Columns whose centres lie in [min(u_a,u_b), max(u_a,u_b)], widened by
  // 1e-9 of a column width at both ends and clipped to the model. Empty when
  // either end is NaN. Constant time.
  IndeksAraligi aralik(double u_a, double u_b) const;

  // The model turned round for a setup whose coordinate is u = -(z - z_min):
  // reversed columns, u0 = -(u(n-1) - z_min).
  Stok ters(double z_min) const;

  // Column i (0 <= i < n) holds material.
  bool dolu(Indeks i) const { return ro[static_cast<std::size_t>(i)] > ri[static_cast<std::size_t>(i)] + 1e-9; }

  // Largest ro among the filled columns given (all columns when none given);
  // 0.0 when none of them is filled.
  double r_max() const;
  double r_max(IndeksAraligi idx) const;
  double r_max(std::span<const Indeks> idx) const;

  // (u(first filled) - du/2, u(last filled) + du/2); (0, 0) when none is filled.
  std::pair<double, double> u_sinir() const;

  // --- Models of the raw stock and of the finished part (part coordinates).

  // Raw stock from its closed section polygon `ham_poli` (points (z, r)) and
  // the part's axial extent: a grid reaching 5 mm beyond both, of width `du`
  // (automatic, `_adim`, when not given or 0). Every column whose centre the
  // polygon crosses holds the outermost crossing pair. An empty polygon gives
  // an all-empty model. Throws KullaniciHatasi as `bos` does.
  static Stok ham_poligondan(const Poligon2& ham_poli, double pr_z_min, double pr_z_max,
                             std::optional<double> du = std::nullopt);

  // Finished part on exactly the grid of `sablon` (only its u0, du and column
  // count are read): per column, the smallest and largest crossing of all
  // loops joined into one interval.
  static Stok hedef_donguden(const std::vector<Poligon2>& donguler, const Stok& sablon);

  // --- Material removal. Each changes only filled columns that lie beyond
  // the shape's boundary at their centre by more than 1e-9 mm, never crosses
  // a column's radii, and returns the largest radial thickness removed from
  // one column (0.0 when nothing). Cost grows with the columns of the shape's
  // stretch only.

  // Outside tool nose centred (cu, cr), radius rn: lowers ro to the lower
  // half of the circle.
  double dis_daire(double cu, double cr, double rn);
  // Inside tool nose: raises ri to the upper half of the circle.
  double ic_daire(double cu, double cr, double rn);
  // Outside rectangle over u_a .. u_b (either order): lowers ro to r_alt.
  double dis_dikdortgen(double u_a, double u_b, double r_alt);
  // Inside rectangle over u_a .. u_b (either order): raises ri to r_ust.
  double ic_dikdortgen(double u_a, double u_b, double r_ust);
  // Drill entered from larger u with its tip on the axis at u_uc: between
  // u_uc and u_ust raises ri to min(R, (u - u_uc) * tan(uc_acisi / 2)).
  double matkap(double u_uc, double R, double uc_acisi, double u_ust);

  // --- Comparison with the finished part `hedef` on the same grid (throws
  // std::invalid_argument when the column counts differ).

  // Gouged columns in column order: outer when ro < hedef.ro - tol, else inner
  // when ri > hedef.ri + tol; only where the target holds material.
  std::vector<DalmaNoktasi> dalma(const Stok& hedef, double tol = 0.02) const;
  // Excess material between the target's first and last filled column.
  KalanMalzeme kalan(const Stok& hedef) const;

  // --- Display.

  // Closed section polygon of every run of overlapping filled columns, in
  // column order: the upper edge left to right, then the lower edge right to
  // left (clockwise with u right and r up), each edge thinned by
  // `_sadelestir` with `tol`.
  std::vector<Poligon2> poligonlar(double tol = 0.005) const;
};

// Column width for a model of length L: min(0.2, max(0.02, L / 2000)).
double _adim(double L);

// Outermost crossing (smallest r, largest r) of the closed polygon `poli`
// with the line of constant z; an edge counts from its smaller-z end up to,
// not including, its larger-z end. No value when no edge crosses.
std::optional<std::pair<double, double>> _kesisim(const Poligon2& poli, double z);

// The open polyline without the interior points that lie within `tol` of the
// chord from the last kept point to the next input point. First and last
// points are always kept; fewer than three points come back unchanged.
Poligon2 _sadelestir(const Poligon2& pts, double tol);

}  // namespace redav
