// Internal reverse work: a left-hand boring bar enters through the bore
// mouth along the axis and cuts from deep in the bore toward the mouth (+u).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"
#include "toolpath/tornalama/yazici.hpp"

namespace redav {

// The narrowest inner radius of the filled columns from u_sol + du up to the
// stock's right end (the bar's way in); nothing when none is filled.
std::optional<double> _gecis_r(const Stok& s, double u_sol);

// The bar's entry pair: the nose-centre radius of its axial path (narrowest
// bore on the way - 0.5 - rn) and the u outside the stock where every pass
// starts and ends (right end + gm.guvenli_z). Nothing, with one warning
// appended to `uy`, when no material or no wide enough bore lies on the way;
// a bar wider than that bore gets a warning and the pair all the same.
// `zin` must not be empty.
std::optional<std::pair<double, double>> _ic_ters_hazirla(const Stok& s, const Zincir& zin, const Takim& t,
                                                           std::vector<std::string>& uy,
                                                           const GuvenliMesafeler& gm);

// One pass along `yol` (nose centres from the deep end to the mouth, thinned
// at 0.002 mm): in along the axis at r_yol, up at half feed, the cut, a 45°
// back-off of GERI toward -u and the axis, out along the axis. Fewer than two
// points write nothing.
void _profil_gec_ic_ters(Yazici& Y, const Poligon2& yol, double r_yol, double f, double u_disari);

// Internal reverse roughing: levels growing outward from the narrowest bore
// of the zone, each cut deep to mouth, then the profile pass unless switched
// off. Refusals come back as no moves and their message; an invalid "ap" or
// too many levels is refused too. Throws KullaniciHatasi when "ap" or "f" is
// missing.
YolSonucu kaba_ic_ters(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                       const GuvenliMesafeler& gm);

// Internal reverse finishing: an optional semi-finishing pass ("yari_finis",
// "yari_pay", "f_yari") and the finishing pass along the chain offset by the
// nose radius. Throws KullaniciHatasi when "f" is missing.
YolSonucu finis_ic_ters(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
                        const GuvenliMesafeler& gm);

}  // namespace redav
