// Time, cost and price of one part and of the ordered batch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compute/maliyet/ayarlar.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav::maliyet {

// One enabled operation of the cost result.
struct MaliyetSatiri {
  std::optional<std::int64_t> baglama;  // setup number; none when the record has no "baglama"
  std::optional<std::string> ad;        // name; none when the record has no text "ad"
  std::string takim;                    // "T07 <tool name>", or "-" for a tool not in the project
  std::optional<double> dk;             // path time, min; none when not computed
};

// Result of `hesapla`. Times in minutes (toplam_saat in hours), masses in
// kg, money in the currency `para`; nothing is rounded.
struct MaliyetSonucu {
  std::int64_t adet = 1;      // quantity used, at least 1
  double isleme_dk = 0.0;     // machining per part: path times of the computed enabled operations
  double yukleme_dk = 0.0;    // loading per part: setting x counted setups
  double kurulum_dk = 0.0;    // setup time of the batch: setting x counted setups
  double parca_dk = 0.0;      // isleme + yukleme + kurulum / adet
  double toplam_saat = 0.0;   // parca_dk x adet / 60
  double ham_kg = 0.0;        // raw stock mass per part
  double talas_kg = 0.0;      // chip mass per part, never negative
  double malzeme = 0.0;       // ham_kg x price per kg
  double iscilik = 0.0;       // parca_dk / 60 x saat_ucreti
  double ek = 0.0;            // setting ek_maliyet
  double maliyet = 0.0;       // iscilik + malzeme + ek
  double fiyat = 0.0;         // maliyet with profit
  double kdvli = 0.0;         // fiyat with VAT
  double toplam = 0.0;        // fiyat x adet
  double toplam_kdvli = 0.0;  // kdvli x adet
  std::string para;           // currency text of the settings
  double kg_fiyat = 0.0;      // price per kg used
  double yogunluk = 0.0;      // density used, g/cm3
  double saat_ucreti = 0.0;   // hourly rate of the settings
  std::vector<MaliyetSatiri> satirlar;  // one per enabled operation, project order
  std::int64_t hesapsiz = 0;  // enabled operations without a computed path
  MaliyetAyarlari ayar;       // the merged settings used (ayarlar)
};

// The cost of `proje` from its settings, its enabled operations' computed
// paths (`Islem::_yol`), its raw stock and the analysis `pr`. Reads only.
// Loading and setup time count once per setup that an enabled operation
// uses (every setup when no operation is enabled; at least one). Throws
// KullaniciHatasi "Maliyet ayarı sayı değil: <key>" when a numeric setting
// holds something other than a finite number (a null kg_fiyat or yogunluk
// means "from the table"). A currency `para` that is not a text reads as
// "TL".
MaliyetSonucu hesapla(const Proje& proje, const Profil& pr);

}  // namespace redav::maliyet
