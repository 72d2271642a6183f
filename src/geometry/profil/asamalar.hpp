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
#include "geometry/step/vektor.hpp"

namespace redav::profil {

// --- face conversion ------------------------------------------------------
// The element a face gives about the axis (z, r in the axis's frame), or
// nothing when the face does not turn about it. `noktalar` are the face's
// boundary points (y.noktalar()). Throws std::runtime_error when a size the
// face's kind needs is missing or not a finite number.
std::optional<Parca2> yuzey_profili(const Yuzey& y, const Eksen& eksen, const std::vector<Vektor3>& noktalar,
                                    std::optional<double> z_ortalama = std::nullopt,
                                    std::optional<std::pair<double, double>> z_uclar = std::nullopt);
std::optional<Parca2> yuzey_profili(const Yuzey& y, const Eksen& eksen,
                                    std::optional<double> z_ortalama = std::nullopt,
                                    std::optional<std::pair<double, double>> z_uclar = std::nullopt);
// An odd number of the face's loops enclose the axis point (a full disc).
bool _duzlem_ekseni_iceriyor(const Yuzey& y, const Eksen& eksen);
// Some edge of at least 3 points keeps one distance (>= 0.01) from the axis.
bool _eksen_merkezli_yay_var(const Yuzey& y, const Eksen& eksen);
// Even-odd crossing rule; a polygon of fewer than one vertex has no inside.
bool _icinde(std::pair<double, double> p, const std::vector<std::pair<double, double>>& poli);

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
// Whole millimetres up of a length, its last TOL taken as noise: a length
// read from a file in inches (80.00000000001 mm) does not gain a millimetre.
double _tam_mm_yukari(double v);
// Appends the outer and inner grooves.
void _kanallar(Profil& pr);

// --- modelled threads -----------------------------------------------------
// (slope dθ/dz in rad/mm with its sign, total rotation) of an edge lying on a
// helix about the axis; nothing for fewer than 6 points, no advance along the
// axis, a fit worse than 0.25 rad or less than half a turn.
std::optional<std::pair<double, double>> _helis_egimi(const std::vector<Vektor3>& pts, const Eksen& eksen,
                                                      const Vektor3& e1, const Vektor3& e2);
// Finds threads among the free-form faces of pr.freze: a cylinder element,
// a record in pr.disler and a warning per thread; their faces leave freze.
void _helis_disler(Profil& pr, const Eksen& eksen);
// The nearest ISO metric pitch or inch pitch (25.4 / threads per inch)
// within 0.002 mm, else the pitch to 0.001 mm.
double hatve_yuvarla(double hatve);

// --- milling faces --------------------------------------------------------
// Appends "Freze (C/Y)" rows for the live-tool features (stored in
// pr.canli_ozellikler) and one "Freze yüzeyi" row per face description.
void _freze_ozellikleri(Profil& pr);

}  // namespace redav::profil
