// The engine host: the one object per program run that holds the program
// state (settings, STEP model, axis candidates, analysis, project, current
// view and selections, the 3D data prepared for the views) and runs the
// actions on it: opening STEP files on a worker, the axis analysis and the
// project it builds or adopts, project files, the feature list.
//
// It belongs to the thread of the interface's event loop (the engine
// thread): every action and every hook runs there. What it would show goes
// through virtual hooks, which the classic main window turns into Tk
// widgets and the Qt bridge into notifications; the base versions show
// nothing.
//
// Shared state: the fields below the "state" mark are written only on the
// engine thread and only under `motor_durumu.kilit`; the engine thread reads
// them freely, any other thread only under the lock (or through anlik()).
// Large results are immutable and replaced, never changed: `proje` is a new
// object for every new project, and `pr`, `model`, the edges, meshes and
// milling polygons of one analysis are published together under one lock.
// No dialog is ever shown while the lock is held.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compute/ortam.hpp"
#include "core/json.hpp"
#include "core/surum.hpp"
#include "geometry/profil/eksen_adaylari.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "render/tuval/tuval.hpp"
#include "ui/form/etiket.hpp"
#include "ui/motor/kenarlar.hpp"
#include "ui/servis/mesaj.hpp"
#include "ui/servis/secici.hpp"
#include "ui/servis/zamanlayici.hpp"

namespace redav {

namespace step_oku {
class Model;
}
namespace kati {
class Ag;
}
struct Profil;

// Program name: window title and the title of the host's message boxes.
inline constexpr const char* UYGULAMA = URUN_ADI;
// Colours of the classic 3D view.
inline constexpr const char* ZEMIN_3B = "#FFFFFF";
inline constexpr const char* KENAR = "#475569";
inline constexpr const char* KENAR_FREZE = "#D97706";
inline constexpr const char* SECIM = "#EA580C";
inline constexpr const char* EKSEN_RENK = "#EF4444";

// Quad budgets of the fine and coarse revolved meshes.
inline constexpr int INCE_AG_BUTCESI = 40000;
inline constexpr int KABA_AG_BUTCESI = 12000;

// What the host is given by its interface: the modal boxes and choosers of
// its dialogs and the scheduler of its event loop. They must outlive it.
struct MotorServisleri {
  MesajKutulari& kutular;
  DosyaSecici& secici;
  Zamanlayici& zamanlayici;
};

// The axis chooser as plain data: one text per candidate, the chosen index
// (-1: none) and the Z reversal. Interfaces mirror it in their widgets.
struct EksenSecimi {
  std::vector<std::string> degerler;
  int secili = -1;
  bool ters = false;
};

// A mouse drag on the classic 3D canvas: its kind ("don" turn, "kay" pan),
// the press point, and the view at the press.
struct Surukleme {
  std::string tur;
  double x = 0.0;
  double y = 0.0;
  double yaw = 0.0;
  double pitch = 0.0;
  std::array<double, 2> kay{0.0, 0.0};
};

// A consistent copy of what other threads read, taken under the lock.
struct MotorAnligi {
  std::shared_ptr<const step_oku::Model> model;
  std::shared_ptr<const Profil> pr;
  std::shared_ptr<Proje> proje;
  std::filesystem::path yol;
  std::filesystem::path proje_yolu;
  std::optional<std::size_t> secili;
  std::optional<std::int64_t> secili_islem;
  int gorunum = 0;
  std::shared_ptr<const KenarListesi> kenarlar3;
  std::shared_ptr<const std::vector<FrezePoligonu>> freze_poli;
  std::shared_ptr<const kati::Ag> ag_ince;
  std::shared_ptr<const kati::Ag> ag_kaba;
};

// The outcome of one STEP read, filled by its worker.
struct StepOkumasi {
  std::shared_ptr<const step_oku::Model> model;
  std::vector<EksenAdayi> adaylar;
  std::optional<std::string> hata;  // set when the read failed
};

// Reads the model (body `govde` when given) and finds its axis candidates;
// an error becomes `hata`. What the worker runs.
StepOkumasi step_oku_ve_adayla(const std::filesystem::path& yol, std::optional<long long> govde);

class TornaPenceresi {
 public:
  // Reads the settings file into `ayar`. Opens no file, computes nothing.
  explicit TornaPenceresi(MotorServisleri servis);
  virtual ~TornaPenceresi();
  TornaPenceresi(const TornaPenceresi&) = delete;
  TornaPenceresi& operator=(const TornaPenceresi&) = delete;

