// Cost of a part and of the batch from the computed operations and the
// cost settings.
#include "compute/maliyet/hesap.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "compute/hesapla.hpp"
#include "compute/maliyet/metin.hpp"
#include "core/hata.hpp"
#include "hesap_yardim.hpp"
#include "maliyet_yardim.hpp"

namespace redav::maliyet {
namespace {

using test::MaliyetOrnegi;
using test::maliyet_islemi;

double alan(const MaliyetSonucu& s, const std::string& ad) {
  static const std::map<std::string, double MaliyetSonucu::*> gercek = {
      {"isleme_dk", &MaliyetSonucu::isleme_dk},   {"yukleme_dk", &MaliyetSonucu::yukleme_dk},
      {"kurulum_dk", &MaliyetSonucu::kurulum_dk}, {"parca_dk", &MaliyetSonucu::parca_dk},
      {"toplam_saat", &MaliyetSonucu::toplam_saat}, {"ham_kg", &MaliyetSonucu::ham_kg},
      {"talas_kg", &MaliyetSonucu::talas_kg},     {"malzeme", &MaliyetSonucu::malzeme},
      {"iscilik", &MaliyetSonucu::iscilik},       {"ek", &MaliyetSonucu::ek},
      {"maliyet", &MaliyetSonucu::maliyet},       {"fiyat", &MaliyetSonucu::fiyat},
      {"kdvli", &MaliyetSonucu::kdvli},           {"toplam", &MaliyetSonucu::toplam},
      {"toplam_kdvli", &MaliyetSonucu::toplam_kdvli}, {"kg_fiyat", &MaliyetSonucu::kg_fiyat},
      {"yogunluk", &MaliyetSonucu::yogunluk},     {"saat_ucreti", &MaliyetSonucu::saat_ucreti},
  };
  if (ad == "adet") return static_cast<double>(s.adet);
  if (ad == "hesapsiz") return static_cast<double>(s.hesapsiz);
  if (ad == "satir") return static_cast<double>(s.satirlar.size());
  return s.*gercek.at(ad);
}

struct Durum {
  const char* ad;
  std::function<void(MaliyetOrnegi&)> degistir;
  std::vector<std::pair<std::string, double>> beklenen;
};

void hepsi_baglamada(MaliyetOrnegi& o, const Json& no) {
  for (Islem& i : o.proje.islemler) i.kayit["baglama"] = no;
}

const std::vector<Durum> DURUMLAR = {
    {"worked example: two setups used, defaults, steel",
     [](MaliyetOrnegi&) {},
     {{"adet", 10},          {"isleme_dk", 4.0},       {"yukleme_dk", 2.0},       {"kurulum_dk", 40.0},
      {"parca_dk", 10.0},    {"toplam_saat", 1.666667}, {"ham_kg", 1.541344},     {"malzeme", 69.360475},
      {"iscilik", 250.0},    {"ek", 0.0},               {"maliyet", 319.360475},  {"fiyat", 399.200594},
      {"kdvli", 479.040713}, {"toplam", 3992.005941},   {"toplam_kdvli", 4790.407130},
      {"talas_kg", 0.756344}, {"kg_fiyat", 45.0},       {"yogunluk", 7.85},       {"saat_ucreti", 1500.0},
      {"hesapsiz", 0},       {"satir", 3}}},
    {"every operation in setup 1 counts one setup",
     [](MaliyetOrnegi& o) { hepsi_baglamada(o, 1); },
     {{"yukleme_dk", 1.0}, {"kurulum_dk", 20.0}, {"parca_dk", 7.0}}},
    {"no enabled operation: every setup of the project counts",
     [](MaliyetOrnegi& o) {
       for (Islem& i : o.proje.islemler) i.kayit["kapali"] = true;
     },
     {{"isleme_dk", 0.0}, {"satir", 0}, {"hesapsiz", 0}, {"yukleme_dk", 2.0}, {"kurulum_dk", 40.0}}},
    {"no operation and no setup: one setup counts",
     [](MaliyetOrnegi& o) {
       o.proje.islemler.clear();
       o.proje.baglamalar.clear();
     },
     {{"isleme_dk", 0.0}, {"yukleme_dk", 1.0}, {"kurulum_dk", 20.0}, {"parca_dk", 3.0}}},
    {"setup numbers that match no setup: one setup counts",
     [](MaliyetOrnegi& o) { hepsi_baglamada(o, 7); },
     {{"yukleme_dk", 1.0}, {"kurulum_dk", 20.0}, {"isleme_dk", 4.0}}},
    {"operations without a setup number: every setup counts",
     [](MaliyetOrnegi& o) {
       for (Islem& i : o.proje.islemler) i.kayit.erase("baglama");
     },
     {{"yukleme_dk", 2.0}, {"kurulum_dk", 40.0}}},
    {"one operation disabled leaves its time and its setup out",
     [](MaliyetOrnegi& o) { o.proje.islemler[1].kayit["kapali"] = true; },
     {{"isleme_dk", 2.5}, {"yukleme_dk", 1.0}, {"satir", 2}}},
    {"density 0 falls back to the table",
     [](MaliyetOrnegi& o) { o.proje.maliyet["yogunluk"] = 0; },
     {{"yogunluk", 7.85}, {"ham_kg", 1.541344}}},
    {"a density set is used",
     [](MaliyetOrnegi& o) { o.proje.maliyet["yogunluk"] = 2.0; },
     {{"yogunluk", 2.0}, {"ham_kg", 0.392699}, {"talas_kg", 0.192699}}},
    {"price per kg 0 stays 0",
     [](MaliyetOrnegi& o) { o.proje.maliyet["kg_fiyat"] = 0.0; },
     {{"kg_fiyat", 0.0}, {"malzeme", 0.0}, {"ham_kg", 1.541344}, {"maliyet", 250.0}}},
    {"aluminium takes its group's density and price",
     [](MaliyetOrnegi& o) { o.proje.malzeme = "Alüminyum"; },
     {{"yogunluk", 2.7}, {"kg_fiyat", 140.0}, {"ham_kg", 0.530144}}},
    {"quantity 2.7 counts 2",
     [](MaliyetOrnegi& o) { o.proje.maliyet["adet"] = 2.7; },
     {{"adet", 2}, {"parca_dk", 26.0}, {"toplam_saat", 26.0 * 2 / 60}}},
    {"quantity 0 counts 1",
     [](MaliyetOrnegi& o) { o.proje.maliyet["adet"] = 0; },
     {{"adet", 1}, {"parca_dk", 46.0}}},
    {"quantity -5 counts 1",
     [](MaliyetOrnegi& o) { o.proje.maliyet["adet"] = -5; },
     {{"adet", 1}, {"parca_dk", 46.0}}},
    {"no profit and no VAT",
     [](MaliyetOrnegi& o) {
       o.proje.maliyet["kar_yuzde"] = 0;
       o.proje.maliyet["kdv_yuzde"] = 0.0;
     },
     {{"fiyat", 319.360475}, {"kdvli", 319.360475}}},
    {"extra cost is part of the cost",
     [](MaliyetOrnegi& o) { o.proje.maliyet["ek_maliyet"] = 30.5; },
     {{"ek", 30.5}, {"maliyet", 349.860475}}},
    {"a part larger than the stock leaves no negative chips",
     [](MaliyetOrnegi& o) { o.pr = test::silindir_profili(40.0, 100.0); },
     {{"talas_kg", 0.0}, {"ham_kg", 1.541344}}},
    {"stock without sizes weighs nothing",
     [](MaliyetOrnegi& o) { o.proje.ham.cap = 0.0; },
     {{"ham_kg", 0.0}, {"malzeme", 0.0}, {"talas_kg", 0.0}}},
};

TEST(MaliyetHesapla, Table) {
  for (const Durum& d : DURUMLAR) {
    SCOPED_TRACE(d.ad);
    MaliyetOrnegi o;
    d.degistir(o);
    const MaliyetSonucu s = hesapla(o.proje, o.pr);
    for (const auto& [ad, deger] : d.beklenen) EXPECT_NEAR(alan(s, ad), deger, 1e-6) << ad;
  }
}

TEST(MaliyetHesapla, WorkedExampleMoneyTextsAndSettings) {
  MaliyetOrnegi o;
  const MaliyetSonucu s = hesapla(o.proje, o.pr);
  EXPECT_EQ(_para(s.kdvli, s.para), "479,04 TL");
  EXPECT_EQ(_para(s.toplam_kdvli, s.para), "4.790,41 TL");
  EXPECT_EQ(s.para, "TL");
  EXPECT_EQ(s.ayar, VARSAYILAN);
}

TEST(MaliyetHesapla, RowsFollowTheEnabledOperationsInOrder) {
  MaliyetOrnegi o;
  Takim t;
  t.no = 7;
  t.ad = "Kaba dış kalem";
  o.proje.takimlar = {t.sozluk()};
  o.proje.islemler = {maliyet_islemi(1, 7, "Kaba", 1.25), maliyet_islemi(1, 7, "Kapalı", 9.0),
                      maliyet_islemi(2, 3, "Hesapsız", std::nullopt), maliyet_islemi(2, 7, "Takımsız", 0.5)};
  o.proje.islemler[1].kayit["kapali"] = true;
  o.proje.islemler[3].kayit.erase("takim_no");
  o.proje.islemler[3].kayit.erase("baglama");
  o.proje.islemler[3].kayit.erase("ad");

  const MaliyetSonucu s = hesapla(o.proje, o.pr);
  ASSERT_EQ(s.satirlar.size(), 3u);
  EXPECT_EQ(s.satirlar[0].baglama, 1);
  EXPECT_EQ(s.satirlar[0].ad, "Kaba");
  EXPECT_EQ(s.satirlar[0].takim, "T07 Kaba dış kalem");
  EXPECT_EQ(s.satirlar[0].dk, 1.25);
  // A tool number the project does not have.
  EXPECT_EQ(s.satirlar[1].takim, "-");
  EXPECT_EQ(s.satirlar[1].dk, std::nullopt);
  // No tool number, setup or name in the record.
  EXPECT_EQ(s.satirlar[2].takim, "-");
  EXPECT_EQ(s.satirlar[2].baglama, std::nullopt);
  EXPECT_EQ(s.satirlar[2].ad, std::nullopt);
  EXPECT_EQ(s.hesapsiz, 1);
  EXPECT_DOUBLE_EQ(s.isleme_dk, 1.75);
}

TEST(MaliyetHesapla, ToolNumbersArePaddedToTwoDigits) {
  for (const auto& [no, metin] : std::vector<std::pair<std::int64_t, std::string>>{
           {3, "T03 a"}, {12, "T12 a"}, {105, "T105 a"}}) {
    MaliyetOrnegi o;
    Takim t;
    t.no = no;
    t.ad = "a";
    o.proje.takimlar = {t.sozluk()};
    o.proje.islemler = {maliyet_islemi(1, no, "x", 1.0)};
    EXPECT_EQ(hesapla(o.proje, o.pr).satirlar.at(0).takim, metin);
  }
}

TEST(MaliyetHesapla, ASettingThatIsNoNumberEndsTheCalculation) {
  const std::vector<std::pair<std::string, Json>> kotu = {
      {"saat_ucreti", "1500"}, {"adet", true},       {"kdv_yuzde", Json::array({20})},
      {"kg_fiyat", "60"},      {"ek_maliyet", nullptr}, {"yogunluk", Json::object()},
  };
  for (const auto& [anahtar, deger] : kotu) {
    SCOPED_TRACE(anahtar);
    MaliyetOrnegi o;
    o.proje.maliyet[anahtar] = deger;
    try {
      hesapla(o.proje, o.pr);
      ADD_FAILURE() << "no error";
    } catch (const KullaniciHatasi& e) {
      EXPECT_EQ(std::string(e.what()), "Maliyet ayarı sayı değil: " + anahtar);
    }
  }
  // Unset price and density are not errors.
  MaliyetOrnegi o;
  o.proje.maliyet = {{"kg_fiyat", nullptr}, {"yogunluk", nullptr}};
  EXPECT_DOUBLE_EQ(hesapla(o.proje, o.pr).kg_fiyat, 45.0);
}

TEST(MaliyetAyarlari, ProjectKeysOverTheDefaults) {
  Proje p;
  p.maliyet = {{"adet", 50}, {"kg_fiyat", 60.0}, {"firma_notu", "x"}};
  MaliyetAyarlari a = ayarlar(p);
  EXPECT_EQ(a.size(), VARSAYILAN.size() + 1);
  EXPECT_EQ(a["adet"], 50);
  EXPECT_EQ(a["kg_fiyat"], 60.0);
  EXPECT_EQ(a["firma_notu"], "x");
  for (auto it = VARSAYILAN.begin(); it != VARSAYILAN.end(); ++it) {
    if (it.key() != "adet" && it.key() != "kg_fiyat") {
      EXPECT_EQ(a[it.key()], it.value()) << it.key();
    }
  }
  // The copy is the caller's.
  a["adet"] = 3;
  a["saat_ucreti"] = 1.0;
  EXPECT_EQ(p.maliyet["adet"], 50);
  EXPECT_FALSE(p.maliyet.contains("saat_ucreti"));
  EXPECT_EQ(VARSAYILAN["saat_ucreti"], 1500.0);
  // A missing or broken cost record gives the defaults.
  p.maliyet = Json::array();
  EXPECT_EQ(ayarlar(p), VARSAYILAN);
}

TEST(MaliyetHesapla, ReadsThePathTimesOfAComputedProject) {
  auto k = test::tezgaha_koy({{-60, 0}, {-60, 20}, {0, 20}, {0, 0}}, 44, 62, {test::arac("dis_kalem", 1)});
  k.proje.islemler = {test::alin_kaydi(1, 1, "Alın tornalama"), test::alin_kaydi(1, 1, "İkinci alın")};
  k.proje.islemler[1].kayit["kapali"] = true;
  islem::hesapla_hepsi(k.proje, *k.hp, islem::CarpismaModu::yok);
  ASSERT_TRUE(k.proje.islemler[0]._yol);

  const MaliyetSonucu s = hesapla(k.proje, k.hp->pr());
  EXPECT_EQ(s.hesapsiz, 0);
  EXPECT_GT(s.isleme_dk, 0.0);
  EXPECT_DOUBLE_EQ(s.isleme_dk, k.proje.islemler[0]._yol->sure);
  ASSERT_EQ(s.satirlar.size(), 1u);
  EXPECT_EQ(s.satirlar[0].takim, "T01 dis_kalem 1");
  // The stock Ø44 x 62 bar is heavier than the Ø40 x 60 part by the chips.
  EXPECT_NEAR(s.ham_kg, std::numbers::pi * 22 * 22 * 62 * 7.85e-6, 1e-9);
  EXPECT_NEAR(s.talas_kg, std::numbers::pi * (22 * 22 * 62 - 20 * 20 * 60) * 7.85e-6, 1e-9);
}

}  // namespace
}  // namespace redav::maliyet
