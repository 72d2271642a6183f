// The chain an operation machines: built from its selected elements, clipped
// by its Levels page, given corner chamfers or radii and, for roughing and
// finishing, enveloped and bridged over the pockets the tool cannot enter.
#pragma once

#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// The angle, degrees (never negative), at which a turning tool may descend
// behind a shoulder: 0 without a tool or for other kinds than "dis_kalem" and
// "ic_kalem", 45 for a round insert ("R"), else 180 - kr - e - 2 with the
// approach angle kr (95 when 0) and the included angle e (80 when 0).
double inis_acisi(const Takim* t);

// The chain of one operation, from its keyed parts: type code `tur`
// (inside work when it begins with "ic"), geometry record `geometri`,
// technology record `teknoloji` (null or absent keys take their defaults).
// `b` is the operation's setup, `t` its tool (both may be null). Bridged
// regions are appended to `atlananlar` when given. A Levels or corner value
// that is not a number (decimal comma accepted) throws KullaniciHatasi.
Zincir islem_zinciri(const Profil& pr, std::string_view tur, const Json& geometri, const Json& teknoloji,
                     const Baglama* b = nullptr, const Takim* t = nullptr,
                     std::vector<AtlananBolge>* atlananlar = nullptr);

}  // namespace redav
