// ISO 5608 holder designations (PCLNR 2525M12) and ISO 6261 boring-bar
// designations (S16R-SCLCR09): reading and writing. No text reads as both.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace redav::iso_uc {

// A read holder designation. Letters are upper case.
struct TutucuBilgisi {
  std::string tur = "tutucu";  // the record's kind
  std::string baglama{};       // clamping letter: C, M, P, S or D
  std::string sekil{};         // insert shape letter as written
  std::string tip{};           // holder style letter as written
  double kr = 95.0;            // approach angle from YAKLASMA, 95 without row
  std::string bosluk{};        // insert clearance letter as written
  std::string el{};            // "sag" (R), "sol" (L) or "notr" (N)
  double h = 0.0;              // shank height, mm
  double b = 0.0;              // shank width, mm
  double boy = 150.0;          // length from BOY, 150 without row
  std::string uc_boyu{};       // insert size code as written, or empty

  friend bool operator==(const TutucuBilgisi&, const TutucuBilgisi&) = default;
};

// A read boring-bar designation. Letters are upper case.
struct BaraBilgisi {
  std::string tur = "bara";  // the record's kind
  std::string govde{};       // body letter: S, A, E, C or H
  double d = 0.0;            // bar diameter, mm
  double boy = 200.0;        // length from BOY, 200 without row
  std::string baglama{};     // clamping letter: C, M, P, S or D
  std::string sekil{};       // insert shape letter as written
  std::string tip{};         // style letter as written
  double kr = 95.0;          // approach angle from YAKLASMA, 95 without row
  std::string bosluk{};      // insert clearance letter as written
  std::string el{};          // "sag" (R) or "sol" (L)
  double dmin = 0.0;         // smallest bore: 1.25 d rounded up to whole mm
  double f = 0.0;            // dmin / 2
  std::string uc_boyu{};     // insert size code, two digits

  friend bool operator==(const BaraBilgisi&, const BaraBilgisi&) = default;
};

// Read a designation, upper-cased locale-free first. White space may stand
// around it; a holder allows white space around the length letter, a bar one
// "-" or blank (with white space) before the clamping letter; anything after
// the last part on the same line is ignored. Nothing when the text does not
// match (clamping, hand or body letter outside its set, missing digits).
// Never fails.
std::optional<TutucuBilgisi> tutucu_coz(std::string_view kod);
std::optional<BaraBilgisi> bara_coz(std::string_view kod);

// The byte offset of the hand letter in buyuk_harf(kod) when `kod` reads as
// a holder or a bar designation; nothing otherwise.
std::optional<std::size_t> el_konumu(std::string_view kod);

// Holder designation "BSTCE HHBBL<uc_boyu>": the length letter of the
// nearest BOY row (the shorter on a tie), hand R for "sag" and L for any
// other hand, h and b cut to whole mm with two digits at least. Letters and
// `uc_boyu` are written as given.
std::string tutucu_kodu(std::string_view baglama, std::string_view sekil, std::string_view tip,
                        std::string_view bosluk, std::string_view el, double h, double b, double boy,
                        std::string_view uc_boyu);

// Bar designation "GDDL-BSTCE<uc_boyu>", with the holder's conventions.
std::string bara_kodu(std::string_view govde, double d, double boy, std::string_view baglama,
                      std::string_view sekil, std::string_view tip, std::string_view bosluk,
                      std::string_view el, std::string_view uc_boyu);

}  // namespace redav::iso_uc
