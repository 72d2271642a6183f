// Launcher. Until the windows exist it opens the file given on the command
// line and reports on the console what it found: a project file as a
// project, anything else as a STEP part.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/qt_modulu.hpp"
#include "core/dil.hpp"
#include "core/platform.hpp"
#include "core/sayi.hpp"
#include "core/surum.hpp"
#include "geometry/kurulum/kontrol.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/proje_tablolar.hpp"

namespace {

using namespace redav;

void proje_ozeti(const Proje& p) {
  std::cout << dil::c("Tezgâh") << ": " << p.tz().ad << "  (" << p.kontrol_unitesi() << ")\n";
  std::cout << dil::c("Malzeme") << ": " << p.malzeme << "\n";
  std::cout << dil::c("Ham") << ": " << p.ham.tur << "  Ø" << _f(p.ham.cap, 2) << " × " << _f(p.ham.boy, 2)
            << " mm\n";
  for (const auto& b : p.baglamalar) {
    std::cout << b.no << ". " << dil::c("bağlama") << ": " << b.tur << (b.ters ? "  (ters)" : "")
              << (b.punta ? "  punta" : "") << "\n";
  }
  std::cout << dil::c("İşlem sayısı") << ": " << p.islemler.size() << ", " << dil::c("takım sayısı") << ": "
            << p.takimlar.size() << "\n";
}

int step_ac(const std::filesystem::path& yol) {
  auto sonuc = oku_ve_analiz(yol);
  const Profil& pr = *sonuc.profil;
  std::cout << dil::c("Dönme ekseni adayları") << ": " << sonuc.adaylar.size() << "\n";
  for (const auto& oz : pr.ozellikler) {
    std::cout << "  " << json_metin(oz, "tur") << ": " << json_metin(oz, "aciklama") << "\n";
  }
  for (const auto& u : pr.uyarilar) std::cout << "⚠ " << u << "\n";
  Proje p = ilk_proje(pr, yol.string(), 0, false);
  proje_ozeti(p);
  for (const auto& k : kontrol_et(p, pr)) std::cout << "⚠ " << k << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  redav::x_parcacik_destegi();
  redav::sayisal_yerel_ayari_sifirla();
  std::cout << redav::URUN_ADI << " " << redav::SURUM << "\n";
  if (argc < 2) {
    std::cout << "Pencereler henüz yok. Bir STEP ya da .dvp dosyası verin: redav <dosya>\n";
    return 0;
  }
  std::filesystem::path yol = argv[1];
  try {
    if (yol.extension() == ".dvp") {
      std::cout << "Proje: " << yol.string() << "\n";
      proje_ozeti(Proje::ac(yol));
      return 0;
    }
    std::cout << "STEP: " << yol.string() << "\n";
    return step_ac(yol);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
