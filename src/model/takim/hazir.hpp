// Built-in tools: new tools of a kind and category, the live-tool presets,
// the default tool list, and the catalog category of a tool.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/takim/takim.hpp"

namespace redav::takim {

// Catalog category key of a tool: its own `kategori` when set, else derived
// from its kind (a turning tool with nose radius <= 0.4 is "finis"; a drill
// takes the category of its drill type; an unknown kind gives "kaba").
std::string kategori(const Takim& t);

// A new tool of kind `tur` numbered `no` (also its offset), in category
// `kat`, of hand `el`, named "Yeni " + the lower-cased label of its category
// (of its kind when the category has none), with the presets of its kind and
// category (ISO insert and holder for "kaba", "finis" and "bara", the holder
// turned to left hand for "sol"), completed and given cutting data. Not
// placed on a turret. Throws KullaniciHatasi for a kind not in TURLER.
Takim yeni_takim(std::string_view tur, std::int64_t no, std::string_view kat = "", std::string_view el = "sag",
                 const std::optional<std::string>& yonelim = std::nullopt);

// The ten live-tool presets numbered bas..bas+9 (offset = number), names in
// the current language.
std::vector<Takim> canli_varsayilanlar(std::int64_t bas = 13);

// The built-in default tool list: a twelve-station turret of turning,
// grooving, parting, threading and hole-making tools (T1..T12), then the
// live-tool presets from T13.
std::vector<Takim> varsayilan_takimlar();

// The built-in presets that a user library lacking their kind receives:
// ISO turning tools, centre and plain drills, and the live-tool presets.
std::vector<Takim> hazir_takimlar();

}  // namespace redav::takim
