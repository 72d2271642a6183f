// Where the collision check takes a tool's front view from.
#pragma once

#include "model/takim/takim.hpp"
#include "toolpath/carpisma/kesit.hpp"

namespace redav::carpisma {

// The full-length front view of `t` that the section is built from. The one
// place the check reads tool outlines: until the tools' front views are
// built it returns an empty view, which makes a tool without a section (the
// check then only removes material and finds nothing).
Gorunus takim_gorunusu(const Takim& t);

}  // namespace redav::carpisma
