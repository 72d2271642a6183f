// Fixed tables of the operation window: its pages, the groups of types and
// fields that change how it behaves, the technology fields of each
// operation type, the fields of the link and other pages, the templates
// file, the status colours and the number text of its fields. Both
// interfaces read these; nothing changes them at run time.
//
// Labels and choice labels are the Turkish source texts: an interface
// translates them where it shows them, and reads choices back as the
// source label.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"

namespace redav {

// The pages in the order of the page list; a page's row is its index here.
inline constexpr std::array<std::string_view, 5> SAYFALAR{"Geometri", "Takım", "Teknoloji", "Bağlantı", "Diğer"};

// Types that take no chain from the profile: they open on "Takım" and save
// without a chain.
inline constexpr std::array<std::string_view, 5> GEOMETRISIZ{"alin", "kesme", "tezgah_komutu", "sarili_freze",
                                                             "yazi_kazima"};
// Turning types: their technology page is the turning layout with sub-tabs
// and mode tiles, never rows of TEK_ALANLARI.
inline constexpr std::array<std::string_view, 4> TORNALAMA{"dis_kaba", "ic_kaba", "dis_finis", "ic_finis"};
// Technology fields that may be left empty (an empty field stores null).
inline constexpr std::array<std::string_view, 3> BOS_OLABILIR{"z_sag", "z_sol", "x_sinir"};

bool geometrisiz_mi(std::string_view tur);
bool tornalama_mi(std::string_view tur);
bool bos_olabilir_mi(std::string_view anahtar);

// Status line colours: an error that stopped the action, a warning (the
// action went on with a limitation), a completed action.
inline constexpr std::string_view RENK_HATA = "#B91C1C";
inline constexpr std::string_view RENK_UYARI = "#B45309";
inline constexpr std::string_view RENK_TAMAM = "#15803D";

// The templates file in the home folder.
inline constexpr std::string_view SABLON_DOSYASI = ".dorvane_torna_sablonlar.json";
std::filesystem::path sablon_yolu();

// How a field is entered and read back.
enum class AlanTipi {
  Gercek,    // a decimal number
  Tam,       // a whole number
  Bayrak,    // yes or no (check box)
  Metin,     // free text, stored exactly as typed
  Secim,     // a choice of (stored value, shown label) pairs
  DuzSecim,  // a choice of values shown as they are stored
};

struct Secenek {
  std::string deger;
  std::string etiket;
  friend bool operator==(const Secenek&, const Secenek&) = default;
};

struct AlanTuru {
  AlanTipi tip = AlanTipi::Gercek;
  // Secim: the pairs in display order; DuzSecim: value and label alike.
  // A choice holds at least one item.
  std::vector<Secenek> secenekler{};

  static AlanTuru gercek() { return {AlanTipi::Gercek, {}}; }
  static AlanTuru tam() { return {AlanTipi::Tam, {}}; }
  static AlanTuru bayrak() { return {AlanTipi::Bayrak, {}}; }
  static AlanTuru metin() { return {AlanTipi::Metin, {}}; }
  static AlanTuru secim(std::vector<Secenek> ciftler) { return {AlanTipi::Secim, std::move(ciftler)}; }
  static AlanTuru duz_secim(const std::vector<std::string>& degerler);

  bool secim_mi() const { return tip == AlanTipi::Secim || tip == AlanTipi::DuzSecim; }
  friend bool operator==(const AlanTuru&, const AlanTuru&) = default;
};

// One field row of a table: key in its record, label (units included), kind.
struct AlanTanimi {
  std::string anahtar;
  std::string etiket;
  AlanTuru tur;
};

// Operation type -> its technology fields in display order. The turning
// types and the types without fields have no entry.
const std::map<std::string, std::vector<AlanTanimi>, std::less<>>& TEK_ALANLARI();
// The fields of one type; an empty list for a type without an entry.
const std::vector<AlanTanimi>& tek_alanlari(std::string_view tur);

// Fields of the "Bağlantı" page (guvenli_z only for types that are not
// live-tool types) and of the "Diğer" page.
const std::vector<AlanTanimi>& BAG_ALANLARI();
const std::vector<AlanTanimi>& DIGER_ALANLARI();

// The kind of field `anahtar` of record `hedef` ("teknoloji", "baglanti" or
// "diger") for an operation of type `tur`; null when no table names it.
const AlanTuru* alan_turu(std::string_view tur, std::string_view hedef, std::string_view anahtar);

// Number text of a stored value (core _f for numbers): a number or a text
// that reads as one with a decimal point (blanks around it allowed) with `b`
// decimals, trailing zeros cut; a yes/no value as 1 or 0; null as the empty
// text; any other text unchanged ("7,5" stays "7,5"); a list or record as
// its JSON text.
std::string _f(const Json& v, int b = 3);

}  // namespace redav
