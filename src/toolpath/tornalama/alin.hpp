// Facing: from the raw right end of the stock down to the finished face.
#pragma once

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// Alın tornalama: ham sağ ucundan bitmiş alına (u = b_sag_u) kadar, merkeze doğru.
//
// Passes at axial levels stepping by "ap" from the right end of the material
// of `s` to `b_sag_u` (plus the allowance "pay_z" in the modes "kaba" and
// "kaba+finis"), each cut radially from the safe radius to the end radius
// ("d_son" / 2, "r_son", 1 mm inside a bore at the face, or the axis). The
// nose radius is `t.uc_r` as it is. Warnings only for refusals: an invalid
// "ap", too many levels or a nose radius that is not finite. Throws
// KullaniciHatasi when "ap" or "f" is missing or a set value is no number.
YolSonucu alin(const Stok& s, const Stok& hedef, const Takim& t, const Json& tek, const GuvenliMesafeler& gm,
               double b_sag_u = 0.0);

}  // namespace redav
