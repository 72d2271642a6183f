// Machine devices, dwell and the hand-over to the counter chuck.
#include "core/sayi.hpp"
#include "gcode/post/post.hpp"

namespace redav {
namespace {

std::string eksen_harfi(const Post& p) {
  std::string e = p.sablon("ka_eksen");
  return e.empty() ? "B" : e;
}

}  // namespace

bool Post::cihaz(std::string_view ad, const SablonDegerleri& degerler) {
  std::vector<std::string> satirlar_ = _bicim(ad, degerler);
  for (const auto& satir : satirlar_) yaz(satir);
  return !satirlar_.empty();
}

void Post::bekle(double sn) {
  double t = sn > 0.0 ? sn : 0.0;
  cihaz("bekle", {{"sn", s(t)}, {"ms", tam_yuvarla(t * 1000.0)}});
}

void Post::karsi_ayna_aktar(double b_kavra, double /*b_geri*/, double n, double f_yaklas) {
  std::string e = eksen_harfi(*this);
  aciklama_satiri("KARSI AYNAYA AKTARMA");
  sablon_yaz("ka_senkron_ac", {{"n", tam_kes(n)}});
  sablon_yaz("ka_ayna_ac");
  yaz(G0 + " " + e + s(b_kavra + 5));
  yaz(G1 + " " + e + s(b_kavra) + " F" + s(f_yaklas, 1));
  sablon_yaz("ka_ayna_kapa");
  if (aile == "fanuc") yaz("G04 X1.");
  else if (aile == "siemens") yaz("G04 F1");
  else yaz("G04 P1000");
}

void Post::karsi_ayna_cek(double b_geri) {
  std::string e = eksen_harfi(*this);
  yaz(G0 + " " + e + s(b_geri));
  sablon_yaz("ka_senkron_kapa");
}

}  // namespace redav
