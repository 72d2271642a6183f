// The tool record.
//
// The rest of the tool module, namespace redav::takim:
//   tablolar.hpp  kinds, categories, drill types, material groups, ISLEM_TAKIM
//   kesme.hpp     varsayilan_kesme, kesme_verisi, malzeme_grubu
//   tamamla.hpp   tamamla (completion from ISO codes and kind defaults)
//   hazir.hpp     kategori, yeni_takim, canli_varsayilanlar, default list
//   kutuphane.hpp tool library file
//   taret_no.hpp  turret numbering;  esleme.hpp  tool-number mapping
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json.hpp"

namespace redav {

struct MatkapBilgisi;

// A tool. `kesme` (group -> KesmeDegerleri), `duzeltme` (machine name ->
// TezgahDuzeltmesi) and `olcu` (letter -> value) are keyed records owned by
// the tool. Fields in this order are the key order of `sozluk`.
struct Takim {
  std::int64_t no = 1;
  std::int64_t ofset = 1;
  std::string ad{};
  std::string tur = "dis_kalem";
  std::string el = "sag";
  std::string yon = "M03";
  std::string uc_kodu{};
  double uc_r = 0.8;
  double uc_aci = 80.0;
  double yaklasma = 95.0;
  double genislik = 3.0;
  double max_derinlik = 6.0;
  double cap = 10.0;
  double uc_acisi = 118.0;
  std::string tutucu{};
  bool sogutma = true;
  std::string aciklama{};
  std::string yonelim = "radyal";
  std::int64_t agiz = 4;
  double hatve = 0.0;
  std::string kategori{};
  bool ic_sogutma = false;
  std::int64_t taret = 1;
  std::int64_t istasyon = 0;
  std::string konum{};
  std::string uc_sekil{};
  std::string uc_bosluk{};
  std::string uc_tolerans{};
  std::string uc_tip{};
  double ic_cap = 0.0;
  double kalinlik = 0.0;
  double sap_h = 0.0;
  double sap_b = 0.0;
  double tutucu_boy = 0.0;
  double bara_cap = 0.0;
  std::string matkap_tipi{};
  double cap2 = 0.0;
  double basamak_boy = 0.0;
  Json kesme = Json::object();
  Json duzeltme = Json::object();
  std::string id_no{};
  std::string montaj{};
  std::string sogutma_m{};
  double ofset_x = 0.0;
  double ofset_z = 0.0;
  std::int64_t uc_yonu_t = 0;
  std::string mesaj{};
  std::string bakis = "normal";
  std::string yuva{};
  std::string parametrik{};
  Json olcu = Json::object();

  // Read-only properties; none of them fails.
  std::string matkap_tip() const;
  const MatkapBilgisi* matkap_bilgi() const;
  bool yan_mi() const;
  bool eksenel_mi() const;
  bool ic_mi() const;
  bool canli_mi() const;
  std::string yuva_tipi() const;
  std::int64_t uc_yonu() const;
  std::string tur_adi() const;

  // The keyed form (TakimSozlugu): every field under its name, in field order.
  Json sozluk() const;
  // Field-name keys taken (deep copies), missing ones at their defaults, then
  // `tamamla`. Throws KullaniciHatasi when `d` is not an object.
  static Takim sozlukten(const Json& d);
};

}  // namespace redav
