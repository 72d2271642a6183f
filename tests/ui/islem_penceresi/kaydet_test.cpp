// The check before a save, saving through the engine poster, and the
// actions that follow a save.
#include <gtest/gtest.h>

#include "sahte_pencere.hpp"

namespace redav {
namespace {

using test::islem_kaydi;
using test::PencereDuzeni;

const Json ZINCIR = {{"parcalar", {2, 3}}};

struct IslemPenceresiKaydet : ::testing::Test {
  PencereDuzeni p;
  void SetUp() override { p.takim_ekle(1); }
  // Opens `isl` as an operation already in the project.
  IslemPenceresi& mevcut(Islem isl) {
    p.proje().islemler.push_back(isl);
    p.proje().son_islem_id = isl.id();
    return p.ac(std::move(isl));
  }
  std::string durum() const { return p.port.durum_.text; }
  std::string renk() const { return p.port.durum_.renk; }
};

TEST_F(IslemPenceresiKaydet, ChainFeatureAndDepthModeDecideWhetherATypeMaySave) {
  struct Durum {
    const char* tur;
    Json teknoloji;
    Json geometri;
    const char* hata;  // null: accepted
  };
  const Durum durumlar[] = {
      {"dis_kaba", {}, {}, "Geometri seçilmedi."},
      {"dis_kaba", {}, {{"parcalar", Json::array()}}, "Geometri seçilmedi."},
      {"dis_kaba", {}, ZINCIR, nullptr},
      {"dis_kanal", {}, {}, "Geometri seçilmedi."},
      {"delme", {}, {}, nullptr},
      {"delme", {{"derinlik_modu", "deger"}}, {}, nullptr},
      {"delme", {{"derinlik_modu", "nokta"}}, {}, nullptr},
      {"delme", {{"derinlik_modu", "geometri"}}, {}, "Geometri seçilmedi."},
      {"raybalama", {{"derinlik_modu", "geometri"}}, ZINCIR, nullptr},
      {"punta", {}, {}, "Geometri seçilmedi."},
      // Live-tool types ask for features, a chain does not stand in.
      {"radyal_delme", {}, ZINCIR, "Özellik seçilmedi."},
      {"alin_cep", {}, {{"freze", Json::array()}}, "Özellik seçilmedi."},
      {"alin_cep", {}, {{"freze", {4}}}, nullptr},
      {"sarili_freze", {}, {}, nullptr},
      {"yazi_kazima", {}, {}, nullptr},
      {"alin", {}, {}, nullptr},
      {"kesme", {}, {}, nullptr},
  };
  for (const Durum& d : durumlar) {
    PencereDuzeni q;
    q.takim_ekle(1);
    IslemPenceresi& w = q.ac(islem_kaydi(d.tur, 4, d.teknoloji, d.geometri));
    const bool kabul = w._topla();
    EXPECT_EQ(kabul, d.hata == nullptr) << d.tur << " " << d.teknoloji.dump();
    if (d.hata) {
      EXPECT_EQ(q.port.durum_.text, d.hata) << d.tur;
      EXPECT_EQ(q.port.durum_.renk, "#B91C1C");
    } else {
      // An accepted save needing no warning leaves the status line alone.
      EXPECT_EQ(q.port.durum_.text, "") << d.tur;
      EXPECT_EQ(w.isl.kayit["hesaplandi"], false);
    }
  }
}

TEST_F(IslemPenceresiKaydet, NameFromTheHeaderOrTheTypeName) {
  IslemPenceresi& w = mevcut(islem_kaydi("dis_kaba", 4, {}, ZINCIR));
  EXPECT_EQ(metin_bicimi(w.ad_var->get()), "İşlem 4");
  w.ad_var->_al(std::string("   "));
  ASSERT_TRUE(w._topla());
  EXPECT_EQ(w.isl.kayit["ad"], "Dış kaba tornalama");
  w.ad_var->_al(std::string("  Ön kaba \t"));
  ASSERT_TRUE(w._topla());
  EXPECT_EQ(w.isl.kayit["ad"], "Ön kaba");
}

TEST_F(IslemPenceresiKaydet, MachineCommandSavesWithoutChainOrToolCheck) {
  IslemPenceresi& w = mevcut(islem_kaydi("tezgah_komutu", 4, {{"komut", "bekle"}}, {}, 55));
  ASSERT_TRUE(w._kaydet(false));
  EXPECT_EQ(w.isl.kayit["takim_no"], 55);
  EXPECT_EQ(w.isl.kayit["hesaplandi"], false);
  EXPECT_EQ(durum(), "");
}

TEST_F(IslemPenceresiKaydet, MissingToolIsSavedAsNoToolWithAWarning) {
  for (const Json& no : {Json(9), Json(nullptr), Json("1")}) {
    PencereDuzeni q;
    q.takim_ekle(1);
    Islem isl = islem_kaydi("dis_kaba", 4, {}, ZINCIR);
    isl.kayit["takim_no"] = no;
    IslemPenceresi& w = q.ac(isl);
    ASSERT_TRUE(w._kaydet(false)) << no.dump();
    EXPECT_EQ(w.sonuc->kayit["takim_no"], 0) << no.dump();
    EXPECT_EQ(q.port.durum_.text, "Takım seçilmedi — işlem takımsız kaydedildi (hesaplanmaz).");
    EXPECT_EQ(q.port.durum_.renk, "#B45309");
  }
  Islem isl = islem_kaydi("dis_kaba", 4, {}, ZINCIR);
  isl.kayit.erase("takim_no");
  IslemPenceresi& w = p.ac(isl);
  ASSERT_TRUE(w._topla());
  EXPECT_EQ(w.isl.kayit["takim_no"], 0);
}

TEST_F(IslemPenceresiKaydet, RefusedSaveKeepsTheWindowOpenAndPostsNothing) {
  const Islem o = islem_kaydi("kesme", 4, {{"u_kes", -30.0}});
  IslemPenceresi& w = mevcut(o);
  p.sayfa("Teknoloji");
  p.yaz("u_kes", std::string("otuz"));
  EXPECT_FALSE(w._kaydet(true));
  EXPECT_EQ(durum(), "Geçersiz değer: u_kes");
  EXPECT_EQ(renk(), "#B91C1C");
  EXPECT_FALSE(w.sonuc);
  EXPECT_TRUE(w.acik());
  EXPECT_EQ(p.port.postaci_.bekleyen(), 0u);
  EXPECT_EQ(p.port.kapatilan, 0);
  // The user corrects the field and saves again.
  p.yaz("u_kes", std::string("-31,5"));
  ASSERT_TRUE(w._kaydet(false));
  p.port.postaci_.calistir();
  EXPECT_EQ(p.projede(4)->teknoloji()["u_kes"], -31.5);
}

TEST_F(IslemPenceresiKaydet, CloseLeavesTheProjectsRecordUnchanged) {
  const Islem o = islem_kaydi("dis_dis", 4, {{"hatve", 1.5}}, ZINCIR);
  IslemPenceresi& w = mevcut(o);
  p.sayfa("Teknoloji");
  p.yaz("hatve", std::string("2"));
  p.sayfa("Diğer");
  p.yaz("aciklama", std::string("not"));
  p.son_icerik.kapali_var->_al(true);
  w.kapali_degisti();
  w._kapat();
  w._kapat();
  EXPECT_FALSE(w.acik());
  EXPECT_FALSE(w.sonuc);
  EXPECT_EQ(p.port.kapatilan, 1);
  EXPECT_EQ(p.port.gizlenen, 1);
  EXPECT_EQ(p.port.postaci_.bekleyen(), 0u);
  EXPECT_EQ(p.projede(4)->kayit, o.kayit);
  EXPECT_EQ(w.orijinal.kayit, o.kayit);
}

TEST_F(IslemPenceresiKaydet, WorkingCopyLeavesRunTimeResultsBehind) {
  Islem o = islem_kaydi("dis_kaba", 4, {}, ZINCIR);
  o.kayit["_gecici"] = 1;
  o._uyari = {"uyarı"};
  o._yol = std::make_shared<const Yol>();
  IslemPenceresi& w = p.ac(o);
  EXPECT_FALSE(w.isl.kayit.contains("_gecici"));
  EXPECT_TRUE(w.isl._uyari.empty());
  EXPECT_FALSE(w.isl._yol);
  EXPECT_TRUE(w.orijinal.kayit.contains("_gecici"));
  EXPECT_TRUE(w.orijinal._yol);
}

TEST_F(IslemPenceresiKaydet, SaveGoesToTheEngineAndTheWindowClosesAtOnce) {
  IslemPenceresi& w = mevcut(islem_kaydi("dis_kaba", 4, {{"vc", 180}}, ZINCIR));
  w.ad_var->_al(std::string("Yeni ad"));
  ASSERT_TRUE(w._kaydet(false));
  EXPECT_FALSE(w.acik());
  EXPECT_EQ(p.port.gizlenen, 1);
  ASSERT_TRUE(w.sonuc);
  EXPECT_EQ(w.sonuc->kayit["ad"], "Yeni ad");
  // Nothing reaches the project before the engine runs the work.
  EXPECT_EQ(p.projede(4)->ad(), "İşlem 4");
  EXPECT_EQ(p.port.postaci_.calistir(), 1);
  const Islem* s = p.projede(4);
  EXPECT_EQ(s->ad(), "Yeni ad");
  EXPECT_FALSE(s->hesaplandi());
  EXPECT_EQ(p.proje().islemler.size(), 1u);
  ASSERT_EQ(p.port.sahip_.cagrilar.size(), 1u);
  EXPECT_EQ(p.port.sahip_.cagrilar[0].orijinal_id, 4);
  EXPECT_FALSE(p.port.sahip_.cagrilar[0].hesapla);
  // A closed window saves nothing more.
  EXPECT_FALSE(w._kaydet(true));
  EXPECT_EQ(p.port.postaci_.bekleyen(), 0u);
}

TEST_F(IslemPenceresiKaydet, BusyEngineRefusesTheSave) {
  IslemPenceresi& w = mevcut(islem_kaydi("dis_kaba", 4, {}, ZINCIR));
  p.port.postaci_.mesgul = true;
  EXPECT_FALSE(w._sim());
  EXPECT_EQ(durum(), "Başka bir pencere açık — onu kapatıp yeniden deneyin.");
  EXPECT_EQ(renk(), "#B91C1C");
  EXPECT_TRUE(w.acik());
  EXPECT_FALSE(w.sonuc);
  p.port.postaci_.mesgul = false;
  p.port.postaci_.calistir();
  EXPECT_TRUE(p.port.acilanlar->empty());
  EXPECT_TRUE(p.port.sahip_.cagrilar.empty());
}

TEST_F(IslemPenceresiKaydet, SimulationAndProgramOpenAfterTheComputedSave) {
  for (bool nc : {false, true}) {
    PencereDuzeni q;
    q.takim_ekle(1);
    q.proje().islemler.push_back(islem_kaydi("dis_kaba", 4, {}, ZINCIR));
    IslemPenceresi& w = q.ac(q.proje().islemler[0]);
    ASSERT_TRUE(nc ? w._nc() : w._sim());
    EXPECT_FALSE(w.acik());
    EXPECT_TRUE(q.port.acilanlar->empty());
    // The window is gone before the engine has finished.
    q.w.reset();
    q.port.postaci_.calistir();
    ASSERT_EQ(q.port.acilanlar->size(), 1u);
    EXPECT_EQ((*q.port.acilanlar)[0], std::make_pair(std::string(nc ? "gkod" : "sim"), std::int64_t{4}));
    EXPECT_TRUE(q.port.sahip_.cagrilar[0].hesapla);
    EXPECT_TRUE(q.proje().islemler[0].hesaplandi());
  }
}

TEST_F(IslemPenceresiKaydet, SaveAndCopyPutsTheCopyRightAfterIt) {
  p.proje().islemler.push_back(islem_kaydi("alin", 2));
  p.proje().islemler.push_back(islem_kaydi("dis_kaba", 4, {}, ZINCIR));
  p.proje().islemler.push_back(islem_kaydi("dis_finis", 6, {}, ZINCIR));
  p.proje().son_islem_id = 6;
  IslemPenceresi& w = p.ac(p.proje().islemler[1]);
  ASSERT_TRUE(w._kopyala());
  p.port.postaci_.calistir();
  const auto& l = p.proje().islemler;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].id(), 4);
  EXPECT_EQ(l[2].id(), 7);
  EXPECT_EQ(l[2].ad(), "İşlem 4 (kopya)");
  EXPECT_EQ(l[3].id(), 6);
  EXPECT_EQ(l[2].geometri(), l[1].geometri());
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(l[i].hesaplandi()) << i;
  EXPECT_TRUE(l[0].hesaplandi());
}

TEST_F(IslemPenceresiKaydet, InvalidOperationIsNeitherSavedNorCopied) {
  IslemPenceresi& w = mevcut(islem_kaydi("dis_kaba", 4));
  EXPECT_FALSE(w._kopyala());
  EXPECT_FALSE(w._sim());
  p.port.postaci_.calistir();
  EXPECT_EQ(p.proje().islemler.size(), 1u);
  EXPECT_TRUE(p.port.acilanlar->empty());
  EXPECT_EQ(durum(), "Geometri seçilmedi.");
}

}  // namespace
}  // namespace redav
