// The operation window model: one operation of the project edited as a
// working copy on five pages, read back, checked and saved through the
// engine poster, or left with the project untouched. Toolkit-free: an
// interface fills the port (port.hpp) and builds the widgets.
//
// Threads: the model runs on the interface's thread and reads only its
// snapshot, which the opener takes under the engine-state lock. Saving
// posts copies to the engine; nothing posted refers to the model.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "geometry/profil/profil.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "ui/form/var.hpp"
#include "ui/islem_penceresi/form.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/port.hpp"
#include "ui/islem_penceresi/sablon.hpp"
#include "ui/islem_penceresi/tablolar.hpp"

namespace redav {

// What the window works on, copied by the opener under the engine-state lock.
struct IslemPenceresiAnligi {
  std::shared_ptr<const Proje> proje;
  std::shared_ptr<const Profil> pr;  // null before a part is analysed
  Islem orijinal;                    // the project's record, or a new one not yet in it
  bool yeni = false;
};

// One field row as an interface lays it out: label, input of the kind, and
// the holder the input is bound to.
struct FormAlani {
  std::string anahtar;
  std::string etiket;
  AlanTuru tur;
  VarP var;
  int genislik = 12;  // characters; alan_genisligi
};

// The rows of a page the model lays out itself, then a grey note (when not
// empty) and, on "Diğer", the check box that disables the operation.
struct SayfaIcerigi {
  std::vector<FormAlani> alanlar;
  std::string not_metni;
  VarP kapali_var;  // null except on "Diğer"; its toggle calls kapali_degisti()
  std::string kapali_etiketi;
};

class IslemPenceresi {
 public:
  IslemPenceresi(IslemFormu& port, IslemPenceresiAnligi anlik);
  ~IslemPenceresi();
  IslemPenceresi(const IslemPenceresi&) = delete;
  IslemPenceresi& operator=(const IslemPenceresi&) = delete;

  // Once the interface has built its frame: the picture is drawn 60 ms
  // later and the first page is shown.
  void ac();

  const std::shared_ptr<const Proje> proje;
  const std::shared_ptr<const Profil> pr;
  // Never changed by the window.
  const Islem orijinal;
  // The working copy: `orijinal` without its run-time results. Changed in
  // place by every page read, page builder default and save check.
  Islem isl;
  const bool yeni;
  // The record as saved; empty until a save is accepted.
  std::optional<Islem> sonuc;
  // The operation name field of the header.
  VarP ad_var;
  // Fields of the open page, emptied on every page change.
  FormKaydi form;
  // The page on show; empty before the first.
  std::string aktif_sayfa;
  // Sub-tab of the turning technology page shown last.
  std::optional<int> _tek_sekme;
  // The geometry page's readers of its chain controls and feature list, run
  // by every form read; they call `geo` unless replaced.
  std::function<void()> _geo_oku;
  std::function<void()> _fz_oku;
  // The templates file.
  std::filesystem::path sablon_dosyasi = sablon_yolu();

  // The geometry page's selection logic and state.
  GeometriSecimi geo{*this};

  // The operation's setup: the first of the project's setups whose number
  // is the record's `baglama`; null when none is, or the key is missing.
  const Baglama* _b() const;
  // The interface's answer: the focused widget takes typed text.
  bool odak_yazi_alir() const;
  // The status line of the frame.
  void durum_yaz(const std::string& metin, std::string_view renk);

  // Frame texts: "İşlem — <type name>" (the type key when it has none), and
  // the type name of the header (empty when none).
  std::string baslik() const;
  std::string tur_etiketi() const;
  // "Takım" for the types of GEOMETRISIZ, else "Geometri".
  std::string_view ilk_sayfa() const;
  bool acik() const { return acik_; }

