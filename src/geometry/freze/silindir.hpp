// Grouping of the cylindrical milling faces by cylinder: one group per axis
// line and radius, classified by the axis direction as radial (square to the
// rotation axis), axial (parallel to it, off it) or inclined.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "geometry/freze/cerceve.hpp"
#include "geometry/step/model.hpp"

namespace redav::freze {

// One cylinder: made from the first face of its key; every face of the key
// adds its boundary points. Part frame, mm.
struct SilindirGrubu {
  std::string tur;  // "radyal", "eksenel" or "egik"
  double r = 0.0;   // radius of the first face
  // "radyal": z of the hole axis; unit direction (0, dx, dy) after the sign
  // rule; p (0, px, py) the point of the hole axis nearest the rotation axis.
  double z = 0.0;
  Yerel d;
  Yerel p;
  // "eksenel": (0, x, y) of the first face's origin. "egik": (z, x, y) of
  // it, and `d` the unit axis with d.z > 0.
  Yerel o;
  // Boundary sample points of every face of the group, face after face.
  std::vector<Yerel> pts;
};

// The groups of one recognition run, in creation order, with an index from
// the grouping key to the position.
struct SilindirGruplari {
  // Kind and the key's numbers, each rounded (ties to even, −0 as 0).
  using Anahtar = std::pair<std::string, std::vector<double>>;

  std::vector<SilindirGrubu> gruplar;
  std::map<Anahtar, std::size_t> dizin;
};

// Adds one "SILINDIR" face to its group, making the group when its key is
// new. An axis with |az| < 0.001 is radial, with 1 − |az| < 0.001 axial (a
// face closer than 0.05 to the rotation axis then joins no group), anything
// else inclined (its axis turned to az > 0). False, and the table untouched,
// when the face joins no group: no finite positive "r", no placement, a
// non-finite or zero-length axis, a non-finite origin or point, or an axial
// face on the rotation axis.
bool _silindir_topla(const Cerceve& cer, const step_oku::Yuzey& yz, SilindirGruplari& gruplar);

// How much of the circle a list of angles (degrees, any range) covers:
// 360 minus the largest gap between neighbours, the wrap-around included.
// No angle, or one, gives 0; non-finite angles are ignored.
double _kapsama(const std::vector<double>& acilar);

}  // namespace redav::freze
