// Helpers shared by the files of the geometry selection.
#pragma once

#include <string>
#include <string_view>

#include "core/json.hpp"
#include "model/islem/islem.hpp"

namespace redav::geo_ic {

// The label of a roughing operation in the source combo:
// "Kaba: <name> (#<id>)".
std::string kaba_etiketi(const Islem& kaba);

// The text a chain-option length shows for the stored value: "0" when it
// is missing, null or empty, else _f of it.
std::string uzunluk_metni(const Json& g, std::string_view anahtar);

}  // namespace redav::geo_ic
