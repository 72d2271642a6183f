// Geometry selection of the operation window: which profile elements a
// turning, grooving, threading or drilling operation machines (its chain,
// `parcalar` of the geometry record) and which recognised features a
// live-tool operation works on (`freze`). Picking on the profile, automatic
// ranges, contour advance, the chain's source, its options and the fix
// dialog, and the milling feature list. Toolkit-free: an interface builds
// the widgets from what _sayfa_geo() describes, binds them to the holders
// in `sayfa` and puts its widget proxies there.
//
// Element indices are positions in Profil::parcalar. Entries of a stored
// chain that name no element (left from another analysis, negative, not a
// whole number) are kept in the record but ignored by every decision here.
//
// Runs on the window's thread only; writes only the working copy and its
// own state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "core/nokta.hpp"
#include "geometry/profil/profil.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "render/tuval/tuval.hpp"
#include "ui/form/agac.hpp"
#include "ui/form/etiket.hpp"
#include "ui/form/liste.hpp"
#include "ui/form/var.hpp"
#include "ui/islem_penceresi/tablolar.hpp"

namespace redav {

class IslemPenceresi;

// The controls of the geometry page. Holders are made by _sayfa_geo() with
// their first values (null: the page kind has no such control); the
// interface binds its controls to them and sets the widget pointers, which
// the window forgets when the page's content is destroyed.
struct GeometriSayfasi {
  VarP bag_var;     // setup number as decimal text (every page kind)
  VarP mod_var;     // picking mode "otomatik" / "elle"
  VarP kaynak_var;  // source combo text (dis_finis, ic_finis only)
  VarP gorus_var;   // view "geometri" (2D) / "kati" (3D pick view)
  // The chain options; `bosluk_var` present means the four exist and are
  // read back by _geo_oku().
  VarP bosluk_var;  // "buyuk" / "kucuk" / "direkt"
  VarP ters_var;    // reversal flag
  VarP uz_bas;      // typed start extension, mm
  VarP uz_son;      // typed end extension, mm

  TuvalArayuzu* gc = nullptr;   // the geometry view
  Liste* geo_liste = nullptr;   // "Seçili öğeler (zincir sırası)"
  Etiket* geo_bilgi = nullptr;  // information line
  // Milling page: the feature list (rows keyed by the feature number in
  // decimal; its selection event must call _fz_secim_degisti()) and the
  // mini view.
  Agac* fz_agac = nullptr;
  TuvalArayuzu* fz_c = nullptr;
};

// The 2D drawing's map of a profile point (z, r) to the canvas point
// (x0 + s z, y0 - s r); s in pixels per mm.
struct GeoDonusum {
  double s = 1.0;
  double x0 = 0.0;
  double y0 = 0.0;
};

// What the geometry drawing gives this logic, installed by the drawing
// module. An empty member: nothing is drawn, a manual first pick starts no
// advance order (no transform), and the 3D pick reads the pick list the
// solid renderer left on `gc`.
struct GeometriCizimKancalari {
  std::function<void()> geo;                                        // redraw of `gc`
  std::function<void()> fz;                                         // redraw of `fz_c`
  std::function<GeoDonusum()> donusum;                              // the 2D transform
  std::function<std::optional<int>(double x, double y)> kati_sec;  // face label at a point
};

enum class GeoSayfaTuru { zincir, freze, notlu };

// What the geometry page shows, by operation type. Control texts not given
// here are the interfaces' own.
struct GeometriSayfaIcerigi {
  GeoSayfaTuru tur = GeoSayfaTuru::zincir;
  std::vector<std::string> baglamalar;  // setup combo: the project's setup numbers, in order
  std::string not_metni;                // note of a type without geometry
  // Finishing types: "Geometri kaynağı:", its combo and "Kabadan al".
  bool kaynak = false;
  std::vector<std::string> kaynak_secenekleri;  // roughing labels, "Otomatik öneri", "Elle"
  bool kabadan_al_etkin = false;
  bool derinlik_dugmesi = false;  // "Derinliği seçili delikten al" (delme, kilavuz, raybalama)
  // Milling page: the hint above the list, the red message of an empty list
  // and the amber missing-axis warning (empty when not shown).
  std::string fz_ipucu;
  std::string fz_bos;
  std::string fz_eksen;
};

// One length field of the geometry fix dialog.
struct DuzeltmeAlani {
  std::string anahtar;  // uzatma_bas, uzatma_son, kirp_bas, kirp_son
  std::string etiket;
  VarP var;             // typed text
  std::string gosterilen;
};

// The geometry fix dialog ("Geometriyi düzelt") while it is open: its
// holders with their first values. Choices hold the shown label.
struct GeometriDuzeltme {
  std::array<DuzeltmeAlani, 4> uzunluklar;
  VarP yon_var;     // label of UZATMA_YONLERI, "" when the stored key is unknown
  VarP ters_var;    // "Zincir yönünü çevir"
  VarP bosluk_var;  // label of BOSLUK_SECENEKLERI, "" when unknown
};

// Gap bridging and extension direction: (stored key, label) in display order.
const std::vector<Secenek>& BOSLUK_SECENEKLERI();
const std::vector<Secenek>& UZATMA_YONLERI();

// "DIS" for a side recess (machined with a turned tool), else the element's
// own side.
std::string_view _taraf(const Parca2& p);

class GeometriSecimi {
 public:
  explicit GeometriSecimi(IslemPenceresi& w);
  GeometriSecimi(const GeometriSecimi&) = delete;
  GeometriSecimi& operator=(const GeometriSecimi&) = delete;

