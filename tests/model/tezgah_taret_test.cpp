#include <gtest/gtest.h>

#include "model/taret.hpp"

namespace redav {
namespace {
using namespace tezgah;

Tezgah makine(std::int64_t istasyon = 12, bool c = false) {
  Tezgah t;
  t.taret_istasyon = istasyon;
  t.c_ekseni = c;
  return t;
}

TEST(TaretVarsayilan, DefaultRecordsFollowTurretNumberAndMachine) {
  struct Durum {
    std::int64_t tezgah_istasyon;
    bool c;
    std::int64_t no;
    const char* ad;
    std::int64_t istasyon;
    double cap;
    const char* konum;
  };
  const Durum durumlar[] = {
      {12, false, 1, "Taret", 12, 320.0, "arka"},
      {8, true, 1, "Taret", 8, 320.0, "arka"},
      {0, false, 1, "Taret", 12, 320.0, "arka"},       // 0 means 12
      {1, false, 1, "Taret", 1, 120.0, "arka"},        // one station: small disc
      {-5, false, 1, "Taret", 1, 120.0, "arka"},       // at least 1
      {1000000, false, 1, "Taret", 60, 320.0, "arka"}, // never thousands of slots
      {8, false, 2, "Alt taret", 12, 320.0, "on"},     // other turrets: 12
      {8, false, 3, "Karşı taret", 12, 320.0, "arka"},
      {8, false, 7, "Taret 7", 12, 320.0, "arka"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.tezgah_istasyon) + " / " + std::to_string(d.no));
    Json r = taret_varsayilan(makine(d.tezgah_istasyon, d.c), d.no);
    EXPECT_EQ(r["no"], d.no);
    EXPECT_EQ(r["ad"], d.ad);
    EXPECT_EQ(r["tip"], "disk");
    EXPECT_EQ(r["istasyon"], d.istasyon);
    EXPECT_EQ(r["cap"], d.cap);
    EXPECT_EQ(r["konum"], d.konum);
    EXPECT_EQ(r["z"], 120.0);
    EXPECT_EQ(r["aci0"], 0.0);
    EXPECT_EQ(r["aralik"], 50.0);
    ASSERT_EQ(r["yuvalar"].size(), static_cast<std::size_t>(d.istasyon));
    for (const auto& y : r["yuvalar"]) EXPECT_EQ(y, (Json{{"tip", "ikisi"}, {"canli", d.c}}));
  }
}

TEST(TaretDuzelt, CompletesAnEmptyRecordAsTurretOne) {
  EXPECT_EQ(taret_duzelt(Json::object(), makine(8)), taret_varsayilan(makine(8), 1));
  EXPECT_EQ(taret_duzelt(Json{{"no", nullptr}}), taret_varsayilan(Tezgah{}, 1));
  EXPECT_EQ(taret_duzelt(Json("çöp")), taret_varsayilan(Tezgah{}, 1));
}

TEST(TaretDuzelt, KeepsGoodValuesAndDropsUnknownKeys) {
  Json d = {{"no", 2}, {"ad", "Alt"}, {"tip", "tarak"}, {"istasyon", 4}, {"konum", "arka"},
            {"cap", 250.5}, {"z", -10}, {"aci0", "15,5"}, {"aralik", 40}, {"yabanci", 1},
            {"yuvalar", Json::array({Json{{"tip", "radyal"}, {"canli", true}, {"not", "x"}}})}};
  const Json kopya = d;
  Json r = taret_duzelt(d, makine(12, true));
  EXPECT_EQ(d, kopya);  // the input is left unchanged
  EXPECT_EQ(r["no"], 2);
  EXPECT_EQ(r["ad"], "Alt");
  EXPECT_EQ(r["tip"], "tarak");
  EXPECT_EQ(r["istasyon"], 4);
  EXPECT_EQ(r["konum"], "arka");
  EXPECT_EQ(r["cap"], 250.5);
  EXPECT_EQ(r["z"], -10.0);
  EXPECT_TRUE(r["z"].is_number_float());
  EXPECT_EQ(r["aci0"], 15.5);
  EXPECT_EQ(r["aralik"], 40.0);
  EXPECT_FALSE(r.contains("yabanci"));
  ASSERT_EQ(r["yuvalar"].size(), 4u);
  EXPECT_EQ(r["yuvalar"][0], (Json{{"tip", "radyal"}, {"canli", true}, {"not", "x"}}));
  // Padding slots take the machine's C axis.
  EXPECT_EQ(r["yuvalar"][3], (Json{{"tip", "ikisi"}, {"canli", true}}));
}

TEST(TaretDuzelt, PutsBadValuesRight) {
  struct Durum {
    const char* ad;
    Json d;
    const char* anahtar;
    Json beklenen;
  };
  const Durum durumlar[] = {
      {"station empty", Json{{"istasyon", 0}}, "istasyon", 1},
      {"station empty text", Json{{"istasyon", ""}}, "istasyon", 1},
      {"station too many", Json{{"istasyon", 500}}, "istasyon", 60},
      {"station negative", Json{{"istasyon", -3}}, "istasyon", 1},
      {"station real", Json{{"istasyon", 6.7}}, "istasyon", 6},
      {"station text", Json{{"istasyon", "8"}}, "istasyon", 8},
      {"station garbage", Json{{"istasyon", "çok"}}, "istasyon", 12},
      {"station infinite", Json{{"istasyon", std::numeric_limits<double>::infinity()}}, "istasyon", 12},
      {"unknown kind", Json{{"tip", "revolver"}}, "tip", "disk"},
      {"kind wrong type", Json{{"tip", 3}}, "tip", "disk"},
      {"unknown position", Json{{"no", 2}, {"konum", "yan"}}, "konum", "arka"},
      {"diameter garbage", Json{{"cap", "geniş"}}, "cap", 320.0},
      {"diameter null", Json{{"cap", nullptr}}, "cap", 320.0},
      {"diameter NaN", Json{{"cap", std::nan("")}}, "cap", 320.0},
      {"z list", Json{{"z", Json::array()}}, "z", 120.0},
      {"name not text", Json{{"no", 3}, {"ad", 5}}, "ad", "Karşı taret"},
      {"number text", Json{{"no", "2"}}, "no", 2},
      {"number garbage", Json{{"no", "iki"}}, "no", 1},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Json r = taret_duzelt(d.d);
    EXPECT_EQ(r[d.anahtar], d.beklenen);
    EXPECT_EQ(r["yuvalar"].size(), static_cast<std::size_t>(r["istasyon"].get<std::int64_t>()));
  }
}

TEST(TaretDuzelt, SlotsAreCutPaddedAndChecked) {
  Json yuvalar = Json::array({Json{{"tip", "eksenel"}, {"canli", 1}}, Json(7), Json{{"tip", "yok"}},
                              Json{{"canli", "evet"}}, Json{{"tip", "radyal"}}});
  Json r = taret_duzelt(Json{{"istasyon", 3}, {"yuvalar", yuvalar}});
  ASSERT_EQ(r["yuvalar"].size(), 3u);
  EXPECT_EQ(r["yuvalar"][0], (Json{{"tip", "eksenel"}, {"canli", true}}));
  // Entries that are no records are left out; later ones move up.
  EXPECT_EQ(r["yuvalar"][1], (Json{{"tip", "ikisi"}, {"canli", false}}));
  EXPECT_EQ(r["yuvalar"][2], (Json{{"canli", true}, {"tip", "ikisi"}}));

  Json kisa = taret_duzelt(Json{{"istasyon", 5}, {"yuvalar", "bozuk"}}, makine(12, true));
  ASSERT_EQ(kisa["yuvalar"].size(), 5u);
  for (const auto& y : kisa["yuvalar"]) EXPECT_EQ(y["canli"], true);
  // Without a machine, padding slots are not live.
  Json makinesiz = taret_duzelt(Json{{"istasyon", 2}, {"yuvalar", Json::array()}});
  EXPECT_EQ(makinesiz["yuvalar"][1]["canli"], false);
}

TEST(TaretListesi, DefaultTurretOneWhenTheMachineHasNone) {
  Tezgah t = makine(10);
  t.taretler = {Json(5), Json("x")};
  auto liste = taret_listesi(t);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0], taret_varsayilan(t, 1));
}

