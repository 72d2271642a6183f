#include "toolpath/delik_dis/delme.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/delik_dis/sinirlar.hpp"

namespace redav {
namespace {

Hareket eksende(int g, double u, double x, double f, const char* tur) { return Hareket(g, u, x, u, x, f, tur); }

}  // namespace

YolSonucu delme(const Stok& s, const Stok& /*hedef*/, const Takim& t, const Json& tek, bool punta,
                const GuvenliMesafeler& gm) {
  YolSonucu sonuc;
  // The point length R / tan(angle / 2) exists for 0 < angle <= 180; 180 is a
  // flat-bottomed drill (U-drill) with no point length.
  if (!(t.uc_acisi > 0.0 && t.uc_acisi <= 180.0)) {
    sonuc.uyarilar.push_back(dil::c("Matkap uç açısı (") + fmt_g(t.uc_acisi) +
                             dil::c("°) 0° ile 180° arasında olmalı."));
    return sonuc;
  }
  const double tan_yari = std::tan((t.uc_acisi / 2.0) * std::numbers::pi / 180.0);
  const double R = t.cap / 2.0;
  const double t_uc = t.uc_acisi == 180.0 ? 0.0 : R / tan_yari;
  const double u_ham = s.u_sinir().second;
  const double u_bas = u_ham + gm.guvenli_z;

  const double u_alin = kayit::sayi(tek, "u_alin", 0.0);
  double derin = 0.0;
  double u_uc = 0.0;
  if (punta) {
    derin = kayit::sayi_dolu(tek, "derinlik", 0.0);
    if (derin == 0.0) derin = (kayit::sayi(tek, "punta_cap", t.cap) / 2.0) / tan_yari;
    u_uc = u_alin - derin;
  } else {
    derin = kayit::gerekli(tek, "derinlik");
    u_uc = kayit::bayrak(tek, "uc_haric", true) ? u_alin - derin - t_uc : u_alin - derin;
  }
  const double f = kayit::gerekli(tek, "f");
  const double gaga = kayit::sayi_dolu(tek, "gaga", 0.0);
  const bool kirma = json_metin(tek, "gaga_tipi", "tam") == "kirma";
  const double geri = std::max(0.05, kayit::sayi_dolu(tek, "gaga_geri", 0.5));
  const double x = punta ? 0.0 : std::max(0.0, kayit::sayi_dolu(tek, "x_ofset", 0.0));
  const double bekleme = kayit::sayi_dolu(tek, "bekleme", 0.0);

  double u = u_ham;
  // The start depth is ignored unless it is a plain number (no decimal comma).
  std::optional<double> bas_z = punta ? std::nullopt : kayit::sayi_noktali(tek, "bas_z");
  if (bas_z && !(u_uc < *bas_z && *bas_z < u_ham)) bas_z.reset();
  if (bas_z) u = *bas_z;

  const bool gagali = gaga > 0 && !punta;
  if (gagali) {
    double sayi = gaga_sayisi(u - u_uc, gaga);
    if (sayi > kEnCokGaga) {
      sonuc.uyarilar.push_back(gaga_cok_fazla_uyarisi(sayi));
      return sonuc;
    }
  }

  auto& h = sonuc.hareketler;
  h.push_back(eksende(0, u_bas, x, 0.0, "matkap"));
  if (bas_z) h.push_back(eksende(0, *bas_z + 0.5, x, 0.0, "matkap"));
  if (gagali) {
    // The count check above bounds this loop; the counter guards rounding.
    for (int k = 0; u - gaga > u_uc + 1e-06 && k <= kEnCokGaga; ++k) {
      u = u - gaga;
      h.push_back(eksende(1, u, x, f, "matkap"));
      if (kirma) {
        h.push_back(eksende(0, u + geri, x, 0.0, "matkap"));
      } else {
        h.push_back(eksende(0, u_bas, x, 0.0, "matkap"));
        h.push_back(eksende(0, u + 0.5, x, 0.0, "matkap"));
      }
    }
  }
  h.push_back(eksende(1, u_uc, x, f, "matkap"));
  if (bekleme > 0) h.push_back(eksende(4, u_uc, x, bekleme, "matkap"));
  h.push_back(eksende(0, u_bas, x, 0.0, "matkap"));

  if (!punta && derin + t_uc > t.max_derinlik + 1e-06) {
    sonuc.uyarilar.push_back(dil::c("Delik derinliği (") + sabit(derin + t_uc, 1) +
                             dil::c(") matkap boyundan (") + fmt_g(t.max_derinlik) + dil::c(") fazla."));
  }
  return sonuc;
}

YolSonucu kilavuz(const Stok& s, const Takim& t, const Json& tek, const GuvenliMesafeler& gm) {
  YolSonucu sonuc;
  double p = kayit::sayi_dolu(tek, "hatve", 0.0);
  if (p == 0.0) p = t.hatve;
  if (p == 0.0) p = 1.0;
  const double u_alin = kayit::sayi(tek, "u_alin", 0.0);
  // Start in front of whichever face stands further out: the finished one or
  // the one of the material still left.
  double yuz = u_alin;
  auto [sol, sag] = s.u_sinir();
  if (sag > sol) yuz = std::max(yuz, sag);
  const double u_bas = yuz + std::max(gm.guvenli_z, 3.0 * p);
  const double u_dip = u_alin - kayit::sayi(tek, "derinlik", 10.0);

  sonuc.hareketler.push_back(eksende(0, u_bas, 0.0, 0.0, "kilavuz"));
  sonuc.hareketler.push_back(eksende(1, u_dip, 0.0, p, "kilavuz"));
  sonuc.hareketler.push_back(eksende(1, u_bas, 0.0, p, "kilavuz"));

  if (kayit::sayi(tek, "derinlik", 0.0) > t.max_derinlik + 1e-06) {
    sonuc.uyarilar.push_back(dil::c("Kılavuz derinliği takım boyundan (") + fmt_g(t.max_derinlik) +
                             dil::c(") fazla."));
  }
  return sonuc;
}

}  // namespace redav
