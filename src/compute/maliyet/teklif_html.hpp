// Printable HTML quotes: the pages written when no PDF writer is available.
// Their fixed texts are Turkish whatever the language; only the summary rows
// of a single-part quote follow it. Every user text is HTML-escaped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compute/maliyet/coklu.hpp"
#include "compute/maliyet/hesap.hpp"
#include "compute/maliyet/metin.hpp"
#include "core/json.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav::maliyet {

// The company printed at the top of every quote: text keys "ad", "adres",
// "tel", "eposta"; a missing key counts as the empty text.
using FirmaBilgisi = Json;

// The single-part page: company, quote number, date and validity, the
// summary rows with the picture (named by its bare file name, so the caller
// places the picture beside the page), the operations that have a time, and
// the price table. `resim_png` empty: no picture.
std::string tek_teklif_html(const Proje& proje, const Profil& pr, const FirmaBilgisi& firma, const MaliyetSonucu& s,
                            const std::string& resim_png, const Saat& saat = yerel_tarih);

// Writes that page to `yol` (UTF-8 without BOM, replacing the file in one
// step). Throws KullaniciHatasi when it cannot be written.
void _html(const std::filesystem::path& yol, const Proje& proje, const Profil& pr, const FirmaBilgisi& firma,
           const MaliyetSonucu& s, const std::string& resim_png, const Saat& saat = yerel_tarih);

// The multi-part page: company, quote number, date, validity, greeting, one
// row per item (amount = birim x adet), subtotal, VAT, grand total and the
// note, every amount in the first item's currency. Throws as coklu_hesap.
std::string coklu_teklif_html(const FirmaBilgisi& firma, const std::string& musteri,
                              const std::vector<TeklifKalemi>& kalemler, const std::string& teklif_no,
                              std::int64_t gecerlilik = 15, const std::string& not_ = "",
                              const Saat& saat = yerel_tarih);

// Writes that page to `yol`; the items are checked before the file is
// touched. Throws KullaniciHatasi when it cannot be written.
void _coklu_html(const std::filesystem::path& yol, const FirmaBilgisi& firma, const std::string& musteri,
                 const std::vector<TeklifKalemi>& kalemler, const std::string& teklif_no,
                 std::int64_t gecerlilik = 15, const std::string& not_ = "", const Saat& saat = yerel_tarih);

}  // namespace redav::maliyet
