// New operation records complete with setup, tool, proposed chain or
// features, technology and link values.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/islem/islem.hpp"
#include "model/islem/profil_arayuzu.hpp"
#include "model/proje.hpp"

namespace redav::islem {

// A new record of type `tur` for setup `baglama_no` (no such setup: the
// first; no setups: baglama 1). Live-tool types go to _freze_varsayilan,
// the machine command gets its fixed record, every other type the turning
// defaults. Never changes the project: the record is inserted (and the live
// tools it lists in `_eklenecek_takimlar` added) by yeni_islem_ekle when the
// user saves it. When no tool fits, `_uyari` says why.
Islem varsayilan_islem(const Proje& proje, const IslemProfili& pr, std::string_view tur, std::int64_t baglama_no);

// The live-tool record for setup `b` (null: baglama 1): proposed features,
// the best-fitting live tool (project tools first, then the library's or
// the presets' when the project has none that suits) and the type's
// technology.
Islem _freze_varsayilan(const Proje& proje, const IslemProfili& pr, std::string_view tur, const Baglama* b);

}  // namespace redav::islem
