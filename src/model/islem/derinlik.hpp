// Depth of an on-axis drilling or reaming operation, from the finished face
// of its setup, positive into the part, mm.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/json.hpp"
#include "model/islem/islem.hpp"
#include "model/islem/profil_arayuzu.hpp"
#include "model/proje.hpp"

namespace redav::islem {

// The element index a stored selection entry names: a whole number within
// 0 .. sayi-1; nothing for anything else.
std::optional<std::size_t> parca_indeksi(const Json& deger, std::size_t sayi);

// Depth of the hole selected in a geometry mapping: 10.0 when nothing is
// selected; else from the first selected element, the end farthest from
// the setup's finished face (turned-round setup: u = z_min - z), and the
// part length + 1.5 when it reaches within 0.001 of the part length; rounded
// to 3 decimals. Nothing when the first index addresses no element (a
// selection left over from an earlier analysis) or the selection is no list.
std::optional<double> _delik_derinligi(const IslemProfili& pr, const Json& geo, const Baglama* b);

// A depth, or nothing with the warning that says why.
struct DelmeDerinligi {
  std::optional<double> derinlik;
  std::string uyari;
};

// The depth of an operation by teknoloji.derinlik_modu ("deger" when absent):
// "geometri" with a selection -> the selected hole; "nokta" with `dip_z` ->
// down to that part z, rounded to 3 decimals; otherwise the typed
// `derinlik` as it is (0.0 when absent, null, empty or 0). `b` null takes the
// operation's own setup (none found: not turned round). A vanished hole or
// a value that is no number gives a warning instead of a depth.
DelmeDerinligi delme_derinligi(const Proje& proje, const IslemProfili& pr, const Islem& isl,
                               const Baglama* b = nullptr);

}  // namespace redav::islem
