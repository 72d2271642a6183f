// The engine host in headless tests: a host whose hooks record their calls,
// scripted boxes and choosers, the manual scheduler, a temporary home
// folder, and the STEP files of a few test parts.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/profil/profil.hpp"
#include "support/gecici_klasor.hpp"
#include "support/step_uretici.hpp"
#include "support/ui/elle_zaman.hpp"
#include "support/ui/sahte_kutular.hpp"
#include "ui/motor/torna_arayuz.hpp"

namespace redav::test {

// Shaft: Ø30 (z 0..30), shoulder with an R2 fillet, Ø20 (32..59), 1 × 45°
// chamfer; one axis candidate.
inline std::string mil_metni() {
  StepUretici u;
  u.cizgiler({{0, 0}, {0, 15}, {30, 15}, {30, 12}});
  u.torus({32, 12}, 2, {30, 12}, {32, 10});
  u.cizgiler({{32, 10}, {59, 10}, {60, 9}, {60, 0}});
  return u.metin();
}

// A bar Ø40 × 80 with a flat milled on it: one plane off the axis.
inline std::string yassi_mil_metni() {
  StepUretici u;
  u.cizgiler({{0, 0}, {0, 20}, {80, 20}, {80, 0}});
  u.duz_yuzey({{18, -5, 20}, {18, -5, 60}, {18, 5, 60}, {18, 5, 20}});
  return u.metin();
}

// A block of planes only: no axis candidate.
inline std::string kup_metni() {
  StepUretici u;
  u.duz_yuzey({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  u.duz_yuzey({{0, 0, 10}, {0, 10, 10}, {10, 10, 10}, {10, 0, 10}});
  u.duz_yuzey({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}});
  return u.metin();
}

// A shaft with two cross holes along other directions: three candidates,
// the shaft first.
inline std::string uc_eksenli_metin() {
  StepUretici u;
  u.cizgiler({{0, 0}, {0, 20}, {100, 20}, {100, 0}});
  u.eksen_disi_silindir({0, 0, -70}, {1, 0, 0}, 4, -21, 21);
  u.eksen_disi_silindir({0, 0, -30}, {0, 1, 0}, 3, -21, 21);
  return u.metin();
}

class DeneyPenceresi : public TornaPenceresi {
 public:
  using TornaPenceresi::TornaPenceresi;

  // Hook calls in order (the analysis and STEP hooks by name).
  std::vector<std::string> kanca;
  // Workers wait in `isler` until the test runs them; else they run at once.
  bool elle_is = false;
  std::deque<std::function<void()>> isler;
  // Replaces the part analysis when set.
  std::function<std::shared_ptr<const Profil>(const Eksen&, bool)> analiz_yerine;
  // Answers of the save question (an empty queue cancels).
  std::deque<std::optional<bool>> kaydetme_cevaplari;
  std::string geometri;
  bool yok_edildi = false;
  bool mesgul = false;   // the busy cursor is shown
  int ciz2_gorunum = -1;  // the view when the half profile was last drawn

  void _bos_ekran() override { kanca.push_back("_bos_ekran"); }
  void _ciz3(bool) override { kanca.push_back("_ciz3"); }
  void _sigdir() override {
    kanca.push_back("_sigdir");
    olcek3 = 1.0;
  }
  void _ciz2() override {
    kanca.push_back("_ciz2");
    ciz2_gorunum = gorunum;
  }
  void _liste_doldur() override { kanca.push_back("_liste_doldur"); }
  void _kurulum_yenile() override { kanca.push_back("_kurulum_yenile"); }
  void _cam_dugmeleri() override { kanca.push_back("_cam_dugmeleri"); }
  void _gorunum_dugmeleri_ayarla() override {
    kanca.push_back("_gorunum_dugmeleri_ayarla");
    TornaPenceresi::_gorunum_dugmeleri_ayarla();
  }
  void _eksen_secici_goster() override { kanca.push_back("_eksen_secici_goster"); }
  void _imlec_mesgul(bool m) override { mesgul = m; }
  bool _maliyet_al() override {
    kanca.push_back("_maliyet_al");
    return true;
  }
  std::optional<bool> _kaydetme_sorusu() override {
    kanca.push_back("_kaydetme_sorusu");
    if (kaydetme_cevaplari.empty()) return std::nullopt;
    auto c = kaydetme_cevaplari.front();
    kaydetme_cevaplari.pop_front();
    return c;
  }
  std::string _pencere_geometrisi() override { return geometri; }
  void _kok_yok_et() override { yok_edildi = true; }
  void _arka_plan(std::function<void()> is) override {
    if (elle_is) {
      isler.push_back(std::move(is));
    } else {
      is();
    }
  }
  std::shared_ptr<const Profil> _profil_cikar(const Eksen& e, bool ters) override {
    if (analiz_yerine) return analiz_yerine(e, ters);
    return TornaPenceresi::_profil_cikar(e, ters);
  }

  std::string durum_metni() const { return durum->cget("text"); }
  std::string dosya_metni() const { return dosya_lbl->cget("text"); }
  // The calls recorded since the last look, then forgotten.
  std::vector<std::string> kancalari_al() {
    auto k = std::move(kanca);
    kanca.clear();
    return k;
  }
};

// A host in a fresh home folder with scripted dialogs and the manual clock.
struct MotorOrtami {
  GeciciKlasor klasor;
  EvKlasoru ev{klasor.yol()};
  ElleSaat saat;
  ElleZamanlayici zaman{saat};
  SahteMesajKutulari kutular;
  SahteDosyaSecici secici;
  std::unique_ptr<DeneyPenceresi> h;

  MotorOrtami() { yeni_pencere(); }
  void yeni_pencere() { h = std::make_unique<DeneyPenceresi>(MotorServisleri{kutular, secici, zaman}); }

  std::filesystem::path yaz(const std::string& ad, const std::string& metin) {
    auto p = klasor / ad;
    std::filesystem::create_directories(p.parent_path());
    dosyaya_yaz(p, metin);
    return p;
  }
  // The user picks this file in the next file dialog.
  void secilecek(const std::filesystem::path& p) { secici.cevaplar.push_back({p}); }
  void iptal_edilecek() { secici.cevaplar.push_back({}); }
  // Opens a STEP file and applies the read (workers run at once).
  void step_ac(const std::filesystem::path& p) { h->ac(p); }
};

}  // namespace redav::test
