// Longitudinal roughing outside and in a bore (after the logic of the G71
// stock-removal cycle), and face roughing of the same region (after G72).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/takim/takim.hpp"
#include "model/yol.hpp"
#include "toolpath/tornalama/sutun.hpp"
#include "toolpath/tornalama/yazici.hpp"

namespace redav {

// The roughing keys of a technology record, read once with their rules.
// The record itself is never changed.
struct KabaTeknolojisi {
  Json f_kaydi = Json::object();  // "f" alone, read only when a move needs it
  std::optional<double> ap;   // "ap"; nothing when not a finite number >= 0.01
  double geri = GERI;         // "geri"; 0.5 when not set
  bool profil_paso = true;    // "profil_paso", overridden by a set "kaba_tipi"
  double pay_r = 0.0;         // "pay_x" / 2, or "pay_ofset" with "ofset_tip" "ofset"
  double pay_u = 0.0;         // "pay_z", or "pay_ofset" likewise
  bool esit_adim = false;
  bool uyarlanmis = false;
  bool alin = false;          // "kesme_yonu" is "alin"

  // "f": throws KullaniciHatasi when the record lacks it.
  double f() const;
};

// Reads the keys. Throws KullaniciHatasi when "ap" is missing or a set value
// is no number.
KabaTeknolojisi kaba_teknolojisi(const Json& tek);

// Longitudinal roughing of the region between the remaining stock `s` and the
// chain `zin` (right to left, setup frame), leaving the allowances on the
// chain; `hedef` is the finished part on the same grid (its surface bounds
// the boundary where the chain runs inside it). `ic` roughs in the bore that
// earlier operations opened from the right end; `kirp` trims every pass to
// the material (outside only). "kesme_yonu" "alin" hands the region to face
// roughing. Refusals come back as no moves and one message; an invalid "ap"
// or a level count above kSeviyeSiniri is refused too. Throws KullaniciHatasi
// when "ap", or "f" where a move needs it, is missing; std::invalid_argument
// when `hedef` is not on the grid of `s`.
YolSonucu kaba(const Stok& s, const Stok& hedef, const Zincir& zin, const Takim& t, const Json& tek,
               const GuvenliMesafeler& gm, bool ic = false, bool kirp = false);

// Face roughing of a prepared region (outside): levels step by `ap` along u
// from the rightmost material toward the first column of `idx`, each pass
// plunging from the air radius r_ust + gm.guvenli to the nose-centre limit
// C, then the profile pass unless switched off. The moves written go into
// `Y` and are moved into the result with `uy`.
YolSonucu _kaba_alin(const Stok& s, const Zincir& zin, const KabaTeknolojisi& tk, const SutunHaritasi& C,
                     IndeksAraligi idx, double rn, double ap, double geri, Yazici& Y, std::vector<std::string> uy,
                     double r_ust, const GuvenliMesafeler& gm);

// Bore twin: every pass enters along the axis at R_ic - rn from u_disari,
// cuts outward and leaves the same way.
YolSonucu _kaba_alin_ic(const Stok& s, const Zincir& zin, const KabaTeknolojisi& tk, const SutunHaritasi& C,
                        IndeksAraligi idx, double rn, double ap, double geri, Yazici& Y,
                        std::vector<std::string> uy, double R_ic, double u_disari, const GuvenliMesafeler& gm);

}  // namespace redav
