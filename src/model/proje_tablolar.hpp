// Tables of the project record: stock kinds, setup modes, materials and the
// corner factors of polygonal bars. Labels are Turkish and shown translated.
#pragma once

#include <array>
#include <string_view>

#include "model/anahtar_ad.hpp"

namespace redav {

inline constexpr std::array<AnahtarAd, 6> HAM_TURLERI = {{
    {"cubuk", "Dolu çubuk"},
    {"boru", "Boru / delikli ham"},
    {"altigen", "Altıgen çubuk (anahtar ağzı)"},
    {"kare", "Kare çubuk"},
    {"dokum", "Döküm / dövme (profil + pay)"},
    {"stl", "Döküm / dövme (STL modelden)"},
}};

inline constexpr std::array<AnahtarAd, 3> MODLAR = {{
    {"tek", "Tek bağlama (çubuktan, sonda kesme ile ayır)"},
    {"iki", "İki bağlama (parçayı ters çevir)"},
    {"karsi", "Karşı ayna (otomatik aktarma)"},
}};

inline constexpr std::array<std::string_view, 10> MALZEMELER = {
    "Çelik (St37 / 1020)", "Çelik (C45 / 1045)", "Alaşımlı çelik (4140)", "Paslanmaz (304 / 316)",
    "Dökme demir (GG25)",  "Alüminyum",          "Pirinç",                "Bronz",
    "Plastik (POM / PA)",  "Diğer",
};

struct KoseCarpani {
  std::string_view tur;
  double carpan;  // corner diameter / `cap` (across flats or side)
};

// "altigen" 2/sqrt(3), "kare" sqrt(2), in this order.
extern const std::array<KoseCarpani, 2> KOSE_CARPANI;

// The factor of a stock kind, or nullptr for round kinds.
const KoseCarpani* kose_carpani(std::string_view tur);

}  // namespace redav
