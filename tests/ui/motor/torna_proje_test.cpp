// Project files: the open and save roads, and a project whose part fails
// to load.
#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "motor_fikstur.hpp"

namespace redav {
namespace {

namespace fs = std::filesystem;
using test::MotorOrtami;

Islem islem(std::int64_t id) {
  Islem i;
  i.kayit = Json{{"id", id}, {"tur", "dis_kaba"}, {"ad", "Kaba"}, {"hesaplandi", true}};
  return i;
}

// A saved project of the shaft with one operation, in `klasor`, naming
// the STEP file `step` (which need not exist).
fs::path proje_yaz(MotorOrtami& o, const fs::path& dvp, const std::string& step, std::int64_t eksen_no = 0,
                   bool z_ters = false) {
  Proje p;
  p.step_yolu = step;
  p.eksen_no = eksen_no;
  p.z_ters = z_ters;
  p.malzeme = "Pirinç";
  p.islemler.push_back(islem(7));
  fs::create_directories(dvp.parent_path());
  p.kaydet(dvp);
  (void)o;
  return dvp;
}

TEST(TornaPenceresiProje, SaveWithoutAProjectAsksForAPartFirst) {
  MotorOrtami o;
  o.h->proje_kaydet();
  EXPECT_EQ(o.kutular.cagrilar, (std::vector<test::MesajCagrisi>{
                                    {"showinfo", "Tarvindal Redav", "Önce bir STEP dosyası açın."}}));
  EXPECT_TRUE(o.secici.cagrilar.empty());
}

TEST(TornaPenceresiProje, SaveDialogSuggestsThePartNameThenTheProjectFile) {
  MotorOrtami o;
  auto step = o.yaz("parcalar/mil.step", test::mil_metni());
  o.step_ac(step);
  o.iptal_edilecek();
  o.h->proje_kaydet();
  ASSERT_EQ(o.secici.cagrilar.size(), 1u);
  EXPECT_EQ(o.secici.cagrilar[0].tur, "kaydet");
  const DosyaSorusu& s = o.secici.cagrilar[0].soru;
  EXPECT_EQ(s.baslik, "Projeyi kaydet");
  EXPECT_EQ(s.klasor, o.klasor / "parcalar");
  EXPECT_EQ(s.ad, "mil.dvp");
  EXPECT_EQ(s.filtreler, (std::vector<DosyaFiltresi>{{"Tarvindal Redav projesi", {"*.dvp"}}}));
  EXPECT_TRUE(o.h->proje_yolu.empty());
  EXPECT_FALSE(fs::exists(o.klasor / "parcalar" / "mil.dvp"));

  // A name without extension gets ".dvp", as the dialog's default.
  o.secilecek(o.klasor / "projeler" / "flans");
  fs::create_directories(o.klasor / "projeler");
  o.h->proje_kaydet();
  EXPECT_EQ(o.h->proje_yolu, o.klasor / "projeler" / "flans.dvp");
  EXPECT_TRUE(fs::exists(o.klasor / "projeler" / "flans.dvp"));
  EXPECT_EQ(o.h->durum_metni(), "Proje kaydedildi: flans.dvp");

  o.iptal_edilecek();
  o.h->proje_kaydet();
  EXPECT_EQ(o.secici.cagrilar.back().soru.klasor, o.klasor / "projeler");
  EXPECT_EQ(o.secici.cagrilar.back().soru.ad, "flans.dvp");
}

TEST(TornaPenceresiProje, SaveWithoutAnyPathStartsInTheLastFolder) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  o.h->yol.clear();  // as if no STEP file were loaded
  o.h->ayar_ata("son_klasor", "/bir/klasor");
  o.iptal_edilecek();
  o.h->proje_kaydet();
  EXPECT_EQ(o.secici.cagrilar.back().soru.klasor, fs::path("/bir/klasor"));
  EXPECT_EQ(o.secici.cagrilar.back().soru.ad, "parca.dvp");
}

TEST(TornaPenceresiProje, GivenPathWritesWithoutADialogWithTheCurrentAxis) {
  MotorOrtami o;
  auto step = o.yaz("capraz.step", test::uc_eksenli_metin());
  o.step_ac(step);
  o.h->eksen_secildi(1, true);
  o.h->proje_kaydet(o.klasor / "mil.dvp");
  EXPECT_TRUE(o.secici.cagrilar.empty());
  EXPECT_EQ(o.h->durum_metni(), "Proje kaydedildi: mil.dvp");
  EXPECT_FALSE(o.h->degisti());
  Proje p = Proje::ac(o.klasor / "mil.dvp");
  EXPECT_EQ(p.step_yolu, step.string());
  EXPECT_EQ(p.eksen_no, 1);
  EXPECT_TRUE(p.z_ters);
  // A chooser showing no choice saves the analysed axis, never -1.
  o.h->eksen.secili = -1;
  o.h->proje_kaydet(o.klasor / "mil.dvp");
  EXPECT_EQ(Proje::ac(o.klasor / "mil.dvp").eksen_no, 1);
}

TEST(TornaPenceresiProje, WriteFailureShowsTheErrorAndKeepsThePath) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  o.h->proje_kaydet(o.klasor / "mil.dvp");
  o.h->degisiklik_oldu();
  o.h->proje_kaydet(o.klasor / "yok" / "mil.dvp");
  ASSERT_EQ(o.kutular.cagrilar.size(), 1u);
  EXPECT_EQ(o.kutular.cagrilar[0].tur, "showerror");
  EXPECT_EQ(o.kutular.cagrilar[0].metin.rfind("Kaydedilemedi:\n", 0), 0u);
  EXPECT_GT(o.kutular.cagrilar[0].metin.size(), std::string("Kaydedilemedi:\n").size());
  EXPECT_EQ(o.h->proje_yolu, o.klasor / "mil.dvp");
  EXPECT_TRUE(o.h->degisti());
  EXPECT_EQ(o.h->durum_metni(), "Proje kaydedildi: mil.dvp");
}

