// ISO designations of turning inserts (ISO 1832), external holders
// (ISO 5608) and boring bars (ISO 6261).
//
// The parsers are not built yet: every code gives "not recognised" for now,
// and callers fall back to their own defaults.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// Insert shape letter -> (name, included corner angle, geometry class).
struct Sekil {
  char harf;
  std::string_view ad;
  double aci;             // degrees; 0 for the round insert
  std::string_view sinif;
};

inline constexpr std::array<Sekil, 13> SEKILLER{{
    {'C', "Elmas 80°", 80.0, "eskenar"},
    {'D', "Elmas 55°", 55.0, "eskenar"},
    {'V', "Elmas 35°", 35.0, "eskenar"},
    {'E', "Elmas 75°", 75.0, "eskenar"},
    {'M', "Elmas 86°", 86.0, "eskenar"},
    {'K', "Paralelkenar 55°", 55.0, "eskenar"},
    {'S', "Kare 90°", 90.0, "eskenar"},
    {'T', "Üçgen 60°", 60.0, "ucgen"},
    {'W', "Trigon 80°", 80.0, "trigon"},
    {'R', "Yuvarlak", 0.0, "yuvarlak"},
    {'H', "Altıgen 120°", 120.0, "duzgun6"},
    {'O', "Sekizgen 135°", 135.0, "duzgun8"},
    {'P', "Beşgen 108°", 108.0, "duzgun5"},
}};

// The row of a one-letter shape text, or nullptr.
const Sekil* sekil_bul(std::string_view harf);

// Nothing when the code is not recognised (currently every code).
std::optional<UcBilgisi> uc_coz(std::string_view kod);
std::optional<TutucuBilgisi> tutucu_coz(std::string_view kod);
std::optional<BaraBilgisi> bara_coz(std::string_view kod);

}  // namespace redav::iso_uc
