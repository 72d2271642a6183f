// The tool's true cross-section for the collision check, and its column
// slices.
//
// Section frame: offsets in mm from the tool's reference point (the nose-arc
// centre of "dis_kalem" and "ic_kalem", the programmed point of every other
// kind). A point is a Nokta2 whose `z` is du (along the spindle axis, away
// from the chuck) and whose `r` is dr (across it, away from the axis). Placed
// at (U, R) of a setup frame, (du, dr) lies at (U + du, R + dr).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/nokta.hpp"
#include "model/takim/takim.hpp"
#include "toolpath/takim3b/on_gorunus.hpp"

namespace redav::carpisma {

// The tool's 2D front view in its own frame: (polygon, colour) pairs, body
// polygons first, built as an outside tool with its body on the +r side
// (takim3b::on_gorunus).
using Gorunus = takim3b::RenkliPoligonlar;

// Insert ("uc") or holder, shank, bar or blade ("tutucu").
enum class Sinif : std::uint8_t { uc, tutucu };

// "uc" or "tutucu".
const char* sinif_adi(Sinif s);

struct KesitParcasi {
  Poligon2 noktalar;  // closed from the last point back to the first
  Sinif sinif = Sinif::tutucu;

  friend bool operator==(const KesitParcasi&, const KesitParcasi&) = default;
};

// The section polygons in the view's order, less the dropped ones.
using TakimKesiti = std::vector<KesitParcasi>;

// The section of tool `t` from its front view `gorunus`: each polygon is
// classed by colour (KARBUR, KARBUR_K, TIN give "uc"), turned and mirrored
// for the tool's kind, hand and mounting (`tur`, `el`, `yan_mi`, `bakis`),
// never shifted. Holder polygons of a left-hand inside tool shorter than
// 20 mm along u are dropped; holder polygons of a grooving or parting tool
// lying within its cutting depth (max(`max_derinlik`, 1.0) + 1e-6 across the
// axis) become "uc". An empty view gives an empty section.
TakimKesiti kesit(const Takim& t, const Gorunus& gorunus);

// One radial interval of a slice, lo <= hi (dr offsets, mm).
struct Aralik {
  double lo = 0.0;
  double hi = 0.0;

  friend bool operator==(const Aralik&, const Aralik&) = default;
};

// The intervals of one class on the line du = x; neither sorted nor disjoint
// across polygons.
struct Dilim {
  double x = 0.0;
  std::vector<Aralik> araliklar;

  friend bool operator==(const Dilim&, const Dilim&) = default;
};

// The stretches of the line du = x inside polygon `poli` (closed from its
// last point to its first), ascending. An edge counts over the half-open
// range from its smaller du, included, to its larger du, excluded, so a
// polygon spanning p..q gives intervals for p <= x < q only; an edge parallel
// to the line never counts. Empty for fewer than two points or a miss.
std::vector<Aralik> _dilim(std::span<const Nokta2> poli, double x);

// The slices of one class in non-decreasing x, with the lookup data the
// overlap tests read. Fill it with push_back, call hazirla, then read. The
// lookup data describes the slices as they were when hazirla last ran; a list
// that was never prepared is told by hazir(). The xd cache makes the list
// belong to one check on one thread.
class Dilimler {
 public:
  Dilimler() = default;
  explicit Dilimler(std::vector<Dilim> dilimler) : dilimler_(std::move(dilimler)) {}

  std::size_t size() const { return dilimler_.size(); }
  bool empty() const { return dilimler_.empty(); }
  const Dilim& operator[](std::size_t j) const { return dilimler_[j]; }
  auto begin() const { return dilimler_.begin(); }
  auto end() const { return dilimler_.end(); }
  const std::vector<Dilim>& dilimler() const { return dilimler_; }
  // Appends at the end; the caller keeps x non-decreasing.
  void push_back(Dilim d) { dilimler_.push_back(std::move(d)); }

  // Builds xs, ar, lo_min and hi_max from the slices and voids the xd cache.
  void hazirla();
  bool hazir() const { return hazir_; }

  // The x of every slice, ascending (searched by bisection).
  const std::vector<double>& xs() const { return xs_; }
  // The intervals of slice j (prepared lists only, j < xs().size()).
  std::span<const Aralik> ar(std::size_t j) const {
    return std::span<const Aralik>(ar_).subspan(ar_bas_[j], ar_bas_[j + 1] - ar_bas_[j]);
  }
  // The smallest lo and the largest hi over all intervals; 0.0 without any.
  double lo_min() const { return lo_min_; }
  double hi_max() const { return hi_max_; }

  // xs()[j] / du for every j, computed again only when du differs from the
  // width of the last call or hazirla ran since. The result is the cache.
  const std::vector<double>& xd(double du);
  // The width the cache holds, none right after hazirla.
  std::optional<double> xd_genislik() const { return xd_du_; }

 private:
  std::vector<Dilim> dilimler_;
  bool hazir_ = false;
  std::vector<double> xs_;
  std::vector<Aralik> ar_;             // all intervals, slice after slice
  std::vector<std::size_t> ar_bas_{0}; // slice j's intervals: ar_[ar_bas_[j] .. ar_bas_[j + 1])
  double lo_min_ = 0.0;
  double hi_max_ = 0.0;
  std::optional<double> xd_du_;
  std::vector<double> xd_;
};

}  // namespace redav::carpisma