  // Page switch: reads the open page back (unreadable values are dropped
  // silently), clears the content, selects the page's row silently, empties
  // `form` and builds `ad`. Code that rewrites `isl` and rebuilds empties
  // `form` first. Throws std::invalid_argument for a name not in SAYFALAR.
  void _sayfa(std::string_view ad);
  // The operation picture: the type name at the bottom left; failures are
  // ignored.
  void _resim_ciz();
  // Closes without saving; `sonuc` keeps its value. Closing twice does
  // nothing.
  void _kapat();

  // Registers field `anahtar` of record `hedef` of `isl` and returns its row.
  // The holder shows the stored value (gosterim).
  FormAlani _alan(std::string anahtar, std::string etiket, AlanTuru tur, Hedef hedef);
  // The "Bağlantı" page: guvenli, guvenli_z (not for live-tool types; when
  // missing it is first set to guvenli, or 2.0 without one) and
  // takim_degistirmeye_don, then the note. Adds an empty `baglanti` record
  // when there is none.
  SayfaIcerigi _sayfa_bag();
  // The "Diğer" page: aciklama, m01, and the disable check box. Adds an
  // empty `diger` record when there is none.
  SayfaIcerigi _sayfa_diger();
  // The disable check box was toggled: `kapali` of `isl` follows at once.
  void kapali_degisti();

  // Reads every edited field of `form` into `isl`, then the geometry page's
  // controls. Untouched fields are neither read nor checked. Returns the key
  // of the last field that could not be read (it keeps its stored value).
  std::optional<std::string> _formu_oku();
  // Reads and completes `isl` and decides whether it may be saved; the
  // verdict is in the status line.
  bool _topla();
  // Runs after the host's save on the engine thread, in the same action,
  // with the record as saved.
  using SonraIs = std::function<void(IslemSahibi&, const Islem& kaydedilen)>;
  // Checks, then posts the save (the host's _islem_kaydedildi, then `sonra`)
  // to the engine; `geri` runs on this thread once the engine has finished.
  // False when the check refused or the engine was busy; else `sonuc` is
  // set, the window closes when `kapat`, and the result is true.
  bool _kaydet(bool hesapla, bool kapat = true, SonraIs sonra = {}, std::function<void()> geri = {});
  // Save and compute, then open the simulation at this operation / the
  // G-code window for it.
  bool _sim();
  bool _nc();
  // Save without computing, then a copy goes in right after it.
  bool _kopyala();

  // Mode tiles of the turning technology page: the holder of the chosen
  // mode and the tiles in display order, each with its colour setter.
  VarP _mod_var;
  std::vector<std::pair<std::string, std::function<void(std::string_view renk)>>> _mod_c;
  // Selects a mode: the holder, `kesme_yonu` of `isl` at once, the chosen
  // tile blue and the others grey.
  void _mod_sec(std::string_view deger);
  void tek_sekme_degisti(int sekme) { _tek_sekme = sekme; }
  // The sub-tab to select among `sekme_sayisi`: the last one shown, 0 when
  // none was or it no longer exists.
  int tek_sekme_secimi(int sekme_sayisi) const;

  // Templates: save the open operation under its name, offer the templates
  // of its type, apply one.
  void _sablon_kaydet();
  void _sablon_yukle();
  void _sablon_uygula(const std::string& ad, const Json& v);

 private:
  IslemFormu& port_;
  VarP kapali_var_;
  ZamanlayiciJetonu resim_jetonu_;
  bool acik_ = false;
};

// Icon of a cutting mode on a 60 x 40 tile: "boyuna" along Z, any other
// along X; `ic` for inner turning.
void _mod_simge(TuvalArayuzu& c, std::string_view deger, bool ic);
// The roughing scheme drawn on a 300 x 120 canvas; `ic` for inner turning.
void _sema_ciz(TuvalArayuzu& c, bool ic);
// Rows the scheme spans beside `r` field rows.
inline int sema_satir_sayisi(int r) { return r > 6 ? r : 6; }

}  // namespace redav
