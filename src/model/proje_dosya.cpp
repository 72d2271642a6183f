// Reading a project from its keyed form and the ".dvp" file.
#include <algorithm>

#include "core/hata.hpp"
#include "core/json.hpp"
#include "model/alan_oku.hpp"
#include "model/islem/yasam.hpp"
#include "model/proje.hpp"
#include "model/proje_tablolar.hpp"
#include "model/tezgah_kutuphane.hpp"

namespace redav {
namespace {

[[noreturn]] void gecersiz(const std::string& neden) {
  throw KullaniciHatasi("Proje dosyası geçersiz: " + neden);
}

// The value of a list field, or nullptr when missing or null; throws when it
// holds something that is no list.
const Json* liste_alani(const Json& d, const char* anahtar) {
  auto it = d.find(anahtar);
  if (it == d.end() || it->is_null()) return nullptr;
  if (!it->is_array()) gecersiz(std::string("\"") + anahtar + "\" bir liste olmalı.");
  return &*it;
}

const Json* kayit_alani(const Json& d, const char* anahtar) {
  auto it = d.find(anahtar);
  if (it == d.end() || it->is_null()) return nullptr;
  if (!it->is_object()) gecersiz(std::string("\"") + anahtar + "\" bir kayıt olmalı.");
  return &*it;
}

// Every entry of a list field must be a keyed record.
void kayitlar(const Json& liste, const char* anahtar) {
  std::size_t sira = 0;
  for (const auto& e : liste) {
    ++sira;
    if (!e.is_object())
      gecersiz(std::string("\"") + anahtar + "\" listesinin " + std::to_string(sira) + ". öğesi bir kayıt değil.");
  }
}

// An operation as read from a file: no run-time keys (they are never saved,
// and stale ones could pass for valid results), not computed, back-filled.
Islem okunan_islem(const Json& kayit) {
  Islem isl = Islem::sozlukten(kayit);
  isl.kayit["hesaplandi"] = false;
  islem::eksikleri_doldur(isl);
  return isl;
}

}  // namespace

Proje Proje::sozlukten(const Json& d) {
  if (!d.is_object()) gecersiz("kayıt bir JSON nesnesi değil.");
  const Proje v;
  Proje p;
  p.step_yolu = json_metin(d, "step_yolu", v.step_yolu);
  p.eksen_no = alan::tam(d, "eksen_no", v.eksen_no);
  p.z_ters = alan::mantiksal(d, "z_ters", v.z_ters);
  p.govde_no = alan::tam(d, "govde_no", v.govde_no);
  p.malzeme = json_metin(d, "malzeme", v.malzeme);
  if (const Json* t = kayit_alani(d, "tezgah")) p.tezgah = *t;
  p.kontrol = json_metin(d, "kontrol", v.kontrol);
  p.mod = json_metin(d, "mod", v.mod);
  if (!tabloda_mi(MODLAR, p.mod)) p.mod = v.mod;
  p.mod_otomatik = alan::mantiksal(d, "mod_otomatik", v.mod_otomatik);
  if (const Json* h = kayit_alani(d, "ham")) p.ham = Ham::sozlukten(*h);
  if (const Json* l = liste_alani(d, "baglamalar")) {
    kayitlar(*l, "baglamalar");
    for (const auto& b : *l) p.baglamalar.push_back(Baglama::sozlukten(b));
  }
  if (const Json* l = liste_alani(d, "islemler")) {
    kayitlar(*l, "islemler");
    p.islemler.reserve(l->size());
    for (const auto& i : *l) p.islemler.push_back(okunan_islem(i));
  }
  // Ids are never handed out twice: an older file without the counter
  // starts after its largest id.
  p.son_islem_id = en_buyuk_islem_id(p.islemler, std::max<std::int64_t>(alan::tam(d, "son_islem_id", 0), 0));
  if (const Json* l = liste_alani(d, "takimlar")) {
    kayitlar(*l, "takimlar");
    p.takimlar.assign(l->begin(), l->end());
  }
  if (const Json* m = kayit_alani(d, "maliyet")) p.maliyet = *m;
  p.kesme_genislik = json_sayi(d, "kesme_genislik", v.kesme_genislik);
  p.dongu_m99 = alan::mantiksal(d, "dongu_m99", v.dongu_m99);
  p.tek_program = alan::mantiksal(d, "tek_program", v.tek_program);
  p.aktarma_kesmesiz = alan::mantiksal(d, "aktarma_kesmesiz", v.aktarma_kesmesiz);
  p.aktarmada_yonlendir = alan::mantiksal(d, "aktarmada_yonlendir", v.aktarmada_yonlendir);
  return p;
}

Proje Proje::ac(const std::filesystem::path& yol) {
  JsonOkuma okuma = json_oku(yol);
  if (!okuma.veri) throw KullaniciHatasi(okuma.hata);
  return sozlukten(*okuma.veri);
}

void Proje::kaydet(const std::filesystem::path& yol) const {
  std::string hata;
  if (!json_yaz(yol, sozluk(), &hata)) throw KullaniciHatasi(hata);
}

}  // namespace redav
