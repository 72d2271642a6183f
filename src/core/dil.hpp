// The translation function every layer calls. Texts are Turkish in the code;
// with English chosen and a dictionary loaded, a dictionary hit replaces them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace redav::dil {

// The text in the chosen language; unchanged when Turkish is chosen, when no
// dictionary is loaded or when the text has no entry. Thread-safe.
std::string c(std::string_view metin);

// True when English is chosen.
bool EN();

// Chooses the language ("en" English, anything else Turkish). Called at
// start-up before other threads read texts; later calls are safe too.
void sec(std::string_view dil_kodu);

// Loads a Turkish -> English dictionary (a JSON object of texts). False when
// the file cannot be read; the previous dictionary then stays.
bool sozluk_yukle(const std::filesystem::path& yol);

// Replaces the dictionary (tests and the language layer).
void sozluk_ayarla(std::unordered_map<std::string, std::string> sozluk);

}  // namespace redav::dil
