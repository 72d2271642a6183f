#include "app/qt_modulu.hpp"

#include <dlfcn.h>

#include <system_error>

namespace redav {

std::variant<QtModulu, std::string> QtModulu::yukle(const std::filesystem::path& yol) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(yol, ec)) return yol.string() + ": dosya yok";
  dlerror();
  void* h = dlopen(yol.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = dlerror();
    return yol.string() + ": " + (e ? e : "yüklenemedi");
  }
  dlerror();
  void* f = dlsym(h, QT_GIRIS_ADI);
  if (!f) {
    const char* e = dlerror();
    std::string neden = yol.string() + ": giriş noktası yok (" + QT_GIRIS_ADI + ")";
    if (e) neden += ": " + std::string(e);
    dlclose(h);
    return neden;
  }
  return QtModulu(reinterpret_cast<QtGiris>(f));
}

std::filesystem::path qt_modul_yolu() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path klasor = ec ? std::filesystem::current_path(ec) : exe.parent_path();
  return klasor / "libredav_qt.so";
}

}  // namespace redav
