// Reading the form back, the check before a save, and saving through the
// engine poster.
#include <memory>

#include "core/dil.hpp"
#include "core/kayit_oku.hpp"
#include "core/utf8.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/yasam.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

bool dolu_liste(const Json& kayit, std::string_view anahtar) {
  auto it = kayit.find(anahtar);
  return it != kayit.end() && it->is_array() && !it->empty();
}

}  // namespace

std::optional<std::string> IslemPenceresi::_formu_oku() {
  std::optional<std::string> hata;
  for (const FormGirdisi& g : form) {
    if (!g.dokunuldu_mu()) continue;
    std::optional<Json> v = okunan_deger(g.tur, g.anahtar, g.var->get());
    if (!v) {
      hata = g.anahtar;
      continue;
    }
    isl.ic_kayit(hedef_adi(g.hedef))[g.anahtar] = std::move(*v);
  }
  if (_geo_oku) _geo_oku();
  if (_fz_oku) _fz_oku();
  return hata;
}

bool IslemPenceresi::_topla() {
  if (auto k = _formu_oku()) {
    durum_yaz(dil::c("Geçersiz değer: ") + *k, RENK_HATA);
    return false;
  }
  const std::string tur = isl.tur();
  const std::string ad(bosluk_kirp(metin_bicimi(ad_var->get())));
  if (!ad.empty()) {
    isl.kayit["ad"] = ad;
  } else if (const islem::KodAd* s = islem::tur_bul(tur)) {
    isl.kayit["ad"] = islem::_dil_c(s->ad);
  } else {
    isl.kayit["ad"] = nullptr;
  }

  if (islem::komut_turu_mu(tur)) {
    isl.kayit["hesaplandi"] = false;
    return true;
  }
  const Json& geo = isl.geometri();
  const bool freze = islem::freze_turu_mu(tur);
  if (freze && !islem::parametrik_mi(tur) && !dolu_liste(geo, "freze")) {
    durum_yaz(dil::c("Özellik seçilmedi."), RENK_HATA);
    return false;
  }
  if (!freze && !geometrisiz_mi(tur)) {
    const std::string mod = kayit::metin_eksikse(isl.teknoloji(), "derinlik_modu", "deger");
    const bool degerle = (tur == "delme" || tur == "raybalama") && (mod == "deger" || mod == "nokta");
    if (!degerle && !dolu_liste(geo, "parcalar")) {
      durum_yaz(dil::c("Geometri seçilmedi."), RENK_HATA);
      return false;
    }
  }
  // A tool number the project lacks (deleted in the tool table meanwhile,
  // missing or null) is dropped; the operation is saved without a tool.
  const Json* no = kayit::deger(isl.kayit, "takim_no");
  if (!no || !no->is_number() || !proje->takim(isl.takim_no())) {
    isl.kayit["takim_no"] = 0;
    durum_yaz(dil::c("Takım seçilmedi — işlem takımsız kaydedildi (hesaplanmaz)."), RENK_UYARI);
  }
  isl.kayit["hesaplandi"] = false;
  return true;
}

bool IslemPenceresi::_kaydet(bool hesapla, bool kapat, SonraIs sonra, std::function<void()> geri) {
  // A closed window has handed its copy over already, or was left unsaved.
  if (!acik_ || !_topla()) return false;
  // The engine gets copies taken now; nothing posted refers to the window.
  IslemSahibi* sahip = &port_.sahip();
  auto orj = std::make_shared<const Islem>(orijinal);
  auto is = [sahip, orj, isl = isl, hesapla, sonra = std::move(sonra), geri = std::move(geri)]() mutable {
    sahip->_islem_kaydedildi(orj.get(), isl, hesapla, std::nullopt);
    if (sonra) sonra(*sahip, isl);
    return geri;
  };
  if (!port_.postaci().gonder_donus(std::move(is))) {
    durum_yaz(dil::c("Başka bir pencere açık — onu kapatıp yeniden deneyin."), RENK_HATA);
    return false;
  }
  sonuc = isl;
  if (kapat) _kapat();
  return true;
}

bool IslemPenceresi::_sim() {
  const std::int64_t id = isl.id();
  auto ac = port_.simulasyon_acici();
  return _kaydet(true, true, {}, [ac, id] {
    if (ac) ac(id);
  });
}

bool IslemPenceresi::_nc() {
  const std::int64_t id = isl.id();
  auto ac = port_.gkod_acici();
  return _kaydet(true, true, {}, [ac, id] {
    if (ac) ac(id);
  });
}

bool IslemPenceresi::_kopyala() {
  return _kaydet(false, true, [](IslemSahibi& s, const Islem& kaydedilen) {
    Islem k = islem::kopya_islem(s.proje(), kaydedilen);
    s._islem_kaydedildi(nullptr, std::move(k), false, kaydedilen.id());
  });
}

}  // namespace redav
