// Hand-over of the part to the counter chuck: the grip before parting and
// the transfer without parting.
#include <algorithm>
#include <numbers>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "gcode/program/yazicilar.hpp"

namespace redav {
namespace {

const Baglama& karsi_baglama(const Proje& proje) {
  for (const Baglama& b : proje.baglamalar) {
    if (b.tur == "karsi_ayna") return b;
  }
  return proje.baglamalar.back();
}

void yonlendir(Post& p) {
  p.mil_dur();
  p.cihaz("mil_yonlendir", {{"c", p.s(0.0)}});
}

}  // namespace

void mil_baslat(Post& p, const Json& devir, std::string_view yon) {
  if (kayit::ayarli(devir, "sabit_kesme")) {
    if (!kayit::var_mi(devir, "vc")) {
      throw KullaniciHatasi(dil::c("Sabit kesme hızlı yolda kesme hızı (vc) yok."));
    }
    p.devir(true, kayit::sayi(devir, "vc", 0.0), yon);
  } else {
    p.devir(false, kayit::sayi(devir, "s", 500.0), yon);
  }
}

void _karsi_aktar(ProgramYazici& py, const Proje& proje, const Baglama& /*b*/, const Yol& y, double kay,
                  std::string_view yon) {
  Post& p = py.p;
  const Tezgah tz = proje.tz();
  const Baglama& b2 = karsi_baglama(proje);
  const double B = b2.cene_yuzu_z - kay + tz.karsi_b_sifir;
  const Json& devir = y.devir;
  double n = kayit::sayi(devir, "s", 0.0);
  if (n == 0.0) n = 500.0;
  if (kayit::ayarli(devir, "sabit_kesme")) {
    const double mx = kayit::sayi(devir, "max", static_cast<double>(tz.max_devir));
    const double vc = kayit::sayi(devir, "vc", 100.0);
    n = std::min(mx, 1000.0 * vc / (std::numbers::pi * std::max(1.0, proje.ham.cap)));
  }
  if (proje.aktarmada_yonlendir) yonlendir(p);
  p.karsi_ayna_aktar(B, tz.karsi_b_geri, n);
  // The oriented spindle stands still; the parting that follows needs it
  // turning again (both spindles are coupled now).
  if (proje.aktarmada_yonlendir) mil_baslat(p, devir, yon);
}

void _kesmesiz_aktar(ProgramYazici& py, const Proje& proje, const Baglama& b) {
  Post& p = py.p;
  const Tezgah tz = proje.tz();
  const double kay = b.sifir == "ham_alin" ? proje.ham.sag_pay : 0.0;
  const Baglama& b2 = karsi_baglama(proje);
  const double B = b2.cene_yuzu_z - kay + tz.karsi_b_sifir;
  p.guvenli_nokta();
  p.aciklama_satiri("KESMESIZ AKTARMA");
  if (proje.aktarmada_yonlendir) yonlendir(p);
  p.karsi_ayna_aktar(B, tz.karsi_b_geri, 300.0);
  p.cihaz("ayna_ac");
  p.bekle(1.0);
  p.karsi_ayna_cek(tz.karsi_b_geri);
  p.cihaz("ayna_kapa");
}

}  // namespace redav