  GeometriSayfasi sayfa;
  GeometriCizimKancalari cizim;

  // Start element of a pending automatic pick; kept across page builds.
  std::optional<std::size_t> _bas_sec;
  // Contour advance: the elements in the order they were joined (none: no
  // order) and the open end after each of them.
  std::optional<std::vector<std::size_t>> _sira;
  std::vector<Nokta2> _uclar;
  // View state of the drawing: zoom, pan x, pan y; element under the pointer.
  std::array<double, 3> _gv{1.0, 0.0, 0.0};
  std::optional<std::size_t> _hover;
  // The view choice kept across page builds.
  std::string _gorus = "geometri";
  // Roughing operations offered as the source (records of the window's
  // project snapshot), set by each build of the chain page.
  std::vector<const Islem*> _kaynak_kaba;
  // Features listed on the milling page, in list order.
  std::vector<Json> _fz_oz;

  // ---- Page ----
  // Start of every build of the "Geometri" page: makes the page's holders
  // with their first values and resets the page state (chain page: advance
  // order, view, hover, offered roughing operations; milling page: the
  // listed features). Writes nothing into the operation. The interface then
  // builds what the result describes and sets the widget pointers.
  GeometriSayfaIcerigi _sayfa_geo();
  // Milling page, once the interface has set `fz_agac` and `fz_c`: adds one
  // row per listed feature and selects the stored ones that are listed (the
  // selection event stores them).
  void _sayfa_geo_freze();
  // The window destroyed the page's content: the widget pointers are
  // dropped, the holders stay readable.
  void sayfa_gitti();

  // ---- Picking ----
  // Left click on `gc` at canvas pixels (x, y). Automatic mode: a first hit
  // is the start, a second the end of the range. Manual mode: a hit adds or
  // removes one element; a first element picked in 2D starts the advance
  // order from its end away from the click. Every hit stores the chain,
  // makes it manual and redraws.
  void _geo_tik(const TuvalOlayi& e);
  // Element under (x, y): the 3D face label, or in 2D the last item within
  // `tol` pixels tagged "p<index>". Only valid indices are returned.
  std::optional<std::size_t> _bul(double x, double y, double tol = 5.0) const;
  // Every element of i's side wholly within the z span of i and j
  // (1e-6 mm), ascending.
  std::vector<std::size_t> _aradakiler(std::size_t i, std::size_t j) const;
  // The chain's valid indices in their order along the profile.
  std::vector<std::size_t> _sirali_secim() const;
  // One-line text of element i ("" for an index the profile lacks).
  std::string _oge_bilgi(std::size_t i) const;
  std::pair<Nokta2, Nokta2> _uc_noktalari(std::size_t i) const;
  // The + and - keys act: the geometry page is open and the keyboard focus
  // is not in a text field.
  bool _tus_uygun() const;
  bool _kati_mi() const;

