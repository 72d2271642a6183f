// Overlap of one placed section class with a column model or with fixture
// boxes, and the carving of the insert's footprint out of the shadow stock.
//
// The class's slices are placed at the reference point (U, R) of the setup
// frame: slice x covers the axial position U + x, its interval (lo, hi) the
// radii R + lo .. R + hi, folded onto the near side of the axis (katla)
// before any comparison. An overlap is a length along r.
#pragma once

#include <concepts>
#include <optional>
#include <span>

#include "core/nokta.hpp"
#include "model/stok/stok.hpp"
#include "toolpath/carpisma/engeller.hpp"
#include "toolpath/carpisma/kesit.hpp"
#include "toolpath/carpisma/profil.hpp"

namespace redav::carpisma {

// The largest overlap `en` (mm; 0.0 when none) and its place (u, r) in the
// setup frame, held whenever `en` > 0.
struct Cakisma {
  double en = 0.0;
  std::optional<Nokta2> yer;

  friend bool operator==(const Cakisma&, const Cakisma&) = default;
};

// A non-owning reference to a clip function (x, a, b) -> (a', b'): x is the
// slice's offset from U, a <= b the placed, unfolded radii of one interval;
// it returns the part to test, dropped when b' <= a'. It must only narrow the
// interval. The referred callable must outlive the call it is passed to.
class KirpRef {
 public:
  KirpRef() = default;
  template <class F>
    requires(!std::same_as<F, KirpRef>)
  KirpRef(const F& f)  // NOLINT: implicit, so a lambda can be passed directly
      : nesne_(&f), cagir_([](const void* o, double x, double a, double b) {
          return (*static_cast<const F*>(o))(x, a, b);
        }) {}

  explicit operator bool() const { return cagir_ != nullptr; }
  Aralik operator()(double x, double a, double b) const { return cagir_(nesne_, x, a, b); }

 private:
  const void* nesne_ = nullptr;
  Aralik (*cagir_)(const void*, double, double, double) = nullptr;
};

// The largest overlap of the placed slices with the material of `s`. Each
// slice meets the one column nearest to U + x (a half going up), if that
// column lies in the model and holds material; the overlap is taken with the
// column's band [ri, ro] and the place is (U + x, max(a, ri)) with a the
// clipped, unfolded lower radius. Among equal overlaps the first slice, then
// the first interval wins. `sinir` is the filled range of `s` (computed when
// not given); one taken before material was only removed gives the same
// result. Slices outside the filled range (by bisection) and a section that
// cannot reach the material are skipped. An unprepared list is read through
// a prepared copy; a prepared one keeps its xd cache for `s.du`.
Cakisma _stok_cakisma(const Stok& s, double U, double R, Dilimler& dilimler, KirpRef kirp = {},
                      const std::optional<Sinir>& sinir = std::nullopt);

// The same test against the finished part `h`, each slice meeting the
// material common to the two columns whose centres bracket U + x (the one
// column when it lies on a centre): a column holds the outline at its
// centre only, and a shoulder inside a column must not read as a gouge by
// the slices on its low side. Both columns must lie in the model and hold
// material. A cut into a face by less than one column width along u may go
// unseen; `sinir` as above.
Cakisma _parca_cakisma(const Stok& h, double U, double R, Dilimler& dilimler,
                       const std::optional<Sinir>& sinir = std::nullopt);

// The largest overlap of the placed slices with the boxes (each a solid band
// of radii over u_a <= u <= u_b, ends included); the place is
// (U + x, max(R + lo, r_a)). Boxes the section cannot reach by its radial
// bounds are skipped. Among equal overlaps the first box, slice, interval
// wins.
Cakisma _kutular_cakisma(std::span<const Kutu> kutular, double U, double R, const Dilimler& dilimler);

// Carves the insert's footprint placed at (U, R) out of `g`: every filled
// column whose centre lies between U + x_first and U + x_last meets the slice
// nearest to it by even spacing (ties to even), and each of that slice's
// intervals, in order, lowers ro to its lower end when it reaches the outer
// surface from inside (outside tool) or raises ri to its upper end when it
// reaches into the material from the bore (inside tool, `ic`), never past the
// other radius. Contact allowance 1e-9 mm. Reads the slices themselves.
void _iz_kaldir(Stok& g, double U, double R, const Dilimler& dilimler, bool ic);

}  // namespace redav::carpisma
