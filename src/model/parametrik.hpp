// Parametric tools: templates whose letter dimensions define the tool.
//
// No template exists yet: SABLONLAR is empty and `uygula` changes nothing.
#pragma once

#include <string_view>

#include "core/json.hpp"

namespace redav {
struct Takim;
}

namespace redav::parametrik {

// Template key -> template record (an object, key order kept).
const Json& SABLONLAR();

// True when `anahtar` names a template.
bool sablon_var(std::string_view anahtar);

// Copies the letter dimensions of a parametric tool into its general fields.
void uygula(Takim& t);

}  // namespace redav::parametrik
