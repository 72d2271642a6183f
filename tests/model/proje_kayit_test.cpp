#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "core/surum.hpp"
#include "model/proje.hpp"
#include "model/proje_tablolar.hpp"
#include "model/tezgah_kutuphane.hpp"

namespace redav {
namespace {

TEST(ProjeYeni, HoldsDefaultsAndTheFirstBuiltInMachine) {
  Proje p;
  EXPECT_EQ(p.malzeme, std::string(MALZEMELER[0]));
  EXPECT_EQ(p.mod, "iki");
  EXPECT_TRUE(p.mod_otomatik);
  EXPECT_EQ(p.govde_no, -1);
  EXPECT_EQ(p.kesme_genislik, 3.0);
  EXPECT_TRUE(p.baglamalar.empty());
  EXPECT_TRUE(p.islemler.empty());
  EXPECT_TRUE(p.takimlar.empty());
  EXPECT_EQ(p.maliyet, Json::object());
  EXPECT_EQ(p.tezgah, tezgah::VARSAYILAN[0].sozluk());
  EXPECT_EQ(p.tz().ad, "Genel 2 eksen torna (Fanuc)");
  EXPECT_EQ(p.kontrol_unitesi(), "Fanuc");
}

TEST(ProjeYeni, ControllerIsTheProjectsOwnElseTheMachines) {
  Proje p;
  p.tezgah = tezgah::VARSAYILAN[1].sozluk();
  EXPECT_EQ(p.kontrol_unitesi(), "GSK");
  p.kontrol = "Siemens";
  EXPECT_EQ(p.kontrol_unitesi(), "Siemens");
}

TEST(ProjeYeni, MachineIsMadeAfreshOnEveryRead) {
  Proje p;
  Tezgah t = p.tz();
  t.max_devir = 1;
  EXPECT_EQ(p.tz().max_devir, 4000);
  p.tezgah = nullptr;  // never none for a project
  EXPECT_EQ(p.tz().ad, Tezgah{}.ad);
}

TEST(HamZarf, CornerFactorForPolygonalBars) {
  struct Durum {
    const char* tur;
    double cap;
    double zarf;
  };
  const Durum durumlar[] = {
      {"cubuk", 50.0, 50.0},
      {"boru", 50.0, 50.0},
      {"altigen", 30.0, 30.0 * (2.0 / std::sqrt(3.0))},
      {"kare", 20.0, 20.0 * std::sqrt(2.0)},
      {"bilinmeyen", 12.0, 12.0},
  };
  for (const auto& d : durumlar) {
    Ham h;
    h.tur = d.tur;
    h.cap = d.cap;
    EXPECT_DOUBLE_EQ(h.zarf_cap(), d.zarf) << d.tur;
  }
  EXPECT_NEAR(KOSE_CARPANI[0].carpan, 1.1547005383792517, 1e-15);
  EXPECT_EQ(KOSE_CARPANI[0].tur, "altigen");
  EXPECT_EQ(KOSE_CARPANI[1].tur, "kare");
}

TEST(HamZarf, StockEndsFollowTheAllowances) {
  Ham h;
  h.boy = 80.0;
  h.sag_pay = 2.0;
  EXPECT_EQ(h.z_sag(), 2.0);
  EXPECT_EQ(h.z_sol(), -78.0);
}

TEST(ProjeTablolari, OrderedKeysAsTheInterfaceListsThem) {
  std::vector<std::string_view> turler, modlar;
  for (const auto& s : HAM_TURLERI) turler.push_back(s.anahtar);
  for (const auto& s : MODLAR) modlar.push_back(s.anahtar);
  EXPECT_EQ(turler, (std::vector<std::string_view>{"cubuk", "boru", "altigen", "kare", "dokum", "stl"}));
  EXPECT_EQ(modlar, (std::vector<std::string_view>{"tek", "iki", "karsi"}));
  EXPECT_EQ(MALZEMELER.back(), "Diğer");
  EXPECT_EQ(tablo_bul(HAM_TURLERI, "stl")->ad, "Döküm / dövme (STL modelden)");
}

Proje dolu_proje() {
  Proje p;
  p.step_yolu = "/parça/mil.step";
  p.eksen_no = 2;
  p.z_ters = true;
  p.govde_no = 1;
  p.malzeme = "Kendi alaşımım";
  p.tezgah = tezgah::VARSAYILAN[8].sozluk();
  p.tezgah["taretler"] = Json::array({Json{{"no", 1}, {"istasyon", 10}}});
  p.kontrol = "Haas";
  p.mod = "karsi";
  p.mod_otomatik = false;
  p.ham.tur = "boru";
  p.ham.cap = 60.0;
  p.ham.ic_cap = 20.0;
  p.ham.boy = 101.5;
  p.ham.otomatik = false;
  p.ham.stl_yolu = "ham.stl";
  Baglama b1;
  b1.kavrama_cap = 58.0;
  b1.is_ofseti = "G54";
  Baglama b2;
  b2.no = 2;
  b2.tur = "karsi_ayna";
  b2.ters = true;
  b2.sifir = "ham_alin";
  b2.c_sifir = 90.0;
  b2.punta = true;
  p.baglamalar = {b1, b2};
  Islem kaba;
  kaba.kayit = Json{{"id", 1},
                    {"tur", "dis_kaba"},
                    {"teknoloji", Json{{"vc", 200.0}, {"_gecici", 1}}},
                    {"gelecek_anahtari", "kalır"},
                    {"hesaplandi", true},
                    {"_yol", Json::array({1, 2, 3})}};
  kaba._yol = std::make_shared<const Yol>();
  kaba._uyari = {"x"};
  Islem kesme = Islem::sozlukten(
      Json{{"id", 2}, {"tur", "kesme"}, {"teknoloji", {{"konum", "sag"}, {"pah", 0.0}, {"radyus", 0.0}, {"gaga", 0.0}}}});
  p.islemler = {kaba, kesme};
  p.takimlar = {Json{{"no", 1}, {"ad", "Kaba kalem"}, {"yeni_alan", Json{{"a", 1}}}}};
  p.maliyet = Json{{"adet", 25}, {"kg_fiyat", nullptr}, {"bilinmeyen", "x"}};
  p.kesme_genislik = 4.0;
  p.dongu_m99 = true;
  p.aktarmada_yonlendir = true;
  return p;
}

TEST(ProjeKayit, KeyedFormStartsWithTheVersionAndLeavesRunTimeKeysOut) {
  Proje p = dolu_proje();
  Json d = p.sozluk();
  EXPECT_EQ(d.begin().key(), "surum");
  EXPECT_EQ(d["surum"], SURUM);
  const Json& i = d["islemler"][0];
  EXPECT_FALSE(i.contains("_yol"));
  EXPECT_FALSE(i.contains("_uyari"));
  EXPECT_EQ(i["gelecek_anahtari"], "kalır");
  EXPECT_EQ(i["hesaplandi"], true);
  // Only the record's own run-time keys go; nested records are written whole.
  EXPECT_EQ(i["teknoloji"]["_gecici"], 1);
  // The project's operations keep their run-time results in memory.
  EXPECT_NE(p.islemler[0]._yol, nullptr);
  EXPECT_EQ(p.islemler[0]._uyari.size(), 1u);
}

TEST(ProjeKayit, RoundTripThroughTheKeyedFormIsEqual) {
  Proje p = dolu_proje();
  Proje q = Proje::sozlukten(p.sozluk());
  Json beklenen = p.sozluk();
  for (auto& i : beklenen["islemler"]) i["hesaplandi"] = false;
  EXPECT_EQ(q.sozluk(), beklenen);
  EXPECT_EQ(q.takimlar[0]["yeni_alan"], (Json{{"a", 1}}));
  EXPECT_EQ(q.maliyet["bilinmeyen"], "x");
  EXPECT_TRUE(q.maliyet["kg_fiyat"].is_null());
  EXPECT_EQ(q.baglamalar[1].tur, "karsi_ayna");
  EXPECT_EQ(q.tz().taretler.size(), 1u);
}

TEST(ProjeKayit, LoadingMarksEveryOperationNotComputedAndDropsRunTimeKeys) {
  Json d = Proje().sozluk();
  d["islemler"] = Json::array({Json{{"id", 1}, {"hesaplandi", true}, {"_anahtar", "eski"}, {"_takimsiz", true}},
                               Json{{"id", 2}}});
  Proje p = Proje::sozlukten(d);
  ASSERT_EQ(p.islemler.size(), 2u);
  // Records without a teknoloji get an empty one from the back-fill.
  EXPECT_EQ(p.islemler[0].kayit, (Json{{"id", 1}, {"hesaplandi", false}, {"teknoloji", Json::object()}}));
  EXPECT_EQ(p.islemler[1].kayit, (Json{{"id", 2}, {"hesaplandi", false}, {"teknoloji", Json::object()}}));
}

TEST(ProjeKayit, MissingKeysTakeTheDefaultsOfANewProject) {
  Proje p = Proje::sozlukten(Json::object());
  EXPECT_EQ(p.sozluk(), Proje().sozluk());
  Proje q = Proje::sozlukten(Json{{"ham", Json{{"cap", 40}}}, {"baglamalar", Json::array({Json::object()})}});
  EXPECT_EQ(q.ham.cap, 40.0);
  EXPECT_EQ(q.ham.sag_pay, 1.0);
  ASSERT_EQ(q.baglamalar.size(), 1u);
  EXPECT_EQ(q.baglamalar[0].sozluk(), Baglama{}.sozluk());
}

TEST(ProjeKayit, WrongScalarTypesAndNonFiniteNumbersTakeFieldDefaults) {
  const double inf = std::numeric_limits<double>::infinity();
  Json d = {{"step_yolu", 5},
            {"eksen_no", "bir"},
            {"z_ters", "evet"},
            {"govde_no", 1e300},
            {"malzeme", Json::array()},
            {"kontrol", false},
            {"mod", "dort"},
            {"mod_otomatik", nullptr},
            {"ham", Json{{"tur", "elmas"}, {"cap", inf}, {"boy", -inf}, {"otomatik", "hayır"}, {"stl_yolu", 3}}},
            {"baglamalar", Json::array({Json{{"no", "iki"}, {"tur", "mengene"}, {"sifir", 0}, {"c_sifir", ""},
                                             {"kavrama_boy", std::nan("")}}})},
            {"kesme_genislik", "3,5"},
            {"tek_program", 1}};
  Proje p = Proje::sozlukten(d);
  const Proje v;
  EXPECT_EQ(p.step_yolu, v.step_yolu);
  EXPECT_EQ(p.eksen_no, v.eksen_no);
  EXPECT_EQ(p.z_ters, v.z_ters);
  EXPECT_EQ(p.govde_no, v.govde_no);
  EXPECT_EQ(p.malzeme, v.malzeme);
  EXPECT_EQ(p.kontrol, v.kontrol);
  EXPECT_EQ(p.mod, v.mod);
  EXPECT_EQ(p.mod_otomatik, v.mod_otomatik);
  EXPECT_EQ(p.ham.sozluk(), Ham{}.sozluk());
  EXPECT_EQ(p.baglamalar.at(0).sozluk(), Baglama{}.sozluk());
  EXPECT_EQ(p.kesme_genislik, v.kesme_genislik);
  EXPECT_TRUE(p.tek_program);  // a number counts as its truth
}

TEST(ProjeKayit, ContentThatDoesNotConvertIsRefusedWithAClearMessage) {
  struct Durum {
    const char* ad;
    Json d;
    const char* parca;
  };
  const Durum durumlar[] = {
      {"not an object", Json::array({1}), "nesnesi değil"},
      {"operations not a list", Json{{"islemler", Json{{"id", 1}}}}, "\"islemler\" bir liste olmalı"},
      {"operation not a record", Json{{"islemler", Json::array({Json{{"id", 1}}, 5})}}, "\"islemler\" listesinin 2. öğesi"},
      {"tools not a list", Json{{"takimlar", "T1"}}, "\"takimlar\""},
      {"tool not a record", Json{{"takimlar", Json::array({Json::array()})}}, "\"takimlar\" listesinin 1. öğesi"},
      {"setups not a list", Json{{"baglamalar", 2}}, "\"baglamalar\""},
      {"machine not a record", Json{{"tezgah", "Genel"}}, "\"tezgah\" bir kayıt olmalı"},
      {"stock not a record", Json{{"ham", Json::array()}}, "\"ham\""},
      {"cost not a record", Json{{"maliyet", 3}}, "\"maliyet\""},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    try {
      Proje::sozlukten(d.d);
      ADD_FAILURE() << "no error";
    } catch (const KullaniciHatasi& e) {
      EXPECT_NE(std::string(e.what()).find("Proje dosyası geçersiz"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(d.parca), std::string::npos) << e.what();
    }
  }
}

TEST(ProjeKayit, NullContainersCountAsMissing) {
  Json d = {{"tezgah", nullptr}, {"ham", nullptr}, {"islemler", nullptr}, {"maliyet", nullptr}};
  EXPECT_EQ(Proje::sozlukten(d).sozluk(), Proje().sozluk());
}

TEST(ProjeKayit, StoredMachineKeepsItsKeysAndIsReadRobustly) {
  Json d = {{"tezgah", Json{{"ad", "Eski"}, {"max_devir", "x"}, {"gelecek", 1}}}};
  Proje p = Proje::sozlukten(d);
  EXPECT_EQ(p.tezgah["gelecek"], 1);
  EXPECT_EQ(p.tz().ad, "Eski");
  EXPECT_EQ(p.tz().max_devir, 4000);
  EXPECT_EQ(p.kontrol_unitesi(), "Fanuc");
}

}  // namespace
}  // namespace redav
