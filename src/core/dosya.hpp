// Whole-file reading and atomic whole-file writing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace redav {

// Default ceiling for files read whole (project and library files).
inline constexpr std::size_t kVarsayilanDosyaSiniri = 256u * 1024u * 1024u;

struct DosyaOkuma {
  bool var = false;        // the file exists
  std::optional<std::string> icerik;  // set when read completely
  std::string hata;        // Turkish reason when icerik is empty
};

// Reads the whole file; refuses files above `sinir` bytes.
DosyaOkuma dosya_oku(const std::filesystem::path& yol, std::size_t sinir = kVarsayilanDosyaSiniri);

// Writes `veri` to a temporary file beside `yol` and renames it over `yol`,
// so a failure never leaves half a file. Returns false and fills `hata`
// (when given) on any failure; the old file is then untouched.
bool dosya_yaz_atomik(const std::filesystem::path& yol, std::string_view veri, std::string* hata = nullptr);

// Copies an unreadable file aside ("<name>.bozuk", "<name>.bozuk.1", ...)
// so that a later write cannot destroy it. A copy with the same content is
// not made twice. Returns the copy's path, or nothing when nothing was copied.
std::optional<std::filesystem::path> bozuk_dosyayi_yedekle(const std::filesystem::path& yol);

}  // namespace redav
