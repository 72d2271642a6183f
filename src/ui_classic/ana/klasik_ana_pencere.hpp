// The classic main window: the engine host shown in Tk, in the white theme.
// A top bar of command groups (file, rotation axis, CAM, view) and the file
// label; a body of three panes (CAM manager, 3D view, half profile over the
// notebook whose first tab lists the features); a status bar. The window
// holds no logic: it builds the widgets, ties each command and pointer
// event to the host, and mirrors what the host changes through its hooks.
//
// Everything runs on the thread of the interpreter. The engine poster of
// the classic program runs posted work at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/profil_cizim/cizici.hpp"
#include "ui/motor/hemen_postaci.hpp"
#include "ui/motor/torna_arayuz.hpp"
#include "ui_classic/ana/tk_etiket.hpp"
#include "ui_classic/tk/tcl.hpp"
#include "ui_classic/tk/tk_degisken.hpp"
#include "ui_classic/tk/tk_servis.hpp"
#include "ui_classic/tk/tk_tuval.hpp"

namespace redav::klasik {

// Boxes and choosers to use instead of Tk's (tests script them).
struct KlasikServisSecimi {
  MesajKutulari* kutular = nullptr;
  DosyaSecici* secici = nullptr;
};

// The Tk services, made before the host that takes them.
struct KlasikServisler {
  KlasikServisler(tk::TclYorumlayici& y, const std::string& kok, KlasikServisSecimi s);
  tk::TkMesajKutulari tk_kutular;
  tk::TkDosyaSecici tk_secici;
  tk::TkZamanlayici zamanlayici;
  MesajKutulari& kutular;
  DosyaSecici& secici;
};

// The status text at start.
inline constexpr const char* BASLANGIC_DURUMU = "STEP dosyası açın (Ctrl+O).";

class KlasikAnaPencere : private KlasikServisler, public TornaPenceresi {
 public:
  // Builds the window on the root `kok` ("." in the program; a toplevel
  // path in tests), shows it and schedules the first divider positions.
  explicit KlasikAnaPencere(tk::TclYorumlayici& y, std::string kok = ".", KlasikServisSecimi s = {});
  ~KlasikAnaPencere() override;

  tk::TclYorumlayici& yorumlayici() { return y_; }
  const std::string& kok() const { return kok_; }
  // The path of a widget named under the root ("ust" -> ".ust" or ".ana.ust").
  std::string yol(const std::string& ad) const;
  MotorPostaci& postaci() { return postaci_; }

  // Widgets other windows reach.
  std::string eksen_cb, agac, nb, govde, yon_cerceve, imlec_lbl;
  std::vector<std::string> cam_dugmeleri;
  std::vector<std::pair<int, std::string>> gorunum_dugmeleri;  // (value, radio button), 2, 1, 0
  std::unique_ptr<tk::TkTuval> c3;
  std::unique_ptr<tk::TkTuval> c2;
  std::unique_ptr<profil_cizim::Cizici> cizici;  // the half-profile drawer on c2
  VarP eksen_var, ters_var, kati_var, ham_goster_var, freze_kenar_var, gorunum_var;

  // ---- hooks shown in Tk
  void _bos_ekran() override;
  void _ciz3(bool hizli = false) override;
  void _ciz2() override;
  void _liste_doldur() override;
  void _cam_dugmeleri() override;
  void _gorunum_sec(int n) override;
  void _gorunum_dugmeleri_ayarla() override;
  void _sekme(const std::string& ad) override;
  void _eksen_secici_goster() override;
  void _imlec_mesgul(bool mesgul) override;
  void _guncelle() override;
  std::optional<bool> _kaydetme_sorusu() override;
  std::string _pencere_geometrisi() override;
  void _kok_yok_et() override;

  // Places the pane dividers once the body has its width.
  void _paneller_ilk();

 private:
  void _arayuz();
  // The CAM manager's panel in the left pane, and the setup and cost tabs
  // after "Özellikler": built by their own modules, empty until then.
  void _yonetici_kur(const std::string& ust) { (void)ust; }
  void _kurulum_sekmeleri(const std::string& defter) { (void)defter; }
  std::string grup(const std::string& ust, const std::string& ad, const std::string& baslik);
  std::string dugme(const std::string& ust, const std::string& ad, const std::string& metin, const std::string& komut);
  tk::TclNesne komut(std::initializer_list<tk::TclNesne> kelimeler) const;
  std::string calistir(const std::vector<std::string>& a);
  void bagla(const std::string& hedef, const std::string& olay, std::initializer_list<tk::TclNesne> kelimeler);

  tk::TclYorumlayici& y_;
  std::string kok_;
  HemenPostaci postaci_;
  std::string komut_;  // the one Tcl command of this window
  std::string c3_etiketi_;
  std::vector<std::unique_ptr<tk::TkDegiskeni>> degiskenler_;
  // Timers of this window hold a weak reference; they do nothing once it is gone.
  std::shared_ptr<int> canli_ = std::make_shared<int>(0);
};

}  // namespace redav::klasik
