// The three designation patterns (insert, holder, boring bar), compiled once
// and shared read-only; each match takes its own match data, so any thread
// may match at any time.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace redav::iso_uc::desen {

enum class Tur { uc, tutucu, bara };

// The capture groups of a match, group 1 at index 1 (index 0 is the whole
// match). A group that did not take part is empty with `bas` npos.
struct Eslesme {
  std::array<std::string_view, 11> grup{};
  std::array<std::size_t, 11> bas{};  // byte offset of each group in the text
};

// Matches `metin`, which must already be upper-cased, from its first
// character. Nothing when the pattern does not match.
std::optional<Eslesme> eslestir(Tur tur, std::string_view metin);

}  // namespace redav::iso_uc::desen
