// The solid of a parametric tool: its template outlines extruded into a
// body prism and an insert prism, in the turning frame of the tool solids.
#pragma once

#include "model/takim/takim.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::parametrik {

// The outline pair of parametrik::profil(t, kisa) moved into the frame
// "torna" (the turning templates' nose-arc centre to the origin; grooving
// and threading outlines already have their corner and tip there), then:
// the body from y -k to -0.02 in GOVDE (sides its 0.82 shade), the insert
// from -(min(k, 5) + 0.3) to 0.3 in KARBUR with KARBUR_K sides, k being the
// letter "Kalınlık" (20 when absent). Body faces first. With `kisa` only the
// outline is shorter. Throws KullaniciHatasi for an unknown template.
takim3b::Yuzler model(const Takim& t, bool kisa = false);

}  // namespace redav::parametrik
