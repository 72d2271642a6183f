// Contour-parallel ("copy") roughing of cast or forged stock: successive
// offsets of the finished contour, from the outside in, each cut only where
// material is.
#pragma once

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// Copy roughing of `zin` (setup frame, free end first) out of the remaining
// stock `s`, outside or in a bore (`ic`). The offsets lie rn + pay + k·ap
// from the contour (rn = max(uc_r, 0.05), "ap" (1.0) at least 0.05,
// pay = max("pay_x" / 2, "pay_z")), as many as the thickest material over
// the contour needs, measured radially at every column under the chain and
// near each chain point; each offset is cut in the sections where the nose
// meets more than 0.05 mm of material of `s`, looked at every rn along it.
// Inside, every pass enters and leaves along the axis at the narrowest bore
// of the region and of the stock to its right, less 0.5 mm.
// "calisma" "kaba+finis" appends `finis` with `finis_teknolojisi`, planned
// on `s` as the roughing leaves it; its refusal becomes a warning.
// Refusals (no moves, one message): "Geometri seçilmedi.", "Bu bölgede
// malzeme yok.", "Finiş payından fazla malzeme yok — kopya kaba gerekmez.",
// no bore along the axial entry, too many passes, non-finite input.
// Throws KullaniciHatasi when "f" is missing once a pass is to be cut.
YolSonucu kaba_kopya(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                     const GuvenliMesafeler& gm, bool ic = false);

}  // namespace redav
