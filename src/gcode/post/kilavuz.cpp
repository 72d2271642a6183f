// Tapping cycles: live-tool tapping of a hole group and centre tapping.
// Later holes of a group are position words under the active cycle, as in
// the drilling cycles (delme.cpp).
#include "core/sayi.hpp"
#include "gcode/post/post.hpp"

namespace redav {

bool Post::kilavuz_cevrimi(bool radyal, const std::vector<Delik>& delikler, double ust, double alt, double hatve,
                           double n, double guv) {
  const double F = hatve * n;
  switch (davranis()) {
    case Davranis::Okuma:
      return false;

    case Davranis::Siemens: {
      if (radyal) return false;
      std::string devir = tam_metni(tam_kes(n));
      for (const Delik& d : delikler) {
        delik_konumla(false, d, ust, guv);
        yaz("CYCLE84(" + s(ust + guv) + "," + s(ust) + "," + s(guv) + "," + s(alt) + ",,0,3,," + s(hatve, 4) +
            ",0," + devir + "," + devir + ")");
      }
      cevrim_bitti();
      return true;
    }

    case Davranis::Haas: {
      delik_grubu(radyal, delikler, ust, guv, [&](const Delik& d) {
        if (radyal) {
          return "G195 X" + s(2.0 * alt) + " Z" + s(d.eksen_konumu) + " C" + s(d.c) + " R" + s(2.0 * (ust + guv)) +
                 " F" + s(F, 1);
        }
        return "G95 X" + s(d.eksen_konumu) + " C" + s(d.c) + " Z" + s(alt) + " R" + s(ust + guv) + " F" + s(F, 1);
      });
      return true;
    }

    default: {
      _fk_yaz("rijit_kilavuz", {{"n", tam_yuvarla(n)}});
      std::string r = "R" + s(0.0);
      delik_grubu(radyal, delikler, ust, guv, [&](const Delik& d) {
        if (radyal) return "G88 Z" + s(d.eksen_konumu) + " C" + s(d.c) + " X" + s(2.0 * alt) + " " + r + " P0 F" + s(F, 1);
        return "G84 X" + s(d.eksen_konumu) + " C" + s(d.c) + " Z" + s(alt) + " " + r + " P0 F" + s(F, 1);
      });
      return true;
    }
  }
  return false;
}

bool Post::merkez_kilavuz(double u_bas, double u_dip, double hatve, double n) {
  switch (davranis()) {
    case Davranis::Okuma:
      return false;

    case Davranis::Siemens: {
      std::string devir = tam_metni(tam_kes(n));
      yaz("G0 X0 Z" + s(u_bas));
      yaz("CYCLE84(" + s(u_bas) + ",0," + s(u_bas) + "," + s(u_dip) + ",,0,3,," + s(hatve, 4) + ",0," + devir + "," +
          devir + ")");
      return true;
    }

    default: {
      _fk_yaz("rijit_kilavuz", {{"n", tam_yuvarla(n)}});
      yaz(G0 + (nokta_zorunlu ? " X0. Z" : " X0 Z") + s(u_bas));
      if (aile == "fanuc") yaz("G84 Z" + s(u_dip) + " R0 F" + s(hatve, 4));
      else yaz("G84 Z" + s(u_dip) + " F" + s(hatve, 4));
      yaz("G80");
      return true;
    }
  }
  return false;
}

}  // namespace redav
