// Technology of a new turning operation, by type.
#include <algorithm>
#include <cmath>

#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/derinlik.hpp"
#include "model/islem/devir.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/varsayilan_detay.hpp"
#include "model/takim/kesme.hpp"

namespace redav::islem::detay {

namespace {

bool birinde(std::string_view tur, std::initializer_list<std::string_view> l) {
  return std::find(l.begin(), l.end(), tur) != l.end();
}

// The hole diameter of a selection: twice the radius of the first selected
// element's start point. Nothing without a (valid) selection.
std::optional<double> delik_capi(const IslemProfili& pr, const Json& geometri) {
  auto it = geometri.find("parcalar");
  if (it == geometri.end() || !it->is_array() || it->empty()) return std::nullopt;
  std::optional<std::size_t> i = parca_indeksi((*it)[0], pr.parcalar.size());
  if (!i) return std::nullopt;
  return 2.0 * pr.parcalar[*i].a.r;
}

double delik(const IslemProfili& pr, const Json& geometri, const Baglama* b) {
  return _delik_derinligi(pr, geometri, b).value_or(10.0);
}

}  // namespace

Json torna_teknolojisi(const Proje& proje, const IslemProfili& pr, std::string_view tur,
                       std::optional<Takim>& takim, const Json& kv, const std::vector<Takim>& adaylar,
                       const Json& geometri, const Baglama* b, const Json* dis_kaydi) {
  if (komut_turu_mu(tur)) return ek_varsayilan(tur);

  const bool finis = tur.ends_with("finis");
  const Tezgah tz = proje.tz();
  Json t = Json::object();
  t["vc"] = tam_yuvarla(veri(kv, finis ? "vc_finis" : "vc_kaba", 150.0));
  t["f"] = yuvarla(veri(kv, finis ? "f_finis" : "f_kaba", 0.2), 3);
  t["ap"] = yuvarla(veri(kv, "ap_kaba", 2.0), 2);
  t["sabit_kesme"] = !birinde(tur, {"punta", "delme", "raybalama", "dis_dis", "ic_dis"});
  t["max_devir"] = tz.max_devir;
  t["sogutma"] = true;

  const double punta_cap = takim ? sonlu(0.8 * takim->cap, 5.0) : 5.0;

  if (tur == "alin") {
    t["mod"] = "kaba+finis";
    t["pay_z"] = 0.2;
    t["ap"] = std::min(2.0, t["ap"].get<double>());
    t["f_finis"] = yuvarla(veri(kv, "f_finis", 0.1), 3);
  } else if (tur == "dis_kaba" || tur == "ic_kaba") {
    t["pay_x"] = 0.4;
    t["pay_z"] = 0.1;
    t["profil_paso"] = true;
    t["kaba_tipi"] = "yumusak";
    t["calisma"] = "kaba";
    t["esit_adim"] = false;
    t["geri"] = GERI;
    t["f_finis"] = yuvarla(veri(kv, "f_finis", 0.1), 3);
    t["dongu"] = false;
    t["kompanzasyon"] = false;
    t["yon"] = "ileri";
    t["seviye"] = false;
  } else if (tur == "dis_finis" || tur == "ic_finis") {
    t["dongu"] = false;
    t["kompanzasyon"] = false;
    t["yon"] = "ileri";
    t["seviye"] = false;
    t["giris_tipi"] = "yok";
    t["giris_uz"] = 1.0;
    t["cikis_tipi"] = "yok";
    t["cikis_uz"] = 1.0;
    t["sadece_kalan"] = false;
  } else if (tur == "raybalama") {
    t["derinlik"] = delik(pr, geometri, b);
    t["gaga"] = 0.0;
    t["uc_haric"] = false;
    t["punta_cap"] = 0.0;
  } else if (tur == "punta") {
    t["derinlik"] = 0.0;
    t["gaga"] = 0.0;
    t["uc_haric"] = true;
    t["punta_cap"] = punta_cap;
    t["x_ofset"] = 0.0;
  } else if (tur == "delme") {
    t["derinlik"] = delik(pr, geometri, b);
    t["gaga"] = takim ? sonlu(yuvarla(1.5 * takim->cap, 1), 0.0) : 0.0;
    t["uc_haric"] = true;
    t["punta_cap"] = punta_cap;
    t["x_ofset"] = 0.0;
    matkap_teknolojisi(t, takim ? &*takim : nullptr);
    t["derinlik_modu"] = kayit::ayarli(geometri, "parcalar") ? "geometri" : "deger";
  } else if (tur == "dis_kanal" || tur == "ic_kanal") {
    t["pay_x"] = 0.1;
    t["pay_z"] = 0.05;
    t["adim"] = sonlu(yuvarla(0.8 * (takim ? takim->genislik : 3.0), 2), 2.4);
    t["finis"] = true;
    t["f_finis"] = yuvarla(veri(kv, "f_finis", 0.05), 3);
    t["yan_ilk"] = "z0";
    t["bindirme"] = 0.2;
    t["gaga"] = 0.0;
    t["gaga_geri"] = 0.5;
    t["dongu"] = false;
  } else if (tur == "dis_dis" || tur == "ic_dis") {
    t["hatve"] = 1.5;
    t["derinlik"] = 0.0;
    t["paso"] = 0;
    t["giris"] = 3.0;
    t["cikis_payi"] = 0.0;
    t["bos_paso"] = 1;
    t["ilk_paso"] = 0.0;
    t["en_kucuk"] = 0.05;
    t["giris_acisi"] = 0.0;
    t["agiz"] = 1;
    t["konik"] = 0.0;
    if (dis_kaydi) {
      auto h = dis_kaydi->find("hatve");
      if (h != dis_kaydi->end() && h->is_number() && std::isfinite(h->get<double>())) t["hatve"] = *h;
    }
  } else if (tur == "kesme") {
    t["yavas_bolge"] = 2.0;
    t["konum"] = "sag";
    t["pah"] = 0.0;
    t["radyus"] = 0.0;
    t["gaga"] = 0.0;
  } else if (tur == "kilavuz") {
    // The tap whose drill size (diameter less pitch) is nearest the hole.
    std::optional<double> d = delik_capi(pr, geometri);
    if (takim && d && !adaylar.empty()) {
      const Takim* en = nullptr;
      double en_fark = 0.0;
      for (const Takim& c : adaylar) {
        double fark = std::fabs(c.cap - c.hatve - *d);
        if (!en || fark < en_fark) {
          en = &c;
          en_fark = fark;
        }
      }
      takim = *en;
    }
    const double h = takim && takim->hatve != 0.0 ? takim->hatve : 1.5;
    const Json kv2 = takim ? takim::kesme_verisi(*takim, proje.malzeme, tz.ad) : Json::object();
    t["vc"] = tam_yuvarla(veri(kv2, "vc_kaba", 10.0));
    t["hatve"] = h;
    t["sabit_kesme"] = false;
    t["derinlik"] = std::max(sonlu(yuvarla(delik(pr, geometri, b) - 2.0 * h, 2), 1.0), 1.0);
    t.erase("f");
  }
  return t;
}

}  // namespace redav::islem::detay
