// Multi-part quotes: items taken from the quote history, and their totals.
#pragma once

#include <string>
#include <vector>

#include "core/json.hpp"

namespace redav::maliyet {

// An item of a multi-part quote: a quote history entry. Read: birim and
// adet (required numbers), kdv_yuzde (number, 20.0 when missing), parca,
// malzeme, olcu (texts, empty when missing) and para of the first item.
using TeklifKalemi = Json;

struct CokluToplam {
  double ara = 0.0;    // subtotal without VAT
  double kdv = 0.0;    // VAT, each item at its own rate
  double genel = 0.0;  // ara + kdv
};

// The totals at full precision: ara = sum of birim x adet, kdv = sum of
// (birim x adet) x kdv_yuzde / 100, in list order. Throws KullaniciHatasi
// "Teklif kalemi sayı değil: <key> (<n>. kalem)" for an item whose birim or
// adet is missing, or whose birim, adet or kdv_yuzde is not a finite number
// (booleans are not numbers). An empty list gives zeros.
CokluToplam coklu_hesap(const std::vector<TeklifKalemi>& kalemler);

// The currency of a multi-part quote: the first item's text `para`, "TL"
// when it has none or the list is empty.
std::string coklu_para(const std::vector<TeklifKalemi>& kalemler);

// A required number of item `sira` (from 1), as coklu_hesap reads it.
double kalem_sayisi(const TeklifKalemi& kalem, const char* anahtar, std::size_t sira);

}  // namespace redav::maliyet