  MotorServisleri servis;
  // The engine-state lock (and collision generation), one per host.
  mutable islem::MotorDurumu motor_durumu;

  // ---- state --------------------------------------------------------
  std::shared_ptr<const step_oku::Model> model;
  std::vector<EksenAdayi> adaylar;
  std::shared_ptr<const Profil> pr;
  std::filesystem::path yol;                  // STEP file loaded last; empty: none
  std::optional<std::size_t> secili;          // position in pr->ozellikler
  std::shared_ptr<Proje> proje;
  std::filesystem::path proje_yolu;           // empty: none
  std::shared_ptr<Proje> _bekleyen_proje;     // read from a project file, waiting for its STEP file
  int gorunum = 0;                            // 0 the part, n setup n
  std::shared_ptr<const KenarListesi> _kenarlar3;
  std::shared_ptr<const kati::Ag> ag_ince;
  std::shared_ptr<const kati::Ag> ag_kaba;
  std::shared_ptr<const std::vector<FrezePoligonu>> _freze_poli;
  std::optional<std::int64_t> secili_islem;   // operation "id"
  std::optional<Islem> geo_vurgu;             // an operation window's show request
  std::optional<EksenCercevesi> _eksen_cerceve;

  // ---- classic 3D canvas view (engine thread only) -------------------
  double yaw;                                 // radians
  double pitch;
  std::optional<double> olcek3;               // px per mm; none until the first fit
  std::array<double, 2> kay3{0.0, 0.0};
  std::optional<Surukleme> _surukle;
  bool _oynandi = false;
  bool _ciz_bekliyor = false;
  std::optional<std::array<double, 2>> _tik;

  // What a STEP read runs on its worker; it must touch nothing but its
  // arguments.
  std::function<StepOkumasi(const std::filesystem::path&, std::optional<long long>)> okuyucu = step_oku_ve_adayla;

  // ---- chooser and labels (engine thread only) -----------------------
  EksenSecimi eksen;
  // Status line and file label; interfaces put their own labels here.
  std::shared_ptr<Etiket> durum;
  std::shared_ptr<Etiket> dosya_lbl;

  MotorAnligi anlik() const;

  // ---- settings record ------------------------------------------------
  Json ayar() const;                                  // a copy
  Json ayar_degeri(const std::string& anahtar) const; // null when absent
  std::string ayar_metni(const std::string& anahtar) const;  // "" when absent or no text
  void ayar_ata(const std::string& anahtar, Json deger);
  // Writes the record to the settings file; false when it was not written.
  bool ayar_kaydet() const;

  // ---- unsaved changes ------------------------------------------------
  // Set by every change of the project, cleared by opening and saving.
  bool degisti() const { return degisti_; }
  void degisiklik_oldu() { degisti_ = true; }

  // ---- actions --------------------------------------------------------
  // Opens a STEP file (no path: asks for one) on a worker; the result is
  // applied by the poll. Only the newest read is applied.
  void ac(std::optional<std::filesystem::path> yol = std::nullopt, std::optional<long long> govde = std::nullopt);
  // Applies a successful read and runs the analysis.
  virtual void _yuklendi(const std::filesystem::path& yol, std::shared_ptr<const step_oku::Model> m,
                         std::vector<EksenAdayi> adaylar);
  // Analyses the chosen axis, builds or adopts the project, prepares the 3D
  // data and refreshes the views.
  virtual void _yeniden_analiz(bool sigdir = false);
  // The user chose an axis candidate and/or the Z reversal. Nothing when it
  // changes nothing; asks first when the project holds operations or tools.
  void eksen_secildi(std::optional<int> i, std::optional<bool> ters);

  void proje_ac(std::optional<std::filesystem::path> yol = std::nullopt);
  void proje_kaydet(std::optional<std::filesystem::path> yol = std::nullopt);
  // The file the current project was opened from or last saved to (empty:
  // none). While a project file is being opened `proje_yolu` already names
  // that file; a save of the current project belongs here instead.
  std::filesystem::path proje_dosyasi() const { return _bekleyen_proje ? onceki_proje_yolu_ : proje_yolu; }

  // The feature list's selection (row keys) became `secim`.
  void _ozellik_secildi(const std::vector<std::string>& secim);
  // The selected feature record, or null.
  const Json* secili_ozellik() const;

  // The operation the views highlight: the show request, else the selected
  // operation when it has picked geometry. Takes the lock; any thread.
  std::optional<Islem> _vurgu_islem() const;
  // Any thread.
  void geometri_goster(Islem isl);
  void geometri_gizle();

