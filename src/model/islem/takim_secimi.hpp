// Which tools may serve an operation type, and live tools for a project that
// has none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"

namespace redav::islem {

// The project's tools (then `ek`, tools about to be added) that an operation
// of type `tur` may use, in list order: every tool for a machine command,
// else the kinds of ISLEM_TAKIM for `tur`, and for `dis_kaba` / `dis_finis`
// also turning, grooving and parting tools mounted facing sideways.
// Orientation and point angle are not looked at. New records every call.
std::vector<Takim> uygun_takimlar(const Proje& proje, std::string_view tur, const std::vector<Takim>& ek = {});

// "eksenel" for EKSENEL_ISLER, "radyal" for the other live-tool types, the
// empty text for every other type.
std::string istenen_yonelim(std::string_view tur);

// The stricter test for a live tool: kind allowed, orientation as wanted,
// and for `pah_freze` / `yazi_kazima` a rotating drill only with a point
// angle of at most 100 degrees (0 counts as 118).
bool canliya_uygun(const Takim& t, std::string_view tur);

// The live tools a project needs for `tur` when none of its tools suits it:
// every suitable tool of `kutuphane` (null: the user's tool library), else of
// the built-in live-tool presets, copied and numbered against the project's
// tools (a number in use becomes one above the largest, offset the same).
// Empty when a project tool suits or nothing suitable exists. The project is
// not changed.
std::vector<Takim> canli_takim_onerisi(const Proje& proje, std::string_view tur,
                                       const std::vector<Takim>* kutuphane = nullptr);

// canli_takim_onerisi, appended to the project's tool list. Returns the
// added tools.
std::vector<Takim> canli_takim_ekle(Proje& proje, std::string_view tur,
                                    const std::vector<Takim>* kutuphane = nullptr);

// Appends the tools listed in `isl._eklenecek_takimlar` to the project and
// empties the list. A number taken meanwhile is moved above the largest one
// in use; `takim_no` follows its tool. Returns the added tools.
std::vector<Takim> eklenecek_takimlari_ekle(Proje& proje, Islem& isl);

// Why an operation of type `tur` got no tool (translated text).
std::string takim_yok_nedeni(std::string_view tur);

}  // namespace redav::islem
