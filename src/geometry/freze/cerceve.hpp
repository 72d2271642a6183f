// The part frame of live-tool features: z along the rotation axis (0 at the
// finished right face, negative toward the chuck), x and y across it; C
// angles measured from x toward y; the setup transform of a turned-round
// setup.
#pragma once

#include <optional>
#include <span>

#include "core/json.hpp"
#include "geometry/profil/profil.hpp"
#include "geometry/step/vektor.hpp"

namespace redav {
struct Baglama;
}

namespace redav::freze {

using step_oku::Vektor3;

// Model coordinates (mm): the axis point at part z = 0, the unit axis, the
// C = 0 direction dik_vektor(z) and y = z × x. The same axis always gives
// the same x, so C angles do not depend on anything else.
struct Cerceve {
  Vektor3 o;
  Vektor3 z;
  Vektor3 x;
  Vektor3 y;
};

// A point or a direction in the part frame, axial component first.
struct Yerel {
  double z = 0.0;
  double x = 0.0;
  double y = 0.0;
};

// A polygon point in the plane across the axis (mm).
struct NoktaXY {
  double x = 0.0;
  double y = 0.0;
};

// The frame of pr.eksen; nothing when the analysis has no axis.
std::optional<Cerceve> _cerceve(const Profil& pr);
Cerceve _cerceve(const Eksen& e);

// (p − o)·z, (p − o)·x, (p − o)·y of a model point.
Yerel _yerel(const Cerceve& cer, Vektor3 p);
// d·z, d·x, d·y of a model direction (not normalised).
Yerel _yon(const Cerceve& cer, Vektor3 d);

// The C angle of (vx, vy) in degrees: atan2 rounded to 4 decimals (exact
// binary value, ties to even), then taken into [0, 360) by the floor modulo;
// a result within 1e-6 of 360 is 0. (0, 0) gives 0.
double _aci(double vx, double vy);

// Signed shoelace area of a polygon closed implicitly: counter-clockwise is
// positive; fewer than three points give 0. A repeated closing point changes
// nothing.
double alan(std::span<const NoktaXY> poli);

// Part z to the axial coordinate u of a setup. A turned-round setup maps
// z to −(z − z_min), so the left end becomes u = 0, and negates C angles and
// Y offsets (`isaret` −1); otherwise u = z and `isaret` +1.
struct KurulumDonusumu {
  bool ters = false;
  double z_min = 0.0;
  double isaret = 1.0;

  double u(double z) const { return ters ? -(z - z_min) : z; }
};
// `b` may be null (no setup): the identity.
KurulumDonusumu _donustur(const Profil& pr, const Baglama* b);

// [z, x, y] of a local triple, the form records keep.
Json dizi(const Yerel& v);

}  // namespace redav::freze
