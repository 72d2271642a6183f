// The chuck and the tailstock of a setup as axis-symmetric boxes.
#pragma once

#include <vector>

#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"

namespace redav::carpisma {

// The region u_a <= u <= u_b at a distance r_a .. r_b from the axis (setup
// frame, mm): a ring, or a solid cylinder when r_a is 0.
struct Kutu {
  double u_a = 0.0;
  double u_b = 0.0;
  double r_a = 0.0;
  double r_b = 0.0;

  friend bool operator==(const Kutu&, const Kutu&) = default;
};

struct Engeller {
  std::vector<Kutu> ayna;   // jaws, then the chuck body
  std::vector<Kutu> punta;  // ten centre-cone slices nearest first, then the quill; empty without tailstock

  friend bool operator==(const Engeller&, const Engeller&) = default;
};

// The fixture boxes of setup `b` (none without a setup). Jaws: the ring
// cene_olculeri gives, kb long behind the jaw face, from the gripping radius
// out by the jaw height. Chuck body: 400 mm behind the jaws, from the spindle
// bore radius (at most the gripping radius; 0 for a bore of 0) out to the
// chuck radius (200 mm diameter for 0, at least the jaws' outer radius).
// With the tailstock: a 60-degree cone whose apex lies 2 mm inside the free
// end u_f of `s` (its filled u extent), as ten cylinders 2.5 mm long each as
// wide as the cone at its far end, then the quill of radius 32 from u_f + 23
// to u_f + 250. `pr` gives z_min for a turned-round setup. Nothing is changed.
Engeller engeller(const Proje& proje, const redav::Profil& pr, const Baglama* b, const Stok& s);

// The same from a machine record already made.
Engeller engeller(const Tezgah& tz, const redav::Profil& pr, const Baglama* b, const Stok& s);

}  // namespace redav::carpisma
