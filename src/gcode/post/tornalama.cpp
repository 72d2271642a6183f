// Turning moves, threading passes and the grooving cycle.
#include "core/sayi.hpp"
#include "gcode/post/post.hpp"

namespace redav {
std::string Post::_xz(std::optional<double> x, std::optional<double> z) const {
  std::string t;
  if (x) t += " X" + s(*x);
  if (z) t += " Z" + s(*z);
  return t;
}

void Post::hizli(std::optional<double> x, std::optional<double> z) { yaz(G0 + _xz(x, z)); }

void Post::kes(std::optional<double> x, std::optional<double> z, std::optional<double> f) {
  std::string satir = G1 + _xz(x, z);
  satir += _f_kelime(f);
  _kesme_yaz(satir);
}

void Post::yay(bool saat_yonu, std::optional<double> x, std::optional<double> z, double r, std::optional<double> f) {
  std::string satir = (saat_yonu ? G2 : G3) + _xz(x, z);
  satir += (davranis() == Davranis::Siemens ? " CR=" : " R") + s(r);
  satir += _f_kelime(f);
  _kesme_yaz(satir);
}

void Post::dis_paso(double z, double hatve, std::optional<double> x) {
  std::string kelime = "G32", adim = " F";
  if (davranis() == Davranis::Okuma) kelime = "G33";
  if (davranis() == Davranis::Siemens) kelime = "G33", adim = " K";
  yaz(kelime + _xz(x, std::nullopt) + " Z" + s(z) + adim + s(hatve, 4));
}

bool Post::kanal_cevrimi(double x_bas, double z_bas, double x_dip, double z_son, double q, double dz, double geri,
                         double f) {
  switch (davranis()) {
    case Davranis::Okuma:
    case Davranis::Siemens:
      return false;
    case Davranis::Haas:
      yaz("G75 X" + s(x_dip) + " Z" + s(z_son) + " I" + s(q) + " K" + s(dz) + " F" + s(f, 4));
      return true;
    default:
      yaz(G0 + " X" + s(x_bas) + " Z" + s(z_bas));
      yaz("G75 R" + s(geri));
      // Peck and shift in micrometres, as plain integers.
      yaz("G75 X" + s(x_dip) + " Z" + s(z_son) + " P" + tam_metni(tam_yuvarla(q * 1000.0)) + " Q" +
          tam_metni(tam_yuvarla(dz * 1000.0)) + " F" + s(f, 4));
      return true;
  }
}

}  // namespace redav
