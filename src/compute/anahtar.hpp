// Result-cache keys: SHA-1 chained from the previous key over the canonical
// JSON of everything that affects an operation. Keys are compared only
// within one run of the program.
#pragma once

#include <initializer_list>
#include <string>

#include "core/json.hpp"
#include "model/islem/islem.hpp"

namespace redav::islem {

// Lower-case hex SHA-1 of `onceki` followed by the canonical (sorted-key)
// JSON text of each value in order.
std::string _anahtar(const std::string& onceki, std::initializer_list<const Json*> parcalar);

// The operation record without its keys beginning with "_" and without
// "hesaplandi": what of the record enters its key.
Json _isl_genel(const Islem& isl);

}  // namespace redav::islem
