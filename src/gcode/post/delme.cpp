// Live-tool drilling cycles, and the hole steps shared with tapping.
//
// On the Fanuc family and Haas a G00 line cancels an active canned cycle, so
// only the first hole gets a positioning move and the full cycle line; every
// later hole is one line of position words under the still-active cycle, and
// G80 cancels the cycle once after the last hole.
#include "core/sayi.hpp"
#include "gcode/post/post.hpp"

namespace redav {

std::optional<double> Post::delik_y(const Delik& d) const {
  // A zero Y is written only once a Y word has been written.
  if (d.y != 0.0 || _son.icerir("Y")) return d.y;
  return std::nullopt;
}

void Post::delik_konumla(bool radyal, const Delik& d, double ust, double guv) {
  if (radyal) {
    freze_hareket(0, 2.0 * (ust + guv), delik_y(d), d.eksen_konumu, d.c);
  } else {
    freze_hareket(0, d.eksen_konumu, std::nullopt, ust + guv, d.c);
  }
}

std::string Post::sonraki_delik(bool radyal, const Delik& d) {
  if (!radyal) return "X" + s(d.eksen_konumu) + " C" + s(d.c);
  std::string y_kelime;
  if (std::optional<double> y = delik_y(d)) {
    std::string t = s(*y);
    const std::string* onceki = _son.bul("Y");
    if (!onceki || *onceki != t) y_kelime = "Y" + t + " ";
    _son.ata("Y", std::move(t));
  }
  return y_kelime + "Z" + s(d.eksen_konumu) + " C" + s(d.c);
}

void Post::cevrim_bitti() {
  // The cycle leaves every axis but Y somewhere else; Y stays known so that
  // the caller still sends an off-centre Y back to 0.
  std::optional<std::string> y;
  if (const std::string* t = _son.bul("Y")) y = *t;
  _son.temizle();
  if (y) _son.ata("Y", std::move(*y));
}

void Post::delik_grubu(bool radyal, const std::vector<Delik>& delikler, double ust, double guv,
                       const std::function<std::string(const Delik&)>& cevrim_satiri) {
  for (std::size_t i = 0; i < delikler.size(); ++i) {
    const Delik& d = delikler[i];
    if (i > 0) {
      yaz(sonraki_delik(radyal, d));
      continue;
    }
    delik_konumla(radyal, d, ust, guv);
    yaz(cevrim_satiri(d));
  }
  yaz("G80");
  cevrim_bitti();
}

bool Post::delme_cevrimi(bool radyal, const std::vector<Delik>& delikler, double ust, double alt, double q, double F,
                         double guv) {
  switch (davranis()) {
    case Davranis::Okuma:
      return false;

    case Davranis::Siemens: {
      if (radyal) return false;
      for (const Delik& d : delikler) {
        delik_konumla(false, d, ust, guv);
        double D = q != 0.0 ? q : ust - alt;
        yaz("CYCLE83(" + s(ust + guv) + "," + s(ust) + "," + s(guv) + "," + s(alt) + ",," + s(ust - D) + ",," +
            s(D) + ",0,0,1,0)");
      }
      cevrim_bitti();
      return true;
    }

    case Davranis::Haas: {
      std::string gaga = q > 0.0 ? " Q" + s(q) : "";
      delik_grubu(radyal, delikler, ust, guv, [&](const Delik& d) {
        if (radyal) {
          return std::string(q > 0.0 ? "G243" : "G241") + " X" + s(2.0 * alt) + " Z" + s(d.eksen_konumu) + " C" +
                 s(d.c) + " R" + s(2.0 * (ust + guv)) + gaga + " F" + s(F, 1);
        }
        return "G83 X" + s(d.eksen_konumu) + " C" + s(d.c) + " Z" + s(alt) + " R" + s(ust + guv) + gaga + " F" +
               s(F, 1);
      });
      return true;
    }

    default: {
      std::string gaga = q > 0.0 ? " Q" + tam_metni(tam_yuvarla(q * 1000.0)) : "";
      std::string r = "R" + s(0.0);
      delik_grubu(radyal, delikler, ust, guv, [&](const Delik& d) {
        if (radyal) {
          return "G87 Z" + s(d.eksen_konumu) + " C" + s(d.c) + " X" + s(2.0 * alt) + " " + r + gaga + " P0 F" +
                 s(F, 1);
        }
        return "G83 X" + s(d.eksen_konumu) + " C" + s(d.c) + " Z" + s(alt) + " " + r + gaga + " P0 F" + s(F, 1);
      });
      return true;
    }
  }
  return false;
}

}  // namespace redav
