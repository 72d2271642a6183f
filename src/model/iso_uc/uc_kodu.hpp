// ISO 1832 insert designations (CNMG 120408): reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redav::iso_uc {

// A read insert designation. Letters and codes are upper case.
struct UcBilgisi {
  std::string sekil{};     // shape letter, always a row of SEKILLER
  std::string bosluk{};    // clearance letter, always a row of BOSLUK
  std::string tolerans{};  // tolerance letter as written (maybe not in TOLERANS)
  std::string tur{};       // type letter as written (maybe not in TURLER)
  double ic = 0.0;         // inscribed circle, mm
  double kalinlik = 0.0;   // thickness, mm
  double r = 0.0;          // corner radius, mm
  double uc_aci = 0.0;     // included angle of the shape, degrees (0 for R)
  bool delik = false;      // fixing hole (true for a type letter without row)
  bool kirici = false;     // chip breaker (false for a type letter without row)
  std::string boy_kodu{};  // size code as written: two digits or L and a digit
  std::string kal_kodu{};  // thickness code: two digits or T and a digit
  std::string r_kodu{};    // corner code: two digits or "M0"
  std::string ek{};        // the rest after the corner code, trimmed

  friend bool operator==(const UcBilgisi&, const UcBilgisi&) = default;
};

// Reads a designation; the text is upper-cased locale-free first, white space
// may stand around it, one "-" or blank between the letters and the codes,
// white space between the codes, and anything after the corner code on the
// same line becomes `ek`. Nothing when the text does not match, its shape or
// clearance letter has no row, or its size code is neither a size of the
// shape nor a number. Sizes without a row take substitutes: a size number is
// the edge length turned into the nearest standard IC; a thickness number
// times 0.79 (a T code without row 4.76); a corner number / 10; "M0" and the
// round shape give IC / 2. Never fails.
std::optional<UcBilgisi> uc_coz(std::string_view kod);

// The designation with the nearest standard codes: "SNTT SSKKRR[ ek]".
// Letters are written as given (an empty one leaves its place empty); a
// shape without a size table writes the edge length (ic / sin epsilon) in
// whole mm; the round shape writes "M0" as corner code. Ties between table
// rows go to the first row. Non-finite sizes give the first row or code 00.
std::string uc_kodu(std::string_view sekil, std::string_view bosluk, std::string_view tolerans,
                    std::string_view tur, double ic, double kalinlik, double r, std::string_view ek = {});

// The size code alone, for holder and bar designations: the nearest size of
// the shape's table, else the IC itself in whole mm, two digits at least.
std::string uc_boyu_kodu(std::string_view sekil, double ic);

// Fixing-hole diameter: 0.4 ic + 0.1, rounded to two decimals.
double delik_cap(double ic);

}  // namespace redav::iso_uc
