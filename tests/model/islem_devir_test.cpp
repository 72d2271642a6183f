#include <gtest/gtest.h>

#include "model/islem/devir.hpp"
#include "islem_yardim.hpp"

namespace redav::islem {
namespace {
using test::islem;
using test::takim;

TEST(G96Olur, OnlyTurningTypesThatFollowTheDiameter) {
  for (const char* t : {"delme", "kilavuz", "radyal_delme", "punta", "raybalama", "dis_dis", "ic_dis", "yazi_kazima"})
    EXPECT_FALSE(g96_olur(t)) << t;
  for (const char* t : {"dis_kaba", "kesme", "tezgah_komutu", "alin", "ic_kanal", "gelecek_tur"})
    EXPECT_TRUE(g96_olur(t)) << t;
}

TEST(DevirModu, DecidesOldRecordsOnceAndStoresTheMode) {
  struct Durum {
    Json tek;
    const char* tur;
    const char* mod;
  };
  const std::vector<Durum> durumlar = {
      {Json::object(), "dis_kaba", "degisken"},
      {{{"sabit_kesme", false}}, "dis_kaba", "sabit"},
      {{{"devir_elle", true}}, "dis_kaba", "sabit"},
      {{{"devir_elle", 1}}, "delme", "sabit"},
      {{{"devir_mod", "sabit"}, {"devir_elle", false}}, "dis_kaba", "sabit"},
      {{{"devir_mod", "G96"}}, "dis_kaba", "degisken"},
      {{{"devir_mod", 5}, {"sabit_kesme", false}}, "dis_kaba", "sabit"},
      {{{"sabit_kesme", false}}, "delme", "degisken"},
      {{{"sabit_kesme", 0}}, "dis_kaba", "degisken"},
  };
  for (const Durum& d : durumlar) {
    Json tek = d.tek;
    EXPECT_EQ(devir_modu(tek, d.tur), d.mod) << d.tek.dump();
    EXPECT_EQ(tek["devir_mod"], d.mod) << d.tek.dump();
  }
  Json bozuk = "metin";
  EXPECT_EQ(devir_modu(bozuk, "alin"), "degisken");
  EXPECT_EQ(bozuk, (Json{{"devir_mod", "degisken"}}));
}

TEST(ElleDevir, NeedsTheFixedModeAndASpeedOfAtLeastOne) {
  struct Durum {
    Json tek;
    bool beklenen;
  };
  const std::vector<Durum> durumlar = {
      {{{"devir_mod", "sabit"}, {"devir", 1200}}, true},
      {{{"devir_mod", "sabit"}, {"devir", 0}}, false},
      {{{"devir_mod", "sabit"}, {"devir", 0.9}}, false},
      {{{"devir_mod", "degisken"}, {"devir", 1200}}, false},
      {{{"devir_elle", true}, {"devir", "800"}}, true},
      {{{"devir_elle", true}}, false},
      // Text that is no number counts as 0.
      {{{"devir_mod", "sabit"}, {"devir", "hızlı"}}, false},
      {{{"devir_elle", true}, {"devir", Json::array({900})}}, false},
      {{{"devir_mod", "sabit"}, {"devir", ""}}, false},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(_elle_devir(d.tek), d.beklenen) << d.tek.dump();
  EXPECT_FALSE(_elle_devir(Json(5)));
}

TEST(GuvenliXz, ReadsClampsAndFallsBack) {
  struct Durum {
    Json baglanti;
    double x, z;
  };
  const std::vector<Durum> durumlar = {
      {nullptr, 2.0, 2.0},
      {{{"guvenli", 5}}, 5.0, 5.0},
      {{{"guvenli", 0.05}, {"guvenli_z", 80}}, 0.2, 50.0},
      {{{"guvenli", "abc"}, {"guvenli_z", 3}}, 2.0, 3.0},
      {{{"guvenli", nullptr}}, 2.0, 2.0},
      {{{"guvenli_z", 1}}, 2.0, 1.0},
      {{{"guvenli", 100}}, 50.0, 50.0},
      {{{"guvenli", "3,5"}, {"guvenli_z", Json::array()}}, 3.5, 3.5},
      {"bağlantı", 2.0, 2.0},
  };
  for (const Durum& d : durumlar) {
    Json k = {{"tur", "alin"}};
    if (!d.baglanti.is_null()) k["baglanti"] = d.baglanti;
    auto [x, z] = guvenli_xz(islem(k));
    EXPECT_EQ(x, d.x) << d.baglanti.dump();
    EXPECT_EQ(z, d.z) << d.baglanti.dump();
    GuvenliMesafeler m = guvenli_mesafeler(islem(k));
    EXPECT_EQ(m.guvenli, d.x);
    EXPECT_EQ(m.guvenli_z, d.z);
  }
}

TEST(MatkapTeknolojisi, FollowsTheDrillType) {
  const Json once = {{"gaga", 99.0}, {"x_ofset", 3.0}, {"sogutma", false}};
  struct Durum {
    Takim t;
    double gaga, x_ofset;
  };
  const std::vector<Durum> durumlar = {
      {takim("matkap", 1, [](Takim& t) { t.cap = 10.0; t.matkap_tipi = "hss"; }), 15.0, 0.0},
      {takim("matkap", 1, [](Takim& t) { t.cap = 6.0; t.matkap_tipi = "hss"; }), 9.0, 0.0},
      {takim("matkap", 1, [](Takim& t) { t.cap = 6.0; t.matkap_tipi = "bilinmez"; }), 9.0, 0.0},
      {takim("matkap", 1, [](Takim& t) { t.cap = 10.0; t.matkap_tipi = "karbur"; }), 0.0, 0.0},
      {takim("matkap", 1, [](Takim& t) { t.cap = 20.0; t.matkap_tipi = "udrill"; }), 0.0, 3.0},
  };
  for (const Durum& d : durumlar) {
    Json tek = once;
    matkap_teknolojisi(tek, &d.t);
    EXPECT_EQ(tek, (Json{{"gaga", d.gaga}, {"x_ofset", d.x_ofset}, {"sogutma", true}})) << d.t.matkap_tipi;
  }
  Json tek = once;
  Takim kademeli = takim("kademeli_matkap", 1);
  EXPECT_EQ(matkap_teknolojisi(tek, &kademeli), once);
  EXPECT_EQ(matkap_teknolojisi(tek, nullptr), once);
}

}  // namespace
}  // namespace redav::islem
