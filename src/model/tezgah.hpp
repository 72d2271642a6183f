// The machine record, its turrets and the machine library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace redav {

// A machine. Turrets (`TaretKaydi`) and their slots (`YuvaKaydi`) are keyed
// records. Fields in declaration order; this is also the key order of `sozluk`.
struct Tezgah {
  std::string ad = "Genel 2 eksen torna";
  std::string kontrol = "Fanuc";
  std::int64_t max_devir = 4000;
  double ayna_cap = 200.0;
  double cene_boy = 40.0;
  double cene_yukseklik = 35.0;
  double mil_deligi = 52.0;
  std::int64_t taret_istasyon = 12;
  double takim_degistirme_x = 200.0;  // diameter
  double takim_degistirme_z = 150.0;
  double x_kurs = 220.0;              // diameter
  double z_kurs = 450.0;
  bool karsi_ayna = false;
  bool c_ekseni = false;
  bool y_ekseni = false;
  bool b_ekseni = false;
  bool punta = true;
  std::string sogutma_m = "M08";
  bool ic_sogutma = false;
  std::int64_t doner_max_devir = 6000;
  std::string c_ac;       // non-empty: replaces the post's template
  std::string c_kapa;
  std::string doner_ac;   // may hold {n}
  std::string doner_dur;
  std::string doner_ters; // may hold {n}
  double karsi_b_sifir = 0.0;
  double karsi_b_geri = 300.0;
  std::string aciklama;
  std::vector<Json> taretler;  // TaretKaydi records

  // Every field by name, turret records copied.
  Json sozluk() const;
  // Field-name keys taken, others dropped, missing ones at their defaults.
  // A value of the wrong type or a non-finite number gives the field's
  // default (integers accept whole reals, truncated; flags accept numbers as
  // their truth); `taretler` keeps the entries of a list as they are. A `d`
  // that is no object gives the default machine. Never throws.
  static Tezgah sozlukten(const Json& d);
};

}  // namespace redav
