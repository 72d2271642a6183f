// Solid primitives of the tool models. Plane points are Nokta2 with z = u
// (or x) and r = r (or y). Each function returns new lists.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/nokta.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b {

// ---- Prisms and boxes (frame "torna"; in "donen" read u, r, y as p, q, w).

// The outline `poli` of the (u, r) plane extruded from y0 (bottom) to y1
// (top). Faces in order: top (poli at y1, `renk`), bottom (at y0, `renk`),
// then one side quad per edge i -> i+1 in `renk_yan`, by default `renk`
// shaded by 0.82. With `daralma` > 1e-6 every bottom corner moves toward the
// corner mean by `daralma`, stopping at the mean (the insert's clearance).
// Every face's ref is `ic_nokta`, by default (corner mean, (y0 + y1) / 2).
// Fewer than three points give no faces.
Yuzler _prizma(const Poligon2& poli, double y0, double y1, Rgb renk, const std::optional<V3>& ic_nokta = std::nullopt,
               double daralma = 0.0, const std::optional<Rgb>& renk_yan = std::nullopt);

// The box u0..u1 x r0..r1 x y0..y1: _prizma of (u0, r0), (u1, r0), (u1, r1),
// (u0, r1). Six faces, ref at the box centre.
Yuzler _kutu(double u0, double u1, double r0, double r1, double y0, double y1, Rgb renk);

// n points of the circle of centre (cx, cy) and radius R, counter-clockwise
// from (cx + R, cy). n <= 0 gives none.
Poligon2 _daire(double cx, double cy, double R, int n = 24);

// Convex hull, counter-clockwise from the smallest point (by x, then y).
// Points are rounded to 6 decimals and repeats dropped first; collinear
// points are not kept; fewer than three distinct points come back sorted.
Poligon2 _hull(const std::vector<Nokta2>& pts);

// ---- Rings and bodies of revolution (frame "donen").

// A ring: points at one w, counter-clockwise seen from +w.
using Halka = std::vector<V3>;
using Halkalar = std::vector<Halka>;

// Radius profile of a section with `sayi` flutes: a parabolic dip to
// 1 - derin of the radius in the middle of each pitch, spanning the
// fraction `gen` of it; 1.0 between flutes.
struct OlukProfili {
  std::int64_t sayi = 2;
  double derin = 0.42;
  double gen = 0.55;

  // The radius factor at angle t (radians from +p toward +q).
  double operator()(double t) const;
};

// The flute profile. Throws std::invalid_argument when `gen` is not above 0.
OlukProfili _oluk(std::int64_t sayi, double derin = 0.42, double gen = 0.55);

// n points at height w: point k at angle 2 pi k / n + faz, radius
// R * profil(2 pi k / n) (R without a profile). The profile is read without
// the phase, so the phase turns the pattern. n <= 0 gives an empty ring.
Halka _halka(double R, double w, int n = 24, double faz = 0.0, const std::optional<OlukProfili>& profil = std::nullopt);

// Most rings that one ring loop of a body makes; a longer body gets a wider
// step (the same outline at screen scale).
inline constexpr int HALKA_SINIRI = 2000;

// The step of a ring loop over `uzunluk`: `adim`, widened to
// uzunluk / HALKA_SINIRI when it would give more rings.
double halka_adimi(double uzunluk, double adim);

// Rings of a fluted body: from w = w0, while w < w1, the ring
// _halka(R, w, n, w * burgu, prof) and w += adim (accumulated); then the
// closing ring at w1. The loop makes at most HALKA_SINIRI rings (the step is
// widened by halka_adimi). Throws std::invalid_argument when `adim` is not
// above 0.
Halkalar _oluklu(double R, double w0, double w1, int n, double burgu, const std::optional<OlukProfili>& prof,
                 double adim);

// Faces of a body of revolution from rings ordered by rising w: between
// consecutive rings a band of quads a[i], a[j], b[j], b[i] in `renk`, ref on
// the axis half-way between the rings' mean heights (a flat band, whose
// heights differ by no more than 1e-6 of its radial width, gets its ref 1.0
// into the body instead, above a widening band and below a narrowing one);
// then the caps, the first ring's then the last's, each when asked for and
// when the ring has three or more points, in `renk_kapak` (by default `renk`
// shaded by 0.9), ref 1.0 inside the body on the axis. Throws
// std::invalid_argument for no rings, a band whose first ring is empty or
// whose second ring is shorter than its first.
Yuzler _don(const Halkalar& rings, Rgb renk, bool kapak_bas = true, bool kapak_son = true,
            const std::optional<Rgb>& renk_kapak = std::nullopt);

}  // namespace redav::takim3b
