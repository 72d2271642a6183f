// Exact envelope of the finished part under a grooving insert, taken from
// the true half-section loops of the part rather than the column model.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/nokta.hpp"
#include "geometry/profil/profil.hpp"

namespace redav {

// What the envelope reads of the part analysis: the closed loops of the
// half section ((z, r) points, part frame; each loop closes from its last
// point back to its first) and the part's smallest z. A view: the loops
// must outlive it.
struct ZarfProfili {
  std::span<const Poligon2> donguler;
  double z_min = 0.0;

  ZarfProfili(std::span<const Poligon2> d, double z) : donguler(d), z_min(z) {}
  // The view of an analysis result.
  explicit ZarfProfili(const Profil& pr) : donguler(pr.donguler), z_min(pr.z_min) {}
};

// Radius an insert of width `w` with corner radius `rc` can reach with its
// left (chuck-side) corner at u, the insert spanning u .. u + w. Radii are
// stored signed (y = r outside, -r inside a bore) so that the limit is
// always the largest value under the insert. Immutable after construction.
class KesinZarf {
 public:
  // Largest spacing of the profile samples and cell width of the gap
  // closing, mm.
  static constexpr double ADIM = 0.02;

  // Samples every loop edge at most ADIM apart (both ends included), maps
  // z to u (z_min - z when `ters`) and r to the signed radius, sorts by u
  // then radius. With `aralik` = (u0, u1), gaps narrower than the insert
  // within u0 - w .. u1 + w are closed first (`_dar_bosluk_dolgusu`).
  // `rc` is clamped to 0 .. w / 2. Edges with a non-finite end are skipped;
  // an outline needing more than 2 million samples is sampled more coarsely.
  // Never throws for any profile; without loops every query gives `r_sinir`.
  KesinZarf(const ZarfProfili& pr, bool ters, double w, double rc, bool ic, double r_sinir,
            std::optional<std::pair<double, double>> aralik = std::nullopt);

  // The limiting radius (a true radius, also inside a bore) from the
  // samples between u + 0.001 and u + w - 0.001, each lowered under the
  // rounded corners; `r_sinir` when none lies there.
  double operator()(double u) const;

  // Fill points (u, signed radius), ascending, closing the gaps between
  // `lo` and `hi` that a flat bar a little narrower than the insert does not
  // fit into (a morphological closing on ADIM cells). A gap stays open when
  // its wall cells are at least 2h + 2 cells apart; h is chosen so that this
  // holds for every gap at least as wide as the insert, so a groove exactly
  // as wide as the insert is reachable. `pts` are samples sorted by u. No
  // points for fewer than 3 or more than 400 000 cells.
  static std::vector<Nokta2> _dar_bosluk_dolgusu(const std::vector<Nokta2>& pts, double lo, double hi, double w);

  // Half window h of the closing for an insert width: the largest h with
  // 2h + 2 <= floor(w / ADIM) - 1, at least 1.
  static long _yari_pencere(double w);

  double w() const { return w_; }
  double rc() const { return rc_; }
  bool ic() const { return ic_; }
  double r_sinir() const { return r_sinir_; }
  const std::vector<double>& us() const { return us_; }
  const std::vector<double>& rs() const { return rs_; }

 private:
  double w_;
  double rc_;
  bool ic_;
  double r_sinir_;
  std::vector<double> us_;
  std::vector<double> rs_;
};

}  // namespace redav