  // Setups changed: operations invalidated, tabs, view buttons and the half
  // profile refreshed.
  virtual void _kurulum_degisti();
  // Marks the operations from the one with id `id` (the first when none or
  // unknown) to the last as not computed.
  void _gecersiz(std::optional<std::int64_t> id = std::nullopt);

  virtual void _gorunum_sec(int n);
  virtual void _gorunum_dugmeleri_ayarla();
  // Sets the view angles (degrees) and fits the view.
  void _gorunum(double yaw_derece, double pitch_derece);

  // True when a project with at least one operation is open.
  bool cam_dugmeleri_etkin() const;

  // Schedules the opening of the first argument 100 ms later when it names
  // an existing file: ".dvp" (any case) as a project, else as a STEP file.
  void komut_satirindan_ac(const std::vector<std::string>& argumanlar);

  // Closing the main window: takes the cost fields, asks about unsaved
  // changes, stores the window geometry, writes the settings and destroys
  // the window. False when the user kept the window open.
  bool _kapat();

  // ---- hooks ------------------------------------------------------------
  virtual void _bos_ekran() {}
  virtual void _ciz3(bool hizli = false) { (void)hizli; }
  virtual void _ciz3_iste(bool hizli = false) { _ciz3(hizli); }
  virtual void _sigdir() { _ciz3(); }
  virtual void _boyut_degisti() {}
  virtual void _ciz2() {}
  virtual void _liste_doldur() {}
  virtual void _yonetici_yenile() {}
  virtual void _kurulum_yenile() { _yonetici_yenile(); }
  virtual void _cam_dugmeleri() {}
  virtual void _sekme(const std::string& ad) { (void)ad; }
  // Takes the cost tab's entries into the project; false with bad entries.
  virtual bool _maliyet_al() { return false; }
  // The axis chooser or Z reversal changed in `eksen`.
  virtual void _eksen_secici_goster() {}
  // Busy cursor while a file is read; pending display updates flushed.
  virtual void _imlec_mesgul(bool mesgul) { (void)mesgul; }
  virtual void _guncelle() {}
  // The classic 3D and half-profile canvases' pointer handlers.
  virtual void _bas(const TuvalOlayi& e, const std::string& tur) { (void)e, (void)tur; }
  virtual void _surukle_hareket(const TuvalOlayi& e) { (void)e; }
  virtual void _birak(const TuvalOlayi& e) { (void)e; }
  virtual void _yakinlas(const TuvalOlayi& e, double k) { (void)e, (void)k; }
  virtual void _profil_imlec(const TuvalOlayi& e) { (void)e; }
  // "Değişiklikler kaydedilsin mi?": true save, false discard, nothing
  // cancel. The base asks yes/no (no cancel).
  virtual std::optional<bool> _kaydetme_sorusu();
  // The main window's geometry text ("" when it has none) and its end.
  virtual std::string _pencere_geometrisi() { return {}; }
  virtual void _kok_yok_et() {}
  // Runs a STEP read off the engine thread (a detached thread that does not
  // keep the program alive).
  virtual void _arka_plan(std::function<void()> is);
  // The part analysis of `model` about a candidate's axis.
  virtual std::shared_ptr<const Profil> _profil_cikar(const Eksen& e, bool ters);

 private:
  struct OkumaYuvasi;
  void bekle(std::uint64_t no, std::shared_ptr<OkumaYuvasi> yuva, std::filesystem::path yol);
  void bekleyeni_birak();
  std::filesystem::path acma_klasoru() const;

  Json ayar_;
  bool degisti_ = false;
  // Read numbers: the newest started, the one whose result is being applied
  // now, and the one the pending project waits for (0: its read has not
  // started).
  std::uint64_t okuma_no_ = 0;
  std::uint64_t yuklenen_okuma_ = 0;
  std::uint64_t bekleyen_okuma_ = 0;
  bool yukleme_analizi_ = false;
  // The project path to go back to when the pending project fails.
  std::filesystem::path onceki_proje_yolu_;
  // What the current project was built for: STEP path, axis index, Z
  // reversal. Saving writes these, not what a later failed load shows.
  struct ProjeKaynagi {
    std::filesystem::path yol;
    std::int64_t eksen = 0;
    bool ters = false;
  };
  std::optional<ProjeKaynagi> kaynak_;
  // Timers of this host hold a weak reference; they do nothing once it is gone.
  std::shared_ptr<int> yasam_ = std::make_shared<int>(0);
};

}  // namespace redav
