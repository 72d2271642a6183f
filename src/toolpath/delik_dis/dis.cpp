#include "toolpath/delik_dis/dis.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "toolpath/delik_dis/sinirlar.hpp"

namespace redav {

std::int64_t dis_paso_sayisi(double h_dis, const Json& tek) {
  const double ilk = kayit::sayi_dolu(tek, "ilk_paso", 0.0);
  const std::int64_t n = kayit::tam_dolu(tek, "paso", 0);
  if (n > 0) return n;
  if (ilk > 1e-06) {
    double oran = h_dis / ilk;
    return std::max<std::int64_t>(1, tam_yuvarla(oran * oran));
  }
  return std::max<std::int64_t>(4, tam_yuvarla(h_dis / 0.12));
}

std::vector<double> dis_derinlikleri(double h_dis, const Json& tek) {
  const double en_k = kayit::sayi_dolu(tek, "en_kucuk", 0.0);
  const std::int64_t n = std::min<std::int64_t>(dis_paso_sayisi(h_dis, tek), static_cast<std::int64_t>(kEnCokDisPaso));
  std::vector<double> ham;
  ham.reserve(static_cast<std::size_t>(n));
  for (std::int64_t k = 1; k <= n; ++k) {
    ham.push_back(h_dis * std::sqrt(static_cast<double>(k) / static_cast<double>(n)));
  }
  if (en_k <= 1e-06) return ham;

  std::vector<double> sonuc;
  double onceki = 0.0;
  for (double x : ham) {
    x = std::max(x, std::min(h_dis, onceki + en_k));
    if (x > onceki + 1e-09) sonuc.push_back(x);
    onceki = x;
    if (x >= h_dis - 1e-09) break;
  }
  if (sonuc.empty() || sonuc.back() < h_dis - 1e-09) sonuc.push_back(h_dis);
  return sonuc;
}

YolSonucu dis_cek(const Stok& s, const Stok& /*hedef*/, const Zincir& zin, const Takim& /*t*/, const Json& tek,
                  bool ic, const GuvenliMesafeler& gm) {
  YolSonucu sonuc;
  auto reddet = [&](std::string mesaj) {
    sonuc.hareketler.clear();
    sonuc.uyarilar.assign(1, std::move(mesaj));
    return sonuc;
  };
  if (zin.empty()) return reddet(dil::c("Diş çekilecek çap seçilmedi."));

  const double P = kayit::gerekli(tek, "hatve");
  if (!(P > 0.0)) return reddet(dil::c("Diş hatvesi (") + fmt_g(P) + dil::c(" mm) sıfırdan büyük olmalı."));
  const std::int64_t agiz = std::max<std::int64_t>(1, kayit::tam_dolu(tek, "agiz", 1));
  const double L = P * static_cast<double>(agiz);

  double u_a = zin.front().z, u_b = zin.front().z, R = zin.front().r;
  for (const Nokta2& p : zin) {
    u_a = std::min(u_a, p.z);
    u_b = std::max(u_b, p.z);
    R = ic ? std::min(R, p.r) : std::max(R, p.r);
  }
  const double konik = kayit::sayi_dolu(tek, "konik", 0.0);
  const double cikis = kayit::sayi(tek, "cikis_payi", 0.0);
  const double boy = u_b - u_a;
  if (cikis > boy + 1e-09) {
    return reddet(dil::c("Diş boyu (") + fmt_g(boy) + dil::c(" mm) çıkış payından (") + fmt_g(cikis) +
                  dil::c(" mm) kısa."));
  }
  if (std::abs(konik) > 1e-09 && boy < 1e-09) {
    return reddet(dil::c("Konik diş için seçilen çapın eksenel boyu sıfırdan büyük olmalı."));
  }
  const double giris_acisi = kayit::sayi_dolu(tek, "giris_acisi", 0.0);
  if (giris_acisi >= 90.0) {
    return reddet(dil::c("Diş giriş açısı (") + fmt_g(giris_acisi) + dil::c("°) 90°'den küçük olmalı."));
  }

  const double r_sag = R;
  const double r_sol = std::abs(konik) > 1e-09 ? R + konik / 2.0 : R;
  const double egim = (r_sol - r_sag) / std::max(u_b - u_a, 1e-09);
  auto r_at = [&](double u) { return r_sag + (u_b - u) * egim; };
  const double h_dis = kayit::sayi_dolu(tek, "derinlik", ic ? 0.5413 * P : 0.6134 * P);
  const double giris = kayit::sayi(tek, "giris", 2.0 * P);
  const double u_bas = u_b + giris;
  const double u_son = u_a + cikis;
  const double u_dis = s.u_sinir().second + gm.guvenli_z;
  const double r_guv = ic ? std::min(r_at(u_bas), r_at(u_son)) - h_dis - 1.0
                          : std::max(r_at(u_bas), r_at(u_son)) + 1.0;

  const std::int64_t bos_paso = std::max<std::int64_t>(0, kayit::tam(tek, "bos_paso", 1));
  const double paso_toplam = static_cast<double>(agiz) *
      (static_cast<double>(dis_paso_sayisi(h_dis, tek)) + static_cast<double>(bos_paso));
  if (paso_toplam > kEnCokDisPaso) {
    return reddet(dil::c("Diş paso sayısı çok fazla (") + fmt_g(paso_toplam) + dil::c("): en çok ") +
                  fmt_g(kEnCokDisPaso) + dil::c(" paso yazılır."));
  }
  std::vector<double> derinlikler = dis_derinlikleri(h_dis, tek);
  derinlikler.insert(derinlikler.end(), static_cast<std::size_t>(bos_paso), h_dis);

  const double aci = giris_acisi * std::numbers::pi / 180.0;
  const std::string tur = ic ? "ic_dis" : "dis_dis";
  const double yon = ic ? 1.0 : -1.0;
  auto& h = sonuc.hareketler;
  h.reserve(static_cast<std::size_t>(agiz) * derinlikler.size() * (ic ? 6 : 5) + 1);
  auto git = [&](int g, double u, double r, double f = 0.0) { h.emplace_back(g, u, r, u, r, f, tur); };
  for (std::int64_t k = 0; k < agiz; ++k) {
    const double du_agiz = static_cast<double>(k) * P;
    for (double d : derinlikler) {
      const double du = aci > 0 ? d * std::tan(aci) : 0.0;
      const double ub = u_bas + du_agiz - du;
      const double us = u_son - du;
      const double r0 = r_at(ub) + yon * d;
      const double r1 = r_at(us) + yon * d;
      if (ic) git(0, u_dis, r_guv);
      git(0, ub, r_guv);
      git(0, ub, r0);
      git(32, us, r1, L);
      git(0, us, r_guv);
      git(0, ub, r_guv);
    }
  }
  if (ic) git(0, u_dis, r_guv);

  if (agiz > 1) {
    sonuc.uyarilar.push_back(dil::c("Çok ağızlı diş: ") + std::to_string(agiz) + dil::c(" ağız, adım ") + fmt_g(L) +
                             dil::c(" mm (F = ") + fmt_g(L) + ").");
  }
  return sonuc;
}

}  // namespace redav

