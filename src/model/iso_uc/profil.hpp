// Outline of an indexable insert's face, in its own plane and placed in the
// turning tool plane at the approach angle.
//
// Every polygonal outline is convex and all its edges touch the inscribed
// circle (IC) centred at the origin; an edge is given by the angle of its
// outer normal. Corner 0, between the last edge and the first, is the
// cutting corner. Outlines run counterclockwise and are open (the first
// point is not repeated); every corner carries the same number of points, so
// the mean of the points is the IC centre. Angles in degrees, lengths in mm.
// Points are Nokta2 with z the first coordinate (x, or u along the axis) and
// r the second (y, or the radius).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/nokta.hpp"

namespace redav::iso_uc {

struct UcProfili {
  Poligon2 noktalar;      // the outline in the insert plane, IC centre at origin
  Nokta2 merkez;          // centre of the cutting corner's arc
  double aciortay = 0.0;  // cutting corner's outer bisector: 360 (trigon 300)
};

// The outline in the insert's own plane. `ic` is the IC diameter, `r` the
// corner radius (at most 1e-9 or negative: sharp corners; above 0.9 IC/2:
// drawn at 0.9 IC/2), `n_yay` segments per corner arc (below 1 counts as 1).
// A round insert (R) is 48 points on its circle from (IC/2, 0), centre
// origin, bisector 0. A shape letter without a row is drawn as shape C.
// A non-finite IC gives an empty outline.
UcProfili uc_profili(std::string_view sekil, double ic, double r, int n_yay = 8);

// The outline in the tool plane (u along the axis, r the radius) of an
// external turning tool feeding toward -u: nose-arc centre at the origin,
// main edge leaving the nose at (180 - kr) degrees from +u, minor edge at
// (180 - kr - epsilon). Starts at the main edge's tangent point and runs
// around the nose first. A round insert comes back unmoved. A non-finite IC
// gives an empty outline.
Poligon2 yerlestir_uc(std::string_view sekil, double ic, double r, double kr, int n_yay = 8);

// Angles to +u of the main and the minor edge leaving the nose:
// (180 - kr, 180 - kr - eps), unclamped.
std::pair<double, double> kenar_acilari(double kr, double eps);

// The outer normal angles of a shape's edges, ascending; corner 0 (between
// the last and the first) is the cutting corner. A letter without a row
// counts as shape C; the round shape gives the square's list.
std::vector<double> _normaller(std::string_view sekil);

// Where the two lines at distance d from the origin with outer normals
// `a1` and `a2` (degrees) meet.
Nokta2 _kesisim(double a1, double a2, double d);

// The standard IC (a value of STANDART_IC, the smaller one on a tie) of a
// shape whose cutting edge is L mm long: L sin(epsilon) for the rhombic
// shapes, L / sqrt(3) for the triangle, L itself for the others. A letter
// without a row counts as shape C.
double _ic_kenardan(std::string_view sekil, double L);

}  // namespace redav::iso_uc
