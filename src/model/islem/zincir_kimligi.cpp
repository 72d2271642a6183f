#include "model/islem/zincir_kimligi.hpp"

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "model/islem/tablolar.hpp"

namespace redav::islem {

namespace {

[[noreturn]] void okunamadi(const std::string& neden) {
  throw KullaniciHatasi(dil::c("Zincir kimliği okunamadı: ") + dil::c(neden));
}

// A stored value in comparable form: numbers and booleans as reals (so 2,
// 2.0 and true/1 agree, and -0.0 is 0.0), lists element by element.
Json karsilastirilir(const Json& v) {
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  if (v.is_number()) return v.get<double>() + 0.0;
  if (v.is_array()) {
    Json r = Json::array();
    for (const Json& e : v) r.push_back(karsilastirilir(e));
    return r;
  }
  return v;
}

Json saklanan(const Json& d, const char* anahtar, const Json& varsayilan) {
  auto it = d.find(anahtar);
  return it == d.end() ? varsayilan : karsilastirilir(*it);
}

// A length field: the stored value when set, else 0, rounded to 4 decimals.
double uzunluk(const Json& g, const char* anahtar) {
  if (!kayit::ayarli(g, anahtar)) return 0.0;
  std::optional<double> v = json_gercek(g[anahtar]);
  if (!v) okunamadi(std::string("\"") + anahtar + "\" bir sayı değil.");
  return yuvarla(*v, 4) + 0.0;
}

// A list field: empty when not set, else a list.
Json liste(const Json& g, const char* anahtar) {
  if (!kayit::ayarli(g, anahtar)) return Json::array();
  const Json& v = g[anahtar];
  if (!v.is_array()) okunamadi(std::string("\"") + anahtar + "\" bir liste değil.");
  return v;
}

}  // namespace

std::size_t ZincirKimligi::hash() const { return std::hash<Json>{}(alanlar); }

ZincirKimligi geometri_anahtari(const Islem& isl) {
  const Json& g = isl.geometri();
  const Json& tk = isl.teknoloji();
  auto tur = isl.kayit.find("tur");
  if (tur == isl.kayit.end() || !tur->is_string()) okunamadi("İşlem türü yok.");

  Json son_ek = Json::array();
  for (const Json& n : liste(g, "son_ek")) {
    if (!n.is_array()) okunamadi("\"son_ek\" noktası bir koordinat listesi değil.");
    son_ek.push_back(karsilastirilir(n));
  }
  Json seviye = Json::array();
  if (kayit::ayarli(tk, "seviye"))
    for (std::string_view k : SEVIYE_ALANLARI) seviye.push_back(saklanan(tk, std::string(k).c_str(), nullptr));

  ZincirKimligi z;
  Json& a = z.alanlar;
  a.push_back(saklanan(isl.kayit, "baglama", nullptr));
  a.push_back(tur->get_ref<const std::string&>().starts_with("ic"));
  a.push_back(karsilastirilir(liste(g, "parcalar")));
  a.push_back(saklanan(g, "bosluk", "buyuk"));
  a.push_back(uzunluk(g, "uzatma_bas"));
  a.push_back(uzunluk(g, "uzatma_son"));
  a.push_back(kayit::ayarli(g, "ters"));
  a.push_back(std::move(son_ek));
  a.push_back(saklanan(g, "uzatma_yon", "teget"));
  a.push_back(uzunluk(g, "kirp_bas"));
  a.push_back(uzunluk(g, "kirp_son"));
  a.push_back(std::move(seviye));
  a.push_back(saklanan(tk, "yon", "ileri"));
  return z;
}

std::vector<const Islem*> kaba_islemleri(const Proje& proje, std::string_view tur, std::int64_t baglama_no,
                                         std::optional<std::int64_t> once_id) {
  std::string_view kaba;
  if (tur == "dis_finis")
    kaba = "dis_kaba";
  else if (tur == "ic_finis")
    kaba = "ic_kaba";
  else
    return {};
  std::vector<const Islem*> r;
  for (const Islem& isl : proje.islemler) {
    if (once_id) {
      auto id = isl.kayit.find("id");
      if (id != isl.kayit.end() && id->is_number() && *id == Json(*once_id)) break;
    }
    if (isl.tur() == kaba && isl.baglama() == baglama_no) r.push_back(&isl);
  }
  return r;
}

Islem& kabadan_geometri(Islem& isl, const Islem& kaba) {
  Json geo = Json::object();
  for (const auto& [anahtar, deger] : kaba.geometri().items())
    for (std::string_view k : GEO_ALANLARI)
      if (anahtar == k) geo[anahtar] = deger;
  auto id = kaba.kayit.find("id");
  geo["kaynak"] = {{"tur", "kaba"}, {"id", id == kaba.kayit.end() ? Json(nullptr) : *id}};
  isl.kayit["geometri"] = std::move(geo);

  const Json& tk = kaba.teknoloji();
  Json& tek = isl.ic_kayit("teknoloji");
  auto al = [&](std::string_view k) {
    auto it = tk.find(k);
    if (it != tk.end()) tek[std::string(k)] = *it;
  };
  for (std::string_view k : SEVIYE_ALANLARI) al(k);
  al("yon");
  tek["cep_atla"] = kayit::bayrak_eksikse(tk, "cep_atla", true);
  auto cep_aci = tk.find("cep_aci");
  tek["cep_aci"] = cep_aci == tk.end() ? Json("duz") : *cep_aci;
  return isl;
}

}  // namespace redav::islem
