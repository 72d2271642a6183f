// The program settings file ".dorvane_torna.json" in the home folder: one
// JSON object of preferences (window geometries, folders, language, support
// address, company block). Keys keep their order; keys nobody knows are
// carried along unchanged. The engine host and the language layer both use
// this module, so every write of the file goes through one process-wide
// lock.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/json.hpp"

namespace redav {

// The settings file: the home folder joined with ".dorvane_torna.json".
std::filesystem::path AYAR_YOLU();

// The settings record read from the file. Never fails: a missing,
// unreadable or damaged file, or JSON that is no object, gives an empty
// record. Values are not checked here; each reader applies its own default.
Json _ayar_oku();
Json _ayar_oku(const std::filesystem::path& yol);

// The file text of a record: one member per line, indented one space per
// level, non-ASCII written as itself, "{}" for an empty object, no line
// break after the closing brace. Throws nlohmann's type_error for text that
// is not valid UTF-8.
std::string ayar_metni(const Json& a);

// Writes the record as the whole file: to a temporary file beside it, then
// renamed over it, so a failed write leaves the previous file. A file there
// that cannot be read as a settings object is first copied aside
// (".bozuk"), so the write never destroys it. Reports nothing; false when
// the file was not written.
bool _ayar_yaz(const Json& a);
bool _ayar_yaz(const Json& a, const std::filesystem::path& yol);

// Reads the file, lets `degistir` change the record and writes it back, all
// under the writers' lock, so no other write of this process falls between
// (the language layer's change of "dil"). False when the write failed.
bool ayar_guncelle(const std::function<void(Json&)>& degistir);
bool ayar_guncelle(const std::function<void(Json&)>& degistir, const std::filesystem::path& yol);

// The interface language of a record: "dil" lower-cased when it is "tr" or
// "en", anything else (missing, another text, not a text) "tr".
std::string ayar_dili(const Json& a);

}  // namespace redav
