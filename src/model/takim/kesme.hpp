// Cutting data of tools: defaults by kind and material group, per-machine
// corrections, and the group of a project material.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "model/takim/takim.hpp"

namespace redav {

// Cutting data of one material group: a keyed record of
// vc_kaba, f_kaba, ap_kaba, vc_finis, f_finis, ap_finis (a stored record may
// hold only some; readers use fallbacks). Speeds taken from the integer
// tables or rounded to whole numbers are JSON integers, the rest reals.
using KesmeDegerleri = Json;

// A tool's per-machine correction {vc: percent, f: percent}; a missing key
// counts as 100.
using TezgahDuzeltmesi = Json;

namespace takim {

inline constexpr std::array<std::string_view, 6> KESME_ANAHTARLARI{
    "vc_kaba", "f_kaba", "ap_kaba", "vc_finis", "f_finis", "ap_finis"};

// Machine name whose correction serves every machine without its own.
inline constexpr std::string_view STANDART_TEZGAH = "Standart";

// {group: KesmeDegerleri} for all seven groups in GRUPLAR order, from the
// tool's kind and dimensions. Never fails; `t` is not changed.
Json varsayilan_kesme(const Takim& t);

// The cutting data of `t` for a material and a machine: the tool's own
// non-empty entry for the group, else the default; then the correction under
// `tezgah_ad` (else "Standart") applied to both speeds and both feeds.
// Values that are not finite numbers are left as they are. Returns a copy.
KesmeDegerleri kesme_verisi(const Takim& t, std::string_view malzeme, std::string_view tezgah_ad = "");

// Material name -> group key ("P" when nothing matches).
std::string malzeme_grubu(std::string_view malzeme);

}  // namespace takim
}  // namespace redav
