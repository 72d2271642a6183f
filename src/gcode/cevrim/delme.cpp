// Axial drilling (G74) and centre tapping on the turning axis.
#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"

namespace redav {
namespace {

// Feed moves of a path in path order; the smallest u among them.
std::optional<double> en_derin(const std::vector<Hareket>& hareketler) {
  std::optional<double> u;
  for (const Hareket& h : hareketler) {
    if (h.g == 1) u = u ? std::min(*u, h.u) : h.u;
  }
  return u;
}

}  // namespace

bool _delme_cevrimi(ProgramYazici& py, std::string_view kon, const Islem& isl, const Yol& y, double kay) {
  Post& p = py.p;
  const bool haas = kon == "Haas";
  if (!fanuc_ailesi(kon) && !haas) return false;
  const std::optional<double> dip = en_derin(y.hareketler);
  if (!dip) return false;
  const Json& tek = gerekli_teknoloji(isl);
  const std::string gaga_tipi = json_metin(tek, "gaga_tipi", "tam");
  const double q = kayit::sayi_dolu(tek, "gaga", 0.0);
  // G74 cannot retract out of the hole between pecks nor dwell at the bottom.
  if (gaga_tipi == "tam" && q > 0.0) return false;
  if (kayit::sayi_dolu(tek, "bekleme", 0.0) > 0.0) return false;
  if (kayit::girili(tek, "bas_z")) return false;
  const double geri = kayit::sayi_dolu(tek, "gaga_geri", 0.5);
  const double f = kayit::sayi(tek, "f", 0.1);
  const Hareket& ilk = y.hareketler.front();
  const double u_son = *dip - kay;
  const double u_bas = ilk.u - kay;
  const double x = 2.0 * std::fabs(ilk.r);
  const double strok = q > 0.0 ? q : std::fabs(u_son - u_bas);

  p.hizli(x, u_bas);
  if (haas) {
    p.yaz("G74 Z" + p.s(u_son) + " K" + p.s(strok) + " F" + p.s(f, 3));
  } else {
    p.yaz("G74 R" + p.s(geri));
    p.yaz("G74 Z" + p.s(u_son) + " Q" + tam_metni(tam_yuvarla(strok * 1000.0)) + " F" + p.s(f, 3));
  }
  p.hizli(x, u_bas);
  return true;
}

bool _merkez_kilavuz(ProgramYazici& py, const Islem& isl, const Yol& y, const Takim* t, double kay) {
  Post& p = py.p;
  const std::optional<double> dip = en_derin(y.hareketler);
  if (!dip) return false;
  const Json& tek = gerekli_teknoloji(isl);
  const double u_bas = y.hareketler.front().u - kay;
  const double u_dip = *dip - kay;
  const double h_tek = kayit::sayi_dolu(tek, "hatve", 0.0);
  const double hatve = h_tek != 0.0 ? h_tek : (t ? t->hatve : 1.0);
  const double n = kayit::sayi(y.devir, "s", 300.0);
  if (!(hatve > 0.0)) {
    p.aciklama_satiri("KILAVUZ HATVESI SIFIR VEYA NEGATIF - YAZILMADI");
    py.uyarilar.push_back(isl.ad() + ": " + dil::c("kılavuz hatvesi sıfır ya da negatif; işlem programa yazılmadı."));
    return true;
  }
  if (p.merkez_kilavuz(u_bas, u_dip, hatve, n)) return true;
  // Open form: in, spindle reversed, out. A left-hand tap cuts with M04 and
  // comes out with M03.
  const bool sol = t && t->el == "sol";
  const char* kesme = sol ? "M04" : "M03";
  const char* cikis = sol ? "M03" : "M04";
  p.hizli(0.0, u_bas);
  p.kes(std::nullopt, u_dip, hatve);
  p.mil_dur();
  p.devir(false, n, cikis);
  p.kes(std::nullopt, u_bas, hatve);
  p.mil_dur();
  p.devir(false, n, kesme);
  return true;
}

}  // namespace redav
