// Units that a field label may end with, split off so a form can show them
// in a column of their own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace redav {

inline constexpr std::array<std::string_view, 4> BIRIMLER = {"mm/dev", "m/dk", "dev/dk", "mm"};

// (label text, unit) for a label ending in one blank and a unit of
// BIRIMLER (case-sensitive, the first that matches); else (label, "").
// Only that one blank is removed.
std::pair<std::string, std::string> _birim_ayir(std::string_view et);

}  // namespace redav
