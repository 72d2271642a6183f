#include "ui/motor/torna_arayuz.hpp"

#include <cmath>
#include <numbers>
#include <system_error>

#include "core/ayar_dosyasi.hpp"
#include "core/dil.hpp"
#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "ui/motor/bellek_etiketi.hpp"
#include "ui/motor/ozellik_listesi.hpp"

namespace redav {
namespace fs = std::filesystem;

namespace {

double radyan(double derece) { return derece * std::numbers::pi / 180.0; }

}  // namespace

TornaPenceresi::TornaPenceresi(MotorServisleri s)
    : servis(s),
      yaw(radyan(-35.0)),
      pitch(radyan(22.0)),
      durum(std::make_shared<BellekEtiketi>()),
      dosya_lbl(std::make_shared<BellekEtiketi>()),
      ayar_(_ayar_oku()) {
  _kenarlar3 = std::make_shared<const KenarListesi>();
  _freze_poli = std::make_shared<const std::vector<FrezePoligonu>>();
}

TornaPenceresi::~TornaPenceresi() = default;

MotorAnligi TornaPenceresi::anlik() const {
  std::lock_guard<std::mutex> k(motor_durumu.kilit);
  MotorAnligi a;
  a.model = model;
  a.pr = pr;
  a.proje = proje;
  a.yol = yol;
  a.proje_yolu = proje_yolu;
  a.secili = secili;
  a.secili_islem = secili_islem;
  a.gorunum = gorunum;
  a.kenarlar3 = _kenarlar3;
  a.freze_poli = _freze_poli;
  a.ag_ince = ag_ince;
  a.ag_kaba = ag_kaba;
  return a;
}

// ---- settings --------------------------------------------------------------

Json TornaPenceresi::ayar() const {
  std::lock_guard<std::mutex> k(motor_durumu.kilit);
  return ayar_;
}

Json TornaPenceresi::ayar_degeri(const std::string& anahtar) const {
  std::lock_guard<std::mutex> k(motor_durumu.kilit);
  auto it = ayar_.find(anahtar);
  return it == ayar_.end() ? Json() : *it;
}

std::string TornaPenceresi::ayar_metni(const std::string& anahtar) const {
  Json d = ayar_degeri(anahtar);
  return d.is_string() ? d.get<std::string>() : std::string();
}

void TornaPenceresi::ayar_ata(const std::string& anahtar, Json deger) {
  std::lock_guard<std::mutex> k(motor_durumu.kilit);
  ayar_[anahtar] = std::move(deger);
}

bool TornaPenceresi::ayar_kaydet() const { return _ayar_yaz(ayar()); }

// ---- selections and views ----------------------------------------------------

const Json* TornaPenceresi::secili_ozellik() const {
  if (!pr || !secili || *secili >= pr->ozellikler.size()) return nullptr;
  return &pr->ozellikler[*secili];
}

void TornaPenceresi::_ozellik_secildi(const std::vector<std::string>& secim) {
  auto s = secilen_ozellik(secim, pr.get());
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    secili = s;
  }
  _ciz2();
  _ciz3();
}

std::optional<Islem> TornaPenceresi::_vurgu_islem() const {
  std::lock_guard<std::mutex> k(motor_durumu.kilit);
  if (geo_vurgu && !geo_vurgu->kayit.empty()) return geo_vurgu;
  if (!proje || !secili_islem) return std::nullopt;
  for (const auto& isl : proje->islemler) {
    if (isl.id() != *secili_islem) continue;
    const Json& g = isl.geometri();
    auto it = g.find("parcalar");
    if (it != g.end() && json_dogru_mu(*it)) return isl;
    return std::nullopt;
  }
  return std::nullopt;
}

void TornaPenceresi::geometri_goster(Islem isl) {
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    geo_vurgu = std::move(isl);
  }
  _ciz3_iste();
}

void TornaPenceresi::geometri_gizle() {
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    if (!geo_vurgu) return;
    geo_vurgu.reset();
  }
  _ciz3_iste();
}

void TornaPenceresi::_gecersiz(std::optional<std::int64_t> id) {
  std::lock_guard<std::mutex> k(motor_durumu.kilit);
  if (!proje) return;
  auto& l = proje->islemler;
  std::size_t bas = 0;
  if (id) {
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i].id() == *id) {
        bas = i;
        break;
      }
    }
  }
  for (std::size_t i = bas; i < l.size(); ++i) l[i].kayit["hesaplandi"] = false;
}

void TornaPenceresi::_kurulum_degisti() {
  if (proje) {
    _gecersiz();
    degisti_ = true;
  }
  _kurulum_yenile();
  _gorunum_dugmeleri_ayarla();
  _ciz2();
}

void TornaPenceresi::_gorunum_sec(int n) {
  int kurulum = proje ? static_cast<int>(proje->baglamalar.size()) : 0;
  if (!proje || n < 0 || n > kurulum) n = 0;
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    gorunum = n;
  }
  _ciz2();
}

void TornaPenceresi::_gorunum_dugmeleri_ayarla() {
  int n = proje ? static_cast<int>(proje->baglamalar.size()) : 0;
  if (gorunum > n) {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    gorunum = 0;
  }
}

void TornaPenceresi::_gorunum(double yaw_derece, double pitch_derece) {
  yaw = radyan(yaw_derece);
  pitch = radyan(pitch_derece);
  _oynandi = false;
  _sigdir();
}

bool TornaPenceresi::cam_dugmeleri_etkin() const { return proje && !proje->islemler.empty(); }

// ---- start and close -------------------------------------------------------

void TornaPenceresi::komut_satirindan_ac(const std::vector<std::string>& argumanlar) {
  if (argumanlar.empty()) return;
  fs::path p = argumanlar.front();
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return;
  std::string kucuk = p.string();
  for (char& c : kucuk) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  bool proje_mi = kucuk.size() >= 4 && kucuk.compare(kucuk.size() - 4, 4, ".dvp") == 0;
  std::weak_ptr<int> canli = yasam_;
  servis.zamanlayici.after(100, [this, canli, p, proje_mi] {
    if (canli.expired()) return;
    if (proje_mi) {
      proje_ac(p);
    } else {
      ac(p);
    }
  });
}

std::optional<bool> TornaPenceresi::_kaydetme_sorusu() {
  return servis.kutular.askyesno(UYGULAMA, dil::c("Değişiklikler kaydedilsin mi?"));
}

bool TornaPenceresi::_kapat() {
  _maliyet_al();
  if (degisti_ && proje) {
    std::optional<bool> cevap = _kaydetme_sorusu();
    if (!cevap) return false;
    if (*cevap) {
      fs::path dosya = proje_dosyasi();
      if (dosya.empty()) {
        proje_kaydet();
      } else {
        proje_kaydet(dosya);
      }
      // Not saved (cancelled or failed): the window stays.
      if (degisti_) return false;
    }
  }
  std::string g = _pencere_geometrisi();
  if (!g.empty()) ayar_ata("geometri", g);
  ayar_kaydet();
  _kok_yok_et();
  return true;
}

}  // namespace redav
