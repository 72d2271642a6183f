#include "toolpath/oluk/kesme.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/delik_dis/sinirlar.hpp"

namespace redav {

YolSonucu kesme(const Stok& s, const Stok& /*hedef*/, const Takim& t, const Json& tek, double u_kes,
                const GuvenliMesafeler& gm) {
  YolSonucu sonuc;
  const double w = t.genislik;
  const std::string konum = json_metin(tek, "konum", "sag");
  double u_e = u_kes;
  if (konum == "sol") u_e = u_kes + w;
  else if (konum == "orta") u_e = u_kes + w / 2.0;
  const double uk = u_e - w;

  const IndeksAraligi idx = s.aralik(uk, u_e);
  const double r_dis = s.r_max(idx);
  const double R = r_dis + gm.guvenli;
  bool dolu_var = false;
  double ri = 0.0;
  for (Indeks i : idx) {
    if (!s.dolu(i)) continue;
    double v = s.ri[static_cast<std::size_t>(i)];
    ri = dolu_var ? std::min(ri, v) : v;
    dolu_var = true;
  }
  const double f = kayit::gerekli(tek, "f");
  const double yavas = kayit::sayi(tek, "yavas_bolge", 2.0);
  const double pah = kayit::sayi_dolu(tek, "pah", 0.0);
  const double radyus = kayit::sayi_dolu(tek, "radyus", 0.0);
  const double gaga = kayit::sayi_dolu(tek, "gaga", 0.0);
  const double gaga_geri = kayit::sayi_dolu(tek, "gaga_geri", 0.5);
  const double r_son = kayit::sayi(tek, "r_son", ri >= 1e-6 ? ri - 0.5 : -0.5);
  const double k = std::max(pah, radyus);

  if (r_dis > t.max_derinlik + 1e-6) {
    sonuc.uyarilar.push_back(dil::c("Kesme kapasitesi (yarıçap ") + fmt_g(t.max_derinlik) +
                             dil::c(") parça yarıçapından (") + sabit(r_dis, 1) + dil::c(") küçük."));
  }

  auto& h = sonuc.hareketler;
  auto git = [&](int g, double u, double r, double ff = 0.0) { h.emplace_back(g, u, r, u, r, ff, "kanal_dis"); };
  git(0, uk, R);

  if (k > 1e-6) {
    if (k >= w - 0.05) {
      sonuc.uyarilar.push_back(dil::c("Kesmede pah / radyüs (") + fmt_g(k) + dil::c(") takım genişliğinden (") +
                               fmt_g(w) + dil::c(") küçük olmalı — atlandı."));
    } else {
      git(1, uk, r_dis - k - 0.3, f);
      git(0, uk, R);
      git(0, uk + k, r_dis + 0.3);
      git(1, uk + k, r_dis, f * 0.5);
      if (radyus > 1e-6 && pah <= 1e-6) {
        const double cu = u_e + k;
        const double cr = r_dis - k;
        for (int j = 1; j <= 8; ++j) {
          double a = (90.0 * j / 8.0) * std::numbers::pi / 180.0;
          git(1, cu - k * std::sin(a) - w, cr + k * std::cos(a), f * 0.5);
        }
      } else {
        git(1, uk, r_dis - k, f * 0.5);
      }
    }
  }

  const double r_bas = h.size() > 1 ? h.back().r : r_dis;
  const double r_yavas = r_son + yavas;
  if (gaga > 1e-6) {
    double sayi = gaga_sayisi(r_bas - r_yavas, gaga);
    if (sayi > kEnCokGaga) {
      sonuc.hareketler.clear();
      sonuc.uyarilar.assign(1, gaga_cok_fazla_uyarisi(sayi));
      return sonuc;
    }
    double r = r_bas;
    for (int n = 0; r - gaga > r_yavas + 1e-6 && n <= kEnCokGaga; ++n) {
      r = r - gaga;
      git(1, uk, r, f);
      git(0, uk, r + gaga_geri);
      git(0, uk, r + 0.05);
    }
  }
  if (r_yavas < h.back().r) git(1, uk, r_yavas, f);
  git(1, uk, r_son, f * 0.5);
  git(0, uk, R);
  return sonuc;
}

}  // namespace redav
