// The finishing pass of outer and inner longitudinal turning along a chain,
// with an optional semi-finishing pass, rest-material sections and leads.
#pragma once

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"

namespace redav {

// Finishing along `zin` (setup frame, free end first, finished contour):
// the nose centre follows the chain offset by the nose radius
// rn = max(uc_r, 0.05); "yari_finis" with "yari_pay" > 1e-6 adds a first
// pass that far farther out at "f_yari" (else "f"); "sadece_kalan" keeps
// only the stretches that still meet material of `s` (long segments are
// looked at every rn, not only at their ends); "giris_tipi"/"cikis_tipi"
// add leads. Outside, the safe radius is the highest material over the
// chain's u range plus gm.guvenli; inside (`ic`), the narrowest bore from
// the chain's u range to the stock's right face (the tool's way in and out)
// minus 0.5, and the tool leaves along the axis to that face plus
// gm.guvenli_z. `hedef` is not read. Refusals: no moves and one
// message ("Geometri seçilmedi.", no rest material, no bore, a non-finite
// chain or nose radius). Throws KullaniciHatasi when "f" is missing or a
// set value is no number.
YolSonucu finis(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                const GuvenliMesafeler& gm, bool ic = false);

// The technology values of the finishing run of a roughing operation: a
// copy of `tek` whose "f" is "f_finis", or, when that is missing, empty or
// zero, half of "f" (0.2 when "f" is missing, empty or zero) rounded to
// three decimals.
Json finis_teknolojisi(const Json& tek);

}  // namespace redav
