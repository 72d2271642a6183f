// The user's tool library: a JSON list of tool records in the home folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "model/takim/takim.hpp"

namespace redav::takim {

inline constexpr const char* KUTUPHANE_DOSYASI = ".dorvane_torna_takimlar.json";

// More entries than this and the file is not used (kept aside, defaults given).
inline constexpr std::size_t KUTUPHANE_EN_COK = 10000;

// The library file in the current home folder.
std::filesystem::path KUTUPHANE_YOLU();

// The tools of the library file (default: KUTUPHANE_YOLU()), in file order;
// built-in presets whose kind the file lacks are appended, each numbered one
// above the largest number so far (offset = number). A missing, unreadable
// or empty file gives the built-in default list. A file that cannot be used
// whole (unparsable, not a list, entries that are not records, too many
// entries) is copied aside first, so a later write cannot destroy it.
// Never fails, never returns an empty list.
std::vector<Takim> kutuphane_oku(const std::optional<std::filesystem::path>& yol = std::nullopt);

// Writes the keyed forms of all tools, in order, as a JSON list (UTF-8,
// indentation 1), replacing the file only after a complete write. False on
// any failure.
bool kutuphane_yaz(const std::vector<Takim>& liste, const std::optional<std::filesystem::path>& yol = std::nullopt);

}  // namespace redav::takim
