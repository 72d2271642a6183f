#include "compute/maliyet/coklu.hpp"

#include <cmath>

#include "core/hata.hpp"

namespace redav::maliyet {

double kalem_sayisi(const TeklifKalemi& kalem, const char* anahtar, std::size_t sira) {
  if (kalem.is_object()) {
    auto it = kalem.find(anahtar);
    if (it != kalem.end() && it->is_number()) {
      const double v = it->get<double>();
      if (std::isfinite(v)) return v;
    }
  }
  throw KullaniciHatasi(std::string("Teklif kalemi sayı değil: ") + anahtar + " (" + std::to_string(sira) +
                        ". kalem)");
}

CokluToplam coklu_hesap(const std::vector<TeklifKalemi>& kalemler) {
  CokluToplam t;
  std::size_t sira = 0;
  for (const TeklifKalemi& k : kalemler) {
    ++sira;
    const double tutar = kalem_sayisi(k, "birim", sira) * kalem_sayisi(k, "adet", sira);
    const double oran = k.contains("kdv_yuzde") ? kalem_sayisi(k, "kdv_yuzde", sira) : 20.0;
    t.ara += tutar;
    t.kdv += tutar * oran / 100.0;
  }
  t.genel = t.ara + t.kdv;
  return t;
}

std::string coklu_para(const std::vector<TeklifKalemi>& kalemler) {
  if (kalemler.empty()) return "TL";
  return json_metin(kalemler.front(), "para", "TL");
}

}  // namespace redav::maliyet