TEST(TaretListesi, CompletedAndSortedByNumberStably) {
  Tezgah t = makine(8, true);
  t.taretler = {Json{{"no", 3}}, Json{{"no", 1}, {"ad", "ilk"}}, Json{{"no", 2}}, Json{{"no", 1}, {"ad", "ikinci"}}};
  auto liste = taret_listesi(t);
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(liste[0]["ad"], "ilk");
  EXPECT_EQ(liste[1]["ad"], "ikinci");
  EXPECT_EQ(liste[2]["no"], 2);
  EXPECT_EQ(liste[3]["no"], 3);
  EXPECT_EQ(liste[0]["istasyon"], 8);
  EXPECT_EQ(liste[0]["yuvalar"][0]["canli"], true);
  EXPECT_EQ(taret(t, 1).value()["ad"], "ilk");
  EXPECT_FALSE(taret(t, 4).has_value());
}

TEST(TaretListesi, HostileTurretCountIsBounded) {
  Tezgah t;
  for (int i = 0; i < 10000; ++i) t.taretler.push_back(Json{{"no", i}, {"istasyon", 60}});
  EXPECT_EQ(taret_listesi(t).size(), kTaretEnCokKayit);
}

TEST(YuvaUyarisi, FirstFailingTestGivesTheSentence) {
  Tezgah t = makine(6);
  t.taretler = {Json{{"no", 1},
                     {"istasyon", 6},
                     {"yuvalar", Json::array({Json{{"tip", "radyal"}, {"canli", true}},
                                              Json{{"tip", "eksenel"}, {"canli", false}},
                                              Json{{"tip", "ikisi"}, {"canli", false}}})}}};
  struct Durum {
    std::int64_t taret;
    std::int64_t istasyon;
    const char* yuva_tipi;
    bool canli;
    const char* beklenen;
  };
  const Durum durumlar[] = {
      {1, 1, "radyal", true, ""},
      {0, 1, "radyal", false, ""},  // turret 0 counts as 1
      {2, 1, "radyal", false, "Tezgâhta taret 2 tanımlı değil."},
      {-1, 1, "radyal", false, "Tezgâhta taret -1 tanımlı değil."},
      {1, 7, "radyal", false, "İstasyon 7 tarette yok (1…6)."},
      {1, 0, "radyal", false, "İstasyon 0 tarette yok (1…6)."},
      {1, 1, "eksenel", false, "İstasyon 1 yalnız radyal takım alır."},
      {1, 2, "radyal", true, "İstasyon 2 yalnız eksenel takım alır."},  // kind before live
      {1, 2, "eksenel", true, "İstasyon 2 canlı (dönen) takım almaz."},
      {1, 3, "eksenel", false, ""},
      {1, 3, "radyal", true, "İstasyon 3 canlı (dönen) takım almaz."},
      {1, 6, "radyal", false, ""},  // padded slot
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.taret) + "/" + std::to_string(d.istasyon));
    EXPECT_EQ(yuva_uyarisi(t, d.taret, d.istasyon, d.yuva_tipi, d.canli), d.beklenen);
  }
}

}  // namespace
}  // namespace redav
