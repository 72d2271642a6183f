// Pattern-repeat roughing: G73 over a labelled contour (Fanuc family).
#include <algorithm>
#include <cmath>

#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"

namespace redav {

bool _kopya_cevrimi(ProgramYazici& py, std::string_view kon, const Proje& proje, const Profil& pr, const Baglama& b,
                    const Islem& isl, const Yol& y, const Takim* t, double kay, bool tel) {
  Post& p = py.p;
  if (!fanuc_ailesi(kon)) return false;
  const Json& tek = gerekli_teknoloji(isl);
  const bool ic = gerekli_tur(isl) == "ic_kaba";
  const CevrimKonturu nok = _kontur(proje, pr, b, isl, t, tel);
  if (nok.size() < 2) return false;
  const double ap = std::max(0.05, kayit::sayi_dolu(tek, "ap", 1.0));
  std::vector<const Hareket*> kesme;
  for (const Hareket& h : y.hareketler) {
    if (h.g == 1) kesme.push_back(&h);
  }
  if (kesme.empty()) return false;

  double x_min = nok.front().second, x_max = nok.front().second;
  for (const auto& [u, x] : nok) x_min = std::min(x_min, x), x_max = std::max(x_max, x);
  double r_min = kesme.front()->r, r_max = kesme.front()->r;
  for (const Hareket* h : kesme) r_min = std::min(r_min, h->r), r_max = std::max(r_max, h->r);
  const double i_r = std::max(0.0, ic ? x_max / 2.0 - r_min : r_max - x_min / 2.0);
  const double n_gercek = std::max(1.0, std::ceil(i_r / ap));
  const double u_pay = kayit::sayi(tek, "pay_x", 0.4) * (ic ? -1.0 : 1.0);
  const double w_pay = kayit::sayi(tek, "pay_z", 0.1);
  const double f = kayit::sayi(tek, "f", 0.2);
  const Hareket& ilk = y.hareketler.front();
  const double x_bas = 2.0 * ilk.r;
  const double u_bas = ilk.u - kay;

  p.hizli(x_bas, u_bas);
  const auto [ns, nf] = sonraki_etiketler(py);
  p.yaz("G73 U" + p.s(ic ? -i_r : i_r) + " W" + p.s(0.0) + " R" + _f(n_gercek, 0));
  p.yaz("G73 P" + tam_metni(ns) + " Q" + tam_metni(nf) + " U" + p.s(u_pay) + " W" + p.s(w_pay) + " F" + p.s(f, 3));
  py.etiket_cagrisi_kaydet();
  const bool telafi = tel && t;
  if (telafi) _telafi_ac(py, ic, x_bas, u_bas);
  _kontur_yaz(py, kon, nok, kay);
  if (telafi) _telafi_kapa(py, x_bas, u_bas);
  p.hizli(x_bas, u_bas);
  return true;
}

}  // namespace redav
