// Identity and lifecycle of operation records: new ids, names in the chosen
// language, copies, the back-fill of older records, and putting a new
// operation into the project or taking one out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/islem/islem.hpp"
#include "model/proje.hpp"

namespace redav::islem {

// The id for a new operation: one above the largest id the project has ever
// handed out (`Proje::son_islem_id`) and every id in its list. Ids of
// deleted operations are therefore never reused. Does not change the
// project: two calls without an insert between them give the same id.
// Throws KullaniciHatasi when the ids are exhausted.
std::int64_t _yeni_id(const Proje& proje);

// `s` in the language chosen for the interface; unchanged when translation
// fails in any way.
std::string _dil_c(std::string_view s);

// A copy of `isl` for `proje`: every saved key deep-copied, a new id, the
// name followed by " (kopya)" (translated), not computed, no run-time
// results. `kapali`, `baglama`, `takim_no` and `geometri.kaynak` are kept.
Islem kopya_islem(const Proje& proje, const Islem& isl);

// Adds the teknoloji keys of EK_VARSAYILAN that the record lacks (absent or
// null), in the table's order; present values stay, whatever their type. A
// missing teknoloji (or one that is no mapping) becomes a new mapping first.
// Running it twice gives the same record.
Islem& eksikleri_doldur(Islem& isl);

// Saves a new operation into the project at position `konum` (clamped to the
// end): first appends the tools the record lists in `_eklenecek_takimlar`
// (renumbered when their number is taken by then, the record's `takim_no`
// following), then records its id as handed out. Returns the inserted record.
Islem& yeni_islem_ekle(Proje& proje, Islem isl, std::size_t konum);

// Removes the operation at `konum` and keeps its id as handed out. False when
// there is none.
bool islem_sil(Proje& proje, std::size_t konum);

}  // namespace redav::islem
