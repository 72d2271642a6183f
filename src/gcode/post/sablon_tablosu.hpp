// The vocabulary of post templates: the 43 template keys with their editor
// labels and groups, the base template table, and the five format settings
// that a user post may change.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace redav {

// One template key: the key, its Turkish label and the editor tab (group).
struct SablonAlani {
  std::string_view anahtar;
  std::string_view etiket;
  std::string_view grup;
};

inline constexpr std::size_t kSablonSayisi = 43;

// Display order of the template keys; also the key order of every table.
extern const std::array<SablonAlani, kSablonSayisi> SABLON_ALANLARI;

// A template table: key -> template text, in SABLON_ALANLARI order.
using SablonTablosu = std::vector<std::pair<std::string, std::string>>;

// The text of `anahtar` in `tablo`, or nothing when the table lacks the key.
const std::string* sablon_bul(const SablonTablosu& tablo, std::string_view anahtar);
// Sets the text of an existing key (or appends a new key).
void sablon_ata(SablonTablosu& tablo, std::string_view anahtar, std::string metin);

// The base template table (the Fanuc ISO dialect); no text is empty.
const SablonTablosu& FANUC_SABLONLARI();

enum class AyarTuru { Dogruluk, Tamsayi, Metin };

// A format setting that a user post may override.
struct AyarAlani {
  std::string_view ad;
  std::string_view etiket;
  AyarTuru tur;
};

inline constexpr std::array<AyarAlani, 5> AYAR_ALANLARI = {{
    {"satir_no", "Satır numarası (N)", AyarTuru::Dogruluk},
    {"satir_adim", "Satır numarası adımı", AyarTuru::Tamsayi},
    {"nokta_zorunlu", "Tam sayıda ondalık nokta (X20.)", AyarTuru::Dogruluk},
    {"uzanti", "Dosya uzantısı", AyarTuru::Metin},
    {"f_modal", "Değişmeyen F'yi tekrar yazma (modal ilerleme)", AyarTuru::Dogruluk},
}};

// File name of the user posts file in the home folder.
inline constexpr std::string_view POST_DOSYA_ADI = ".dorvane_torna_postlar.json";

// The user posts file: the home folder joined with POST_DOSYA_ADI.
std::filesystem::path post_yolu();

}  // namespace redav
