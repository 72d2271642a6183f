// Field readers for typed records built from keyed records (project and
// machine files). A missing key, null, a wrong type or a non-finite number
// gives the field's default; nothing here throws. Reals and texts by the
// same rule are core json_sayi and json_metin; the readers here differ from
// core json_tam and json_bool (range check, numbers as truth).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace redav::alan {

// Integers as they are, finite reals truncated toward zero; values outside
// the int64 range and everything else give the default.
std::int64_t tam(const Json& d, std::string_view anahtar, std::int64_t varsayilan);

// Booleans as they are, finite numbers as their truth (0 false), else the default.
bool mantiksal(const Json& d, std::string_view anahtar, bool varsayilan);

// A stored value as an integer, from a number or numeric text:
// integers as they are, finite reals and numeric text truncated. Nothing
// for anything else.
std::optional<std::int64_t> tam_deger(const Json& deger);

}  // namespace redav::alan
