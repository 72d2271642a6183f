#include "model/takim/kesme.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/sayi.hpp"
#include "core/utf8.hpp"
#include "model/takim/tablolar.hpp"

namespace redav::takim {

namespace {

// Per-group base values, in GRUPLAR order.
struct GrupTablosu {
  std::int64_t vc_kaba;
  double f_kaba, ap_kaba;
  std::int64_t vc_finis;
  double f_finis, ap_finis;
  std::int64_t matkap_vc, kilavuz_vc, freze_vc;
  double freze_fz;
};
constexpr std::array<GrupTablosu, 7> TABLO{{
    {220, 0.28, 2.5, 260, 0.12, 0.5, 90, 12, 110, 0.03},    // P
    {180, 0.25, 2.0, 220, 0.1, 0.4, 75, 10, 90, 0.025},     // PA
    {160, 0.22, 2.0, 190, 0.1, 0.4, 55, 6, 70, 0.02},       // M
    {200, 0.3, 2.5, 240, 0.15, 0.5, 90, 12, 100, 0.035},    // K
    {500, 0.3, 3.0, 600, 0.12, 0.5, 200, 25, 300, 0.05},    // N
    {300, 0.25, 2.0, 350, 0.1, 0.4, 120, 15, 160, 0.04},    // NB
    {300, 0.2, 2.0, 350, 0.1, 0.4, 100, 15, 200, 0.05},     // S
}};
static_assert(TABLO.size() == GRUPLAR.size());

// Factors of the turning kinds; a negative value keeps the group's value.
struct Carpan {
  std::string_view tur;
  double c, f_kaba, f_finis, ap_kaba;
};
constexpr std::array<Carpan, 7> CARPAN{{
    {"dis_kalem", 1.0, -1, -1, -1},
    {"ic_kalem", 0.85, 0.2, 0.1, 1.5},
    {"dis_kanal", 0.7, 0.07, 0.05, -1},
    {"ic_kanal", 0.6, 0.05, 0.04, -1},
    {"kesme", 0.65, 0.07, 0.05, -1},
    {"dis_dis", 0.6, -1, -1, -1},
    {"ic_dis", 0.55, -1, -1, -1},
}};

Json kayit(Json vc_kaba, double f_kaba, double ap_kaba, Json vc_finis, double f_finis, double ap_finis) {
  Json k = Json::object();
  k["vc_kaba"] = std::move(vc_kaba);
  k["f_kaba"] = f_kaba;
  k["ap_kaba"] = ap_kaba;
  k["vc_finis"] = std::move(vc_finis);
  k["f_finis"] = f_finis;
  k["ap_finis"] = ap_finis;
  return k;
}

// Drill depth field: the diameter, at least 1, to one decimal.
double delik_cap(double d) { return yuvarla(std::max(1.0, d), 1); }

Json grup_kaydi(const Takim& t, const GrupTablosu& g) {
  const std::string& tur = t.tur;
  const double D = t.cap;
  const std::int64_t M = g.matkap_vc;

  if (tur == "rayba") {
    std::int64_t vc = tam_yuvarla(M * 0.3);
    double f = yuvarla(0.01 * D + 0.12, 3);
    return kayit(vc, f, 0.2, vc, f, 0.1);
  }
  if (tur == "kademeli_matkap") {
    double d = t.cap2 == 0.0 ? D : t.cap2;
    double f = yuvarla(std::min(0.012 * d + 0.04, 0.3), 3);
    return kayit(M, f, D, M, f, 0.0);
  }
  if (tur == "kilavuz" || tur == "doner_kilavuz") {
    double f = t.hatve == 0.0 ? 1.0 : t.hatve;
    return kayit(g.kilavuz_vc, f, 0.0, g.kilavuz_vc, f, 0.0);
  }
  if (tur == "doner_matkap") {
    double vc = M * 0.9;
    double f = yuvarla(std::min(0.3, 0.012 * D + 0.03), 3);
    return kayit(vc, f, delik_cap(D), vc, f, 0.0);
  }
  if (tur == "parmak_freze") {
    double z = static_cast<double>(std::max<std::int64_t>(1, t.agiz));
    double f = yuvarla(g.freze_fz * z * std::min(1.0, std::max(0.4, D / 10.0)), 3);
    double ap = yuvarla(std::min(3.0, std::max(0.3, 0.15 * D)), 2);
    return kayit(g.freze_vc, f, ap, tam_yuvarla(g.freze_vc * 1.15), yuvarla(f * 0.7, 3), 0.2);
  }
  if (tur == "matkap") {
    const MatkapBilgisi* tip = t.matkap_bilgi();
    std::int64_t vc = tam_yuvarla(M * tip->vc);
    double f = yuvarla(std::min(tip->f.first * D + tip->f.second, 0.4), 3);
    return kayit(vc, f, delik_cap(D), vc, f, 0.0);
  }
  if (tur == "punta") {
    double vc = M * 0.4;
    return kayit(vc, 0.05, delik_cap(D), vc, 0.05, 0.0);
  }
  Carpan c{tur, 1.0, -1, -1, -1};
  for (const auto& satir : CARPAN)
    if (satir.tur == tur) c = satir;
  return kayit(tam_yuvarla(g.vc_kaba * c.c), c.f_kaba >= 0 ? c.f_kaba : g.f_kaba,
               c.ap_kaba >= 0 ? c.ap_kaba : g.ap_kaba, tam_yuvarla(g.vc_finis * c.c),
               c.f_finis >= 0 ? c.f_finis : g.f_finis, g.ap_finis);
}

// Multiplies a stored number by a factor; other values stay as they are.
void carp(Json& kayit, const char* anahtar, double k) {
  auto it = kayit.find(anahtar);
  if (it == kayit.end() || !it->is_number()) return;
  double v = it->get<double>();
  if (std::isfinite(v)) *it = v * k;
}

// The entry of a keyed record when it is a non-empty record itself.
const Json* dolu_kayit(const Json& kayitlar, std::string_view anahtar) {
  if (!kayitlar.is_object()) return nullptr;
  auto it = kayitlar.find(anahtar);
  if (it == kayitlar.end() || !it->is_object() || it->empty()) return nullptr;
  return &*it;
}

}  // namespace

Json varsayilan_kesme(const Takim& t) {
  Json sonuc = Json::object();
  for (std::size_t i = 0; i < GRUPLAR.size(); ++i) sonuc[std::string(GRUPLAR[i].first)] = grup_kaydi(t, TABLO[i]);
  return sonuc;
}

KesmeDegerleri kesme_verisi(const Takim& t, std::string_view malzeme, std::string_view tezgah_ad) {
  const std::string g = malzeme_grubu(malzeme);
  const Json* kendi = dolu_kayit(t.kesme, g);
  KesmeDegerleri k = kendi ? *kendi : varsayilan_kesme(t)[g];

  const Json* dz = dolu_kayit(t.duzeltme, tezgah_ad);
  if (!dz) dz = dolu_kayit(t.duzeltme, STANDART_TEZGAH);
  if (dz) {
    double vc = json_sayi(*dz, "vc", 100.0) / 100.0;
    double f = json_sayi(*dz, "f", 100.0) / 100.0;
    carp(k, "vc_kaba", vc);
    carp(k, "vc_finis", vc);
    carp(k, "f_kaba", f);
    carp(k, "f_finis", f);
  }
  return k;
}

std::string malzeme_grubu(std::string_view malzeme) {
  // Language-neutral lowering leaves "İ" as "i" + U+0307 and "I" as "i", so
  // "ALÜMİNYUM" or "ALAŞIM" would miss; the Turkish lowering is looked at too.
  const std::string m = kucuk_harf(malzeme);
  const std::string m_tr = kucuk_harf_tr(malzeme);
  auto var = [&](std::string_view parca) {
    return m.find(parca) != std::string::npos || m_tr.find(parca) != std::string::npos;
  };
  if (var("paslanmaz")) return "M";
  if (var("alaşım") || var("4140")) return "PA";
  if (var("dökme")) return "K";
  if (var("alüminyum") || var("aluminyum")) return "N";
  if (var("pirinç") || var("bronz")) return "NB";
  if (var("plastik")) return "S";
  return "P";
}

}  // namespace redav::takim
