// Where the chain comes from: the proposal, a manual pick or a roughing
// operation; setup and mode changes, clearing, and the hole depth taken
// from the selected element.
#include "compute/islem_profili.hpp"
#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"
#include "model/islem/derinlik.hpp"
#include "model/islem/zincir_kimligi.hpp"
#include "toolpath/zincir/oneri.hpp"
#include "ui/islem_penceresi/geometri_secimi/geometri_secimi.hpp"
#include "ui/islem_penceresi/geometri_secimi/ic.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

const Json& kaynak_kaydi(const Json& g) {
  static const Json bos = Json::object();
  auto it = g.find("kaynak");
  return it != g.end() && it->is_object() ? *it : bos;
}

}  // namespace

using geo_ic::kaba_etiketi;

std::string GeometriSecimi::_kaynak_metni() const {
  const Json& k = kaynak_kaydi(geo());
  const std::string tur = json_metin(k, "tur", "");
  if (tur == "kaba") {
    if (auto id = k.find("id"); id != k.end() && id->is_number())
      for (const Islem& i : w_.proje->islemler)
        if (Json(i.id()) == *id) return kaba_etiketi(i);
  }
  return tur == "otomatik" ? "Otomatik öneri" : "Elle";
}

void GeometriSecimi::_kaynak_yaz(Json k) {
  geo()["kaynak"] = std::move(k);
  if (sayfa.kaynak_var) sayfa.kaynak_var->set(_kaynak_metni());
}

void GeometriSecimi::_elle_oldu() {
  if (json_metin(kaynak_kaydi(geo()), "tur", "") != "elle") _kaynak_yaz({{"tur", "elle"}});
}

void GeometriSecimi::_kaynak_sec() {
  if (!sayfa.kaynak_var) return;
  const std::string m = metin_bicimi(sayfa.kaynak_var->get());
  if (m.starts_with("Kaba:")) {
    for (const Islem* k : _kaynak_kaba)
      if (kaba_etiketi(*k) == m) {
        _kabadan_al(k);
        return;
      }
    return;
  }
  if (m == "Otomatik öneri") {
    _onerilen();
    return;
  }
  _kaynak_yaz({{"tur", "elle"}});
}

void GeometriSecimi::_onerilen() {
  if (analiz_yok()) return;
  const Baglama* b = w_._b();
  const std::string tur = w_.isl.tur();
  std::optional<Takim> t;
  if (const Json* no = kayit::deger(w_.isl.kayit, "takim_no"); no && no->is_number())
    t = w_.proje->takim(w_.isl.takim_no());
  ParcaListesi l;
  if (t && t->yan_mi() && (tur == "dis_kaba" || tur == "dis_finis")) {
    l = yan_geometri(*w_.pr, b, t->bakis == "aynaya" ? 1 : -1);
  } else {
    l = otomatik_geometri(*w_.pr, tur, b, &w_.proje->baglamalar);
  }
  Json zincir = Json::array();
  for (std::size_t i : l) zincir.push_back(i);
  geo()["parcalar"] = std::move(zincir);
  _kaynak_yaz({{"tur", "otomatik"}});
  _geo_ciz();
}

void GeometriSecimi::_kabadan_al(const Islem* kaba) {
  if (!kaba) {
    const Json& k = kaynak_kaydi(geo());
    if (auto id = k.find("id"); id != k.end() && id->is_number())
      for (const Islem* x : _kaynak_kaba)
        if (Json(x->id()) == *id) {
          kaba = x;
          break;
        }
    if (!kaba && !_kaynak_kaba.empty()) kaba = _kaynak_kaba.back();
    if (!kaba) return;
  }
  const std::string ad = kaba->ad();
  islem::kabadan_geometri(w_.isl, *kaba);
  // Nothing of the page may be read back over the copied values.
  _geo_vars_sil();
  _bas_sec.reset();
  w_.form.temizle();
  w_._sayfa("Geometri");
  durum(dil::c("Geometri '") + ad + dil::c("' işleminden alındı."), RENK_TAMAM);
}

void GeometriSecimi::_geo_vars_sil() {
  sayfa.bosluk_var.reset();
  sayfa.ters_var.reset();
  sayfa.uz_bas.reset();
  sayfa.uz_son.reset();
}

void GeometriSecimi::_bag_degisti() {
  if (!sayfa.bag_var) return;
  auto n = tamsayi_oku(metin_bicimi(sayfa.bag_var->get()));
  if (!n) return;
  if (!kayit::var_mi(w_.isl.kayit, "baglama") || w_.isl.baglama() != *n) w_.isl.kayit["baglama"] = *n;
  _geo_ciz();
}

void GeometriSecimi::_mod_degisti() {
  if (!sayfa.mod_var) return;
  const std::string m = metin_bicimi(sayfa.mod_var->get());
  if (kayit::metin_eksikse(geo(), "mod", "otomatik") != m) geo()["mod"] = m;
  _bas_sec.reset();
  _geo_ciz();
}

void GeometriSecimi::_temizle() {
  geo()["parcalar"] = Json::array();
  _bas_sec.reset();
  _sira.reset();
  _kaynak_yaz({{"tur", "elle"}});
  _geo_ciz();
}

void GeometriSecimi::_derinlik_al() {
  if (analiz_yok()) return;
  const islem::IslemProfili ip = islem::islem_profili(w_.pr);
  const std::optional<double> d = islem::_delik_derinligi(ip, geo(), w_._b());
  if (!d) {
    // A selection made on another analysis names no element here.
    durum(dil::c("Seçili öğe profilde yok."), RENK_UYARI);
    return;
  }
  w_.isl.ic_kayit("teknoloji")["derinlik"] = *d;
  durum(dil::c("Derinlik ") + fmt_g(*d) + " mm", RENK_TAMAM);
}

}  // namespace redav
