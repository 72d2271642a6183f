// Cost settings of a project and the material tables behind them.
#pragma once

#include <array>
#include <string_view>

#include "core/json.hpp"
#include "model/proje.hpp"

namespace redav::maliyet {

// The project's cost settings (`Proje::maliyet`): an ordered keyed record
// that may hold any subset of the keys of VARSAYILAN, and unknown keys.
using MaliyetAyarlari = Json;

// All fourteen keys with their defaults, in this order: adet 10,
// saat_ucreti 1500.0, kurulum_dk 20.0, yukleme_dk 1.0, kg_fiyat null,
// yogunluk null, ek_maliyet 0.0, kar_yuzde 25.0, kdv_yuzde 20.0, para "TL",
// musteri "", teklif_no "", gecerlilik_gun 15, not "". A null kg_fiyat or
// yogunluk means "from the material group's table". Read it only at run
// time (not from another file's static initialisation).
extern const MaliyetAyarlari VARSAYILAN;

struct GrupDegeri {
  std::string_view grup;  // material group key (takim::malzeme_grubu)
  double deger;
};

// Density in g/cm3 and raw-material price per kg of every material group.
inline constexpr std::array<GrupDegeri, 7> YOGUNLUK = {{
    {"P", 7.85}, {"PA", 7.85}, {"M", 7.95}, {"K", 7.2}, {"N", 2.7}, {"NB", 8.5}, {"S", 1.42},
}};
inline constexpr std::array<GrupDegeri, 7> KG_FIYAT = {{
    {"P", 45.0}, {"PA", 70.0}, {"M", 160.0}, {"K", 40.0}, {"N", 140.0}, {"NB", 380.0}, {"S", 180.0},
}};

// The value of `grup` in a table; the "P" row for a group the table lacks.
double grup_degeri(const std::array<GrupDegeri, 7>& tablo, std::string_view grup);

// A new record: VARSAYILAN with every key of `proje.maliyet` written over
// it (keys the defaults do not know are kept, after the defaults). A cost
// record that is missing, empty or not an object gives the defaults. The
// project is not changed.
MaliyetAyarlari ayarlar(const Proje& proje);

}  // namespace redav::maliyet
