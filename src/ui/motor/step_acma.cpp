// Opening a STEP file: the read on a worker, the poll on the engine thread,
// and taking over a read model.
#include <mutex>
#include <thread>

#include "core/dil.hpp"
#include "core/platform.hpp"
#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "ui/motor/torna_arayuz.hpp"

namespace redav {
namespace fs = std::filesystem;

// The result slot one read shares with its poll; nothing else is shared.
struct TornaPenceresi::OkumaYuvasi {
  std::mutex kilit;
  bool hazir = false;
  StepOkumasi sonuc;
};

StepOkumasi step_oku_ve_adayla(const fs::path& yol, std::optional<long long> govde) {
  StepOkumasi s;
  try {
    s.model = step_oku::Model::oku(yol, govde);
    s.adaylar = eksen_adaylari(*s.model);
  } catch (const std::exception& e) {
    s = StepOkumasi{};
    s.hata = e.what();
  } catch (...) {
    s = StepOkumasi{};
    s.hata = dil::c("Bilinmeyen hata.");
  }
  return s;
}

void TornaPenceresi::_arka_plan(std::function<void()> is) { std::thread(std::move(is)).detach(); }

fs::path TornaPenceresi::acma_klasoru() const {
  std::string k = ayar_metni("son_klasor");
  return k.empty() ? ev_klasoru() : fs::path(k);
}

void TornaPenceresi::bekleyeni_birak() {
  std::lock_guard<std::mutex> k(motor_durumu.kilit);
  _bekleyen_proje = nullptr;
  proje_yolu = onceki_proje_yolu_;
  bekleyen_okuma_ = 0;
}

void TornaPenceresi::ac(std::optional<fs::path> yol_arg, std::optional<long long> govde) {
  fs::path dosya = yol_arg.value_or(fs::path());
  if (dosya.empty()) {
    DosyaSorusu s;
    s.baslik = dil::c("STEP dosyası aç");
    s.klasor = acma_klasoru();
    s.filtreler = {{dil::c("STEP dosyaları"), {"*.step", "*.stp", "*.STEP", "*.STP"}},
                   {dil::c("Tüm dosyalar"), {"*.*"}}};
    auto c = servis.secici.ac(s);
    if (!c || c->empty()) return;
    dosya = *c;
  }
  // A project whose read has already started is superseded by this read:
  // its result will be dropped, so the project goes back as well.
  if (_bekleyen_proje && bekleyen_okuma_ != 0) bekleyeni_birak();
  if (!govde && _bekleyen_proje && _bekleyen_proje->govde_no >= 0) govde = _bekleyen_proje->govde_no;

  ayar_ata("son_klasor", dosya.parent_path().string());
  durum->config({.text = dil::c("Okunuyor: ") + dosya.filename().string() + " …"});
  _imlec_mesgul(true);
  _guncelle();

  auto yuva = std::make_shared<OkumaYuvasi>();
  std::uint64_t no = ++okuma_no_;
  if (_bekleyen_proje && bekleyen_okuma_ == 0) bekleyen_okuma_ = no;
  _arka_plan([oku = okuyucu, yuva, dosya, govde] {
    // No exception leaves the worker.
    StepOkumasi s;
    try {
      s = oku(dosya, govde);
    } catch (const std::exception& e) {
      s = StepOkumasi{};
      s.hata = e.what();
    } catch (...) {
      s = StepOkumasi{};
      s.hata = "Bilinmeyen hata.";
    }
    std::lock_guard<std::mutex> k(yuva->kilit);
    yuva->sonuc = std::move(s);
    yuva->hazir = true;
  });
  bekle(no, yuva, dosya);
}

void TornaPenceresi::bekle(std::uint64_t no, std::shared_ptr<OkumaYuvasi> yuva, fs::path dosya) {
  // A newer read has started: this one is dropped, whatever it brings.
  if (no != okuma_no_) return;
  StepOkumasi s;
  {
    std::unique_lock<std::mutex> k(yuva->kilit, std::try_to_lock);
    if (!k.owns_lock() || !yuva->hazir) {
      std::weak_ptr<int> canli = yasam_;
      servis.zamanlayici.after(40, [this, canli, no, yuva, dosya] {
        if (!canli.expired()) bekle(no, yuva, dosya);
      });
      return;
    }
    s = std::move(yuva->sonuc);
  }
  _imlec_mesgul(false);
  if (s.hata) {
    durum->config({.text = dil::c("Dosya okunamadı.")});
    if (_bekleyen_proje && bekleyen_okuma_ == no) bekleyeni_birak();
    servis.kutular.showerror(UYGULAMA, dosya.filename().string() + dil::c(" okunamadı:") + "\n\n" + dil::c(*s.hata));
    return;
  }
  struct Sifirla {
    std::uint64_t& n;
    ~Sifirla() { n = 0; }
  } sifirla{yuklenen_okuma_};
  yuklenen_okuma_ = no;
  _yuklendi(dosya, std::move(s.model), std::move(s.adaylar));
}

void TornaPenceresi::_yuklendi(const fs::path& dosya, std::shared_ptr<const step_oku::Model> m,
                               std::vector<EksenAdayi> yeni_adaylar) {
  {
    std::lock_guard<std::mutex> k(motor_durumu.kilit);
    yol = dosya;
    model = std::move(m);
    adaylar = std::move(yeni_adaylar);
  }
  dosya_lbl->config({.text = dosya.filename().string() + "   (" + model->birim_adi + ", " +
                             std::to_string(model->yuzeyler.size()) + dil::c(" yüzey") + ")"});

  const bool bekleyen_bu = _bekleyen_proje && bekleyen_okuma_ == yuklenen_okuma_;
  if (adaylar.empty()) {
    eksen = EksenSecimi{{}, -1, eksen.ters};
    _eksen_secici_goster();
    // The edges of the model alone, in its own frame; the meshes and
    // milling polygons stay those of the last analysis, unused without one.
    KenarHazirligi kenar = kenarlari_hazirla(model.get(), nullptr);
    {
      std::lock_guard<std::mutex> k(motor_durumu.kilit);
      pr = nullptr;
      secili.reset();
      _kenarlar3 = kenar.kenarlar;
      _eksen_cerceve = kenar.cerceve;
    }
    _sigdir();
    _liste_doldur();
    _ciz2();
    durum->config({.text = dil::c("Dönel yüzey bulunamadı — bu bir torna parçası değil gibi görünüyor.")});
    // The project file named a part that is no turned part: its project
    // is not opened.
    if (bekleyen_bu) bekleyeni_birak();
    return;
  }

  EksenSecimi e;
  for (std::size_t i = 0; i < adaylar.size(); ++i) {
    e.degerler.push_back(std::to_string(i + 1) + ". " + adaylar[i].eksen.aciklama() + "  [" +
                         std::to_string(adaylar[i].yuzey_sayisi) + dil::c(" yüzey") + "]");
  }
  e.secili = 0;
  e.ters = false;
  if (bekleyen_bu && _bekleyen_proje->eksen_no >= 0 &&
      _bekleyen_proje->eksen_no < static_cast<std::int64_t>(adaylar.size())) {
    e.secili = static_cast<int>(_bekleyen_proje->eksen_no);
    e.ters = _bekleyen_proje->z_ters;
  }
  eksen = std::move(e);
  _eksen_secici_goster();
  _oynandi = false;

  struct Bayrak {
    bool& b;
    ~Bayrak() { b = false; }
  } bayrak{yukleme_analizi_};
  yukleme_analizi_ = true;
  _yeniden_analiz(true);
}

}  // namespace redav
