#include "ui_classic/ana/klasik_main.hpp"

#include <tk.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "core/platform.hpp"
#include "ui_classic/ana/klasik_ana_pencere.hpp"

namespace redav::klasik {

namespace {

namespace fs = std::filesystem;

// The folder of the running program, where its data files lie.
fs::path program_klasoru() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p.parent_path();
}

void simge_kur(tk::TclYorumlayici& y) {
  fs::path simge = program_klasoru() / "tarvindal_redav.png";
  std::error_code ec;
  if (!fs::is_regular_file(simge, ec)) return;
  try {
    std::string resim = y.cagir({"image", "create", "photo", "-file", simge.string()});
    y.cagir({"wm", "iconphoto", ".", "-default", resim});
  } catch (const tk::TclHatasi&) {
    // Tk's own icon stays.
  }
}

}  // namespace

int klasik_main(int argc, char** argv) {
  std::unique_ptr<tk::TclYorumlayici> y;
  try {
    y = std::make_unique<tk::TclYorumlayici>();
  } catch (const tk::TclHatasi& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  sayisal_yerel_ayari_sifirla();
  simge_kur(*y);
  {
    KlasikAnaPencere pencere(*y);
    std::vector<std::string> argumanlar;
    for (int i = 1; i < argc; ++i) argumanlar.emplace_back(argv[i]);
    pencere.komut_satirindan_ac(argumanlar);
    Tk_MainLoop();
  }
  return 0;
}

}  // namespace redav::klasik
