// The host's life: construction and settings, the command line, closing
// with unsaved changes, the highlighted operation, setup changes, views
// and the feature list.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "core/ayar_dosyasi.hpp"
#include "motor_fikstur.hpp"
#include "ui/motor/hemen_postaci.hpp"
#include "ui/motor/ozellik_listesi.hpp"

namespace redav {
namespace {

namespace fs = std::filesystem;
using test::MotorOrtami;

Islem islem(std::int64_t id, Json geometri = nullptr) {
  Islem i;
  i.kayit = Json{{"id", id}, {"tur", "dis_kaba"}, {"hesaplandi", true}};
  if (!geometri.is_null()) i.kayit["geometri"] = geometri;
  return i;
}

TEST(TornaPenceresiYasam, ConstructionReadsTheSettingsAndStartsEmpty) {
  MotorOrtami o;
  test::dosyaya_yaz(o.klasor / ".dorvane_torna.json", "{\n \"geometri\": \"1200x700+5+6\",\n \"bilinmeyen\": [1]\n}");
  o.yeni_pencere();
  EXPECT_EQ(o.h->ayar_metni("geometri"), "1200x700+5+6");
  EXPECT_EQ(o.h->ayar_degeri("bilinmeyen"), Json::array({1}));
  const auto& h = *o.h;
  EXPECT_FALSE(h.model);
  EXPECT_TRUE(h.adaylar.empty());
  EXPECT_FALSE(h.pr);
  EXPECT_TRUE(h.yol.empty());
  EXPECT_FALSE(h.secili);
  EXPECT_FALSE(h.proje);
  EXPECT_TRUE(h.proje_yolu.empty());
  EXPECT_FALSE(h._bekleyen_proje);
  EXPECT_EQ(h.gorunum, 0);
  EXPECT_TRUE(h._kenarlar3 && h._kenarlar3->empty());
  EXPECT_DOUBLE_EQ(h.yaw, -35.0 * std::numbers::pi / 180.0);
  EXPECT_DOUBLE_EQ(h.pitch, 22.0 * std::numbers::pi / 180.0);
  EXPECT_FALSE(h.olcek3);
  EXPECT_EQ(h.kay3, (std::array<double, 2>{0.0, 0.0}));
  EXPECT_FALSE(h._surukle || h._oynandi || h._ciz_bekliyor || h._tik);
  EXPECT_FALSE(h.ag_ince || h.ag_kaba);
  EXPECT_TRUE(h._freze_poli && h._freze_poli->empty());
  EXPECT_FALSE(h.secili_islem || h.geo_vurgu);
  EXPECT_FALSE(h.degisti());
  EXPECT_TRUE(h.kanca.empty());
  EXPECT_EQ(o.zaman.bekleyen(), 0u);
  EXPECT_TRUE(o.kutular.cagrilar.empty());
  // No settings file: an empty record.
  MotorOrtami bos;
  EXPECT_EQ(bos.h->ayar(), Json::object());
}

TEST(TornaPenceresiYasam, CloseWithoutAProjectStoresTheGeometryAndWritesTheSettings) {
  MotorOrtami o;
  test::dosyaya_yaz(o.klasor / ".dorvane_torna.json", "{\n \"dil\": \"en\"\n}");
  o.yeni_pencere();
  o.h->geometri = "1300x800+40+50";
  EXPECT_TRUE(o.h->_kapat());
  EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_maliyet_al"}));
  EXPECT_TRUE(o.h->yok_edildi);
  EXPECT_EQ(test::dosyadan_oku(o.klasor / ".dorvane_torna.json"),
            "{\n \"dil\": \"en\",\n \"geometri\": \"1300x800+40+50\"\n}");
  // The next start reads it back.
  o.yeni_pencere();
  EXPECT_EQ(o.h->ayar_metni("geometri"), "1300x800+40+50");
}

TEST(TornaPenceresiYasam, CloseWithUnsavedChangesAsksSaveDiscardOrCancel) {
  struct Durum {
    const char* ad;
    std::optional<bool> cevap;
    bool proje_yolu;
    bool kaydet_iptal;
    bool kapandi;
    bool kaydedildi;
  };
  const Durum durumlar[] = {
      {"cancel", std::nullopt, true, false, false, false},
      {"discard", false, true, false, true, false},
      {"save to the project's file", true, true, false, true, true},
      {"save as, dialog cancelled", true, false, true, false, false},
  };
  for (const auto& d : durumlar) {
    MotorOrtami o;
    o.step_ac(o.yaz("mil.step", test::mil_metni()));
    auto dvp = o.klasor / "mil.dvp";
    if (d.proje_yolu) o.h->proje_kaydet(dvp);
    o.h->proje->islemler.push_back(islem(1));
    o.h->degisiklik_oldu();
    o.h->kaydetme_cevaplari = {d.cevap};
    if (d.kaydet_iptal) o.iptal_edilecek();
    o.h->kanca.clear();
    EXPECT_EQ(o.h->_kapat(), d.kapandi) << d.ad;
    EXPECT_EQ(o.h->yok_edildi, d.kapandi) << d.ad;
    EXPECT_EQ(o.h->kanca.front(), "_maliyet_al") << d.ad;
    EXPECT_EQ(fs::exists(o.klasor / ".dorvane_torna.json"), d.kapandi) << d.ad;
    if (d.proje_yolu) {
      EXPECT_EQ(Proje::ac(dvp).islemler.size(), d.kaydedildi ? 1u : 0u) << d.ad;
    }
  }
  // Nothing changed since the last save: no question.
  MotorOrtami o;
  o.step_ac(o.yaz("mil.step", test::mil_metni()));
  EXPECT_TRUE(o.h->_kapat());
  EXPECT_EQ(o.h->kanca.back(), "_maliyet_al");
}

TEST(TornaPenceresiYasam, CommandLineOpensAnExistingFileAfterAHundredMilliseconds) {
  struct Durum {
    const char* ad;
    std::string dosya;
    bool klasor;
    const char* beklenen;  // "proje", "step" or "" (nothing)
  };
  const Durum durumlar[] = {
      {"project, any case", "MIL.DvP", false, "proje"},
      {"STEP file", "mil.stp", false, "step"},
      {"text file goes to the STEP opener", "notlar.txt", false, "step"},
      {"missing path", "", false, ""},
      {"folder", "klasor.dvp", true, ""},
  };
  for (const auto& d : durumlar) {
    MotorOrtami o;
    std::vector<std::string> args;
    if (d.klasor) {
      fs::create_directories(o.klasor / d.dosya);
      args.push_back((o.klasor / d.dosya).string());
    } else if (!d.dosya.empty()) {
      args.push_back(o.yaz(d.dosya, "bozuk").string());
    } else {
      args.push_back((o.klasor / "yok.step").string());
    }
    args.push_back("ikinci");
    o.h->komut_satirindan_ac(args);
    EXPECT_EQ(o.zaman.bekleyen(), std::string(d.beklenen).empty() ? 0u : 1u) << d.ad;
    o.zaman.ilerlet(99);
    EXPECT_TRUE(o.kutular.cagrilar.empty()) << d.ad;
    o.zaman.ilerlet(1);
    std::string acilan;
    if (!o.kutular.cagrilar.empty()) {
      acilan = o.kutular.cagrilar[0].metin.rfind("Proje açılamadı:", 0) == 0 ? "proje" : "step";
    }
    EXPECT_EQ(acilan, d.beklenen) << d.ad;
  }
  MotorOrtami o;
  o.h->komut_satirindan_ac({});
  EXPECT_EQ(o.zaman.bekleyen(), 0u);
}

TEST(TornaPenceresiYasam, HighlightedOperation) {
  const Json secili = Json{{"parcalar", Json::array({3, 4})}};
  struct Durum {
    const char* ad;
    std::vector<Islem> islemler;
    std::optional<std::int64_t> secim;
    std::optional<Islem> istek;
    std::optional<std::int64_t> beklenen;  // id of the answer
  };
  Islem istek = islem(99, Json{{"parcalar", Json::array()}});
  const Durum durumlar[] = {
      {"selected with picked pieces", {islem(1), islem(2, secili)}, 2, std::nullopt, 2},
      {"no parcalar key", {islem(2, Json::object())}, 2, std::nullopt, std::nullopt},
      {"empty parcalar", {islem(2, Json{{"parcalar", Json::array()}})}, 2, std::nullopt, std::nullopt},
      {"no geometri", {islem(2)}, 2, std::nullopt, std::nullopt},
      {"unknown id", {islem(1, secili)}, 5, std::nullopt, std::nullopt},
      {"nothing selected", {islem(1, secili)}, std::nullopt, std::nullopt, std::nullopt},
      {"first of two sharing an id", {islem(2, Json::object()), islem(2, secili)}, 2, std::nullopt, std::nullopt},
      {"a show request wins, whatever its geometry", {islem(2, secili)}, 2, istek, 99},
      {"an empty show request does not count", {islem(2, secili)}, 2, Islem{}, 2},
  };
  for (const auto& d : durumlar) {
    MotorOrtami o;
    o.h->proje = std::make_shared<Proje>();
    o.h->proje->islemler = d.islemler;
    o.h->secili_islem = d.secim;
    if (d.istek) o.h->geometri_goster(*d.istek);
    auto v = o.h->_vurgu_islem();
    EXPECT_EQ(v ? std::optional<std::int64_t>(v->id()) : std::nullopt, d.beklenen) << d.ad;
  }
  MotorOrtami o;
  EXPECT_FALSE(o.h->_vurgu_islem());  // no project
  // Clearing the request lets the selection count again.
  o.h->proje = std::make_shared<Proje>();
  o.h->proje->islemler = {islem(2, secili)};
  o.h->secili_islem = 2;
  o.h->geometri_goster(istek);
  EXPECT_EQ(o.h->_vurgu_islem()->id(), 99);
  o.h->kanca.clear();
  o.h->geometri_gizle();
  EXPECT_EQ(o.h->_vurgu_islem()->id(), 2);
  EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_ciz3"}));
  o.h->geometri_gizle();
  EXPECT_EQ(o.h->kanca.size(), 1u);
}

TEST(TornaPenceresiYasam, SetupChangeInvalidatesOperationsAndFixesTheViewBeforeDrawing) {
  MotorOrtami o;
  o.h->_kurulum_degisti();
  EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_kurulum_yenile", "_gorunum_dugmeleri_ayarla", "_ciz2"}));
  EXPECT_FALSE(o.h->degisti());

  o.h->proje = std::make_shared<Proje>();
  o.h->proje->baglamalar.resize(2);
  o.h->proje->islemler = {islem(1), islem(2)};
  o.h->gorunum = 2;
  o.h->proje->baglamalar.resize(1);
  o.h->kanca.clear();
  o.h->_kurulum_degisti();
  for (const auto& i : o.h->proje->islemler) EXPECT_FALSE(i.hesaplandi());
  EXPECT_EQ(o.h->gorunum, 0);
  EXPECT_EQ(o.h->ciz2_gorunum, 0);
  EXPECT_TRUE(o.h->degisti());
}

TEST(TornaPenceresiYasam, InvalidationRunsFromTheNamedOperation) {
  MotorOrtami o;
  o.h->proje = std::make_shared<Proje>();
  o.h->proje->islemler = {islem(1), islem(2), islem(3)};
  o.h->_gecersiz(2);
  EXPECT_TRUE(o.h->proje->islemler[0].hesaplandi());
  EXPECT_FALSE(o.h->proje->islemler[1].hesaplandi());
  EXPECT_FALSE(o.h->proje->islemler[2].hesaplandi());
  o.h->_gecersiz(42);  // unknown: from the first
  EXPECT_FALSE(o.h->proje->islemler[0].hesaplandi());
}

TEST(TornaPenceresiYasam, ViewChoiceFallsBackToThePart) {
  MotorOrtami o;
  o.h->_gorunum_sec(1);
  EXPECT_EQ(o.h->gorunum, 0);  // no project
  o.h->proje = std::make_shared<Proje>();
  o.h->proje->baglamalar.resize(2);
  o.h->_gorunum_sec(2);
  EXPECT_EQ(o.h->gorunum, 2);
  o.h->_gorunum_sec(3);
  EXPECT_EQ(o.h->gorunum, 0);
  EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_ciz2", "_ciz2", "_ciz2"}));
  o.h->kanca.clear();
  o.h->_oynandi = true;
  o.h->_gorunum(0, 90);
  EXPECT_DOUBLE_EQ(o.h->pitch, std::numbers::pi / 2);
  EXPECT_FALSE(o.h->_oynandi);
  EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_sigdir"}));
}

TEST(TornaPenceresiYasam, CamButtonsNeedAProjectWithOperations) {
  MotorOrtami o;
  EXPECT_FALSE(o.h->cam_dugmeleri_etkin());
  o.h->proje = std::make_shared<Proje>();
  EXPECT_FALSE(o.h->cam_dugmeleri_etkin());
  o.h->proje->islemler = {islem(1)};
  EXPECT_TRUE(o.h->cam_dugmeleri_etkin());
}

TEST(TornaPenceresiYasam, ClassicPosterRunsAtOnce) {
  HemenPostaci p;
  std::vector<int> sira;
  EXPECT_TRUE(p.gonder([&] { sira.push_back(1); }));
  EXPECT_TRUE(p.sonra([&] { sira.push_back(2); return 5; }, [&](int v) { sira.push_back(v); }));
  EXPECT_EQ(sira, (std::vector<int>{1, 2, 5}));
}

TEST(TornaPenceresiOzellik, RowsAndTagsOfFeaturesThenWarnings) {
  Profil pr;
  pr.ozellikler = {
      Json{{"tur", "Genel"}, {"aciklama", "Boy 60 mm"}},
      Json{{"tur", "Ham öneri"}, {"aciklama", "Çubuk"}},
      Json{{"tur", "Dış çap"}, {"aciklama", "Ø30"}, {"taraf", "Dış"}, {"parca", 2}},
      Json{{"tur", "Kör delik"}, {"aciklama", "Ø8"}, {"taraf", "İç"}},
      Json{{"tur", "Freze (düz yüzey)"}, {"aciklama", "1 yüzey"}, {"taraf", "İç"}},
      Json{{"tur", "freze küçük"}, {"aciklama", "x"}},
  };
  pr.uyarilar = {"Birinci uyarı", "İkinci uyarı"};
  auto s = ozellik_satirlari(&pr);
  ASSERT_EQ(s.size(), 8u);
  const std::vector<std::vector<std::string>> beklenen = {
      {"0", "Genel", "Boy 60 mm", "genel"},      {"1", "Ham öneri", "Çubuk", "genel"},
      {"2", "Dış çap", "Ø30", ""},               {"3", "Kör delik", "Ø8", "ic"},
      {"4", "Freze (düz yüzey)", "1 yüzey", "freze"}, {"5", "freze küçük", "x", ""},
      {"", "⚠ Uyarı", "Birinci uyarı", "freze"}, {"", "⚠ Uyarı", "İkinci uyarı", "freze"}};
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ((std::vector<std::string>{s[i].iid, s[i].tur, s[i].acik, s[i].etiket}), beklenen[i]) << i;
  }
  EXPECT_TRUE(ozellik_satirlari(nullptr).empty());
  Profil yalniz_uyari;
  yalniz_uyari.uyarilar = {"u"};
  ASSERT_EQ(ozellik_satirlari(&yalniz_uyari).size(), 1u);
  EXPECT_EQ(ozellik_satirlari(&yalniz_uyari)[0].tur, "⚠ Uyarı");
}

TEST(TornaPenceresiOzellik, SelectionSetsTheFeatureAndRedrawsBothViews) {
  MotorOrtami o;
  auto pr = std::make_shared<Profil>();
  pr->ozellikler = {Json{{"tur", "Genel"}}, Json{{"tur", "Dış çap"}, {"parca", 2}}, Json{{"tur", "Pah"}}};
  o.h->pr = pr;
  struct Durum {
    std::vector<std::string> secim;
    std::optional<std::size_t> secili;
  };
  const Durum durumlar[] = {{{"1"}, 1},         {{"I001"}, std::nullopt}, {{}, std::nullopt},
                            {{"7"}, std::nullopt}, {{"2", "0"}, 2},        {{"-1"}, std::nullopt},
                            {{""}, std::nullopt}};
  for (const auto& d : durumlar) {
    o.h->secili = 0;
    o.h->kanca.clear();
    o.h->_ozellik_secildi(d.secim);
    EXPECT_EQ(o.h->secili, d.secili) << (d.secim.empty() ? "" : d.secim[0]);
    EXPECT_EQ(o.h->kanca, (std::vector<std::string>{"_ciz2", "_ciz3"}));
  }
  o.h->_ozellik_secildi({"1"});
  ASSERT_TRUE(o.h->secili_ozellik());
  EXPECT_EQ((*o.h->secili_ozellik())["parca"], 2);
  o.h->pr = nullptr;
  o.h->_ozellik_secildi({"1"});
  EXPECT_FALSE(o.h->secili);
  EXPECT_FALSE(o.h->secili_ozellik());
}

}  // namespace
}  // namespace redav
