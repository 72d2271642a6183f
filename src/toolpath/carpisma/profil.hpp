// The tool section sliced per class, as the overlap tests read it, and the
// filled range of a column model.
#pragma once

#include <optional>

#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "toolpath/carpisma/kesit.hpp"

namespace redav::carpisma {

inline constexpr double DILIM = 0.25;   // largest slice spacing of the insert (mm)
inline constexpr double DILIM_T = 0.5;  // largest slice spacing of the holder (mm)
inline constexpr double KENAR = 0.06;   // inset at each end of a class longer than 4 * KENAR (mm)
// Largest number of slice steps per class: a holder longer than this many
// spacings (a tool record from a file may hold any length) is sampled more
// coarsely instead of exhausting memory.
inline constexpr int DILIM_SINIRI = 20000;

// The slice lists of the two classes.
struct Siniflar {
  Dilimler uc;
  Dilimler tutucu;

  Dilimler& operator[](Sinif s) { return s == Sinif::uc ? uc : tutucu; }
  const Dilimler& operator[](Sinif s) const { return s == Sinif::uc ? uc : tutucu; }
};

// The section of one tool cut by lines du = x at even spacing, per class,
// relative to the tool's reference point. Built once per check and then only
// read, except for the xd caches of its lists: it belongs to that check's
// thread.
struct Profil {
  Takim t;
  Siniflar siniflar;
  bool ters_bara = false;  // inside tool of left hand
  bool bos = true;         // the tool has no section; the lists stay empty and unprepared

  // From the tool's front view (the section is kesit(t, gorunus)). Each class
  // spanning more than 0.24 mm is inset by KENAR at both ends, cut at n + 1
  // evenly spaced positions (n = ceil(span / spacing), at least 1, at most
  // DILIM_SINIRI), each held 1e-6 inside the range; positions that miss the
  // class give no slice. Both lists are prepared unless `bos`.
  Profil(Takim t, const Gorunus& gorunus);
  // From a section already made for `t`.
  Profil(Takim t, const TakimKesiti& kesit);
};

// The first and last column holding material and the largest outer radius
// over the columns between them, emptied ones included.
struct Sinir {
  Indeks i_a = 0;
  Indeks i_b = 0;
  double r_max = 0.0;

  friend bool operator==(const Sinir&, const Sinir&) = default;
};

// The filled range of `s`; none when no column holds material.
std::optional<Sinir> _sinir(const Stok& s);

// A placed interval a <= b folded onto the near side of the axis: wholly
// beyond it (b < 0) mirrored, across it (a < 0) from 0 to the farther end.
inline Aralik katla(double a, double b) {
  if (b < 0.0) return {-b, -a};
  if (a < 0.0) return {0.0, b > -a ? b : -a};
  return {a, b};
}

// The overlap of the section interval lo..hi (radii, negative beyond the
// axis) with the band a..b, after folding the interval onto the near side of
// the axis: positive is the overlap length, zero or negative the gap.
double _cakisma(double lo, double hi, double a, double b);

}  // namespace redav::carpisma
