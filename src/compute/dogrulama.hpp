// Checks of an operation's technology values and tool made before a path is
// computed: a value from a file or a typing slip must not drive a writer
// into an endless loop, an enormous allocation or a division by zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "model/takim/takim.hpp"

namespace redav::islem {

// A numeric technology key and the range a sound value lies in.
struct DegerAraligi {
  std::string_view anahtar;
  double en_az;
  double en_cok;
};

// The range of a key, or null for a key that is not numeric.
const DegerAraligi* deger_araligi(std::string_view anahtar);

// The warning for the first numeric key of `tek` whose value is set (not
// null, false or the empty text) but is no finite number (numeric text
// counts) or lies outside its range; nothing when all are sound.
std::optional<std::string> teknoloji_hatasi(const Json& tek);

// The warning for an axial hole tool or tap whose diameter is not a finite
// number above 0 (the spindle speed is worked out from it); nothing else.
std::optional<std::string> takim_hatasi(const Takim& t);

}  // namespace redav::islem