  // ---- Contour advance ----
  // Unit direction leaving element i's end nearer `uc` into the element.
  std::pair<double, double> _teget(std::size_t i, Nokta2 uc) const;
  // The advance order is current: it holds exactly the chain's elements
  // (a chain entry that names no element makes it stale).
  bool _sira_gecerli() const;
  // The order and open ends from the chain in its profile order.
  void _sira_kur();
  // At the open end: the elements not in the order whose nearer end lies
  // within 0.01 mm (else 0.5 mm), those of the start element's side when
  // there are any, and the straightest of them (lowest index among equals).
  std::pair<std::optional<std::size_t>, std::vector<std::size_t>> _sonraki_aday() const;
  // "+ İlerlet": adds the chosen candidate, switches to manual picking and
  // stores the chain in advance order. False at a branch (the element is
  // added) or when nothing was added. `sessiz`: no status but the refusal
  // of an empty chain.
  bool _kontur_ileri(bool sessiz = false);
  // "− Geri": takes the last element of the order off the chain.
  void _kontur_geri();
  // The contour returns to the start element's side within `en_cok`
  // elements; the advance state is put back whatever happens.
  bool _geri_donuyor(int en_cok = 4);
  // "Sona kadar": advances until the contour ends, branches, leaves the
  // setup's machining zone or stays on the other side; at most 500
  // elements, one redraw at the end.
  void _kontur_sona();
  // "Yönü çevir ⇄": the order reversed; the chain is not written.
  void _kontur_yon();

  // ---- Source ----
  // The setup combo and the picking-mode radio buttons were used.
  void _bag_degisti();
  void _mod_degisti();
  // "Önerilen": the automatic proposal (the side-recess chain for an outer
  // turning operation whose tool is mounted turned) with the automatic source.
  void _onerilen();
  // "Temizle": no chain, manual source, no pending start, no advance order.
  void _temizle();
  // The source combo's text of the stored source.
  std::string _kaynak_metni() const;
  void _kaynak_yaz(Json k);
  // A choice in the source combo.
  void _kaynak_sec();
  // "Kabadan al": copies the chain of `kaba`, else of the offered roughing
  // operation the source names, else of the last offered one, and rebuilds
  // the page. Nothing when none is offered.
  void _kabadan_al(const Islem* kaba = nullptr);
  // Forgets the page's chain-option holders, so that no read-back writes
  // them over values set behind the page.
  void _geo_vars_sil();
  // The chain was changed by hand: the source becomes manual.
  void _elle_oldu();
  // "Derinliği seçili delikten al": the depth of the first selected element
  // into teknoloji.derinlik; an element the profile lacks writes nothing.
  void _derinlik_al();

  // ---- Chain options and the fix dialog ----
  // Reads the page's chain options into the geometry record; only values
  // that differ from the record are written, and then the chain becomes
  // manual. Numbers must be finite (a decimal comma is accepted).
  void _geo_oku();
  // Reads the page back and returns the dialog's fields.
  GeometriDuzeltme _geo_duzelt();
  // "Tamam": writes the seven options, marks the chain manual and rebuilds
  // the page. The interface closes the dialog first.
  void uygula(const GeometriDuzeltme& d);

  // ---- Milling feature list ----
  // The selection event of `fz_agac`: stores the selection, redraws.
  void _fz_secim_degisti();
  // The selected feature numbers, in list order, into geometri.freze when
  // they differ from it; nothing without a live list.
  void _fz_oku();
  // "Tümü", "Aynı ölçüdekiler" (the rows of the kind and size of the first
  // selected one), "Önerilen" (the live-tool module's suggestion) and
  // "Temizle": they only change the selection.
  void _fz_tumu();
  void _fz_ayni();
  void _fz_onerilen();
  void _fz_temizle();

  // Redraws: chain options read back first; nothing without a live canvas.
  void _geo_ciz();
  void _fz_ciz();

 private:
  Json& geo();
  const Json& geo() const;
  const Parca2& parca(std::size_t i) const;
  std::size_t parca_sayisi() const;
  // Without an analysis: the information line says so; true then.
  bool analiz_yok();
  void durum(const std::string& metin, std::string_view renk);
  bool ileri(bool sessiz, bool ciz);
  std::vector<Json> listelenen_ozellikler() const;
  void fz_icerik(GeometriSayfaIcerigi& ic);

  IslemPenceresi& w_;
};

}  // namespace redav
