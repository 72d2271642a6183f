// Hole features from complete cylinder groups (silindir.hpp): radial holes,
// off-axis axial holes and inclined holes. Each returns its record with the
// kind's keys in order ("no" and "ad" are the driver's), or nothing when the
// group is no hole of its kind, has no points or would give a non-finite
// value. Pure functions.
#pragma once

#include <optional>

#include "geometry/freze/ozellik.hpp"
#include "geometry/freze/silindir.hpp"

namespace redav::freze {

// A "radyal" group whose wall covers at least 300° around its axis: z, C of
// the direction toward the mouth, Y offset along that direction turned +90°,
// diameter, mouth `ust` and bottom `alt` measured along the direction from
// the axis point nearest the rotation axis, and `boydan` when the wall comes
// within 0.5 mm of the outer radius (dis_r at z) on both sides. A blind hole
// whose wall lies mostly on the negative side is turned round.
std::optional<Ozellik> _radyal(const Profil& pr, const SilindirGrubu& g);

// An "eksenel" group: distance and C of the hole axis, diameter, z range, and
// the side it opens on. An end opens when it lies within 0.5 mm (strictly) of
// the matching end of any material span at the hole's radius (_malzeme_z),
// or reaches the part's end within 0.05 mm; a hole with neither end open is
// taken to open on the right.
std::optional<Ozellik> _eksenel(const Profil& pr, const SilindirGrubu& g);

// An "egik" group: mouth (the axis end farther from the rotation axis; on a
// tie the end with the larger z), bottom, direction from bottom to mouth, C
// and Y of the mouth as the tilted tool meets it, tilt B (positive when the
// mouth lies toward +z), diameter, z of the mouth and depth. Nothing when the
// axis has no across-axis part. `pr` is not read.
std::optional<Ozellik> _egik(const Profil& pr, const SilindirGrubu& g);

}  // namespace redav::freze
