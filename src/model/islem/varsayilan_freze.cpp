// New live-tool operations: proposed features, the live tool that fits the
// first of them, and the type's technology.
#include <algorithm>
#include <cmath>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/alan_oku.hpp"
#include "model/islem/takim_secimi.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/varsayilan_detay.hpp"
#include "model/takim/kesme.hpp"

namespace redav::islem {

namespace {

using detay::sonlu;
using detay::takim_etiketi;
using detay::veri;

double uc_acisi(const Takim& t) { return t.uc_acisi == 0.0 ? 118.0 : t.uc_acisi; }

double sinirla(double v, double a, double b) { return std::min(std::max(v, a), b); }

// The feature numbered `no` among the analysis' live-tool features.
std::optional<Json> ozellik(const IslemProfili& pr, std::int64_t no) {
  if (!pr.ozellikler) return std::nullopt;
  for (Json& o : pr.ozellikler()) {
    auto n = o.find("no");
    if (n != o.end() && n->is_number() && alan::tam_deger(*n) == no) return std::move(o);
  }
  return std::nullopt;
}

std::optional<double> sayi(const Json& o, const char* anahtar) {
  auto it = o.find(anahtar);
  if (it == o.end() || !it->is_number()) return std::nullopt;
  double v = it->get<double>();
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The smaller planform extent of a pocket.
std::optional<double> kisa_kenar(const Json& o) {
  auto it = o.find("boyut");
  if (it == o.end() || !it->is_array() || it->size() < 2) return std::nullopt;
  const Json& a = (*it)[0];
  const Json& b = (*it)[1];
  if (!a.is_number() || !b.is_number()) return std::nullopt;
  double m = std::min(a.get<double>(), b.get<double>());
  return std::isfinite(m) ? std::optional<double>(m) : std::nullopt;
}

// The largest diameter among the candidates that pass, the first of equal
// ones; null when none passes.
template <typename Filtre>
const Takim* en_buyuk_cap(const std::vector<Takim>& l, Filtre gecer) {
  const Takim* en = nullptr;
  for (const Takim& c : l)
    if (gecer(c) && (!en || c.cap > en->cap)) en = &c;
  return en;
}

struct Secim {
  const Takim* takim = nullptr;
  std::string uyari;
};

// The tool for the first proposed feature `oz` among candidates sorted with
// the wanted orientation first.
Secim takim_sec(const std::vector<Takim>& l, std::string_view tur, const std::string& yon,
                const std::optional<Json>& oz) {
  Secim s;
  if (l.empty()) return s;
  s.takim = &l.front();
  auto yedek = [&](const char* neden) {
    s.uyari = dil::c(neden) + " " + takim_etiketi(*s.takim);
  };
  const bool delme = tur == "radyal_delme" || tur == "eksenel_delme" || tur == "egik_delme";
  const bool kilavuz = tur == "kilavuz_radyal" || tur == "kilavuz_eksenel";

  if (delme && oz) {
    if (auto cap = sayi(*oz, "cap")) {
      const Takim* bulunan = nullptr;
      for (const Takim& c : l)
        if (std::fabs(c.cap - *cap) < 0.001 && c.yonelim == s.takim->yonelim) {
          bulunan = &c;
          break;
        }
      if (bulunan)
        s.takim = bulunan;
      else
        yedek("Delik çapında canlı matkap yok; seçilen takım:");
    }
  } else if (kilavuz && oz) {
    if (auto cap = sayi(*oz, "cap")) {
      const Takim* en = nullptr;
      double en_fark = 0.0;
      for (const Takim& c : l) {
        if (c.yonelim != s.takim->yonelim) continue;
        double fark = std::fabs(c.cap - c.hatve - *cap);
        if (!en || fark < en_fark) {
          en = &c;
          en_fark = fark;
        }
      }
      if (en) s.takim = en;
    }
  } else if ((tur == "alin_cep" || tur == "profil_freze") && oz) {
    if (auto kenar = kisa_kenar(*oz)) {
      const double sinir = 0.6 * *kenar + 0.000001;
      const Takim* en = en_buyuk_cap(l, [&](const Takim& c) { return c.yonelim == "eksenel" && c.cap <= sinir; });
      if (en)
        s.takim = en;
      else
        yedek("Cebe sığan eksenel parmak freze yok; seçilen takım:");
    }
  } else if (tur == "pah_freze" || tur == "yazi_kazima") {
    const Takim* en = nullptr;
    for (const Takim& c : l) {
      if (c.tur != "doner_matkap" || c.yonelim != yon || uc_acisi(c) > 100.0) continue;
      if (!en || std::fabs(uc_acisi(c) - 90.0) < std::fabs(uc_acisi(*en) - 90.0)) en = &c;
    }
    if (en)
      s.takim = en;
    else if (s.takim->tur == "doner_matkap")
      yedek("Ucu 100° ya da daha sivri döner takım yok; seçilen takım:");
  } else if (tur == "delik_freze" && oz) {
    if (auto cap = sayi(*oz, "cap")) {
      const Takim* en = en_buyuk_cap(l, [&](const Takim& c) { return c.yonelim == "eksenel" && c.cap <= *cap - 0.4; });
      if (en)
        s.takim = en;
      else
        yedek("Deliğe sığan eksenel parmak freze yok; seçilen takım:");
    }
  } else if (tur == "duz_yuzey" && oz) {
    auto y0 = sayi(*oz, "y0");
    auto y1 = sayi(*oz, "y1");
    if (kayit::ayarli(*oz, "kama") && y0 && y1) {
      const double sinir = *y1 - *y0 + 0.000001;
      const Takim* en = en_buyuk_cap(l, [&](const Takim& c) { return c.cap <= sinir; });
      if (en)
        s.takim = en;
      else
        yedek("Kama yoluna sığan parmak freze yok; seçilen takım:");
    }
  }
  return s;
}

}  // namespace

Json detay::freze_teknolojisi(const Proje& proje, const IslemProfili& pr, std::string_view tur, const Takim* t,
                              const Json& kv) {
  const double D = t ? t->cap : 8.0;
  Json k = Json::object();
  k["vc"] = tam_yuvarla(veri(kv, "vc_kaba", 100.0));
  k["f"] = yuvarla(veri(kv, "f_kaba", 0.05), 3);
  k["sabit_kesme"] = false;
  k["max_devir"] = proje.tz().doner_max_devir;
  k["sogutma"] = true;
  auto r2 = [](double v, double yedek) { return sonlu(yuvarla(v, 2), yedek) + 0.0; };
  const double cap_silindir = sonlu(yuvarla(2.0 * pr.r_max, 3), 0.0) + 0.0;

  if (tur == "radyal_delme" || tur == "eksenel_delme" || tur == "egik_delme") {
    k["gaga"] = t ? sonlu(yuvarla(1.5 * t->cap, 1), 0.0) : 0.0;
    k["uc_haric"] = true;
    k["ek_derinlik"] = 0.5;
    k["iki_taraf"] = true;
  } else if (tur == "kilavuz_radyal" || tur == "kilavuz_eksenel") {
    const double h = t && t->hatve != 0.0 ? t->hatve : 1.0;
    k["hatve"] = h;
    k["dip_payi"] = r2(1.5 * h, 1.5);
    k["ek_derinlik"] = 0.5;
    k.erase("f");
  } else if (tur == "alin_kontur") {
    k["ap_z"] = r2(sinirla(0.3 * D, 0.5, 3.0), 2.4);
    k["yan_adim"] = 60.0;
    k["pay"] = 0.0;
  } else if (tur == "alin_cep") {
    k["ap_z"] = r2(sinirla(0.3 * D, 0.5, 3.0), 2.4);
    k["yan_adim"] = 50.0;
    k["pay"] = 0.0;
    k["giris"] = "rampa";
    k["giris_acisi"] = 3.0;
  } else if (tur == "delik_freze") {
    k["ap_z"] = r2(sinirla(0.15 * D, 0.3, 2.0), 1.2);
    k["pay"] = 0.0;
    k["ek_derinlik"] = 0.5;
  } else if (tur == "pah_freze") {
    k["pah"] = 0.5;
    k["uc_payi"] = 0.3;
  } else if (tur == "profil_freze") {
    k["ap_z"] = r2(sinirla(0.5 * D, 0.5, 5.0), 4.0);
    k["pay"] = 0.0;
    k["giris_r"] = r2(0.5 * D, 4.0);
    k["telafi"] = false;
  } else if (tur == "sarili_freze") {
    k["cap"] = cap_silindir;
    k["noktalar"] = "";
    k["derinlik"] = 1.0;
    k["ap"] = 0.5;
  } else if (tur == "yazi_kazima") {
    const double H = sinirla(sonlu(yuvarla(0.15 * pr.r_max, 1), 1.0), 1.0, 5.0);
    const char* metin = "TARVINDAL";
    double W = pr.yazi_genisligi ? pr.yazi_genisligi(metin, H) : 0.0;
    if (!std::isfinite(W)) W = 0.0;
    k["metin"] = metin;
    k["yukseklik"] = H;
    k["derinlik"] = 0.2;
    k["konum"] = "alin";
    k["x"] = yuvarla(-W / 2.0, 2) + 0.0;
    k["y"] = yuvarla(-H / 2.0, 2) + 0.0;
    k["aci"] = 0.0;
    k["z_yuzey"] = 0.0;
    k["cap"] = cap_silindir;
    k["z"] = -10.0;
    k["c"] = 0.0;
  } else if (tur == "duz_yuzey") {
    k["ap"] = r2(veri(kv, "ap_kaba", 1.0), 1.0);
    k["yan_adim"] = 60.0;
    k["pay"] = 0.0;
  }
  return k;
}

Islem _freze_varsayilan(const Proje& proje, const IslemProfili& pr, std::string_view tur, const Baglama* b) {
  // The project stays as it is: tools it lacks are listed on the record and
  // added when the operation is saved.
  std::vector<Takim> eklenecek = canli_takim_onerisi(proje, tur);
  std::vector<Takim> adaylar = uygun_takimlar(proje, tur, eklenecek);

  std::vector<std::int64_t> secim;
  if (pr.varsayilan_secim) secim = pr.varsayilan_secim(tur, b);
  std::optional<Json> oz;
  if (!secim.empty()) oz = ozellik(pr, secim.front());

  const std::string yon = istenen_yonelim(tur);
  std::stable_partition(adaylar.begin(), adaylar.end(), [&](const Takim& t) { return t.yonelim == yon; });
  Secim s = takim_sec(adaylar, tur, yon, oz);

  const Json kv = s.takim ? takim::kesme_verisi(*s.takim, proje.malzeme, proje.tz().ad) : Json::object();
  Json tek = detay::freze_teknolojisi(proje, pr, tur, s.takim, kv);
  Json geo = {{"freze", secim}, {"parcalar", Json::array()}, {"mod", "freze"}};

  Islem isl = detay::yeni_kayit(proje, tur, b ? b->no : 1, s.takim ? s.takim->no : 0, std::move(geo), std::move(tek),
                                true);
  if (!s.takim) isl._uyari.push_back(takim_yok_nedeni(tur));
  if (!s.uyari.empty()) isl._uyari.push_back(s.uyari);
  isl._eklenecek_takimlar = std::move(eklenecek);
  return isl;
}

}  // namespace redav::islem
