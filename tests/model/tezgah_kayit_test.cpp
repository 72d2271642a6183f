#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "model/tezgah.hpp"
#include "model/tezgah_kutuphane.hpp"

namespace redav {
namespace {

TEST(TezgahKayit, KeyedFormHoldsEveryFieldInDeclarationOrder) {
  Json d = Tezgah{}.sozluk();
  std::vector<std::string> anahtarlar;
  for (auto it = d.begin(); it != d.end(); ++it) anahtarlar.push_back(it.key());
  const std::vector<std::string> beklenen = {
      "ad", "kontrol", "max_devir", "ayna_cap", "cene_boy", "cene_yukseklik", "mil_deligi",
      "taret_istasyon", "takim_degistirme_x", "takim_degistirme_z", "x_kurs", "z_kurs", "karsi_ayna",
      "c_ekseni", "y_ekseni", "b_ekseni", "punta", "sogutma_m", "ic_sogutma", "doner_max_devir", "c_ac",
      "c_kapa", "doner_ac", "doner_dur", "doner_ters", "karsi_b_sifir", "karsi_b_geri", "aciklama", "taretler"};
  EXPECT_EQ(anahtarlar, beklenen);
  EXPECT_EQ(d["ad"], "Genel 2 eksen torna");
  EXPECT_EQ(d["max_devir"], 4000);
  EXPECT_TRUE(d["max_devir"].is_number_integer());
  EXPECT_EQ(d["taretler"], Json::array());
}

TEST(TezgahKayit, RoundTripKeepsValuesAndTurretRecords) {
  Tezgah t;
  t.ad = "Atölye tezgâhı";
  t.kontrol = "Haas";
  t.max_devir = 3200;
  t.ayna_cap = 254.5;
  t.karsi_ayna = true;
  t.punta = false;
  t.doner_ac = "M13 S{n}";
  t.taretler = {Json{{"no", 2}, {"bilinmeyen", "kalır"}}};
  Tezgah u = Tezgah::sozlukten(t.sozluk());
  EXPECT_EQ(u.sozluk(), t.sozluk());
  EXPECT_EQ(u.taretler[0]["bilinmeyen"], "kalır");
}

TEST(TezgahKayit, KeyedFormIsACopy) {
  Tezgah t;
  t.taretler = {Json{{"no", 1}}};
  Json d = t.sozluk();
  d["taretler"][0]["no"] = 3;
  EXPECT_EQ(t.taretler[0]["no"], 1);
}

TEST(TezgahKayit, UnknownKeysDroppedMissingOnesDefault) {
  Tezgah t = Tezgah::sozlukten(Json{{"ad", "X"}, {"yabanci", 5}});
  EXPECT_EQ(t.ad, "X");
  EXPECT_EQ(t.kontrol, "Fanuc");
  EXPECT_DOUBLE_EQ(t.ayna_cap, 200.0);
  EXPECT_FALSE(t.sozluk().contains("yabanci"));
}

TEST(TezgahKayit, WrongTypesAndNonFiniteNumbersGiveFieldDefaults) {
  const double inf = std::numeric_limits<double>::infinity();
  Json d = {{"ad", 12},
            {"kontrol", nullptr},
            {"max_devir", "hızlı"},
            {"ayna_cap", inf},
            {"cene_boy", std::nan("")},
            {"mil_deligi", "52"},
            {"taret_istasyon", 1e300},
            {"doner_max_devir", 18446744073709551615ull},
            {"c_ekseni", "evet"},
            {"punta", Json::array()},
            {"taretler", "yok"}};
  Tezgah t = Tezgah::sozlukten(d);
  const Tezgah v;
  EXPECT_EQ(t.ad, v.ad);
  EXPECT_EQ(t.kontrol, v.kontrol);
  EXPECT_EQ(t.max_devir, v.max_devir);
  EXPECT_EQ(t.ayna_cap, v.ayna_cap);
  EXPECT_EQ(t.cene_boy, v.cene_boy);
  EXPECT_EQ(t.mil_deligi, v.mil_deligi);
  EXPECT_EQ(t.taret_istasyon, v.taret_istasyon);
  EXPECT_EQ(t.doner_max_devir, v.doner_max_devir);
  EXPECT_EQ(t.c_ekseni, v.c_ekseni);
  EXPECT_EQ(t.punta, v.punta);
  EXPECT_TRUE(t.taretler.empty());
}

TEST(TezgahKayit, WholeRealsTruncateIntoIntegerFieldsAndNumbersActAsFlags) {
  Tezgah t = Tezgah::sozlukten(Json{{"max_devir", 3500.9}, {"c_ekseni", 1}, {"punta", 0}});
  EXPECT_EQ(t.max_devir, 3500);
  EXPECT_TRUE(t.c_ekseni);
  EXPECT_FALSE(t.punta);
}

TEST(TezgahKayit, NonObjectGivesDefaultMachine) {
  for (const Json& d : {Json(nullptr), Json(3), Json::array({1, 2}), Json("tezgah")})
    EXPECT_EQ(Tezgah::sozlukten(d).sozluk(), Tezgah{}.sozluk());
}

TEST(YerlesikTezgahlar, TenMachinesEntryZeroIsTheGeneralFanucLathe) {
  const auto& liste = tezgah::VARSAYILAN;
  ASSERT_EQ(liste.size(), 10u);
  const Tezgah& ilk = liste[0];
  EXPECT_EQ(ilk.ad, "Genel 2 eksen torna (Fanuc)");
  EXPECT_EQ(ilk.kontrol, "Fanuc");
  EXPECT_EQ(ilk.max_devir, 4000);
  // Apart from its name and description, entry 0 is the declared default.
  Json a = ilk.sozluk(), b = Tezgah{}.sozluk();
  for (const char* k : {"ad", "aciklama"}) a.erase(k), b.erase(k);
  EXPECT_EQ(a, b);
}

TEST(YerlesikTezgahlar, CoverEveryControllerAndMachineKindWithUniqueNames) {
  std::set<std::string> adlar, kontroller;
  bool canli = false, y = false, karsi = false, iki_eksen = false;
  for (const auto& t : tezgah::VARSAYILAN) {
    adlar.insert(t.ad);
    kontroller.insert(t.kontrol);
    canli |= t.c_ekseni && !t.y_ekseni;
    y |= t.y_ekseni;
    karsi |= t.karsi_ayna;
    iki_eksen |= !t.c_ekseni && !t.y_ekseni && !t.karsi_ayna;
    EXPECT_NE(t.ad.find("(" + t.kontrol + ")"), std::string::npos) << t.ad;
    EXPECT_GT(t.max_devir, 0);
    EXPECT_GT(t.ayna_cap, t.mil_deligi);
    EXPECT_GE(t.taret_istasyon, 1);
    EXPECT_LE(t.taret_istasyon, 60);
    EXPECT_FALSE(t.karsi_ayna && t.punta) << t.ad;
  }
  EXPECT_EQ(adlar.size(), 10u);
  EXPECT_EQ(kontroller, (std::set<std::string>{"Fanuc", "GSK", "Syntec", "Haas", "Mazak", "Okuma", "Siemens"}));
  EXPECT_TRUE(canli && y && karsi && iki_eksen);
}

}  // namespace
}  // namespace redav
