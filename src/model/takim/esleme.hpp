// Tool-number mapping kept by the tool windows while the user renumbers.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace redav::takim {

// {first number: latest number}, in insertion order; latest 0 = removed.
// An entry whose two numbers are equal is never kept.
using NumaraEsleme = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Folds the changes of one editing step ((before, after) pairs; for a number
// named twice the later pair counts) into the mapping so far, so chains of
// moves collapse and swaps are kept on both sides. Neither argument changes.
NumaraEsleme esleme_birlestir(const NumaraEsleme& esleme, const NumaraEsleme& degisim);

}  // namespace redav::takim
