// The window's spine: opening, pages, the link and other pages, closing.
#include "ui/islem_penceresi/pencere.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/dil.hpp"
#include "core/json.hpp"
#include "core/kayit_oku.hpp"
#include "model/islem/tablolar.hpp"

namespace redav {

IslemPenceresi::IslemPenceresi(IslemFormu& port, IslemPenceresiAnligi anlik)
    : proje(anlik.proje ? std::move(anlik.proje) : std::make_shared<const Proje>()),
      pr(std::move(anlik.pr)),
      orijinal(std::move(anlik.orijinal)),
      isl(orijinal.kalici_kopya()),
      yeni(anlik.yeni),
      ad_var(yeni_var(json_metin(isl.kayit, "ad", ""))),
      _geo_oku([this] { geo._geo_oku(); }),
      _fz_oku([this] { geo._fz_oku(); }),
      port_(port) {}

IslemPenceresi::~IslemPenceresi() { resim_jetonu_.iptal(); }

void IslemPenceresi::ac() {
  if (acik_) return;
  acik_ = true;
  resim_jetonu_ = port_.zamanlayici().after(60, [this] { _resim_ciz(); });
  _sayfa(ilk_sayfa());
}

std::string IslemPenceresi::baslik() const {
  const std::string tur = isl.tur();
  const islem::KodAd* s = islem::tur_bul(tur);
  return dil::c("İşlem — ") + (s ? dil::c(s->ad) : tur);
}

std::string IslemPenceresi::tur_etiketi() const {
  const islem::KodAd* s = islem::tur_bul(isl.tur());
  return s ? dil::c(s->ad) : std::string();
}

std::string_view IslemPenceresi::ilk_sayfa() const {
  return geometrisiz_mi(isl.tur()) ? SAYFALAR[1] : SAYFALAR[0];
}

void IslemPenceresi::_sayfa(std::string_view ad) {
  auto it = std::find(SAYFALAR.begin(), SAYFALAR.end(), ad);
  if (it == SAYFALAR.end()) throw std::invalid_argument("unknown page: " + std::string(ad));
  const std::string sayfa(ad);  // `ad` may refer to aktif_sayfa
  // What was typed on the page being left goes into the working copy; a
  // value that cannot be read is dropped and the stored one comes back.
  _formu_oku();
  port_.icerik_temizle();
  geo.sayfa_gitti();
  port_.sayfa_satiri_sec(static_cast<int>(it - SAYFALAR.begin()));
  aktif_sayfa = sayfa;
  form.temizle();
  const SayfaTablosu& t = port_.sayfa_kuruculari();
  if (auto k = t.find(sayfa); k != t.end() && k->second) k->second();
}

void IslemPenceresi::_resim_ciz() {
  resim_jetonu_ = {};
  TuvalArayuzu* c = port_.resim();
  if (!acik_ || !c || !c->winfo_exists()) return;
  // A picture that fails leaves the canvas as it is; nothing is reported.
  try {
    c->sil();
    c->create_text(4, 120,
                   {{"text", tur_etiketi()}, {"anchor", "sw"}, {"fill", "#374151"}, {"font", YaziTipi{"Segoe UI", 7}}});
  } catch (const std::exception&) {
  }
}

void IslemPenceresi::_kapat() {
  if (!acik_) return;
  acik_ = false;
  resim_jetonu_.iptal();
  port_.kapat();
  geo.sayfa_gitti();
  port_.geometri_gizle();
}

const Baglama* IslemPenceresi::_b() const {
  const Json* b = kayit::deger(isl.kayit, "baglama");
  if (!b) return nullptr;
  const std::int64_t no = isl.baglama();
  for (const Baglama& x : proje->baglamalar)
    if (x.no == no) return &x;
  return nullptr;
}

bool IslemPenceresi::odak_yazi_alir() const { return port_.odak_yazi_alir(); }

void IslemPenceresi::durum_yaz(const std::string& metin, std::string_view renk) {
  port_.durum().config({metin, std::string(renk)});
}

FormAlani IslemPenceresi::_alan(std::string anahtar, std::string etiket, AlanTuru tur, Hedef hedef) {
  const Json* v = nullptr;
  const Json& kayit = isl.kayit;
  if (auto r = kayit.find(hedef_adi(hedef)); r != kayit.end() && r->is_object()) {
    if (auto k = r->find(anahtar); k != r->end()) v = &*k;
  }
  Deger g = gosterim(tur, v);
  VarP var = yeni_var(g);
  const int genislik = alan_genisligi(tur);
  form.ekle({anahtar, var, tur, hedef, std::move(g)});
  return {std::move(anahtar), std::move(etiket), std::move(tur), std::move(var), genislik};
}

SayfaIcerigi IslemPenceresi::_sayfa_bag() {
  Json& b = isl.ic_kayit("baglanti");
  const auto& alanlar = BAG_ALANLARI();
  SayfaIcerigi s;
  s.alanlar.push_back(_alan(alanlar[0].anahtar, alanlar[0].etiket, alanlar[0].tur, Hedef::baglanti));
  if (!islem::freze_turu_mu(isl.tur())) {
    if (!b.contains("guvenli_z")) {
      auto g = b.find("guvenli");
      b["guvenli_z"] = g != b.end() && !g->is_null() ? *g : Json(2.0);
    }
    s.alanlar.push_back(_alan(alanlar[1].anahtar, alanlar[1].etiket, alanlar[1].tur, Hedef::baglanti));
  }
  s.alanlar.push_back(_alan(alanlar[2].anahtar, alanlar[2].etiket, alanlar[2].tur, Hedef::baglanti));
  s.not_metni = "Yaklaşma havadan güvenli mesafeyle yapılır; her paso sonunda 45° geri çekilme vardır.";
  return s;
}

SayfaIcerigi IslemPenceresi::_sayfa_diger() {
  isl.ic_kayit("diger");
  SayfaIcerigi s;
  for (const AlanTanimi& a : DIGER_ALANLARI()) s.alanlar.push_back(_alan(a.anahtar, a.etiket, a.tur, Hedef::diger));
  auto k = isl.kayit.find("kapali");
  s.kapali_var = yeni_var(k != isl.kayit.end() && json_dogru_mu(*k));
  s.kapali_etiketi = "İşlemi kapat (hesaplanmaz, koda girmez)";
  kapali_var_ = s.kapali_var;
  return s;
}

void IslemPenceresi::kapali_degisti() {
  if (kapali_var_) isl.kayit["kapali"] = dogruluk(kapali_var_->get());
}

void IslemPenceresi::_mod_sec(std::string_view deger) {
  if (_mod_var) _mod_var->set(std::string(deger));
  isl.ic_kayit("teknoloji")["kesme_yonu"] = std::string(deger);
  for (const auto& [mod, renk] : _mod_c) {
    if (renk) renk(mod == deger ? "#2563EB" : "#E5E7EB");
  }
}

int IslemPenceresi::tek_sekme_secimi(int sekme_sayisi) const {
  const int i = _tek_sekme.value_or(0);
  return i >= 0 && i < sekme_sayisi ? i : 0;
}

}  // namespace redav
