// Small helpers shared by the tool builders (not part of the module's
// interface).
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <numbers>
#include <utility>

#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/yuz.hpp"

namespace redav::takim3b::detail {

// A tool field read as "value or default": 0 counts as unset.
constexpr double ya_da(double x, double d) { return x != 0.0 ? x : d; }

constexpr double radyan(double derece) { return derece * std::numbers::pi / 180.0; }

// Height of a cone of base radius R and included angle `aci`, the angle
// taken within 60..180 degrees: never negative for R >= 0.
inline double koni_yuksekligi(double R, double aci) { return R / std::tan(radyan(std::clamp(aci, 60.0, 180.0)) / 2); }

// Appends `kaynak` to `hedef`.
inline void ekle(Yuzler& hedef, Yuzler&& kaynak) {
  hedef.insert(hedef.end(), std::make_move_iterator(kaynak.begin()), std::make_move_iterator(kaynak.end()));
}

// _don appending to `yuz` instead of returning a new list.
void don_ekle(Yuzler& yuz, const Halkalar& rings, Rgb renk, bool kapak_bas = true, bool kapak_son = true,
              const std::optional<Rgb>& renk_kapak = std::nullopt);

}  // namespace redav::takim3b::detail
