#include <gtest/gtest.h>

#include "model/islem/tablolar.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/varsayilan_detay.hpp"
#include "model/islem/yasam.hpp"
#include "model/takim/hazir.hpp"
#include "support/gecici_klasor.hpp"
#include "islem_yardim.hpp"

namespace redav::islem {
namespace {
using test::takim;
using test::takimlari_koy;

Takim canli(const char* tur, std::int64_t no, const char* yon, double cap, double aci = 118.0, double hatve = 0.0) {
  return takim(tur, no, [&](Takim& t) {
    t.yonelim = yon;
    t.cap = cap;
    t.uc_acisi = aci;
    t.hatve = hatve;
  });
}

class FrezeVarsayilan : public ::testing::Test {
 protected:
  test::GeciciKlasor klasor;
  test::EvKlasoru ev{klasor.yol()};
  Proje p;
  IslemProfili pr = test::parca_100();

  // The analysis proposes feature 1, described by `oz`.
  void ozellik(Json oz) {
    oz["no"] = 1;
    pr.varsayilan_secim = [](std::string_view, const Baglama*) { return std::vector<std::int64_t>{1}; };
    pr.ozellikler = [oz] { return std::vector<Json>{Json{{"no", 2}, {"cap", 99.0}}, oz}; };
  }
  Islem yeni(const char* tur) { return varsayilan_islem(p, pr, tur, 1); }
};

TEST_F(FrezeVarsayilan, DrillingTakesTheToolOfTheHoleDiameterAndOrientation) {
  takimlari_koy(p, {canli("doner_matkap", 1, "radyal", 8.0), canli("doner_matkap", 2, "eksenel", 6.0)});
  ozellik({{"cap", 8.0}});
  Islem i = yeni("eksenel_delme");
  EXPECT_EQ(i.takim_no(), 2);
  ASSERT_EQ(i._uyari.size(), 1u);
  EXPECT_NE(i._uyari[0].find("T2 (Ø6)"), std::string::npos);
  ozellik({{"cap", 6.0}});
  i = yeni("eksenel_delme");
  EXPECT_EQ(i.takim_no(), 2);
  EXPECT_TRUE(i._uyari.empty());
  EXPECT_EQ(i.geometri(), (Json{{"freze", {1}}, {"parcalar", Json::array()}, {"mod", "freze"}}));
  EXPECT_EQ(i.teknoloji()["gaga"], 9.0);
  EXPECT_EQ(i.teknoloji()["max_devir"], p.tz().doner_max_devir);
}

TEST_F(FrezeVarsayilan, TappingTakesTheNearestTapDrillSize) {
  takimlari_koy(p, {canli("doner_kilavuz", 1, "eksenel", 6.0, 118.0, 1.0),
                    canli("doner_kilavuz", 2, "eksenel", 8.0, 118.0, 1.25)});
  ozellik({{"cap", 6.8}});
  Islem i = yeni("kilavuz_eksenel");
  EXPECT_EQ(i.takim_no(), 2);
  EXPECT_EQ(i.teknoloji()["hatve"], 1.25);
  EXPECT_EQ(i.teknoloji()["dip_payi"], 1.88);
  EXPECT_FALSE(i.teknoloji().contains("f"));

  Proje sifir;
  takimlari_koy(sifir, {canli("doner_kilavuz", 1, "eksenel", 6.0)});
  Json t = varsayilan_islem(sifir, pr, "kilavuz_eksenel", 1).teknoloji();
  EXPECT_EQ(t["hatve"], 1.0);
  EXPECT_EQ(t["dip_payi"], 1.5);
}

TEST_F(FrezeVarsayilan, PocketTakesTheLargestAxialMillThatFits) {
  takimlari_koy(p, {canli("parmak_freze", 1, "eksenel", 4.0), canli("parmak_freze", 2, "eksenel", 8.0),
                    canli("parmak_freze", 3, "eksenel", 10.0), canli("parmak_freze", 4, "eksenel", 8.0)});
  ozellik({{"boyut", {20.0, 14.0}}});
  Islem i = yeni("alin_cep");
  EXPECT_EQ(i.takim_no(), 2);
  EXPECT_EQ(i.teknoloji()["ap_z"], 2.4);
  EXPECT_EQ(i.teknoloji()["yan_adim"], 50.0);
  EXPECT_EQ(i.teknoloji()["giris"], "rampa");
  ozellik({{"boyut", {20.0, 12.0}}});
  EXPECT_EQ(yeni("alin_cep").takim_no(), 1);
  ozellik({{"boyut", {5.0, 5.0}}});
  Islem dar = yeni("alin_cep");
  EXPECT_EQ(dar.takim_no(), 1);
  EXPECT_EQ(dar._uyari.size(), 1u);
  // A feature record of the wrong shape leaves the first tool.
  ozellik({{"boyut", "geniş"}});
  EXPECT_EQ(yeni("profil_freze").takim_no(), 1);
}

TEST_F(FrezeVarsayilan, ChamferTakesThePointAngleNearestNinety) {
  struct Durum {
    double a1, a2;
    std::int64_t beklenen;
  };
  for (const Durum& d : std::vector<Durum>{{118, 90, 2}, {90, 100, 1}, {100, 90, 2}, {80, 100, 1}, {100, 80, 1}}) {
    Proje q;
    takimlari_koy(q, {canli("doner_matkap", 1, "eksenel", 10.0, d.a1), canli("doner_matkap", 2, "eksenel", 10.0, d.a2)});
    EXPECT_EQ(varsayilan_islem(q, pr, "pah_freze", 1).takim_no(), d.beklenen) << d.a1 << " " << d.a2;
  }
  // A 101 degree tool is never taken, even as the only pointed one.
  Proje q;
  takimlari_koy(q, {canli("parmak_freze", 1, "eksenel", 6.0), canli("doner_matkap", 2, "eksenel", 10.0, 101.0)});
  Islem y = varsayilan_islem(q, pr, "yazi_kazima", 1);
  EXPECT_EQ(y.takim_no(), 1);
  EXPECT_TRUE(y._eklenecek_takimlar.empty());
}

TEST_F(FrezeVarsayilan, HelixMillingAndKeywayRules) {
  takimlari_koy(p, {canli("parmak_freze", 1, "radyal", 6.0), canli("parmak_freze", 2, "radyal", 10.0),
                    canli("parmak_freze", 3, "eksenel", 8.0)});
  ozellik({{"y0", -4.0}, {"y1", 4.0}, {"kama", true}});
  EXPECT_EQ(yeni("duz_yuzey").takim_no(), 3);
  ozellik({{"y0", -4.0}, {"y1", 4.0}, {"kama", false}});
  EXPECT_EQ(yeni("duz_yuzey").takim_no(), 1);
  ozellik({{"cap", 12.0}});
  Islem h = yeni("delik_freze");
  EXPECT_EQ(h.takim_no(), 3);
  EXPECT_EQ(h.teknoloji()["ap_z"], 1.2);
  ozellik({{"cap", 8.2}});
  EXPECT_EQ(yeni("delik_freze").takim_no(), 3);
  ozellik({{"cap", 8.5}});
  EXPECT_EQ(yeni("delik_freze")._uyari.size(), 0u);
}

TEST_F(FrezeVarsayilan, TechnologyFormulasFollowTheToolDiameter) {
  struct Durum {
    const char* tur;
    double cap;
    Json beklenen;
  };
  const std::vector<Durum> durumlar = {
      {"profil_freze", 12.0, {{"ap_z", 5.0}, {"giris_r", 6.0}}},
      {"profil_freze", 1.0, {{"ap_z", 0.5}, {"giris_r", 0.5}}},
      {"delik_freze", 20.0, {{"ap_z", 2.0}}},
      {"alin_kontur", 4.0, {{"ap_z", 1.2}, {"yan_adim", 60.0}}},
      {"alin_kontur", 20.0, {{"ap_z", 3.0}}},
  };
  for (const Durum& d : durumlar) {
    Takim t = canli("parmak_freze", 1, "eksenel", d.cap);
    Json k = detay::freze_teknolojisi(p, pr, d.tur, &t, Json::object());
    for (const auto& [a, v] : d.beklenen.items()) EXPECT_EQ(k[a], v) << d.tur << " " << d.cap << " " << a;
  }
}

TEST_F(FrezeVarsayilan, WithoutAToolTheDefaultsApply) {
  const std::int64_t D = p.tz().doner_max_devir;
  const Json ortak = {{"vc", 100}, {"f", 0.05}, {"sabit_kesme", false}, {"max_devir", D}, {"sogutma", true}};
  auto ile = [&](Json ek) {
    Json t = ortak;
    for (const auto& [k, v] : ek.items()) t[k] = v;
    return t;
  };
  const Json delme = {{"gaga", 0.0}, {"uc_haric", true}, {"ek_derinlik", 0.5}, {"iki_taraf", true}};
  Json kilavuz = {{"vc", 100}, {"sabit_kesme", false}, {"max_devir", D}, {"sogutma", true},
                  {"hatve", 1.0}, {"dip_payi", 1.5}, {"ek_derinlik", 0.5}};
  const std::vector<std::pair<const char*, Json>> tablo = {
      {"radyal_delme", ile(delme)},
      {"eksenel_delme", ile(delme)},
      {"egik_delme", ile(delme)},
      {"kilavuz_radyal", kilavuz},
      {"kilavuz_eksenel", kilavuz},
      {"duz_yuzey", ile({{"ap", 1.0}, {"yan_adim", 60.0}, {"pay", 0.0}})},
      {"alin_kontur", ile({{"ap_z", 2.4}, {"yan_adim", 60.0}, {"pay", 0.0}})},
      {"alin_cep", ile({{"ap_z", 2.4}, {"yan_adim", 50.0}, {"pay", 0.0}, {"giris", "rampa"}, {"giris_acisi", 3.0}})},
      {"delik_freze", ile({{"ap_z", 1.2}, {"pay", 0.0}, {"ek_derinlik", 0.5}})},
      {"pah_freze", ile({{"pah", 0.5}, {"uc_payi", 0.3}})},
      {"profil_freze", ile({{"ap_z", 4.0}, {"pay", 0.0}, {"giris_r", 4.0}, {"telafi", false}})},
      {"sarili_freze", ile({{"cap", 50.0}, {"noktalar", ""}, {"derinlik", 1.0}, {"ap", 0.5}})},
      {"yazi_kazima", ile({{"metin", "TARVINDAL"}, {"yukseklik", 3.8}, {"derinlik", 0.2}, {"konum", "alin"},
                           {"x", 0.0}, {"y", -1.9}, {"aci", 0.0}, {"z_yuzey", 0.0}, {"cap", 50.0},
                           {"z", -10.0}, {"c", 0.0}})},
  };
  ASSERT_EQ(tablo.size(), FREZE_TURLERI.size());
  for (const auto& [tur, beklenen] : tablo) {
    Json k = detay::freze_teknolojisi(p, pr, tur, nullptr, Json::object());
    EXPECT_EQ(k.dump(), beklenen.dump()) << tur;
  }
}

TEST_F(FrezeVarsayilan, EngravingHeightAndCentringFollowThePart) {
  pr.yazi_genisligi = [](std::string_view metin, double h) { return metin.size() * h * 0.8; };
  struct Durum {
    double r_max, H, x;
  };
  for (const Durum& d : std::vector<Durum>{{25.0, 3.8, -13.68}, {5.0, 1.0, -3.6}, {40.0, 5.0, -18.0}}) {
    pr.r_max = d.r_max;
    Json k = detay::freze_teknolojisi(p, pr, "yazi_kazima", nullptr, Json::object());
    EXPECT_EQ(k["yukseklik"], d.H) << d.r_max;
    EXPECT_EQ(k["x"], d.x) << d.r_max;
    EXPECT_EQ(k["cap"], 2 * d.r_max) << d.r_max;
  }
}

TEST_F(FrezeVarsayilan, CuttingDataOfTheChosenTool) {
  takimlari_koy(p, {takim("parmak_freze", 1, [](Takim& t) {
    t.yonelim = "radyal";
    t.kesme = {{"P", {{"vc_kaba", 99.5}, {"f_kaba", 0.0625}, {"ap_kaba", 1.875}}}};
  })});
  Json k = yeni("duz_yuzey").teknoloji();
  EXPECT_EQ(k["vc"], 100);
  EXPECT_EQ(k["f"], 0.062);
  EXPECT_EQ(k["ap"], 1.88);
}

TEST_F(FrezeVarsayilan, MissingLiveToolsAreListedAndAddedOnlyWhenSaved) {
  takimlari_koy(p, {takim("dis_kalem", 13)});
  const Json once = p.sozluk();
  Islem i = yeni("alin_cep");
  EXPECT_EQ(p.sozluk(), once);
  // The built-in list's axial end mills Ø8 (T17) and Ø4 (T21).
  ASSERT_EQ(i._eklenecek_takimlar.size(), 2u);
  EXPECT_EQ(i._eklenecek_takimlar[0].cap, 8.0);
  EXPECT_EQ(i.takim_no(), 17);
  // Nothing proposed and no tool: the record says why.
  Islem y = yeni("bilinmeyen");
  EXPECT_EQ(y.takim_no(), 0);

  Islem& kayitli = yeni_islem_ekle(p, i, 0);
  EXPECT_TRUE(kayitli._eklenecek_takimlar.empty());
  ASSERT_EQ(p.takimlar.size(), 3u);
  EXPECT_EQ(p.takimlar[1]["no"], 17);
  EXPECT_EQ(p.islemler.size(), 1u);
  EXPECT_EQ(p.son_islem_id, 1);
  // With the tools in place a second operation needs none.
  EXPECT_TRUE(yeni("alin_cep")._eklenecek_takimlar.empty());
}

TEST_F(FrezeVarsayilan, EveryTypeBuildsACompleteRecord) {
  // Empty project, no library file: live types take the built-in list's
  // tools, turning types and the command have none.
  for (const auto& s : TURLER) {
    Islem i = varsayilan_islem(p, pr, s.kod, 1);
    EXPECT_EQ(i.tur(), s.kod);
    EXPECT_EQ(i.ad(), s.ad);
    EXPECT_EQ(i.kayit.size(), 11u) << s.kod;
    EXPECT_FALSE(i.hesaplandi());
    EXPECT_FALSE(i.teknoloji().empty()) << s.kod;
    EXPECT_EQ(i.takim_no() != 0, freze_turu_mu(s.kod)) << s.kod;
    EXPECT_EQ(i._uyari.empty(), freze_turu_mu(s.kod) || komut_turu_mu(s.kod)) << s.kod;
  }
}

TEST_F(FrezeVarsayilan, SetupAndRecordShape) {
  takimlari_koy(p, {canli("doner_matkap", 1, "radyal", 8.0)});
  Islem i = _freze_varsayilan(p, pr, "radyal_delme", nullptr);
  EXPECT_EQ(i.baglama(), 1);
  EXPECT_EQ(i.ad(), "Radyal delme (C ekseni, canlı takım)");
  EXPECT_EQ(i.geometri(), (Json{{"freze", Json::array()}, {"parcalar", Json::array()}, {"mod", "freze"}}));
  EXPECT_EQ(i.baglanti(), (Json{{"guvenli", 2.0}, {"guvenli_z", 2.0}, {"takim_degistirmeye_don", true}}));
  Baglama b;
  b.no = 3;
  p.baglamalar = {b};
  EXPECT_EQ(varsayilan_islem(p, pr, "radyal_delme", 9).baglama(), 3);
}

}  // namespace
}  // namespace redav::islem
