// The axis analysis: summary, project building and adoption, the axis
// question, the published 3D data and the refresh of the views.
#include <cmath>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "geometry/step/model.hpp"
#include "render/kati/ag.hpp"
#include "geometry/step_fikstur.hpp"
#include "motor_fikstur.hpp"

namespace redav {
namespace {

namespace fs = std::filesystem;
using test::MotorOrtami;

Islem islem(std::int64_t id, Json geometri = Json::object()) {
  Islem i;
  i.kayit = Json{{"id", id}, {"tur", "dis_kaba"}, {"ad", "Kaba"}, {"geometri", geometri}, {"hesaplandi", true}};
  return i;
}

TEST(TornaPenceresiAnaliz, NumberTextOfStatusLines) {
  struct Durum {
    double v;
    int b;
    const char* metin;
  };
  const Durum durumlar[] = {{3.14159, 2, "3.14"}, {2.0, 2, "2"},        {10, 2, "10"},    {12.5, 2, "12.5"},
                            {-0.004, 2, "0"},     {-3.2, 2, "-3.2"},    {1234.5678, 3, "1234.568"},
                            {0.5, 0, "0"},        {1.5, 0, "2"},        {100, 0, "100"},  {2.675, 2, "2.67"}};
  for (const auto& d : durumlar) EXPECT_EQ(_f(d.v, d.b), d.metin) << d.v << " " << d.b;
}

TEST(TornaPenceresiAnaliz, SummaryHasThreePiecesThenMillingFacesThenTheFirstWarning) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  EXPECT_EQ(o.h->durum_metni(), "Boy 60 mm · en büyük Ø30 mm · 7 profil öğesi");

  o.step_ac(o.yaz("yassi.step", test::yassi_mil_metni()));
  ASSERT_EQ(o.h->pr->freze.size(), 1u);
  EXPECT_EQ(o.h->durum_metni(), "Boy 80 mm · en büyük Ø40 mm · " + std::to_string(o.h->pr->parcalar.size()) +
                                    " profil öğesi · 1 eksen dışı yüzey (freze)");

  o.h->analiz_yerine = [&o](const Eksen& e, bool t) {
    auto p = std::make_shared<Profil>(*o.h->TornaPenceresi::_profil_cikar(e, t));
    p->uyarilar = {"İlk uyarı.", "İkinci uyarı."};
    p->freze.clear();
    return std::shared_ptr<const Profil>(p);
  };
  o.step_ac(o.yaz("mil2.step", test::mil_metni()));
  EXPECT_EQ(o.h->durum_metni(), "Boy 60 mm · en büyük Ø30 mm · 7 profil öğesi · ⚠ İlk uyarı.");
}

TEST(TornaPenceresiAnaliz, ChooserWithoutSelectionAnalysesTheFirstCandidate) {
  MotorOrtami o;
  o.step_ac(o.yaz("capraz.step", test::uc_eksenli_metin()));
  std::vector<Vektor3> eksenler;
  o.h->analiz_yerine = [&](const Eksen& e, bool t) {
    eksenler.push_back(e.z());
    return o.h->TornaPenceresi::_profil_cikar(e, t);
  };
  o.h->eksen.secili = -1;
  o.h->_yeniden_analiz();
  ASSERT_EQ(eksenler.size(), 1u);
  EXPECT_EQ(eksenler[0], o.h->adaylar[0].eksen.z());
  EXPECT_EQ(o.h->proje->eksen_no, 0);
}

TEST(TornaPenceresiAnaliz, FailedAnalysisWarnsEmptiesTheListAndKeepsTheProject) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  auto proje = o.h->proje;
  const std::string durum = o.h->durum_metni();
  o.h->secili = 2;
  o.h->kanca.clear();
  o.h->analiz_yerine = [](const Eksen&, bool) -> std::shared_ptr<const Profil> {
    throw KullaniciHatasi("Bu eksen etrafında dönel yüzey yok.");
  };
  o.h->eksen_secildi(std::nullopt, true);
  ASSERT_EQ(o.kutular.cagrilar.size(), 1u);
  EXPECT_EQ(o.kutular.cagrilar[0], (test::MesajCagrisi{"showwarning", "Tarvindal Redav",
                                                      "Profil çıkarılamadı:\n\nBu eksen etrafında dönel yüzey yok."}));
  EXPECT_FALSE(o.h->pr);
  EXPECT_FALSE(o.h->secili);
  EXPECT_EQ(o.h->proje, proje);
  EXPECT_EQ(o.h->durum_metni(), durum);
  EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_ciz3", "_liste_doldur", "_kurulum_yenile", "_cam_dugmeleri",
                                                  "_gorunum_dugmeleri_ayarla", "_ciz2"}));
  EXPECT_FALSE(o.h->ag_ince);
  EXPECT_TRUE(o.h->_freze_poli->empty());
  EXPECT_FALSE(o.h->_kenarlar3->empty());  // the model's edges alone
}

