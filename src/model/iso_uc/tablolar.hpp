// Code tables of ISO turning inserts (ISO 1832), external holders (ISO 5608)
// and boring bars (ISO 6261).
//
//   Insert:  C N M G  12 04 08    shape, clearance, tolerance, type,
//                                 size code, thickness code, corner radius
//   Holder:  P C L N R  25 25 M 12  clamping, insert shape, style, clearance,
//                                 hand, shank h, shank b, length, insert size
//   Bar:     S 16 R - S C L C R 09  body, diameter, length, clamping, insert
//                                 shape, style, clearance, hand, insert size
//
// Dimensions follow the standards; no maker's catalogue is copied.
//
// Every table keeps its rows in a fixed order, and that order is the
// tie-break of every "nearest" search: `en_yakin` keeps the first row at the
// smallest distance. Angles in degrees, lengths in mm.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

namespace redav::iso_uc {

// Insert shape letter -> (name, included corner angle, geometry class).
struct Sekil {
  char harf;
  std::string_view ad;
  double aci;              // epsilon, degrees; 0 for the round insert
  std::string_view sinif;  // outline family, see profil.hpp
};

// A letter and a number (clearance angle, approach angle).
struct HarfDegeri {
  char harf;
  double deger;
};

// A letter and its display text.
struct HarfMetni {
  char harf;
  std::string_view metin;
};

// Insert type letter -> (description, fixing hole, chip breaker).
struct UcTuru {
  char harf;
  std::string_view ad;
  bool delik;
  bool kirici;
};

// A two-character code and its size in mm.
struct KodDegeri {
  std::string_view kod;
  double deger;
};

// The size codes of one insert shape, ascending IC.
struct SekilBoylari {
  char harf;  // shape letter
  std::span<const KodDegeri> boylar;
};

// Tool length letter -> length in whole mm.
struct BoyHarfi {
  char harf;
  int boy;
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

// Clearance letter -> normal clearance angle, ascending.
inline constexpr std::array<HarfDegeri, 9> BOSLUK{{
    {'N', 0.0}, {'A', 3.0}, {'B', 5.0}, {'C', 7.0}, {'P', 11.0},
    {'D', 15.0}, {'E', 20.0}, {'F', 25.0}, {'G', 30.0},
}};

inline constexpr std::array<HarfMetni, 12> TOLERANS{{
    {'A', "A (±0.005 / ±0.025)"},
    {'F', "F (±0.005 / ±0.013)"},
    {'C', "C (±0.013 / ±0.025)"},
    {'H', "H (±0.013 / ±0.013)"},
    {'E', "E (±0.025 / ±0.025)"},
    {'G', "G (±0.025 / ±0.13)"},
    {'J', "J (±0.05–0.15 / ±0.025)"},
    {'K', "K (±0.05–0.15 / ±0.013)"},
    {'L', "L (±0.05–0.15 / ±0.025)"},
    {'M', "M (±0.05–0.15 / ±0.13)"},
    {'N', "N (±0.05–0.15 / ±0.025)"},
    {'U', "U (±0.08–0.25 / ±0.13)"},
}};

inline constexpr std::array<UcTuru, 12> TURLER{{
    {'A', "Delikli, talaş kırıcısız", true, false},
    {'G', "Delikli, iki yüzü talaş kırıcılı", true, true},
    {'M', "Delikli, tek yüzü talaş kırıcılı", true, true},
    {'N', "Deliksiz, düz", false, false},
    {'R', "Deliksiz, tek yüzü talaş kırıcılı", false, true},
    {'T', "Havşalı delik (40–60°), tek yüz talaş kırıcılı", true, true},
    {'W', "Havşalı delik (40–60°), talaş kırıcısız", true, false},
    {'C', "Havşalı delik (70–90°), talaş kırıcısız", true, false},
    {'H', "Havşalı delik (70–90°), tek yüz talaş kırıcılı", true, true},
    {'Q', "İki yüzü havşalı delik", true, false},
    {'U', "İki yüzü havşalı delik, talaş kırıcılı", true, true},
    {'X', "Özel", false, false},
}};

// Thickness code -> thickness; the T codes sit between the numeric ones.
inline constexpr std::array<KodDegeri, 11> KALINLIK{{
    {"01", 1.59}, {"T1", 1.98}, {"02", 2.38}, {"T2", 2.78}, {"03", 3.18}, {"T3", 3.97},
    {"04", 4.76}, {"05", 5.56}, {"06", 6.35}, {"07", 7.94}, {"09", 9.52},
}};

// Corner radius code -> corner radius.
inline constexpr std::array<KodDegeri, 10> RADYUS{{
    {"00", 0.0}, {"01", 0.1}, {"02", 0.2}, {"04", 0.4}, {"08", 0.8},
    {"12", 1.2}, {"16", 1.6}, {"20", 2.0}, {"24", 2.4}, {"32", 3.2},
}};

namespace boy_ic_satirlari {
inline constexpr std::array<KodDegeri, 7> C{{
    {"06", 6.35}, {"08", 7.94}, {"09", 9.525}, {"12", 12.7}, {"16", 15.875}, {"19", 19.05}, {"25", 25.4},
}};
inline constexpr std::array<KodDegeri, 5> D{{
    {"07", 6.35}, {"09", 7.94}, {"11", 9.525}, {"15", 12.7}, {"19", 15.875},
}};
inline constexpr std::array<KodDegeri, 4> V{{{"11", 6.35}, {"13", 7.94}, {"16", 9.525}, {"22", 12.7}}};
inline constexpr std::array<KodDegeri, 6> S{{
    {"06", 6.35}, {"09", 9.525}, {"12", 12.7}, {"15", 15.875}, {"19", 19.05}, {"25", 25.4},
}};
inline constexpr std::array<KodDegeri, 9> T{{
    {"06", 3.97}, {"08", 4.76}, {"09", 5.56}, {"11", 6.35}, {"13", 7.94},
    {"16", 9.525}, {"22", 12.7}, {"27", 15.875}, {"33", 19.05},
}};
inline constexpr std::array<KodDegeri, 7> W{{
    {"02", 3.97}, {"L3", 5.56}, {"04", 6.35}, {"05", 7.94}, {"06", 9.525}, {"08", 12.7}, {"10", 15.875},
}};
inline constexpr std::array<KodDegeri, 1> K{{{"16", 9.525}}};
inline constexpr std::array<KodDegeri, 8> R{{
    {"06", 6.0}, {"08", 8.0}, {"10", 10.0}, {"12", 12.0}, {"16", 16.0}, {"20", 20.0}, {"25", 25.0}, {"32", 32.0},
}};
}  // namespace boy_ic_satirlari

// Shape letter -> (size code -> inscribed circle). Shapes E, M, H, O and P
// have none: their size code is the cutting edge length in whole mm.
inline constexpr std::array<SekilBoylari, 8> BOY_IC{{
    {'C', boy_ic_satirlari::C}, {'D', boy_ic_satirlari::D}, {'V', boy_ic_satirlari::V},
    {'S', boy_ic_satirlari::S}, {'T', boy_ic_satirlari::T}, {'W', boy_ic_satirlari::W},
    {'K', boy_ic_satirlari::K}, {'R', boy_ic_satirlari::R},
}};

// Standard inscribed circle diameters, ascending.
inline constexpr std::array<double, 19> STANDART_IC{
    3.97, 4.76, 5.56, 6.0, 6.35, 7.94, 8.0, 9.525, 10.0, 12.0,
    12.7, 15.875, 16.0, 19.05, 20.0, 25.0, 25.4, 31.75, 32.0,
};

// Holder style letter -> approach angle kappa_r. I, O, X and Z have no row
// (the parsers take 95).
inline constexpr std::array<HarfDegeri, 22> YAKLASMA{{
    {'A', 90.0}, {'B', 75.0}, {'C', 90.0}, {'D', 45.0}, {'E', 60.0}, {'F', 90.0},
    {'G', 90.0}, {'H', 107.5}, {'J', 93.0}, {'K', 75.0}, {'L', 95.0}, {'M', 50.0},
    {'N', 63.0}, {'P', 117.5}, {'Q', 107.5}, {'R', 75.0}, {'S', 45.0}, {'T', 60.0},
    {'U', 93.0}, {'V', 72.5}, {'W', 60.0}, {'Y', 85.0},
}};

// Clamping system letter -> name: exactly the letters the patterns accept.
inline constexpr std::array<HarfMetni, 5> BAGLAMA{{
    {'C', "Üstten pabuçla"},
    {'M', "Üstten pabuç + pim"},
    {'P', "Manivela (pim)"},
    {'S', "Vidayla"},
    {'D', "Rijit pabuç"},
}};

// Tool length letter -> length.
inline constexpr std::array<BoyHarfi, 23> BOY{{
    {'A', 32},  {'B', 40},  {'C', 50},  {'D', 60},  {'E', 70},  {'F', 80},  {'G', 90},  {'H', 100},
    {'J', 110}, {'K', 125}, {'L', 140}, {'M', 150}, {'N', 160}, {'P', 170}, {'Q', 180}, {'R', 200},
    {'S', 250}, {'T', 300}, {'U', 350}, {'V', 400}, {'W', 450}, {'X', 500}, {'Y', 550},
}};

// Boring-bar body letter -> material: exactly the letters the bar pattern
// accepts.
inline constexpr std::array<HarfMetni, 5> GOVDE{{
    {'S', "Çelik"},
    {'A', "Çelik, iç soğutmalı"},
    {'E', "Karbür"},
    {'C', "Karbür, iç soğutmalı"},
    {'H', "Ağır metal"},
}};

// The row of a one-letter text in a letter-keyed table, or nullptr.
template <class Satir, std::size_t N>
constexpr const Satir* harf_bul(const std::array<Satir, N>& tablo, std::string_view harf) {
  if (harf.size() != 1) return nullptr;
  for (const Satir& s : tablo)
    if (s.harf == harf[0]) return &s;
  return nullptr;
}

// The row of a code in a code-keyed table, or nullptr.
constexpr const KodDegeri* kod_bul(std::span<const KodDegeri> tablo, std::string_view kod) {
  for (const KodDegeri& s : tablo)
    if (s.kod == kod) return &s;
  return nullptr;
}

constexpr const Sekil* sekil_bul(std::string_view harf) { return harf_bul(SEKILLER, harf); }

// The size codes of a shape; empty for a shape without a size table.
constexpr std::span<const KodDegeri> boy_ic(std::string_view sekil) {
  if (const SekilBoylari* s = harf_bul(BOY_IC, sekil)) return s->boylar;
  return {};
}

// The first element whose `deger(e)` is nearest to x, or nullptr for an
// empty range. Distances are |deger - x| in double and a later element wins
// only when strictly nearer, so table order breaks ties. A NaN x keeps the
// first element.
template <class Aralik, class Deger>
auto en_yakin(const Aralik& aralik, double x, Deger deger) -> decltype(&*std::begin(aralik)) {
  decltype(&*std::begin(aralik)) en = nullptr;
  double fark = 0.0;
  for (const auto& e : aralik) {
    double d = std::abs(static_cast<double>(deger(e)) - x);
    if (!en || d < fark) {
      en = &e;
      fark = d;
    }
  }
  return en;
}

}  // namespace redav::iso_uc
