// Screenshots of Tk test windows (ImageMagick's import) for the developer to
// look at; no pixel asserts.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui_classic/tk/tcl.hpp"

namespace redav::test {

inline std::string tk_ekran_goruntusu(tk::TclYorumlayici& y, const std::string& pencere, const std::string& ad) {
  std::filesystem::create_directories(REDAV_EKRAN_KLASORU);
  y.guncelle();
  std::string id = y.cagir({"winfo", "id", pencere});
  std::string yol = std::string(REDAV_EKRAN_KLASORU) + "/" + ad + ".png";
  // The command holds only a window id from Tk and a path from the build.
  std::string komut = "import -window " + id + " '" + yol + "' 2>/dev/null";
  return std::system(komut.c_str()) == 0 ? yol : std::string();
}

}  // namespace redav::test