TEST(TornaPenceresiProje, OpenDialogAndUnreadableProjects) {
  MotorOrtami o;
  o.iptal_edilecek();
  o.h->proje_ac();
  ASSERT_EQ(o.secici.cagrilar.size(), 1u);
  const DosyaSorusu& s = o.secici.cagrilar[0].soru;
  EXPECT_EQ(s.baslik, "Proje aç");
  EXPECT_EQ(s.klasor, o.klasor.yol());
  EXPECT_EQ(s.filtreler,
            (std::vector<DosyaFiltresi>{{"Tarvindal Redav projesi", {"*.dvp"}}, {"Tüm dosyalar", {"*.*"}}}));
  EXPECT_TRUE(o.kutular.cagrilar.empty());

  for (const char* icerik : {"{bozuk", "[1, 2]", "{\"islemler\": 5}"}) {
    MotorOrtami b;
    auto dvp = b.yaz("x.dvp", icerik);
    b.h->proje_ac(dvp);
    ASSERT_EQ(b.kutular.cagrilar.size(), 1u) << icerik;
    EXPECT_EQ(b.kutular.cagrilar[0].tur, "showerror");
    EXPECT_EQ(b.kutular.cagrilar[0].metin.rfind("Proje açılamadı:\n", 0), 0u) << b.kutular.cagrilar[0].metin;
    EXPECT_TRUE(b.h->proje_yolu.empty());
    EXPECT_FALSE(b.h->_bekleyen_proje);
  }
  MotorOrtami y;
  y.h->proje_ac(y.klasor / "yok.dvp");
  EXPECT_EQ(y.kutular.cagrilar.size(), 1u);
}

TEST(TornaPenceresiProje, ProjectAtItsStoredPathIsAdoptedWithItsOperations) {
  MotorOrtami o;
  auto step = o.yaz("capraz.step", test::uc_eksenli_metin());
  auto dvp = proje_yaz(o, o.klasor / "p" / "mil.dvp", step.string(), 2, true);
  o.h->proje_ac(dvp);
  EXPECT_TRUE(o.kutular.cagrilar.empty());
  ASSERT_TRUE(o.h->proje);
  EXPECT_EQ(o.h->proje->islemler.size(), 1u);
  EXPECT_EQ(o.h->proje->malzeme, "Pirinç");
  EXPECT_EQ(o.h->proje->step_yolu, step.string());
  EXPECT_FALSE(o.h->_bekleyen_proje);
  EXPECT_EQ(o.h->proje_yolu, dvp);
  EXPECT_EQ(o.h->eksen.secili, 2);
  EXPECT_TRUE(o.h->eksen.ters);
  EXPECT_FALSE(o.h->degisti());
  // The next analysis builds a fresh project.
  o.h->proje->islemler.clear();
  o.h->eksen_secildi(0, false);
  EXPECT_EQ(o.h->proje->malzeme, "Pirinç");
  EXPECT_EQ(o.h->proje->eksen_no, 0);
}