TEST(TornaPenceresiAnaliz, NewReversalAfterConfirmationBuildsAFreshProjectKeepingMachineStockAndCost) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  auto eski = o.h->proje;
  eski->islemler.push_back(islem(1));
  eski->malzeme = "Alüminyum (6061)";
  eski->kesme_genislik = 4.0;
  eski->ham.sag_pay = 2.5;
  eski->maliyet = Json{{"adet", 25}};
  eski->kontrol = "Siemens";
  o.h->degisiklik_oldu();
  o.kutular.cevaplar = {true};
  o.h->eksen_secildi(std::nullopt, true);
  ASSERT_EQ(o.kutular.cagrilar.size(), 1u);
  EXPECT_EQ(o.kutular.cagrilar[0], (test::MesajCagrisi{"askyesno", "Tarvindal Redav",
                                                      "Eksen değişince işlemler ve takımlar silinir. Devam edilsin mi?"}));
  ASSERT_NE(o.h->proje, eski);
  const Proje& p = *o.h->proje;
  EXPECT_TRUE(p.islemler.empty());
  EXPECT_TRUE(p.takimlar.empty());
  EXPECT_TRUE(p.z_ters);
  EXPECT_EQ(p.malzeme, "Alüminyum (6061)");
  EXPECT_EQ(p.kesme_genislik, 4.0);
  EXPECT_EQ(p.ham.sag_pay, 2.5);
  EXPECT_EQ(p.maliyet, (Json{{"adet", 25}}));
  EXPECT_EQ(p.kontrol, "Siemens");
  // The old project object is left as it was: replaced, never refilled.
  EXPECT_EQ(eski->islemler.size(), 1u);
  EXPECT_TRUE(o.h->degisti());
}

TEST(TornaPenceresiAnaliz, DecliningTheAxisQuestionRestoresTheChooserAndChangesNothing) {
  for (bool takim : {false, true}) {
    MotorOrtami o;
    o.step_ac(o.yaz("capraz.step", test::uc_eksenli_metin()));
    auto proje = o.h->proje;
    auto pr = o.h->pr;
    if (takim) {
      proje->takimlar.push_back(Json{{"no", 1}});
    } else {
      proje->islemler.push_back(islem(1));
    }
    o.h->kanca.clear();
    o.kutular.cevaplar = {false};
    o.h->eksen_secildi(2, std::nullopt);
    EXPECT_EQ(o.kutular.cagrilar.size(), 1u);
    EXPECT_EQ(o.h->eksen.secili, 0);
    o.h->eksen_secildi(std::nullopt, true);
    EXPECT_FALSE(o.h->eksen.ters);
    EXPECT_EQ(o.h->proje, proje);
    EXPECT_EQ(o.h->pr, pr);
    EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_eksen_secici_goster", "_eksen_secici_goster"}));
  }
}

TEST(TornaPenceresiAnaliz, AxisChangeWithoutWorkAsksNothingAndKeepsTheViewScale) {
  MotorOrtami o;
  o.step_ac(o.yaz("capraz.step", test::uc_eksenli_metin()));
  auto eski = o.h->proje;
  o.h->kanca.clear();
  o.h->eksen_secildi(1, std::nullopt);
  EXPECT_TRUE(o.kutular.cagrilar.empty());
  ASSERT_NE(o.h->proje, eski);
  EXPECT_EQ(o.h->proje->eksen_no, 1);
  EXPECT_EQ(o.h->kanca.front(), "_ciz3");  // fitted once already: redrawn only
  EXPECT_TRUE(o.h->degisti());
  // The same choice again changes nothing.
  auto p = o.h->proje;
  o.h->kanca.clear();
  o.h->eksen_secildi(1, false);
  o.h->eksen_secildi(7, std::nullopt);
  EXPECT_EQ(o.h->proje, p);
  EXPECT_TRUE(o.h->kanca.empty());
}

