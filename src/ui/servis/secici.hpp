// File, folder and colour choosers as the window logic sees them. Each call
// is modal and returns nothing (or an empty list) when the user cancels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace redav {

// One line of a file-type list: a name and its patterns ("*.step", "*.stp").
struct DosyaFiltresi {
  std::string ad;
  std::vector<std::string> desenler;
  friend bool operator==(const DosyaFiltresi&, const DosyaFiltresi&) = default;
};

// What every file dialog is given: title, start folder (empty: the
// chooser's own) and file types, in order.
struct DosyaSorusu {
  std::string baslik;
  std::filesystem::path klasor;
  std::vector<DosyaFiltresi> filtreler;
  // Save only: the proposed file name.
  std::string ad;
  friend bool operator==(const DosyaSorusu&, const DosyaSorusu&) = default;
};

class DosyaSecici {
 public:
  virtual ~DosyaSecici() = default;
  virtual std::optional<std::filesystem::path> ac(const DosyaSorusu& s) = 0;
  virtual std::vector<std::filesystem::path> coklu_ac(const DosyaSorusu& s) = 0;
  virtual std::optional<std::filesystem::path> kaydet(const DosyaSorusu& s) = 0;
  // A folder; only title and start folder are used.
  virtual std::optional<std::filesystem::path> klasor(const DosyaSorusu& s) = 0;
};

class RenkSecici {
 public:
  virtual ~RenkSecici() = default;
  // The chosen colour as "#RRGGBB"; `baslangic` is the colour shown first.
  virtual std::optional<std::string> sec(const std::string& baslik, const std::string& baslangic) = 0;
};

}  // namespace redav