TEST(TornaPenceresiProje, ProjectMovedWithItsPartOpensWithoutAQuestionAndSavesTheNewPath) {
  MotorOrtami o;
  auto dvp = proje_yaz(o, o.klasor / "yeni" / "mil.dvp", "/eski/makine/parcalar/mil.step");
  auto step = o.yaz("yeni/mil.step", test::mil_metni());
  o.h->proje_ac(dvp);
  EXPECT_TRUE(o.kutular.cagrilar.empty());
  EXPECT_TRUE(o.secici.cagrilar.empty());
  EXPECT_EQ(o.h->yol, step);
  o.h->proje_kaydet(dvp);
  EXPECT_EQ(Proje::ac(dvp).step_yolu, step.string());
  // A path written on Windows is found by its file name as well.
  auto dvp2 = proje_yaz(o, o.klasor / "yeni" / "mil2.dvp", "C:\\Parcalar\\mil.step");
  o.h->proje_ac(dvp2);
  EXPECT_TRUE(o.kutular.cagrilar.empty());
  EXPECT_EQ(o.h->proje_yolu, dvp2);
}

TEST(TornaPenceresiProje, MissingPartIsAskedForAndMayBeShownUnderAnotherName) {
  MotorOrtami o;
  auto dvp = proje_yaz(o, o.klasor / "mil.dvp", "");
  auto baska = o.yaz("diger/baska_ad.step", test::mil_metni());
  o.yaz("mil.step", test::mil_metni());  // beside the project: not tried for an empty path
  o.secilecek(baska);
  o.h->proje_ac(dvp);
  ASSERT_EQ(o.kutular.cagrilar.size(), 1u);
  EXPECT_EQ(o.kutular.cagrilar[0], (test::MesajCagrisi{"showinfo", "Tarvindal Redav",
                                                      "Projenin STEP dosyası bulunamadı, lütfen gösterin."}));
  ASSERT_EQ(o.secici.cagrilar.size(), 1u);
  const DosyaSorusu& s = o.secici.cagrilar[0].soru;
  EXPECT_EQ(s.baslik, "STEP dosyasını göster");
  EXPECT_TRUE(s.klasor.empty());
  EXPECT_EQ(s.filtreler, (std::vector<DosyaFiltresi>{{"STEP dosyaları", {"*.step", "*.stp", "*.STEP", "*.STP"}}}));
  EXPECT_EQ(o.h->proje->step_yolu, baska.string());
  o.h->proje_kaydet(dvp);
  EXPECT_EQ(Proje::ac(dvp).step_yolu, baska.string());
}

TEST(TornaPenceresiProje, CancellingThePartQuestionLeavesEverything) {
  MotorOrtami o;
  o.step_ac(o.yaz("once.step", test::mil_metni()));
  o.h->proje_kaydet(o.klasor / "once.dvp");
  auto proje = o.h->proje;
  auto dvp = proje_yaz(o, o.klasor / "mil.dvp", "/yok/mil.step");
  o.iptal_edilecek();
  o.h->proje_ac(dvp);
  EXPECT_EQ(o.h->proje, proje);
  EXPECT_EQ(o.h->proje_yolu, o.klasor / "once.dvp");
  EXPECT_FALSE(o.h->_bekleyen_proje);
}

// A project whose part fails to load is not opened: the pending project is
// dropped and the project path goes back, so neither a later STEP file nor
// a later save uses it.
TEST(TornaPenceresiProje, FailedLoadOfAProjectsPartDropsThePendingProject) {
  struct Durum {
    const char* ad;
    std::string metin;
    bool analiz_hatasi;
    const char* kutu;
  };
  const Durum durumlar[] = {
      {"unreadable STEP file", "bozuk", false, "showerror"},
      {"no axis candidate", test::kup_metni(), false, ""},
      {"failed analysis", test::mil_metni(), true, "showwarning"},
  };
  for (const auto& d : durumlar) {
    MotorOrtami o;
    o.step_ac(o.yaz("once.step", test::mil_metni()));
    o.h->proje_kaydet(o.klasor / "once.dvp");
    auto once = o.h->proje;
    auto step = o.yaz("parca.step", d.metin);
    auto dvp = proje_yaz(o, o.klasor / "parca.dvp", step.string());
    if (d.analiz_hatasi) {
      o.h->analiz_yerine = [](const Eksen&, bool) -> std::shared_ptr<const Profil> {
        throw KullaniciHatasi("Bu eksen etrafında dönel yüzey yok.");
      };
    }
    o.h->proje_ac(dvp);
    EXPECT_EQ(o.kutular.cagrilar.empty() ? "" : o.kutular.cagrilar[0].tur, d.kutu) << d.ad;
    EXPECT_FALSE(o.h->_bekleyen_proje) << d.ad;
    EXPECT_EQ(o.h->proje_yolu, o.klasor / "once.dvp") << d.ad;
    EXPECT_EQ(o.h->proje, once) << d.ad;
    // A later part builds its own project.
    o.h->analiz_yerine = nullptr;
    o.step_ac(o.yaz("sonra.step", test::mil_metni()));
    EXPECT_TRUE(o.h->proje->islemler.empty()) << d.ad;
    EXPECT_NE(o.h->proje->malzeme, "Pirinç") << d.ad;
  }
}

