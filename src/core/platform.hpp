// The few calls the program makes of its operating system.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace redav {

// The user's home folder: $HOME, else $USERPROFILE, else the current folder.
std::filesystem::path ev_klasoru();

// A program file in the home folder, e.g. ev_dosyasi(".dorvane_torna.json").
std::filesystem::path ev_dosyasi(const std::string& ad);

// Starts a program with its arguments, without a shell and without waiting.
// False when it cannot be started.
bool surec_baslat(const std::vector<std::string>& argv);

// Opens a file or address with the desktop's associated program.
bool dosya_ac(const std::filesystem::path& yol);

// Puts LC_NUMERIC back to "C" (toolkits may change it at start).
void sayisal_yerel_ayari_sifirla();

}  // namespace redav
