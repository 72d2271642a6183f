// Threading cycles: G76 pairs (Fanuc family) and G92 passes (Haas).
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "gcode/cevrim/cevrim.hpp"
#include "gcode/post/sablon_doldur.hpp"
#include "toolpath/delik_dis/sinirlar.hpp"
#include "toolpath/zincir/zincir.hpp"

namespace redav {
namespace {

std::string mikron(double mm) { return tam_metni(tam_yuvarla(mm * 1000.0)); }

// The tool angle code nearest to twice the flank angle; the smaller on a tie.
std::int64_t takim_acisi(double g_aci) {
  if (g_aci <= 0.0) return 60;
  constexpr std::array<std::int64_t, 6> acilar{0, 29, 30, 55, 60, 80};
  std::int64_t en = acilar[0];
  double fark = std::fabs(static_cast<double>(acilar[0]) - 2.0 * g_aci);
  for (std::int64_t a : acilar) {
    double d = std::fabs(static_cast<double>(a) - 2.0 * g_aci);
    if (d < fark) fark = d, en = a;
  }
  return en;
}

}  // namespace

bool _dis_cevrimi(ProgramYazici& py, std::string_view kon, const Profil& pr, const Baglama& b, const Islem& isl,
                  double kay) {
  Post& p = py.p;
  const Json& tek = gerekli_teknoloji(isl);
  const bool ic = gerekli_tur(isl) == "ic_dis";
  auto geo = isl.kayit.find("geometri");
  if (geo == isl.kayit.end()) throw KullaniciHatasi(dil::c("İşlem kaydında eksik alan: ") + "geometri");
  const Zincir zin = zincir(pr, *geo, &b);
  if (zin.empty()) return false;
  const double P = kayit::gerekli(tek, "hatve");
  // A lead of zero or less is no thread; the open moves (none are computed
  // for it) stand instead.
  if (!(P > 0.0)) return false;

  double R = zin.front().r, u_a = zin.front().z, u_b = zin.front().z;
  for (const Nokta2& n : zin) {
    R = ic ? std::min(R, n.r) : std::max(R, n.r);
    u_a = std::min(u_a, n.z);
    u_b = std::max(u_b, n.z);
  }
  const double derinlik = kayit::sayi_dolu(tek, "derinlik", 0.0);
  const double h = derinlik != 0.0 ? derinlik : (ic ? 0.5413 : 0.6134) * P;
  const double paso = kayit::sayi_dolu(tek, "paso", 0.0);
  double n_gercek = paso != 0.0 ? paso : std::max(4.0, static_cast<double>(tam_yuvarla(h / 0.12)));
  n_gercek = std::max(1.0, std::trunc(n_gercek));
  if (!(n_gercek <= kEnCokDisPaso)) {
    throw KullaniciHatasi(dil::c("Diş paso sayısı çok büyük: ") + _f(n_gercek, 0));
  }
  const std::int64_t n = static_cast<std::int64_t>(n_gercek);
  const double ilk_paso = kayit::sayi(tek, "ilk_paso", 0.0);
  const double ilk = ilk_paso > 0.0 ? ilk_paso : h * std::sqrt(1.0 / static_cast<double>(n));
  const double u_bas = u_b + kayit::sayi(tek, "giris", 2.0 * P) - kay;
  const double u_son = u_a + kayit::sayi(tek, "cikis_payi", 0.0) - kay;
  double x_ic = ic ? 2.0 * (R + h) : 2.0 * (R - h);
  double x_guv = ic ? 2.0 * (R - h - 1.0) : 2.0 * (R + 1.0);
  const std::int64_t agiz = std::max<std::int64_t>(1, kayit::tam_dolu(tek, "agiz", 1));
  if (agiz > static_cast<std::int64_t>(kEnCokDisPaso)) {
    throw KullaniciHatasi(dil::c("Diş ağız sayısı çok büyük: ") + tam_metni(agiz));
  }
  const double dmin = std::max(0.001, kayit::sayi_dolu(tek, "en_kucuk", 0.05));
  const double konik = kayit::sayi_dolu(tek, "konik", 0.0);
  const double g_aci = kayit::sayi_dolu(tek, "giris_acisi", 0.0);
  const std::int64_t bos_paso = kayit::tam(tek, "bos_paso", 1);

  double Rk = 0.0;
  if (std::fabs(konik) > 1e-09) {
    Rk = -(konik / 2.0) * (u_bas - u_son) / std::max(u_b - u_a, 1e-09);
    x_ic += konik;
    x_guv = ic ? std::min(x_guv, x_guv + konik) : std::max(x_guv, x_guv + konik);
  }
  const std::int64_t aa = takim_acisi(g_aci);
  // An inner thread that starts deep in the bore is reached along the axis,
  // from where the computed passes enter the bore, and left the same way: a
  // straight rapid to its start would cross the wall.
  std::optional<double> u_giris;
  if (ic && isl._yol && !isl._yol->hareketler.empty()) {
    double u = isl._yol->hareketler.front().u;
    for (const Hareket& m : isl._yol->hareketler) u = std::max(u, m.u);
    if (u - kay > u_bas + 1e-6) u_giris = u - kay;
  }
  auto gir = [&] {
    if (u_giris) p.hizli(x_guv, *u_giris);
  };

  if (fanuc_ailesi(kon)) {
    gir();
    for (std::int64_t k = 0; k < agiz; ++k) {
      p.hizli(x_guv, u_bas + static_cast<double>(k) * P);
      p.yaz("G76 P" + sifir_dolgulu(bos_paso, 2) + "00" + sifir_dolgulu(aa, 2) + " Q" + mikron(dmin) + " R" +
            p.s(0.02));
      std::string ikinci = "G76 X" + p.s(x_ic) + " Z" + p.s(u_son);
      if (Rk != 0.0) ikinci += " R" + p.s(Rk);
      ikinci += " P" + mikron(h) + " Q" + mikron(ilk) + " F" + p.s(P * static_cast<double>(agiz), 4);
      p.yaz(ikinci);
    }
    p.hizli(x_guv, u_bas);
    gir();
    return true;
  }
  if (agiz > 1 || std::fabs(konik) > 1e-09) return false;
  if (kon == "Haas") {
    gir();
    p.hizli(x_guv, u_bas);
    for (std::int64_t k = 1; k <= n; ++k) {
      const double d = h * std::sqrt(static_cast<double>(k) / static_cast<double>(n));
      const double x = ic ? 2.0 * (R + d) : 2.0 * (R - d);
      p.yaz("G92 X" + p.s(x) + " Z" + p.s(u_son) + " F" + p.s(P, 4));
    }
    p.hizli(x_guv, u_bas);
    gir();
    return true;
  }
  return false;
}

}  // namespace redav
