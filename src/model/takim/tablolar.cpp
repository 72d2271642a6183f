#include "model/takim/tablolar.hpp"

#include <algorithm>

namespace redav::takim {

namespace {

template <typename Tablo>
const std::string_view* etiket_bul(const Tablo& tablo, std::string_view anahtar) {
  for (const auto& [a, ad] : tablo)
    if (a == anahtar) return &ad;
  return nullptr;
}

}  // namespace

const std::string_view* tur_adi_bul(std::string_view tur) { return etiket_bul(TURLER, tur); }

const std::string_view* kategori_adi_bul(std::string_view kat) { return etiket_bul(KATEGORI_ADI, kat); }

const std::string_view* kat_matkap_bul(std::string_view kat) { return etiket_bul(KAT_MATKAP, kat); }

const MatkapBilgisi* matkap_tipi_bul(std::string_view tip) {
  for (const auto& [a, bilgi] : MATKAP_TIPLERI)
    if (a == tip) return &bilgi;
  return nullptr;
}

const Kategori* kategori_bul(std::string_view kat) {
  for (const auto& g : KATEGORI_AGACI)
    for (const auto& k : g.kategoriler)
      if (k.anahtar == kat) return &k;
  return nullptr;
}

std::span<const std::string_view> islem_takim(std::string_view islem) {
  for (const auto& satir : ISLEM_TAKIM)
    if (satir.islem == islem) return satir.turler;
  return {};
}

bool canli_tur_mu(std::string_view tur) { return std::find(CANLI.begin(), CANLI.end(), tur) != CANLI.end(); }

bool yan_tur_mu(std::string_view tur) {
  return std::find(YAN_TURLER.begin(), YAN_TURLER.end(), tur) != YAN_TURLER.end();
}

}  // namespace redav::takim