TEST(TornaPenceresiProje, AfterAFileWithoutCandidatesSavingKeepsTheProjectsOwnPart) {
  MotorOrtami o;
  auto step = o.yaz("capraz.step", test::uc_eksenli_metin());
  o.step_ac(step);
  o.h->eksen_secildi(2, true);
  o.step_ac(o.yaz("kup.step", test::kup_metni()));
  o.h->proje_kaydet(o.klasor / "p.dvp");
  Proje p = Proje::ac(o.klasor / "p.dvp");
  EXPECT_EQ(p.step_yolu, step.string());
  EXPECT_EQ(p.eksen_no, 2);
  EXPECT_TRUE(p.z_ters);
}

TEST(TornaPenceresiProje, ANewerReadSupersedesAProjectStillLoading) {
  MotorOrtami o;
  auto step = o.yaz("mil.step", test::mil_metni());
  auto dvp = proje_yaz(o, o.klasor / "mil.dvp", step.string());
  o.h->elle_is = true;
  o.h->proje_ac(dvp);
  EXPECT_EQ(o.h->proje_yolu, dvp);
  // The user opens another part before the project's part has been read.
  o.h->ac(o.yaz("diger.step", test::mil_metni()));
  EXPECT_FALSE(o.h->_bekleyen_proje);
  EXPECT_TRUE(o.h->proje_yolu.empty());
  for (auto& is : o.h->isler) is();
  o.zaman.ilerlet(100);
  EXPECT_EQ(o.h->yol, o.klasor / "diger.step");
  EXPECT_TRUE(o.h->proje->islemler.empty());
  EXPECT_NE(o.h->proje->malzeme, "Pirinç");
}

}  // namespace
}  // namespace redav

namespace redav {
namespace {

TEST(TornaPenceresiProje, SavingWhileAProjectIsBeingOpenedKeepsToTheCurrentProjectsFile) {
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  auto once = o.klasor / "once.dvp";
  o.h->proje_kaydet(once);
  auto yeni = proje_yaz(o, o.klasor / "yeni" / "yeni.dvp", o.yaz("yeni/bozuk.step", "bozuk").string());
  const std::string yeni_icerik = test::dosyadan_oku(yeni);
  o.h->elle_is = true;
  o.h->proje_ac(yeni);
  EXPECT_EQ(o.h->proje_yolu, yeni);
  EXPECT_EQ(o.h->proje_dosyasi(), once);
  // Save as: the current project's file is offered, not the one loading.
  o.iptal_edilecek();
  o.h->proje_kaydet();
  EXPECT_EQ(o.secici.cagrilar.back().soru.ad, "once.dvp");
  EXPECT_EQ(o.secici.cagrilar.back().soru.klasor, o.klasor.yol());
  // Saving on close writes the current project to its own file.
  o.h->degisiklik_oldu();
  o.h->kaydetme_cevaplari = {true};
  EXPECT_TRUE(o.h->_kapat());
  EXPECT_EQ(test::dosyadan_oku(yeni), yeni_icerik);
  EXPECT_FALSE(o.h->degisti());
  // A save to another file while loading: the loading project's path stays
  // until its read ends; when it fails, the saved file is the project's.
  auto farkli = o.klasor / "farkli.dvp";
  o.h->proje_kaydet(farkli);
  EXPECT_EQ(o.h->proje_yolu, yeni);
  EXPECT_EQ(o.h->proje_dosyasi(), farkli);
  for (auto& is : o.h->isler) is();
  o.zaman.ilerlet(40);
  EXPECT_FALSE(o.h->_bekleyen_proje);
  EXPECT_EQ(o.h->proje_yolu, farkli);
  EXPECT_EQ(test::dosyadan_oku(yeni), yeni_icerik);
}

}  // namespace
}  // namespace redav
