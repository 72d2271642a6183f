// ISO designations of turning inserts (ISO 1832), external holders
// (ISO 5608) and boring bars (ISO 6261).
//
// The parsers are not built yet: every code gives "not recognised" for now,
// and callers fall back to their own defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/iso_uc/tablolar.hpp"

namespace redav::iso_uc {

// A parsed insert code.
struct UcBilgisi {
  std::string sekil;      // shape letter, a key of SEKILLER
  std::string bosluk;     // clearance letter
  std::string tolerans;   // tolerance letter
  std::string tur;        // insert type letter
  double ic = 0.0;        // inscribed circle, mm
  double kalinlik = 0.0;  // thickness, mm
};

// A parsed external holder code.
struct TutucuBilgisi {
  double kr = 95.0;     // approach angle, degrees
  double h = 0.0;       // shank height, mm
  double b = 0.0;       // shank width, mm
  double boy = 150.0;   // holder length, mm
};

// A parsed boring-bar code.
struct BaraBilgisi {
  double kr = 95.0;     // approach angle, degrees
  double d = 0.0;       // bar diameter, mm
  double boy = 200.0;   // bar length, mm
  double dmin = 0.0;    // smallest bore, mm (1.25 d rounded up)
};

// Nothing when the code is not recognised (currently every code).
std::optional<UcBilgisi> uc_coz(std::string_view kod);
std::optional<TutucuBilgisi> tutucu_coz(std::string_view kod);
std::optional<BaraBilgisi> bara_coz(std::string_view kod);

}  // namespace redav::iso_uc
