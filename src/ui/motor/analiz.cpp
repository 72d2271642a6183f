// The axis analysis: the profile for the chosen axis, the project it
// builds or adopts, the 3D data, the refresh of every view and the summary.
#include <algorithm>

#include "core/dil.hpp"
#include "core/sayi.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "render/kati/ag.hpp"
#include "ui/motor/torna_arayuz.hpp"

namespace redav {

namespace {

std::string ozet(const Profil& p) {
  std::string s = dil::c("Boy ") + _f(p.boy(), 2) + dil::c(" mm · en büyük Ø") + _f(p.cap_max(), 2) + " mm · " +
                  std::to_string(p.parcalar.size()) + dil::c(" profil öğesi");
  if (!p.freze.empty()) s += " · " + std::to_string(p.freze.size()) + dil::c(" eksen dışı yüzey (freze)");
  if (!p.uyarilar.empty()) s += " · ⚠ " + p.uyarilar.front();
  return s;
}

}  // namespace

std::shared_ptr<const Profil> TornaPenceresi::_profil_cikar(const Eksen& e, bool ters) { return analiz(model, e, ters); }

void TornaPenceresi::_yeniden_analiz(bool sigdir) {
  if (!model || adaylar.empty()) return;
  const int i = std::clamp(eksen.secili, 0, static_cast<int>(adaylar.size()) - 1);
  const bool ters = eksen.ters;
  const bool yukleme = yukleme_analizi_;
  // Only the load of the pending project's own read adopts it.
  const bool bekleyen_bu = yukleme && _bekleyen_proje && bekleyen_okuma_ == yuklenen_okuma_;

  std::shared_ptr<const Profil> yeni;
  try {
    yeni = _profil_cikar(adaylar[static_cast<std::size_t>(i)].eksen, ters);
  } catch (const std::exception& e) {
    servis.kutular.showwarning(UYGULAMA, dil::c("Profil çıkarılamadı:") + "\n\n" + dil::c(e.what()));
  }

  // Everything new is built off the lock and published together.
  std::shared_ptr<Proje> yeni_proje;
  if (yeni) {
    if (bekleyen_bu) {
      yeni_proje = _bekleyen_proje;
    } else {
      // ilk_proje reads only the old project's machine, stock and cost
      // fields, which no other thread writes.
      yeni_proje = std::make_shared<Proje>(ilk_proje(*yeni, yol.string(), i, ters, nullptr, proje.get()));
    }
  }
  KenarHazirligi kenar = kenarlari_hazirla(model.get(), yeni.get());
  auto poli = std::make_shared<std::vector<FrezePoligonu>>();
  if (yeni && kenar.cerceve) *poli = freze_poligonlari(*yeni, *kenar.cerceve);
  std::shared_ptr<const kati::Ag> ince, kaba;
  if (yeni) {
    ince = std::make_shared<const kati::Ag>(yeni.get(), INCE_AG_BUTCESI);
    kaba = std::make_shared<const kati::Ag>(yeni.get(), KABA_AG_BUTCESI);
  }

  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    pr = yeni;
    secili.reset();
    if (yeni_proje) {
      if (bekleyen_bu) {
        yeni_proje->step_yolu = yol.string();
        _bekleyen_proje = nullptr;
        bekleyen_okuma_ = 0;
      }
      yeni_proje->govde_no = model->govdeler.size() > 1 ? model->govde_no : -1;
      proje = yeni_proje;
    }
    _kenarlar3 = kenar.kenarlar;
    if (kenar.cerceve) _eksen_cerceve = kenar.cerceve;
    ag_ince = ince;
    ag_kaba = kaba;
    _freze_poli = poli;
  }
  if (yeni_proje) {
    kaynak_ = ProjeKaynagi{yol, i, ters};
    // A project just opened or built for a newly opened file holds no
    // work of the user's yet; a new axis is a change of the project.
    degisti_ = !yukleme;
  } else if (bekleyen_bu) {
    bekleyeni_birak();
  }

  if (sigdir || !olcek3) {
    _sigdir();
  } else {
    _ciz3();
  }
  _liste_doldur();
  _kurulum_yenile();
  _cam_dugmeleri();
  _gorunum_dugmeleri_ayarla();
  _ciz2();
  if (yeni) durum->config({.text = ozet(*yeni)});
}

void TornaPenceresi::eksen_secildi(std::optional<int> i, std::optional<bool> ters) {
  const EksenSecimi onceki = eksen;
  if (i && *i >= 0 && *i < static_cast<int>(eksen.degerler.size())) eksen.secili = *i;
  if (ters) eksen.ters = *ters;
  if (eksen.secili == onceki.secili && eksen.ters == onceki.ters) return;
  if (model && !adaylar.empty() && proje && (!proje->islemler.empty() || !proje->takimlar.empty())) {
    if (!servis.kutular.askyesno(UYGULAMA, dil::c("Eksen değişince işlemler ve takımlar silinir. Devam edilsin mi?"))) {
      eksen = onceki;
      _eksen_secici_goster();
      return;
    }
  }
  _yeniden_analiz();
}

}  // namespace redav
