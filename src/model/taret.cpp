#include "model/taret.hpp"

#include <algorithm>

#include "core/kayit_oku.hpp"
#include "model/alan_oku.hpp"

namespace redav::tezgah {
namespace {

std::int64_t istasyon_sinirla(std::int64_t n) { return std::clamp<std::int64_t>(n, 1, kTaretEnCokIstasyon); }

Json yeni_yuva(bool canli) {
  Json y = Json::object();
  y["tip"] = "ikisi";
  y["canli"] = canli;
  return y;
}

std::string taret_adi(std::int64_t no) {
  for (const auto& s : TARET_ADLARI)
    if (s.no == no) return std::string(s.ad);
  return "Taret " + std::to_string(no);
}

bool metin_tabloda(const Json& v, std::span<const AnahtarAd> tablo) {
  return v.is_string() && tabloda_mi(tablo, v.get_ref<const std::string&>());
}

}  // namespace

TaretKaydi taret_varsayilan(const Tezgah& tz, std::int64_t no) {
  std::int64_t istasyon = 12;
  if (no == 1 && tz.taret_istasyon != 0) istasyon = tz.taret_istasyon;
  // An outside value must not make thousands of slots.
  istasyon = istasyon_sinirla(istasyon);
  Json r = Json::object();
  r["no"] = no;
  r["ad"] = taret_adi(no);
  r["tip"] = "disk";
  r["istasyon"] = istasyon;
  r["konum"] = no == 2 ? "on" : "arka";
  r["cap"] = istasyon > 1 ? 320.0 : 120.0;
  r["z"] = 120.0;
  r["aci0"] = 0.0;
  r["aralik"] = 50.0;
  Json yuvalar = Json::array();
  for (std::int64_t k = 0; k < istasyon; ++k) yuvalar.push_back(yeni_yuva(tz.c_ekseni));
  r["yuvalar"] = std::move(yuvalar);
  return r;
}

TaretKaydi taret_duzelt(const Json& d, const Tezgah& tz) {
  const Json bos = Json::object();
  const Json& g = d.is_object() ? d : bos;
  auto deger = [&](const char* anahtar) -> const Json* {
    auto it = g.find(anahtar);
    return it == g.end() ? nullptr : &*it;
  };

  std::int64_t no = 1;
  if (const Json* v = deger("no"); v && json_dogru_mu(*v)) no = alan::tam_deger(*v).value_or(1);

  Json r = taret_varsayilan(tz, no);

  if (const Json* v = deger("ad"); v && v->is_string()) r["ad"] = *v;

  if (const Json* v = deger("istasyon")) {
    std::int64_t n = json_dogru_mu(*v) ? alan::tam_deger(*v).value_or(r["istasyon"].get<std::int64_t>()) : 1;
    r["istasyon"] = istasyon_sinirla(n);
  }
  const auto istasyon = static_cast<std::size_t>(r["istasyon"].get<std::int64_t>());

  if (const Json* v = deger("tip")) r["tip"] = metin_tabloda(*v, TARET_TIPLERI) ? *v : Json("disk");
  if (const Json* v = deger("konum")) r["konum"] = metin_tabloda(*v, TARET_KONUM) ? *v : Json("arka");

  for (const char* anahtar : {"cap", "z", "aci0", "aralik"}) {
    if (auto x = kayit::sayi_okunursa(g, anahtar)) r[anahtar] = *x;
  }

  Json yuvalar = Json::array();
  if (const Json* v = deger("yuvalar")) {
    if (v->is_array()) {
      for (const auto& y : *v) {
        if (yuvalar.size() >= istasyon) break;
        if (y.is_object()) yuvalar.push_back(y);
      }
    }
  } else {
    yuvalar = r["yuvalar"];
  }
  while (yuvalar.size() > istasyon) yuvalar.erase(yuvalar.size() - 1);
  while (yuvalar.size() < istasyon) yuvalar.push_back(yeni_yuva(tz.c_ekseni));
  for (auto& y : yuvalar) {
    auto it = y.find("tip");
    if (it == y.end() || !metin_tabloda(*it, YUVA_TIPLERI)) y["tip"] = "ikisi";
    y["canli"] = kayit::ayarli(y, "canli");
  }
  r["yuvalar"] = std::move(yuvalar);
  return r;
}

TaretKaydi taret_duzelt(const Json& d) { return taret_duzelt(d, Tezgah{}); }

std::vector<TaretKaydi> taret_listesi(const Tezgah& tz) {
  std::vector<TaretKaydi> liste;
  for (const auto& d : tz.taretler) {
    if (liste.size() >= kTaretEnCokKayit) break;
    if (d.is_object()) liste.push_back(taret_duzelt(d, tz));
  }
  if (liste.empty()) liste.push_back(taret_varsayilan(tz, 1));
  std::stable_sort(liste.begin(), liste.end(), [](const Json& a, const Json& b) {
    return a["no"].get<std::int64_t>() < b["no"].get<std::int64_t>();
  });
  return liste;
}

std::optional<TaretKaydi> taret(const Tezgah& tz, std::int64_t no) {
  for (auto& r : taret_listesi(tz))
    if (r["no"].get<std::int64_t>() == no) return std::move(r);
  return std::nullopt;
}

std::string yuva_uyarisi(const Tezgah& tz, std::int64_t taret_no, std::int64_t istasyon,
                         const std::string& yuva_tipi, bool canli) {
  const std::int64_t n = taret_no != 0 ? taret_no : 1;
  auto tr = taret(tz, n);
  if (!tr) return "Tezgâhta taret " + std::to_string(n) + " tanımlı değil.";
  const std::int64_t adet = (*tr)["istasyon"].get<std::int64_t>();
  const std::string s = std::to_string(istasyon);
  if (istasyon < 1 || istasyon > adet)
    return "İstasyon " + s + " tarette yok (1…" + std::to_string(adet) + ").";
  const Json& yuva = (*tr)["yuvalar"][static_cast<std::size_t>(istasyon - 1)];
  const std::string tip = yuva["tip"].get<std::string>();
  if (tip != "ikisi" && tip != yuva_tipi)
    return "İstasyon " + s + " yalnız " + (tip == "radyal" ? "radyal" : "eksenel") + " takım alır.";
  if (canli && !yuva["canli"].get<bool>()) return "İstasyon " + s + " canlı (dönen) takım almaz.";
  return "";
}

}  // namespace redav::tezgah
