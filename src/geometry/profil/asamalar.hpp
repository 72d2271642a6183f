// The stages of the part analysis, each on its own: face conversion, merging,
// chaining and the recognition stages. `analiz` runs them in order; they are
// public for tests and for callers that need one stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/nokta.hpp"
#include "geometry/profil/profil.hpp"

namespace redav::profil {

// --- covering arc ---------------------------------------------------------
struct KapsayanYay {
  Nokta2 a;
  Nokta2 b;
  bool ccw = true;
};
// The shortest arc of the circle (merkez, r) that covers the angles of all
// points: it leaves out the largest gap between neighbouring angles. Always
// counter-clockwise; nothing without (finite) points.
std::optional<KapsayanYay> _kapsayan_yay(Nokta2 merkez, double r, const Poligon2& noktalar);

// --- merging --------------------------------------------------------------
// p lies within tol of the unbounded line through a and b (of the point a
// when a and b coincide).
bool _ayni_dogru(Nokta2 a, Nokta2 b, Nokta2 p, double tol = TOL);
// Collinear line elements of one kind that overlap or come within TOL of each
// other become one line along the first one's line; arcs follow unchanged. A
// line of zero length is dropped with a warning in `uyarilar`.
std::vector<Parca2> _birlestir(const std::vector<Parca2>& parcalar,
                               std::vector<std::string>* uyarilar = nullptr);

// --- chaining -------------------------------------------------------------
struct Zincirler {
  std::vector<std::vector<Parca2>> donguler;  // closed loops
  std::vector<std::vector<Parca2>> aciklar;   // open chains
};
// Joins the elements end to end (reversing where needed); ends within tol
// (inclusive) meet. The earliest remaining element that fits either end
// joins first.
Zincirler zincirle(const std::vector<Parca2>& parcalar, double tol = 0.01);
// Grid key of a point: z / tol and r / tol rounded, ties to even.
std::pair<std::int64_t, std::int64_t> _anahtar(Nokta2 p, double tol = 0.005);

// --- after face conversion -----------------------------------------------
// Runs the analysis from merging on, over pr.parcalar and pr.disler: merge,
// thread marks, chaining, gap closing, loops, extents, the point-in-material
// grid, sides (envelope section for parts with openings), undercuts and the
// turning features. Milling features are left to the caller.
void profili_tamamla(Profil& pr);
// The warning for an open chain from a to b closed by a straight line.
std::string bosluk_uyarisi(Nokta2 a, Nokta2 b);

// --- recognition ----------------------------------------------------------
// Sets every element's taraf ("DIS" when no material lies straight above its
// middle, else "IC") and fills pr.dis / pr.ic.
void _siniflandir(Profil& pr);
// p is a line perpendicular to the axis and q lies on it.
bool _ust_ust(const Parca2& p, Nokta2 q);
// Marks side undercuts: yan / yan_yon on every element.
void _yan_isaretle(Profil& pr);
// Sides and section of a part with openings, from the envelope of the
// elements; replaces donguler (and rebuilds the grid) when the envelope has
// at least two upper samples.
void _bosluklu_kesit(Profil& pr);
// Appends the turning features (general size, raw bar proposal, elements,
// grooves, threads, bore).
void _ozellikler(Profil& pr);
// Smallest standard bar diameter not below d; above 300 the next multiple of 10.
double _standart_cubuk(double d);
// Appends the outer and inner grooves.
void _kanallar(Profil& pr);

}  // namespace redav::profil
