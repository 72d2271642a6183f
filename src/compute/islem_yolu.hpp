// One operation's toolpath: its safe distances, its tool and setup, and the
// road its type takes (machine command, live tool, side-mounted tool or
// turning), completed with spindle data, time and summary.
#pragma once

#include <cstddef>

#include "compute/hesap_profili.hpp"
#include "compute/ortam.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav::islem {

// Most moves one path may hold; a longer path is refused.
inline constexpr std::size_t kEnCokHareket = 5'000'000;

// Refuses a path of more than `sinir` moves: clears them and adds the
// warning. True when it did.
bool hareket_siniri(Yol& y, std::size_t sinir = kEnCokHareket);

// The path of `isl` on the remaining stock `s` and the finished part `hedef`
// (both in the frame of the operation's setup, neither changed). The writers
// see the operation's own safe distances (guvenli_mesafeler). Roads:
//  - machine command: komut_yolu;
//  - no tool: only the warning "Takım seçilmedi.";
//  - a tool whose kind does not suit the type: a warning, then computed;
//  - a technology value that is no finite number or out of range, or an
//    axial tool without a diameter: its warning and no moves;
//  - live-tool types: spindle data for the live tool, moves from
//    `o.canli` (without it, the warning that the path type is not available
//    yet);
//  - outer roughing and finishing with a side-mounted tool: _yan_yol;
//  - every other type: torna_yolu, then _devir_sure.
// A KullaniciHatasi of a writer (a record value it cannot read) becomes the
// operation's warning and leaves no moves; other errors pass through. For
// drilling and reaming the worked-out depth is written into the record.
Yol islem_yolu(const Proje& proje, const HesapProfili& hp, Islem& isl, const Stok& s, const Stok& hedef,
               const HesapOrtami& o = {});

}  // namespace redav::islem
