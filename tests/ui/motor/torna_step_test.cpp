// Opening a STEP file: the dialog, the worker and its poll, taking over the
// model and the axis candidates.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "geometry/step/model.hpp"
#include "motor_fikstur.hpp"

namespace redav {
namespace {

namespace fs = std::filesystem;
using test::MotorOrtami;

const std::vector<std::string> kAnalizKancalari = {"_eksen_secici_goster", "_sigdir",       "_liste_doldur",
                                                    "_kurulum_yenile",      "_cam_dugmeleri", "_gorunum_dugmeleri_ayarla",
                                                    "_ciz2"};

TEST(TornaPenceresiStep, CancelledDialogChangesNothing) {
  MotorOrtami o;
  o.iptal_edilecek();
  o.h->ac();
  ASSERT_EQ(o.secici.cagrilar.size(), 1u);
  const DosyaSorusu& s = o.secici.cagrilar[0].soru;
  EXPECT_EQ(o.secici.cagrilar[0].tur, "ac");
  EXPECT_EQ(s.baslik, "STEP dosyası aç");
  EXPECT_EQ(s.klasor, o.klasor.yol());  // home, no last folder yet
  EXPECT_EQ(s.filtreler, (std::vector<DosyaFiltresi>{{"STEP dosyaları", {"*.step", "*.stp", "*.STEP", "*.STP"}},
                                                      {"Tüm dosyalar", {"*.*"}}}));
  EXPECT_TRUE(o.h->ayar_degeri("son_klasor").is_null());
  EXPECT_EQ(o.h->durum_metni(), "");
  EXPECT_FALSE(o.h->mesgul);
  EXPECT_TRUE(o.h->kanca.empty());
  EXPECT_EQ(o.zaman.bekleyen(), 0u);
}

TEST(TornaPenceresiStep, GivenPathIsReadOnTheWorkerAndAnalysed) {
  MotorOrtami o;
  auto yol = o.yaz("parcalar/mil.step", test::mil_metni());
  o.h->elle_is = true;
  o.h->ac(yol);
  EXPECT_TRUE(o.secici.cagrilar.empty());
  EXPECT_EQ(o.h->ayar_metni("son_klasor"), (o.klasor / "parcalar").string());
  EXPECT_EQ(o.h->durum_metni(), "Okunuyor: mil.step …");
  EXPECT_TRUE(o.h->mesgul);
  // The poll runs every 40 ms until the worker has put its result.
  EXPECT_EQ(o.zaman.bekleyen(), 1u);
  EXPECT_EQ(o.zaman.ilerlet(40), 1);
  EXPECT_EQ(o.zaman.bekleyen(), 1u);
  EXPECT_FALSE(o.h->model);
  ASSERT_EQ(o.h->isler.size(), 1u);
  o.h->isler.front()();
  o.h->isler.clear();
  EXPECT_EQ(o.zaman.ilerlet(39), 0);
  EXPECT_EQ(o.zaman.ilerlet(1), 1);
  EXPECT_EQ(o.zaman.bekleyen(), 0u);

  EXPECT_FALSE(o.h->mesgul);
  EXPECT_EQ(o.h->yol, yol);
  ASSERT_TRUE(o.h->model);
  EXPECT_EQ(o.h->dosya_metni(), "mil.step   (mm, " + std::to_string(o.h->model->yuzeyler.size()) + " yüzey)");
  ASSERT_EQ(o.h->adaylar.size(), 1u);
  ASSERT_EQ(o.h->eksen.degerler.size(), 1u);
  EXPECT_EQ(o.h->eksen.degerler[0],
            "1. " + o.h->adaylar[0].eksen.aciklama() + "  [" + std::to_string(o.h->adaylar[0].yuzey_sayisi) + " yüzey]");
  EXPECT_EQ(o.h->eksen.secili, 0);
  EXPECT_FALSE(o.h->eksen.ters);
  ASSERT_TRUE(o.h->pr);
  ASSERT_TRUE(o.h->proje);
  EXPECT_EQ(o.h->proje->step_yolu, yol.string());
  EXPECT_EQ(o.h->proje->eksen_no, 0);
  EXPECT_EQ(o.h->proje->govde_no, -1);
  EXPECT_EQ(o.h->kanca, kAnalizKancalari);
  EXPECT_EQ(o.h->durum_metni(), "Boy 60 mm · en büyük Ø30 mm · 7 profil öğesi");
  EXPECT_FALSE(o.h->degisti());
  EXPECT_TRUE(o.kutular.cagrilar.empty());
}

TEST(TornaPenceresiStep, DialogStartsInTheFolderOfTheLastFile) {
  MotorOrtami o;
  auto yol = o.yaz("parcalar/mil.step", test::mil_metni());
  o.secilecek(yol);
  o.h->ac();
  ASSERT_TRUE(o.h->model);
  o.iptal_edilecek();
  o.h->ac();
  ASSERT_EQ(o.secici.cagrilar.size(), 2u);
  EXPECT_EQ(o.secici.cagrilar[1].soru.klasor, o.klasor / "parcalar");
}

TEST(TornaPenceresiStep, UnreadableFileShowsItsErrorAndKeepsWhatWasThere) {
  MotorOrtami o;
  o.step_ac(o.yaz("once.step", test::mil_metni()));
  auto model = o.h->model;
  auto pr = o.h->pr;
  auto proje = o.h->proje;
  o.h->kanca.clear();
  auto bozuk = o.yaz("mil.step", "ISO-10303-21;\nbu bir STEP dosyası değil");
  o.h->ac(bozuk);
  EXPECT_EQ(o.h->durum_metni(), "Dosya okunamadı.");
  ASSERT_EQ(o.kutular.cagrilar.size(), 1u);
  EXPECT_EQ(o.kutular.cagrilar[0].tur, "showerror");
  EXPECT_EQ(o.kutular.cagrilar[0].baslik, "Tarvindal Redav");
  EXPECT_EQ(o.kutular.cagrilar[0].metin.rfind("mil.step okunamadı:\n\n", 0), 0u) << o.kutular.cagrilar[0].metin;
  EXPECT_GT(o.kutular.cagrilar[0].metin.size(), std::string("mil.step okunamadı:\n\n").size());
  EXPECT_FALSE(o.h->mesgul);
  EXPECT_EQ(o.h->model, model);
  EXPECT_EQ(o.h->pr, pr);
  EXPECT_EQ(o.h->proje, proje);
  EXPECT_EQ(o.h->yol, o.klasor / "once.step");
  EXPECT_TRUE(o.h->kanca.empty());
  // The folder is remembered all the same.
  EXPECT_EQ(o.h->ayar_metni("son_klasor"), o.klasor.yol().string());
}

TEST(TornaPenceresiStep, FileWithoutAxisCandidatesIsShownButNotAnalysed) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  auto proje = o.h->proje;
  auto ince = o.h->ag_ince;
  auto poli = o.h->_freze_poli;
  o.h->kanca.clear();
  o.step_ac(o.yaz("kup.step", test::kup_metni()));
  EXPECT_TRUE(o.h->eksen.degerler.empty());
  EXPECT_EQ(o.h->eksen.secili, -1);
  EXPECT_FALSE(o.h->pr);
  EXPECT_TRUE(o.h->adaylar.empty());
  EXPECT_EQ(o.h->yol, o.klasor / "kup.step");
  EXPECT_EQ(o.h->dosya_metni(), "kup.step   (mm, 3 yüzey)");
  EXPECT_EQ(o.h->durum_metni(), "Dönel yüzey bulunamadı — bu bir torna parçası değil gibi görünüyor.");
  EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_eksen_secici_goster", "_sigdir", "_liste_doldur", "_ciz2"}));
  // The earlier project stays; edges of the new model alone, in its frame.
  EXPECT_EQ(o.h->proje, proje);
  ASSERT_EQ(o.h->_kenarlar3->size(), 12u);  // four straight edges per face
  for (const auto& k : *o.h->_kenarlar3) EXPECT_FALSE(k.freze);
  EXPECT_EQ(o.h->_freze_poli, poli);
  EXPECT_EQ(o.h->ag_ince, ince);
  // Changing the axis or the Z reversal now does nothing.
  o.h->kanca.clear();
  o.h->eksen_secildi(std::nullopt, true);
  EXPECT_TRUE(o.h->eksen.ters);
  EXPECT_TRUE(o.h->kanca.empty());
  EXPECT_EQ(o.h->proje, proje);
}

TEST(TornaPenceresiStep, ThreeCandidatesAreListedNumberedWithTheFirstChosen) {
  MotorOrtami o;
  o.step_ac(o.yaz("capraz.step", test::uc_eksenli_metin()));
  ASSERT_EQ(o.h->adaylar.size(), 3u);
  ASSERT_EQ(o.h->eksen.degerler.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& a = o.h->adaylar[i];
    EXPECT_EQ(o.h->eksen.degerler[i], std::to_string(i + 1) + ". " + a.eksen.aciklama() + "  [" +
                                          std::to_string(a.yuzey_sayisi) + " yüzey]");
  }
  EXPECT_EQ(o.h->eksen.degerler[0].rfind("1. +Z yönünde", 0), 0u) << o.h->eksen.degerler[0];
  EXPECT_EQ(o.h->eksen.secili, 0);
  EXPECT_FALSE(o.h->eksen.ters);
}

TEST(TornaPenceresiStep, PendingProjectGivesTheBodyAxisAndReversal) {
  struct Durum {
    const char* ad;
    std::int64_t govde_no;
    std::optional<long long> verilen;
    std::int64_t eksen_no;
    bool z_ters;
    std::optional<long long> okunan;
    int secili;
    bool ters;
  };
  const Durum durumlar[] = {
      {"body 2 read, axis 2 reversed", 2, std::nullopt, 1, true, 2, 1, true},
      {"no body chosen: the reader chooses", -1, std::nullopt, 0, false, std::nullopt, 0, false},
      {"a body given wins", 2, 0, 2, false, 0, 2, false},
      {"axis index equal to the count", 0, std::nullopt, 3, true, 0, 0, false},
      {"negative axis index", 0, std::nullopt, -1, true, 0, 0, false},
  };
  for (const auto& d : durumlar) {
    MotorOrtami o;
    auto step = o.yaz("capraz.step", test::uc_eksenli_metin());
    std::vector<std::optional<long long>> okunan;
    auto asil = o.h->okuyucu;
    o.h->okuyucu = [&okunan, asil](const fs::path& p, std::optional<long long> g) {
      okunan.push_back(g);
      return asil(p, g);
    };
    auto bekleyen = std::make_shared<Proje>();
    bekleyen->govde_no = d.govde_no;
    bekleyen->eksen_no = d.eksen_no;
    bekleyen->z_ters = d.z_ters;
    o.h->_bekleyen_proje = bekleyen;
    o.h->analiz_yerine = [](const Eksen&, bool) -> std::shared_ptr<const Profil> {
      throw KullaniciHatasi("durdur");  // keep the pending project in view
    };
    o.h->ac(step, d.verilen);
    ASSERT_EQ(okunan.size(), 1u) << d.ad;
    EXPECT_EQ(okunan[0], d.okunan) << d.ad;
    EXPECT_EQ(o.h->eksen.secili, d.secili) << d.ad;
    EXPECT_EQ(o.h->eksen.ters, d.ters) << d.ad;
  }
}

TEST(TornaPenceresiStep, OnlyTheNewestOfOverlappingReadsIsApplied) {
  for (bool yeni_once : {true, false}) {
    MotorOrtami o;
    auto a = o.yaz("a.step", test::mil_metni());
    auto b = o.yaz("b.step", test::yassi_mil_metni());
    o.h->elle_is = true;
    o.h->ac(a);
    o.h->ac(b);
    ASSERT_EQ(o.h->isler.size(), 2u);
    auto is_a = o.h->isler[0], is_b = o.h->isler[1];
    if (yeni_once) {
      is_b();
      o.zaman.ilerlet(40);
      EXPECT_EQ(o.h->yol, b);
      EXPECT_FALSE(o.h->mesgul) << "the newest read ends the busy cursor";
      is_a();
      o.zaman.ilerlet(200);
    } else {
      is_a();
      o.zaman.ilerlet(200);
      EXPECT_FALSE(o.h->model) << "the older read is dropped";
      EXPECT_TRUE(o.h->mesgul) << "still reading the newer file";
      is_b();
      o.zaman.ilerlet(40);
    }
    EXPECT_EQ(o.h->yol, b);
    EXPECT_EQ(o.h->proje->step_yolu, b.string());
    EXPECT_EQ(o.h->dosya_metni().rfind("b.step", 0), 0u);
    EXPECT_EQ(o.zaman.bekleyen(), 0u);
  }
}

TEST(TornaPenceresiStep, ReadsRunOnAnotherThreadThatOnlyTouchesItsSlot) {
  MotorOrtami o;
  o.yeni_pencere();
  auto yol = o.yaz("mil.step", test::mil_metni());
  // The real worker: a detached thread; the poll picks the result up.
  struct Gercek : test::DeneyPenceresi {
    using DeneyPenceresi::DeneyPenceresi;
    void _arka_plan(std::function<void()> is) override { TornaPenceresi::_arka_plan(std::move(is)); }
  } h(MotorServisleri{o.kutular, o.secici, o.zaman});
  h.ac(yol);
  for (int i = 0; i < 500 && !h.model; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    o.zaman.ilerlet(40);
  }
  ASSERT_TRUE(h.model);
  EXPECT_TRUE(h.pr);
}

}  // namespace
}  // namespace redav
