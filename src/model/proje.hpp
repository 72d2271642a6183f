// The project record: stock, setups, machine, tools, operations and cost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "model/islem/islem.hpp"
#include "model/takim/takim.hpp"
#include "model/tezgah.hpp"

namespace redav {

// Raw stock. Changed in place by the setup planning.
struct Ham {
  std::string tur = "cubuk";  // key of HAM_TURLERI
  double cap = 0.0;           // hexagon: across flats; square: side
  double ic_cap = 0.0;        // tube bore
  double boy = 0.0;
  double sag_pay = 1.0;       // face allowances
  double sol_pay = 1.0;
  double dokum_pay = 2.0;
  bool otomatik = true;
  std::string stl_yolu;

  double z_sag() const { return sag_pay; }
  double z_sol() const { return sag_pay - boy; }
  double zarf_cap() const;  // cap x KOSE_CARPANI[tur], else cap

  Json sozluk() const;
  // Missing keys, wrong types and non-finite numbers give the defaults; a
  // `tur` that is no key of HAM_TURLERI gives "cubuk". Never throws.
  static Ham sozlukten(const Json& d);
};

// One setup.
struct Baglama {
  std::int64_t no = 1;
  std::string tur = "ayna";  // "ayna" / "karsi_ayna"
  bool ters = false;         // turned round: u = z_min - z, C and Y negate
  double kavrama_cap = 0.0;
  double kavrama_boy = 30.0;
  double cene_yuzu_z = 0.0;  // part z
  double isleme_z0 = 0.0;    // part z
  double isleme_z1 = 0.0;
  double c_sifir = 0.0;      // degrees
  bool punta = false;
  std::string sifir = "bitmis_alin";  // "bitmis_alin" / "ham_alin"
  bool otomatik = true;
  std::string is_ofseti;     // e.g. "G54"

  Json sozluk() const;
  // Missing keys, wrong types and non-finite numbers give the defaults;
  // unknown `tur` / `sifir` values give "ayna" / "bitmis_alin". Never throws.
  static Baglama sozlukten(const Json& d);
};

// The project. Tools are carried as keyed records, operations as `Islem`.
struct Proje {
  std::string step_yolu;
  std::int64_t eksen_no = 0;
  bool z_ters = false;
  std::int64_t govde_no = -1;           // -1: no body chosen
  std::string malzeme = "Çelik (St37 / 1020)";
  Json tezgah;                          // Tezgah::sozluk form; a new project holds VARSAYILAN[0]
  std::string kontrol;                  // "" = the machine's controller
  std::string mod = "iki";              // key of MODLAR
  bool mod_otomatik = true;
  Ham ham;
  std::vector<Baglama> baglamalar;
  std::vector<Islem> islemler;          // machining order
  // The largest operation id ever handed out in this project; ids are never
  // reused (see islem::_yeni_id). Written to the file; an older file starts
  // from its largest id.
  std::int64_t son_islem_id = 0;
  std::vector<Json> takimlar;           // TakimSozlugu entries
  Json maliyet = Json::object();        // MaliyetAyarlari
  double kesme_genislik = 3.0;
  bool dongu_m99 = false;
  bool tek_program = false;
  bool aktarma_kesmesiz = false;
  bool aktarmada_yonlendir = false;

  // Every field at its default, no tools, no operations; the machine is the
  // first built-in one, "Genel 2 eksen torna (Fanuc)".
  Proje();

  // The machine, made afresh from `tezgah` on every call.
  Tezgah tz() const;
  // `kontrol` when set, else the machine's controller.
  std::string kontrol_unitesi() const;

  // A new tool from the first entry of `takimlar` with that T number.
  std::optional<Takim> takim(std::int64_t no) const;
  // A new tool per entry of `takimlar`, in list order.
  std::vector<Takim> takim_listesi() const;

  // The keyed form for the project file: "surum" (the program's version)
  // first, then the fields in declaration order. Operations are written
  // without their keys beginning with "_" (run-time results); all their other
  // keys, unknown ones included, as they are. "son_islem_id" is written as at
  // least the largest id in the list.
  Json sozluk() const;
  // Builds a project from its keyed form. Missing keys, null, scalars of the
  // wrong type and non-finite numbers give the field defaults; a missing
  // machine gives the first built-in one. A record that is no object, or a
  // list or record field ("tezgah", "ham", "baglamalar", "islemler",
  // "takimlar", "maliyet") holding something else, throws KullaniciHatasi.
  // Every operation loses its "_" keys, gets "hesaplandi" false and goes
  // through islem::eksikleri_doldur. "son_islem_id" becomes at least the
  // largest id in the list. "surum" is not required.
  static Proje sozlukten(const Json& d);

  // Reads a ".dvp" file; throws KullaniciHatasi (missing, unreadable, invalid
  // JSON, content that does not convert) with a Turkish message.
  static Proje ac(const std::filesystem::path& yol);
  // Writes the file atomically (UTF-8, indentation 1); throws KullaniciHatasi
  // on failure, leaving an existing file unchanged.
  void kaydet(const std::filesystem::path& yol) const;
};

// The largest id among `islemler` and `baslangic` (records without an id
// count as 0).
std::int64_t en_buyuk_islem_id(const std::vector<Islem>& islemler, std::int64_t baslangic = 0);

}  // namespace redav
