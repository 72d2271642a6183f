#include "compute/maliyet/ayarlar.hpp"

namespace redav::maliyet {

const MaliyetAyarlari VARSAYILAN = {
    {"adet", 10},
    {"saat_ucreti", 1500.0},
    {"kurulum_dk", 20.0},
    {"yukleme_dk", 1.0},
    {"kg_fiyat", nullptr},
    {"yogunluk", nullptr},
    {"ek_maliyet", 0.0},
    {"kar_yuzde", 25.0},
    {"kdv_yuzde", 20.0},
    {"para", "TL"},
    {"musteri", ""},
    {"teklif_no", ""},
    {"gecerlilik_gun", 15},
    {"not", ""},
};

double grup_degeri(const std::array<GrupDegeri, 7>& tablo, std::string_view grup) {
  for (const auto& s : tablo)
    if (s.grup == grup) return s.deger;
  return tablo[0].deger;
}

MaliyetAyarlari ayarlar(const Proje& proje) {
  MaliyetAyarlari a = VARSAYILAN;
  if (proje.maliyet.is_object()) {
    for (auto it = proje.maliyet.begin(); it != proje.maliyet.end(); ++it) a[it.key()] = it.value();
  }
  return a;
}

}  // namespace redav::maliyet