TEST(TornaPenceresiAnaliz, NeverFittedViewIsFittedEvenWithoutTheFitRequest) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  o.h->olcek3.reset();
  o.h->kanca.clear();
  o.h->_yeniden_analiz(false);
  EXPECT_EQ(o.h->kanca.front(), "_sigdir");
  o.h->kanca.clear();
  o.h->_yeniden_analiz(false);
  EXPECT_EQ(o.h->kanca.front(), "_ciz3");
  o.h->kanca.clear();
  o.h->_yeniden_analiz(true);
  EXPECT_EQ(o.h->kanca.front(), "_sigdir");
}

TEST(TornaPenceresiAnaliz, BodyNumberIsKeptOnlyForAssemblies) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  EXPECT_EQ(o.h->proje->govde_no, -1);
  auto montaj = o.yaz("montaj.step", test::montaj_dosyasi());
  o.h->ac(montaj, 1);
  ASSERT_TRUE(o.h->model);
  ASSERT_EQ(o.h->model->govdeler.size(), 3u);
  ASSERT_TRUE(o.h->pr);
  EXPECT_EQ(o.h->proje->govde_no, 1);
}

TEST(TornaPenceresiAnaliz, ViewOnAMissingSetupReturnsToThePart) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  ASSERT_TRUE(o.h->proje);
  // A project with one setup is opened while setup 2 is shown.
  o.h->proje->baglamalar.resize(1);
  auto dvp = o.klasor / "mil.dvp";
  o.h->proje_kaydet(dvp);
  o.h->gorunum = 2;
  o.h->proje_ac(dvp);
  ASSERT_EQ(o.h->proje->baglamalar.size(), 1u);
  EXPECT_EQ(o.h->gorunum, 0);
}

TEST(TornaPenceresiAnaliz, EdgesMeshesAndMillingPolygonsArePublishedWithTheAnalysis) {
  MotorOrtami o;
  o.step_ac(o.yaz("yassi.step", test::yassi_mil_metni()));
  auto a = o.h->anlik();
  ASSERT_TRUE(a.pr);
  EXPECT_EQ(a.pr, o.h->pr);
  ASSERT_TRUE(a.kenarlar3);
  std::size_t freze = 0;
  for (const auto& k : *a.kenarlar3) freze += k.freze;
  EXPECT_EQ(freze, 4u);  // the flat's four edges
  ASSERT_EQ(a.freze_poli->size(), 1u);
  EXPECT_EQ((*a.freze_poli)[0].noktalar.size(), 8u);
  EXPECT_EQ((*a.freze_poli)[0].renk, (kati::Rgb{232, 150, 62}));
  // The flat spans z 20..60 of the 80 mm bar (a from -60 to -20, the right
  // face at 0) and lies 18 mm off the axis.
  for (const auto& p : (*a.freze_poli)[0].noktalar) {
    EXPECT_GE(p[0], -60.0 - 1e-9);
    EXPECT_LE(p[0], -20.0 + 1e-9);
    EXPECT_GE(std::hypot(p[1], p[2]), 18.0 - 1e-9);
  }
  ASSERT_TRUE(o.h->_eksen_cerceve);
  // Two meshes of the analysis at two budgets, new objects on every run.
  ASSERT_TRUE(a.ag_ince);
  ASSERT_TRUE(a.ag_kaba);
  EXPECT_GE(a.ag_ince->n(), a.ag_kaba->n());
  EXPECT_GT(a.ag_ince->n(), 0);
  o.h->_yeniden_analiz();
  EXPECT_NE(o.h->ag_ince, a.ag_ince);
  EXPECT_NE(o.h->ag_kaba, a.ag_kaba);
}

}  // namespace
}  // namespace redav
