#include "model/iso_uc/tutucu_kodu.hpp"

#include <cmath>

#include "core/sayi.hpp"
#include "core/utf8.hpp"
#include "model/iso_uc/desen.hpp"
#include "model/iso_uc/ortak.hpp"
#include "model/iso_uc/tablolar.hpp"

namespace redav::iso_uc {

namespace {

double yaklasma(std::string_view tip) {
  const HarfDegeri* y = harf_bul(YAKLASMA, tip);
  return y ? y->deger : 95.0;
}

double boy(std::string_view harf, double yoksa) {
  const BoyHarfi* b = harf_bul(BOY, harf);
  return b ? b->boy : yoksa;
}

// Two ASCII digits (the patterns guarantee the form).
double sayi(std::string_view kod) { return (kod[0] - '0') * 10 + (kod[1] - '0'); }

std::string_view boy_harfi(double mm) {
  const BoyHarfi* b = en_yakin(BOY, mm, [](const BoyHarfi& s) { return s.boy; });
  return {&b->harf, 1};
}

std::string_view el_harfi(std::string_view el) { return el == "sag" ? "R" : "L"; }

}  // namespace

std::optional<TutucuBilgisi> tutucu_coz(std::string_view kod) {
  const std::string metin = buyuk_harf(kod);
  auto e = desen::eslestir(desen::Tur::tutucu, metin);
  if (!e) return std::nullopt;
  const auto& g = e->grup;
  TutucuBilgisi t;
  t.baglama = g[1];
  t.sekil = g[2];
  t.tip = g[3];
  t.kr = yaklasma(g[3]);
  t.bosluk = g[4];
  t.el = g[5] == "R" ? "sag" : g[5] == "L" ? "sol" : "notr";
  t.h = sayi(g[6]);
  t.b = sayi(g[7]);
  t.boy = boy(g[8], 150.0);
  t.uc_boyu = g[9];
  return t;
}

std::optional<BaraBilgisi> bara_coz(std::string_view kod) {
  const std::string metin = buyuk_harf(kod);
  auto e = desen::eslestir(desen::Tur::bara, metin);
  if (!e) return std::nullopt;
  const auto& g = e->grup;
  BaraBilgisi b;
  b.govde = g[1];
  b.d = sayi(g[2]);
  b.boy = boy(g[3], 200.0);
  b.baglama = g[4];
  b.sekil = g[5];
  b.tip = g[6];
  b.kr = yaklasma(g[6]);
  b.bosluk = g[7];
  b.el = g[8] == "R" ? "sag" : "sol";
  b.dmin = std::ceil(1.25 * b.d);
  b.f = b.dmin / 2.0;
  b.uc_boyu = g[9];
  return b;
}

std::optional<std::size_t> el_konumu(std::string_view kod) {
  const std::string metin = buyuk_harf(kod);
  if (auto e = desen::eslestir(desen::Tur::tutucu, metin)) return e->bas[5];
  if (auto e = desen::eslestir(desen::Tur::bara, metin)) return e->bas[8];
  return std::nullopt;
}

std::string tutucu_kodu(std::string_view baglama, std::string_view sekil, std::string_view tip,
                        std::string_view bosluk, std::string_view el, double h, double b, double boy,
                        std::string_view uc_boyu) {
  std::string kod;
  kod.append(baglama).append(sekil).append(tip).append(bosluk).append(el_harfi(el));
  kod.append(" ").append(detay::iki_hane(tam_kes(h))).append(detay::iki_hane(tam_kes(b)));
  kod.append(boy_harfi(boy)).append(uc_boyu);
  return kod;
}

std::string bara_kodu(std::string_view govde, double d, double boy, std::string_view baglama,
                      std::string_view sekil, std::string_view tip, std::string_view bosluk,
                      std::string_view el, std::string_view uc_boyu) {
  std::string kod;
  kod.append(govde).append(detay::iki_hane(tam_kes(d))).append(boy_harfi(boy)).append("-");
  kod.append(baglama).append(sekil).append(tip).append(bosluk).append(el_harfi(el)).append(uc_boyu);
  return kod;
}

}  // namespace redav::iso_uc
