// Loading the Qt interface module. The launcher links no Qt: the module
// "libredav_qt.so" beside the executable brings the Qt interface, and any
// failure to load it (file, entry point, a Qt library it needs) comes back
// as a text for the classic road.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace redav {

// The module's one C entry point: runs the Qt interface, returns the exit code.
inline constexpr const char* QT_GIRIS_ADI = "redav_qt_giris";
using QtGiris = int (*)(int argc, char** argv);

class QtModulu {
 public:
  // Loads the module (all symbols resolved at once) and finds its entry
  // point; on failure a text naming the path and the reason. The module
  // stays loaded for the life of the process.
  static std::variant<QtModulu, std::string> yukle(const std::filesystem::path& yol);

  int calistir(int argc, char** argv) const { return giris_(argc, argv); }

 private:
  explicit QtModulu(QtGiris g) : giris_(g) {}
  QtGiris giris_;
};

// The module's place: beside the running executable.
std::filesystem::path qt_modul_yolu();

// Lets X11 be used from several threads; called before any display is opened.
void x_parcacik_destegi();

}  // namespace redav
