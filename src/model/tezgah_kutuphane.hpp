// The built-in machines and the user's machine library file.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "model/tezgah.hpp"

namespace redav::tezgah {

// The ten built-in machines in fixed order. Entry 0 is the machine of a new
// project: "Genel 2 eksen torna (Fanuc)", the declared defaults otherwise.
const std::vector<Tezgah>& varsayilan_tezgahlar();
inline const std::vector<Tezgah>& VARSAYILAN = varsayilan_tezgahlar();

// ".dorvane_torna_tezgahlar.json" in the home folder.
std::filesystem::path kutuphane_yolu();

// The machines of the library file (a JSON list of machine records) in file
// order, each through Tezgah::sozlukten. A missing, unreadable or unparsable
// file, a document that is no list and an empty list all give fresh copies
// of VARSAYILAN. A file that exists but cannot be used as a whole (not
// parsable, no list, entries that are no records) is copied aside first, so
// a later write cannot destroy it. Never throws; never empty.
std::vector<Tezgah> kutuphane_oku(const std::optional<std::filesystem::path>& yol = std::nullopt);

// Rewrites the whole library file (atomically) from the machines' keyed
// forms. False on any failure; the old file is then unchanged.
bool kutuphane_yaz(const std::vector<Tezgah>& liste,
                   const std::optional<std::filesystem::path>& yol = std::nullopt);

}  // namespace redav::tezgah
