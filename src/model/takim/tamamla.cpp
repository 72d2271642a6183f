#include "model/takim/tamamla.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "core/sayi.hpp"
#include "model/parametrik/parametrik.hpp"
#include "model/takim/tablolar.hpp"

namespace redav::takim {

namespace {

// Whole-degree included angle -> ISO shape letter.
constexpr std::array<std::pair<std::int64_t, std::string_view>, 7> ACIDAN_SEKIL{{
    {80, "C"}, {55, "D"}, {35, "V"}, {60, "T"}, {90, "S"}, {75, "E"}, {86, "M"},
}};

struct IsoVarsayilan {
  std::string_view bosluk, tolerans, tip;
  double ic_cap, kalinlik;
};
constexpr IsoVarsayilan DIS_KALEM_ISO{"N", "M", "G", 12.7, 4.76};
constexpr IsoVarsayilan IC_KALEM_ISO{"C", "M", "T", 9.525, 3.97};

void doldur(std::string& alan, std::string_view deger) {
  if (alan.empty()) alan = deger;
}
void doldur(double& alan, double deger) {
  if (alan == 0.0) alan = deger;
}

// Bar diameter from the bore: max(6, whole(0.8 c)), c = cap or `bos_cap` when 0.
double bara_capi(double cap, double bos_cap) {
  double c = cap == 0.0 ? bos_cap : cap;
  return std::max(6.0, static_cast<double>(tam_yuvarla(c * 0.8)));
}

void iso_tornalama(Takim& t, const TamamlamaKaynagi& k) {
  const IsoVarsayilan& v = t.tur == "dis_kalem" ? DIS_KALEM_ISO : IC_KALEM_ISO;

  if (auto d = k.uc_coz ? k.uc_coz(t.uc_kodu) : std::nullopt) {
    doldur(t.uc_sekil, d->sekil);
    doldur(t.uc_bosluk, d->bosluk);
    doldur(t.uc_tolerans, d->tolerans);
    doldur(t.uc_tip, d->tur);
    doldur(t.ic_cap, d->ic);
    doldur(t.kalinlik, d->kalinlik);
  }
  if (t.uc_sekil.empty()) {
    std::int64_t aci = tam_yuvarla(t.uc_aci == 0.0 ? 80.0 : t.uc_aci);
    t.uc_sekil = "C";
    for (const auto& [a, harf] : ACIDAN_SEKIL)
      if (a == aci) t.uc_sekil = harf;
  }
  doldur(t.uc_bosluk, v.bosluk);
  doldur(t.uc_tolerans, v.tolerans);
  doldur(t.uc_tip, v.tip);
  doldur(t.ic_cap, v.ic_cap);
  doldur(t.kalinlik, v.kalinlik);

  if (const iso_uc::Sekil* s = iso_uc::sekil_bul(t.uc_sekil)) {
    if (s->harf == 'R')
      t.uc_r = t.ic_cap / 2.0;
    else
      t.uc_aci = s->aci;
  }

  if (t.tur == "dis_kalem") {
    if (auto h = k.tutucu_coz ? k.tutucu_coz(t.tutucu) : std::nullopt) {
      t.yaklasma = h->kr;
      doldur(t.sap_h, h->h);
      doldur(t.sap_b, h->b);
      doldur(t.tutucu_boy, h->boy);
    }
  } else {
    if (auto h = k.bara_coz ? k.bara_coz(t.tutucu) : std::nullopt) {
      t.yaklasma = h->kr;
      doldur(t.bara_cap, h->d);
      doldur(t.tutucu_boy, h->boy);
      if (t.cap == 0.0 || t.cap < h->dmin - 1e-9) t.cap = h->dmin;
    }
    doldur(t.bara_cap, bara_capi(t.cap, 20.0));
  }
}

}  // namespace

const TamamlamaKaynagi& standart_kaynak() {
  static const TamamlamaKaynagi kaynak{
      [](std::string_view kod) { return iso_uc::uc_coz(kod); },
      [](std::string_view kod) { return iso_uc::tutucu_coz(kod); },
      [](std::string_view kod) { return iso_uc::bara_coz(kod); },
      [](std::string_view anahtar) { return parametrik::sablon_var(anahtar); },
      [](Takim& t) { parametrik::uygula(t); },
  };
  return kaynak;
}

void tamamla(Takim& t) { tamamla(t, standart_kaynak()); }

void tamamla(Takim& t, const TamamlamaKaynagi& k) {
  if (!t.parametrik.empty() && k.sablon_var && k.sablon_var(t.parametrik)) {
    if (k.uygula) k.uygula(t);
    return;
  }
  const std::string& tur = t.tur;
  if (tur == "dis_kalem" || tur == "ic_kalem") iso_tornalama(t, k);

  if (tur == "dis_kalem" || tur == "dis_kanal" || tur == "kesme" || tur == "dis_dis") {
    doldur(t.sap_h, 25.0);
    doldur(t.sap_b, 25.0);
    doldur(t.tutucu_boy, 150.0);
  }
  if (tur == "ic_kanal" || tur == "ic_dis") {
    doldur(t.bara_cap, bara_capi(t.cap, 16.0));
    doldur(t.tutucu_boy, 160.0);
  }
  if (tur == "ic_kalem") doldur(t.tutucu_boy, 200.0);

  if (tur == "matkap" && !matkap_tipi_bul(t.matkap_tipi)) {
    const std::string_view* tip = kat_matkap_bul(t.kategori);
    t.matkap_tipi = tip ? std::string(*tip) : std::string("hss");
  }
  if (tur == "kademeli_matkap") {
    doldur(t.cap2, yuvarla(t.cap * 0.65, 1));
    doldur(t.basamak_boy, yuvarla(2 * t.cap2, 1));
  }
}

}  // namespace redav::takim
