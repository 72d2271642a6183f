// Small geometry shared by the template builders: direction points, offset
// points, the nose of a turning insert and the rounding of a polygon corner.
// Pure functions in the tool plane (tipler.hpp); angles in degrees,
// counterclockwise from +u.
#pragma once

#include <cstddef>
#include <optional>

#include "core/nokta.hpp"
#include "model/parametrik/tipler.hpp"

namespace redav::parametrik {

// (L cos aci, L sin aci).
Nokta2 _yon(double aci, double L);

// p + k q.
Nokta2 _topla(Nokta2 p, Nokta2 q, double k = 1.0);

// The nose of a turning insert: T the imaginary tip at the origin, P2 the end
// of the minor edge (length "D2", at "b°"), P1 the end of the main edge
// (length "D1", at "a°" + "b°"), so "a°" is the included angle. Absent
// letters: a_def, b_def, 8.0 for "D1", 4.0 for "D2". Values are not checked.
struct Burun {
  Nokta2 T;
  Nokta2 P1;
  Nokta2 P2;
};
Burun _uc_burun(const OlcuSozlugu& d, double a_def = 80.0, double b_def = 5.0);

// Corner `i` of `poli` (closed implicitly, either orientation) replaced by
// n + 1 points of an arc tangent to both edges: it cuts a convex corner off
// and fills a concave one. The tangent length is held to 0.45 of each edge,
// which shrinks an oversized radius, so roundings at both ends of an edge
// never overlap. The result has size + n points, the others unchanged.
//
// `poli` comes back unchanged when R <= 1e-6, when it has fewer than 3
// points, when a neighbour lies on the corner, when the corner is a spike
// (half angle under 0.001 rad) or when its edges run straight on.
// Preconditions: i < size, n >= 1.
Poligon2 _yuvarla(const Poligon2& poli, std::size_t i, double R, int n = 6);

// As _yuvarla, with the arc's centre and the radius it used; no centre (and
// r 0) when the corner was left as it was.
struct KoseYuvarlama {
  Poligon2 poligon;
  std::optional<Nokta2> merkez;
  double r = 0.0;
};
KoseYuvarlama kose_yuvarla(const Poligon2& poli, std::size_t i, double R, int n = 6);

// The two cutting corners of a grooving outline rounded with R: index 1
// first, then index 0 of that result, which keeps its index.
Poligon2 kesme_koseleri(const Poligon2& poli, double R);

}  // namespace redav::parametrik
