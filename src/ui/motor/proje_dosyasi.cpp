// Project files: opening parks the project until its STEP file is read and
// analysed; saving writes the current project with what it was built for.
#include <system_error>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "ui/motor/torna_arayuz.hpp"

namespace redav {
namespace fs = std::filesystem;

namespace {

bool duzenli_dosya(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

// The file-name part of a stored path, whichever separator wrote it (a
// project saved on Windows names its STEP file with backslashes).
std::string dosya_adi(const std::string& yol) {
  auto k = yol.find_last_of("/\\");
  return k == std::string::npos ? yol : yol.substr(k + 1);
}

const std::vector<std::string> STEP_DESENLERI{"*.step", "*.stp", "*.STEP", "*.STP"};

}  // namespace

void TornaPenceresi::proje_ac(std::optional<fs::path> yol_arg) {
  fs::path dosya = yol_arg.value_or(fs::path());
  if (dosya.empty()) {
    DosyaSorusu s;
    s.baslik = dil::c("Proje aç");
    s.klasor = acma_klasoru();
    s.filtreler = {{dil::c("Tarvindal Redav projesi"), {"*.dvp"}}, {dil::c("Tüm dosyalar"), {"*.*"}}};
    auto c = servis.secici.ac(s);
    if (!c || c->empty()) return;
    dosya = *c;
  }
  std::shared_ptr<Proje> p;
  try {
    p = std::make_shared<Proje>(Proje::ac(dosya));
  } catch (const std::exception& e) {
    servis.kutular.showerror(UYGULAMA, dil::c("Proje açılamadı:") + "\n" + dil::c(e.what()));
    return;
  }

  fs::path step;
  if (duzenli_dosya(p->step_yolu)) {
    step = p->step_yolu;
  } else if (!p->step_yolu.empty()) {
    fs::path aday = dosya.parent_path() / dosya_adi(p->step_yolu);
    if (duzenli_dosya(aday)) step = aday;
  }
  if (step.empty()) {
    servis.kutular.showinfo(UYGULAMA, dil::c("Projenin STEP dosyası bulunamadı, lütfen gösterin."));
    DosyaSorusu s;
    s.baslik = dil::c("STEP dosyasını göster");
    s.filtreler = {{dil::c("STEP dosyaları"), STEP_DESENLERI}};
    auto c = servis.secici.ac(s);
    if (!c || c->empty()) return;
    step = *c;
  }

  // The project in hand stays current until the new one is analysed; its
  // path is what a failed load goes back to.
  if (!_bekleyen_proje) onceki_proje_yolu_ = proje_yolu;
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    proje_yolu = dosya;
    _bekleyen_proje = p;
  }
  bekleyen_okuma_ = 0;
  ac(step);
}

void TornaPenceresi::proje_kaydet(std::optional<fs::path> yol_arg) {
  if (!proje) {
    servis.kutular.showinfo(UYGULAMA, dil::c("Önce bir STEP dosyası açın."));
    return;
  }
  fs::path hedef = yol_arg.value_or(fs::path());
  if (hedef.empty()) {
    DosyaSorusu s;
    s.baslik = dil::c("Projeyi kaydet");
    const fs::path dosya = proje_dosyasi();
    const fs::path& temel = !dosya.empty() ? dosya : yol;
    s.klasor = temel.parent_path();
    if (s.klasor.empty()) s.klasor = ayar_metni("son_klasor");
    if (!dosya.empty()) {
      s.ad = dosya.filename().string();
    } else if (!yol.empty()) {
      s.ad = yol.stem().string() + ".dvp";
    } else {
      s.ad = "parca.dvp";
    }
    s.filtreler = {{dil::c("Tarvindal Redav projesi"), {"*.dvp"}}};
    auto c = servis.secici.kaydet(s);
    if (!c || c->empty()) return;
    hedef = *c;
    // The dialog's default extension.
    if (!hedef.has_extension()) hedef += ".dvp";
  }

  std::string hata;
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    if (kaynak_) {
      proje->step_yolu = kaynak_->yol.string();
      proje->eksen_no = kaynak_->eksen;
      proje->z_ters = kaynak_->ters;
    }
    try {
      proje->kaydet(hedef);
    } catch (const KullaniciHatasi& e) {
      hata = e.what();
    }
  }
  if (!hata.empty()) {
    servis.kutular.showerror(UYGULAMA, dil::c("Kaydedilemedi:") + "\n" + dil::c(hata));
    return;
  }
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    // While a project is being opened, the path names that project; the
    // saved file is what a failed opening goes back to.
    if (_bekleyen_proje) {
      onceki_proje_yolu_ = hedef;
    } else {
      proje_yolu = hedef;
    }
  }
  degisti_ = false;
  durum->config({.text = dil::c("Proje kaydedildi: ") + hedef.filename().string()});
}

}  // namespace redav
