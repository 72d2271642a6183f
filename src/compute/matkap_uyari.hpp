// Warnings of a drilling operation about its drill type: centre hole,
// through-tool coolant, depth and X offset.
#pragma once

#include <string>
#include <vector>

#include "core/json.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"

namespace redav::islem {

// Only a "delme" operation with a tool of kind "matkap" gets texts, in this
// order: no earlier enabled "punta", "delme" or "ic_kaba" operation of the
// same setup for a type that needs a centre hole; through-tool coolant
// needed (by the tool or its type) on a machine without it; a depth
// ("derinlik" of `tek`) above the type's largest length-to-diameter class
// (5 when it has none); an X offset ("x_ofset") on a drill that is no
// U-drill, too large (> 0.06·Ø) or negative on a U-drill. `isl` is found in
// proje.islemler by identity; a record that is not there sees every
// operation of its setup as earlier. Changes nothing.
std::vector<std::string> matkap_uyarilari(const Proje& proje, const Islem& isl, const Takim* t, const Json& tek);

}  // namespace redav::islem
