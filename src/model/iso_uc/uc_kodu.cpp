#include "model/iso_uc/uc_kodu.hpp"

#include <algorithm>
#include <cmath>

#include "core/sayi.hpp"
#include "core/utf8.hpp"
#include "model/iso_uc/desen.hpp"
#include "model/iso_uc/profil.hpp"
#include "model/iso_uc/tablolar.hpp"
#include "model/iso_uc/ortak.hpp"

namespace redav::iso_uc {

namespace {

bool rakam_mi(std::string_view kod) {
  return !kod.empty() && std::all_of(kod.begin(), kod.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Two ASCII digits as a number (the patterns guarantee the form).
int sayi(std::string_view kod) {
  int n = 0;
  for (char c : kod) n = n * 10 + (c - '0');
  return n;
}

const KodDegeri* en_yakin_kod(std::span<const KodDegeri> tablo, double x) {
  return en_yakin(tablo, x, [](const KodDegeri& k) { return k.deger; });
}

}  // namespace

std::optional<UcBilgisi> uc_coz(std::string_view kod) {
  const std::string metin = buyuk_harf(kod);
  auto e = desen::eslestir(desen::Tur::uc, metin);
  if (!e) return std::nullopt;
  const auto& g = e->grup;
  const Sekil* sekil = sekil_bul(g[1]);
  if (!sekil || !harf_bul(BOSLUK, g[2])) return std::nullopt;

  UcBilgisi u;
  u.sekil = g[1];
  u.bosluk = g[2];
  u.tolerans = g[3];
  u.tur = g[4];
  u.boy_kodu = g[5];
  u.kal_kodu = g[6];
  u.r_kodu = g[7];
  u.ek = bosluk_kirp(g[8]);

  if (const KodDegeri* b = kod_bul(boy_ic(u.sekil), u.boy_kodu))
    u.ic = b->deger;
  else if (rakam_mi(u.boy_kodu))
    u.ic = _ic_kenardan(u.sekil, sayi(u.boy_kodu));
  else
    return std::nullopt;

  if (const KodDegeri* k = kod_bul(KALINLIK, u.kal_kodu))
    u.kalinlik = k->deger;
  else
    u.kalinlik = rakam_mi(u.kal_kodu) ? sayi(u.kal_kodu) * 0.79 : 4.76;

  if (u.sekil == "R" || u.r_kodu == "M0")
    u.r = u.ic / 2.0;
  else if (const KodDegeri* r = kod_bul(RADYUS, u.r_kodu))
    u.r = r->deger;
  else
    u.r = sayi(u.r_kodu) / 10.0;

  u.uc_aci = sekil->aci;
  const UcTuru* tur = harf_bul(TURLER, u.tur);
  u.delik = tur ? tur->delik : true;
  u.kirici = tur ? tur->kirici : false;
  return u;
}

std::string uc_kodu(std::string_view sekil, std::string_view bosluk, std::string_view tolerans,
                    std::string_view tur, double ic, double kalinlik, double r, std::string_view ek) {
  std::string boy;
  if (const KodDegeri* b = en_yakin_kod(boy_ic(sekil), ic)) {
    boy = b->kod;
  } else {
    const Sekil* s = sekil_bul(sekil);
    const double eps = s ? s->aci : 80.0;
    const double sinus = std::max(std::sin(detay::radyan(eps)), 1e-06);
    boy = detay::iki_hane(tam_yuvarla(ic / sinus));
  }
  const std::string_view kal = en_yakin_kod(KALINLIK, kalinlik)->kod;
  const std::string_view kose = sekil == "R" ? std::string_view("M0") : en_yakin_kod(RADYUS, r)->kod;

  std::string kod;
  kod.append(sekil).append(bosluk).append(tolerans).append(tur);
  kod.append(" ").append(boy).append(kal).append(kose);
  if (!ek.empty()) kod.append(" ").append(ek);
  return kod;
}

std::string uc_boyu_kodu(std::string_view sekil, double ic) {
  if (const KodDegeri* b = en_yakin_kod(boy_ic(sekil), ic)) return std::string(b->kod);
  return detay::iki_hane(tam_yuvarla(ic));
}

double delik_cap(double ic) { return yuvarla(0.4 * ic + 0.1, 2); }

}  // namespace redav::iso_uc
