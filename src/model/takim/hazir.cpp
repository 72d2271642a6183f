#include "model/takim/hazir.hpp"

#include <array>
#include <functional>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/utf8.hpp"
#include "model/takim/kesme.hpp"
#include "model/takim/tablolar.hpp"
#include "model/takim/tamamla.hpp"

namespace redav::takim {

namespace {

// Kind presets, where the record defaults do not fit the kind.
void tur_hazirla(Takim& t) {
  const std::string& tur = t.tur;
  if (tur == "dis_kanal") {
    t.uc_r = 0.2;
  } else if (tur == "ic_kanal") {
    t.uc_r = 0.2;
    t.cap = 16.0;
    t.genislik = 2.0;
    t.max_derinlik = 3.0;
  } else if (tur == "kesme") {
    t.uc_r = 0.2;
    t.max_derinlik = 25.0;  // parting radius: bar up to 50 mm
  } else if (tur == "dis_dis" || tur == "ic_dis") {
    t.uc_aci = 60.0;  // metric thread profile
    t.uc_r = 0.1;
    if (tur == "ic_dis") t.cap = 16.0;
  } else if (tur == "punta") {
    t.cap = 6.0;
    t.uc_acisi = 90.0;
  } else if (tur == "matkap") {
    const std::string_view* tip = kat_matkap_bul(t.kategori);
    t.matkap_tipi = tip ? std::string(*tip) : std::string("hss");
    const MatkapBilgisi* bilgi = matkap_tipi_bul(t.matkap_tipi);
    t.uc_acisi = bilgi->uc;
    t.ic_sogutma = bilgi->ic_sog;
    if (t.matkap_tipi == "hss") {
      t.cap = 10.0;
      t.max_derinlik = 80.0;
    } else if (t.matkap_tipi == "karbur") {
      t.cap = 8.0;
      t.max_derinlik = 40.0;
    } else {
      t.cap = 20.0;
      t.max_derinlik = 60.0;
    }
  } else if (tur == "kilavuz") {
    t.cap = 10.0;
    t.hatve = 1.5;
    t.max_derinlik = 25.0;
  } else if (tur == "rayba") {
    t.cap = 10.0;
    t.agiz = 6;
    t.max_derinlik = 40.0;
  } else if (tur == "kademeli_matkap") {
    t.cap = 12.0;
    t.max_derinlik = 40.0;
  } else if (tur == "doner_matkap") {
    t.cap = 8.0;
    t.agiz = 2;
    t.max_derinlik = 40.0;
  } else if (tur == "parmak_freze") {
    t.cap = 10.0;
    t.agiz = 4;
    t.max_derinlik = 22.0;
  } else if (tur == "doner_kilavuz") {
    t.cap = 8.0;
    t.hatve = 1.25;
    t.max_derinlik = 20.0;
  }
}

// ISO insert and holder of the turning categories, right and left hand.
struct IsoHazir {
  std::string_view kat, uc_kodu, tutucu_sag, tutucu_sol;
  double uc_aci, uc_r, yaklasma, ic_cap, kalinlik;
};
constexpr std::array<IsoHazir, 3> ISO_HAZIR{{
    {"kaba", "CNMG 120408", "PCLNR 2525M12", "PCLNL 2525M12", 80.0, 0.8, 95.0, 12.7, 4.76},
    {"finis", "DNMG 110404", "PDJNR 2525M11", "PDJNL 2525M11", 55.0, 0.4, 93.0, 9.525, 4.76},
    {"bara", "CCMT 09T304", "S20S-SCLCR09", "S20S-SCLCL09", 80.0, 0.4, 95.0, 9.525, 3.97},
}};

void kategori_hazirla(Takim& t) {
  const Kategori* k = kategori_bul(t.kategori);
  if (!k || k->tur != t.tur) return;  // category presets only for the category's own kind
  for (const IsoHazir& h : ISO_HAZIR) {
    if (h.kat != t.kategori) continue;
    t.uc_kodu = h.uc_kodu;
    t.tutucu = t.el == "sol" ? h.tutucu_sol : h.tutucu_sag;
    t.uc_aci = h.uc_aci;
    t.uc_r = h.uc_r;
    t.yaklasma = h.yaklasma;
    t.ic_cap = h.ic_cap;
    t.kalinlik = h.kalinlik;
    if (t.tur == "dis_kalem") {
      t.sap_h = 25.0;
      t.sap_b = 25.0;
      t.tutucu_boy = 150.0;
    } else {
      t.bara_cap = 20.0;
      t.tutucu_boy = 250.0;
      t.cap = 25.0;  // smallest bore of a 20 mm bar
    }
  }
}

// A new tool with its presets, not yet completed.
Takim taslak(std::string_view tur, std::int64_t no, std::string_view kat, std::string_view el) {
  const std::string_view* tur_adi = tur_adi_bul(tur);
  if (!tur_adi) throw KullaniciHatasi(dil::c("Bilinmeyen takım türü: ") + std::string(tur));
  Takim t;
  t.tur = tur;
  t.no = no;
  t.ofset = no;
  t.kategori = kat;
  t.el = el;
  const std::string_view* kat_adi = kategori_adi_bul(kat);
  t.ad = "Yeni " + kucuk_harf_tr(kat_adi ? *kat_adi : *tur_adi);
  tur_hazirla(t);
  kategori_hazirla(t);
  return t;
}

void bitir(Takim& t) {
  tamamla(t);
  t.kesme = varsayilan_kesme(t);
}

// A built-in tool: the presets of kind and category, then `ayar`.
Takim hazir(std::string_view tur, std::string_view kat, std::int64_t no, std::string_view ad,
            const std::function<void(Takim&)>& ayar = {}) {
  Takim t = taslak(tur, no, kat, "sag");
  t.ad = dil::c(ad);
  if (ayar) ayar(t);
  bitir(t);
  return t;
}

}  // namespace

std::string kategori(const Takim& t) {
  if (!t.kategori.empty()) return t.kategori;
  const std::string& tur = t.tur;
  if (tur == "dis_kalem") return (t.uc_r == 0.0 ? 0.8 : t.uc_r) <= 0.4 ? "finis" : "kaba";
  if (tur == "ic_kalem") return "bara";
  if (tur == "dis_kanal" || tur == "ic_kanal") return "kanal";
  if (tur == "dis_dis" || tur == "ic_dis") return "dis";
  if (tur == "matkap") return std::string(t.matkap_bilgi()->kat);
  if (tur == "kademeli_matkap") return "kademeli";
  if (tur == "kesme" || tur == "punta" || tur == "kilavuz" || tur == "rayba" || canli_tur_mu(tur)) return tur;
  return "kaba";
}

Takim yeni_takim(std::string_view tur, std::int64_t no, std::string_view kat, std::string_view el,
                 const std::optional<std::string>& yonelim) {
  Takim t = taslak(tur, no, kat, el);
  if (yonelim) t.yonelim = *yonelim;
  bitir(t);
  return t;
}

std::vector<Takim> canli_varsayilanlar(std::int64_t bas) {
  auto olcu = [](double cap, std::int64_t agiz, double derinlik, bool eks) {
    return [=](Takim& t) {
      t.cap = cap;
      t.agiz = agiz;
      t.max_derinlik = derinlik;
      if (eks) t.yonelim = "eksenel";
    };
  };
  auto kilavuz = [](double cap, double hatve, double derinlik, bool eks) {
    return [=](Takim& t) {
      t.cap = cap;
      t.hatve = hatve;
      t.max_derinlik = derinlik;
      if (eks) t.yonelim = "eksenel";
    };
  };
  std::vector<Takim> l;
  l.push_back(hazir("doner_matkap", "doner_matkap", bas, "Döner matkap Ø8 (radyal)", olcu(8.0, 2, 40.0, false)));
  l.push_back(hazir("doner_matkap", "doner_matkap", bas + 1, "Döner matkap Ø6 (eksenel)", olcu(6.0, 2, 30.0, true)));
  l.push_back(hazir("parmak_freze", "parmak_freze", bas + 2, "Parmak freze Ø10 Z4 (radyal)", olcu(10.0, 4, 22.0, false)));
  l.push_back(hazir("parmak_freze", "parmak_freze", bas + 3, "Parmak freze Ø6 Z3 (radyal)", olcu(6.0, 3, 13.0, false)));
  l.push_back(hazir("parmak_freze", "parmak_freze", bas + 4, "Parmak freze Ø8 Z3 (eksenel)", olcu(8.0, 3, 19.0, true)));
  l.push_back(hazir("doner_kilavuz", "doner_kilavuz", bas + 5, "Döner kılavuz M8×1.25 (radyal)", kilavuz(8.0, 1.25, 20.0, false)));
  l.push_back(hazir("doner_kilavuz", "doner_kilavuz", bas + 6, "Döner kılavuz M6×1 (eksenel)", kilavuz(6.0, 1.0, 15.0, true)));
  l.push_back(hazir("kilavuz", "kilavuz", bas + 7, "Kılavuz M10×1.5 (sabit)", kilavuz(10.0, 1.5, 25.0, false)));
  l.push_back(hazir("parmak_freze", "parmak_freze", bas + 8, "Parmak freze Ø4 Z2 (eksenel)", olcu(4.0, 2, 11.0, true)));
  l.push_back(hazir("doner_matkap", "doner_matkap", bas + 9, "Pah / gravür takımı Ø10 90° (eksenel)", [&](Takim& t) {
    olcu(10.0, 2, 5.0, true)(t);
    t.uc_acisi = 90.0;
  }));
  return l;
}

std::vector<Takim> varsayilan_takimlar() {
  std::vector<Takim> l;
  l.push_back(hazir("dis_kalem", "kaba", 1, "Kaba dış tornalama CNMG 120408"));
  l.push_back(hazir("dis_kalem", "finis", 2, "Finiş dış tornalama DNMG 110404"));
  l.push_back(hazir("ic_kalem", "bara", 3, "Delik barası Ø20 CCMT 09T304"));
  l.push_back(hazir("dis_kanal", "kanal", 4, "Dış kanal 3 mm"));
  l.push_back(hazir("kesme", "kesme", 5, "Kesme kalemi 3 mm"));
  l.push_back(hazir("dis_dis", "dis", 6, "Dış diş 60°"));
  l.push_back(hazir("punta", "punta", 7, "Punta matkabı Ø6 90°"));
  l.push_back(hazir("matkap", "matkap", 8, "HSS matkap Ø10"));
  l.push_back(hazir("matkap", "karbur_matkap", 9, "Karbür matkap Ø8"));
  l.push_back(hazir("matkap", "u_drill", 10, "U-drill Ø20"));
  l.push_back(hazir("ic_kanal", "", 11, "İç kanal 2 mm"));
  l.push_back(hazir("ic_dis", "", 12, "İç diş 60°"));
  for (Takim& t : canli_varsayilanlar(13)) l.push_back(std::move(t));
  return l;
}

std::vector<Takim> hazir_takimlar() {
  std::vector<Takim> l;
  for (Takim& t : varsayilan_takimlar())
    if (t.tur == "dis_kalem" || t.tur == "ic_kalem" || t.tur == "punta" || t.tur == "matkap" || t.canli_mi() ||
        t.tur == "kilavuz")
      l.push_back(std::move(t));
  return l;
}

}  // namespace redav::takim
