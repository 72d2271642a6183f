#include <gtest/gtest.h>

#include "model/islem/tablolar.hpp"
#include "model/islem/varsayilan.hpp"
#include "model/islem/varsayilan_detay.hpp"
#include "support/gecici_klasor.hpp"
#include "islem_yardim.hpp"

namespace redav::islem {
namespace {
using test::islem;
using test::takim;
using test::takimlari_koy;

// Tool cutting data for the project's material group (steel, "P").
void kesme(Takim& t, Json veri) { t.kesme = {{"P", std::move(veri)}}; }

class VarsayilanIslem : public ::testing::Test {
 protected:
  test::GeciciKlasor klasor;
  test::EvKlasoru ev{klasor.yol()};
  Proje p;
  IslemProfili pr = test::parca_100();
  std::int64_t M = p.tz().max_devir;

  // A profile whose chain proposal is element 0: a hole of radius r from
  // z 0 to z_son.
  void delik(double r, double z_son) {
    pr.parcalar = {test::silindir(0, z_son, r, "IC")};
    pr.otomatik_geometri = [](std::string_view, const Baglama*, const std::vector<Baglama>&) {
      return std::vector<std::size_t>{0};
    };
  }
};

Json ortak(std::int64_t vc, double f, double ap, bool sabit, std::int64_t M) {
  return {{"vc", vc}, {"f", f}, {"ap", ap}, {"sabit_kesme", sabit}, {"max_devir", M}, {"sogutma", true}};
}

Json ekle(Json t, const Json& ek) {
  for (const auto& [k, v] : ek.items()) t[k] = v;
  return t;
}

TEST_F(VarsayilanIslem, EveryTurningTypeWithoutAToolGetsTheDefaultTechnology) {
  const Json c_g96 = ortak(150, 0.2, 2.0, true, M);
  const Json c_sabit = ortak(150, 0.2, 2.0, false, M);
  const Json kaba = {{"pay_x", 0.4},      {"pay_z", 0.1},   {"profil_paso", true}, {"kaba_tipi", "yumusak"},
                     {"calisma", "kaba"}, {"esit_adim", false}, {"geri", 0.5},       {"f_finis", 0.1},
                     {"dongu", false},    {"kompanzasyon", false}, {"yon", "ileri"}, {"seviye", false}};
  const Json finis = {{"dongu", false},    {"kompanzasyon", false}, {"yon", "ileri"},    {"seviye", false},
                      {"giris_tipi", "yok"}, {"giris_uz", 1.0},      {"cikis_tipi", "yok"}, {"cikis_uz", 1.0},
                      {"sadece_kalan", false}};
  const Json kanal = {{"pay_x", 0.1}, {"pay_z", 0.05}, {"adim", 2.4},     {"finis", true},
                      {"f_finis", 0.05}, {"yan_ilk", "z0"}, {"bindirme", 0.2}, {"gaga", 0.0},
                      {"gaga_geri", 0.5}, {"dongu", false}};
  const Json dis = {{"hatve", 1.5},     {"derinlik", 0.0}, {"paso", 0},         {"giris", 3.0},
                    {"cikis_payi", 0.0}, {"bos_paso", 1},   {"ilk_paso", 0.0},   {"en_kucuk", 0.05},
                    {"giris_acisi", 0.0}, {"agiz", 1},     {"konik", 0.0}};
  const std::vector<std::pair<const char*, Json>> tablo = {
      {"alin", ekle(c_g96, {{"mod", "kaba+finis"}, {"pay_z", 0.2}, {"f_finis", 0.1}})},
      {"dis_kaba", ekle(c_g96, kaba)},
      {"ic_kaba", ekle(c_g96, kaba)},
      {"dis_finis", ekle(c_g96, finis)},
      {"ic_finis", ekle(c_g96, finis)},
      {"punta", ekle(c_sabit, {{"derinlik", 0.0}, {"gaga", 0.0}, {"uc_haric", true}, {"punta_cap", 5.0},
                               {"x_ofset", 0.0}})},
      {"delme", ekle(c_sabit, {{"derinlik", 10.0}, {"gaga", 0.0}, {"uc_haric", true}, {"punta_cap", 5.0},
                               {"x_ofset", 0.0}, {"derinlik_modu", "deger"}})},
      {"raybalama", ekle(c_sabit, {{"derinlik", 10.0}, {"gaga", 0.0}, {"uc_haric", false}, {"punta_cap", 0.0}})},
      {"dis_kanal", ekle(c_g96, kanal)},
      {"ic_kanal", ekle(c_g96, kanal)},
      {"dis_dis", ekle(c_sabit, dis)},
      {"ic_dis", ekle(c_sabit, dis)},
      {"kesme", ekle(c_g96, {{"yavas_bolge", 2.0}, {"konum", "sag"}, {"pah", 0.0}, {"radyus", 0.0}, {"gaga", 0.0}})},
      {"kilavuz", {{"vc", 10}, {"ap", 2.0}, {"sabit_kesme", false}, {"max_devir", M}, {"sogutma", true},
                   {"hatve", 1.5}, {"derinlik", 7.0}}},
      {"tezgah_komutu", {{"komut", "punta_ileri"}, {"sure", 1.0}, {"aci", 0.0}, {"z", 0.0}, {"boy", 50.0},
                         {"f_cek", 500.0}, {"satir", ""}}},
  };
  for (const auto& [tur, tek] : tablo) {
    Islem i = varsayilan_islem(p, pr, tur, 1);
    EXPECT_EQ(i.teknoloji(), tek) << tur;
    EXPECT_EQ(i.teknoloji().dump(), tek.dump()) << tur << ": key order or number kinds";
    EXPECT_EQ(i.takim_no(), 0) << tur;
  }
}

TEST_F(VarsayilanIslem, RecordHasTheElevenKeysAndStandardLink) {
  Islem i = varsayilan_islem(p, pr, "dis_kaba", 1);
  std::vector<std::string> anahtarlar;
  for (const auto& [k, v] : i.kayit.items()) anahtarlar.push_back(k);
  EXPECT_EQ(anahtarlar, (std::vector<std::string>{"id", "tur", "ad", "baglama", "kapali", "takim_no", "geometri",
                                                  "teknoloji", "baglanti", "diger", "hesaplandi"}));
  EXPECT_EQ(i.id(), 1);
  EXPECT_EQ(i.ad(), "Dış kaba tornalama");
  EXPECT_EQ(i.geometri(), (Json{{"parcalar", Json::array()}, {"bosluk", "buyuk"}, {"uzatma_bas", 0.0},
                                {"uzatma_son", 0.0}, {"ters", false}, {"mod", "otomatik"}}));
  EXPECT_EQ(i.baglanti(), (Json{{"guvenli", 2.0}, {"guvenli_z", 2.0}, {"takim_degistirmeye_don", true}}));
  EXPECT_EQ(i.diger(), (Json{{"aciklama", ""}, {"m01", false}}));
  // No tool: the record says why.
  ASSERT_EQ(i._uyari.size(), 1u);
  EXPECT_NE(i._uyari[0].find("Dış tornalama kalemi"), std::string::npos);

  Islem k = varsayilan_islem(p, pr, "tezgah_komutu", 1);
  EXPECT_EQ(k.geometri(), (Json{{"parcalar", Json::array()}, {"mod", "komut"}}));
  EXPECT_EQ(k.baglanti()["takim_degistirmeye_don"], false);
  EXPECT_TRUE(k._uyari.empty());
}

TEST_F(VarsayilanIslem, SetupIsTheMatchingOneElseTheFirst) {
  EXPECT_EQ(varsayilan_islem(p, pr, "alin", 3).baglama(), 1);
  Baglama b2;
  b2.no = 2;
  Baglama b5;
  b5.no = 5;
  p.baglamalar = {b2, b5};
  EXPECT_EQ(varsayilan_islem(p, pr, "alin", 5).baglama(), 5);
  EXPECT_EQ(varsayilan_islem(p, pr, "alin", 7).baglama(), 2);
  EXPECT_EQ(varsayilan_islem(p, pr, "tezgah_komutu", 7).baglama(), 2);
}

TEST_F(VarsayilanIslem, CuttingDataFeedsTheTechnology) {
  Takim t = takim("dis_kalem", 1);
  kesme(t, {{"vc_kaba", 220.5}, {"f_kaba", 0.3125}, {"ap_kaba", 3.5}, {"vc_finis", 281.5}, {"f_finis", 0.1875},
            {"ap_finis", 0.5}});
  takimlari_koy(p, {t});
  Json alin = varsayilan_islem(p, pr, "alin", 1).teknoloji();
  EXPECT_EQ(alin["ap"], 2.0);
  EXPECT_EQ(alin["vc"], 220);  // ties to even
  EXPECT_EQ(alin["f"], 0.312);
  EXPECT_EQ(alin["f_finis"], 0.188);
  Json kaba = varsayilan_islem(p, pr, "dis_kaba", 1).teknoloji();
  EXPECT_EQ(kaba["ap"], 3.5);
  EXPECT_EQ(kaba["f_finis"], 0.188);
  Json finis = varsayilan_islem(p, pr, "dis_finis", 1).teknoloji();
  EXPECT_EQ(finis["vc"], 282);
  EXPECT_EQ(finis["f"], 0.188);

  p.takimlar.clear();
  kesme(t, {{"ap_kaba", 1.25}, {"vc_kaba", "hızlı"}});
  takimlari_koy(p, {t});
  alin = varsayilan_islem(p, pr, "alin", 1).teknoloji();
  EXPECT_EQ(alin["ap"], 1.25);
  EXPECT_EQ(alin["vc"], 150);  // an entry that is no number counts as missing
}

TEST_F(VarsayilanIslem, TurningToolChoice) {
  auto el = [](const char* h, double r = 0.8) {
    return [=](Takim& t) {
      t.el = h;
      t.uc_r = r;
    };
  };
  takimlari_koy(p, {takim("dis_kalem", 1, el("sol")), takim("dis_kalem", 2, el("sol"))});
  EXPECT_EQ(varsayilan_islem(p, pr, "dis_kaba", 1).takim_no(), 1);
  takimlari_koy(p, {takim("dis_kalem", 3, el("sag"))});
  EXPECT_EQ(varsayilan_islem(p, pr, "dis_kaba", 1).takim_no(), 3);

  Proje f;
  takimlari_koy(f, {takim("dis_kalem", 1, el("sag", 0.8)), takim("dis_kalem", 2, el("sag", 0.4)),
                    takim("dis_kalem", 3, el("sag", 0.2))});
  EXPECT_EQ(varsayilan_islem(f, pr, "dis_finis", 1).takim_no(), 2);
  Proje g;
  takimlari_koy(g, {takim("dis_kalem", 1, el("sag", 0.8)), takim("dis_kalem", 2, el("sag", 1.2))});
  EXPECT_EQ(varsayilan_islem(g, pr, "dis_finis", 1).takim_no(), 1);

  Proje h;
  takimlari_koy(h, {takim("matkap", 1), takim("punta", 2), takim("matkap", 3)});
  EXPECT_EQ(varsayilan_islem(h, pr, "punta", 1).takim_no(), 2);
}

TEST_F(VarsayilanIslem, DrillAndReamerByHoleDiameter) {
  delik(5.0, -30.0);
  auto cap = [](double c) { return [=](Takim& t) { t.cap = c; }; };
  takimlari_koy(p, {takim("matkap", 1, cap(8)), takim("matkap", 2, cap(10)), takim("matkap", 3, cap(12)),
                    takim("matkap", 4, cap(10))});
  Islem i = varsayilan_islem(p, pr, "delme", 1);
  EXPECT_EQ(i.takim_no(), 2);
  EXPECT_TRUE(i._uyari.empty());
  EXPECT_EQ(i.geometri()["parcalar"], Json({0}));
  EXPECT_EQ(i.teknoloji()["derinlik"], 30.0);
  EXPECT_EQ(i.teknoloji()["derinlik_modu"], "geometri");
  EXPECT_EQ(i.teknoloji()["gaga"], 15.0);
  EXPECT_EQ(i.teknoloji()["punta_cap"], 8.0);

  Proje buyuk;
  takimlari_koy(buyuk, {takim("matkap", 1, cap(14)), takim("matkap", 2, cap(12)), takim("rayba", 3, cap(14)),
                        takim("rayba", 4, cap(12))});
  Islem j = varsayilan_islem(buyuk, pr, "delme", 1);
  EXPECT_EQ(j.takim_no(), 2);
  ASSERT_EQ(j._uyari.size(), 1u);
  EXPECT_NE(j._uyari[0].find("T2 (Ø12)"), std::string::npos);
  Islem r = varsayilan_islem(buyuk, pr, "raybalama", 1);
  EXPECT_EQ(r.takim_no(), 4);
  EXPECT_EQ(r.teknoloji()["derinlik"], 30.0);
}

TEST_F(VarsayilanIslem, DrillTypeShapesPeckingAndStepDrillsKeepTheFormula) {
  delik(5.0, -30.0);
  takimlari_koy(p, {takim("kademeli_matkap", 1, [](Takim& t) { t.cap = 10.0; })});
  Json k = varsayilan_islem(p, pr, "delme", 1).teknoloji();
  EXPECT_EQ(k["gaga"], 15.0);
  EXPECT_EQ(k["punta_cap"], 8.0);
  Proje q;
  takimlari_koy(q, {takim("matkap", 1, [](Takim& t) {
                  t.cap = 10.0;
                  t.matkap_tipi = "karbur";
                })});
  EXPECT_EQ(varsayilan_islem(q, pr, "delme", 1).teknoloji()["gaga"], 0.0);
}

TEST_F(VarsayilanIslem, GroovingStepFollowsTheInsertWidth) {
  takimlari_koy(p, {takim("dis_kanal", 1, [](Takim& t) { t.genislik = 4.0; })});
  EXPECT_EQ(varsayilan_islem(p, pr, "dis_kanal", 1).teknoloji()["adim"], 3.2);
  Proje q;
  takimlari_koy(q, {takim("dis_kanal", 1, [](Takim& t) { t.genislik = 3.0; })});
  EXPECT_EQ(varsayilan_islem(q, pr, "dis_kanal", 1).teknoloji()["adim"], 2.4);
}

TEST_F(VarsayilanIslem, ThreadOnAModelledThreadTakesItsElementAndPitch) {
  pr.parcalar = {test::silindir(0, -10, 12), test::silindir(-10, -20, 10), test::silindir(-5, -15, 8, "IC")};
  pr.parcalar[1].dis_modeli = true;
  pr.parcalar[2].dis_modeli = true;
  pr.disler = {Json{{"ic", true}, {"z0", -15.0}, {"hatve", 1.0}}, Json{{"ic", false}, {"z0", -20.004}, {"hatve", 2}}};
  pr.otomatik_geometri = [](std::string_view, const Baglama*, const std::vector<Baglama>&) {
    return std::vector<std::size_t>{0, 1};
  };
  Islem d = varsayilan_islem(p, pr, "dis_dis", 1);
  EXPECT_EQ(d.geometri()["parcalar"], Json({1}));
  EXPECT_EQ(d.teknoloji()["hatve"], 2.0);
  Islem i = varsayilan_islem(p, pr, "ic_dis", 1);
  EXPECT_EQ(i.geometri()["parcalar"], Json({2}));
  EXPECT_EQ(i.teknoloji()["hatve"], 1.0);
  // 0.01 mm off: no match, the proposal and 1.5 stay.
  pr.disler[1]["z0"] = -20.01;
  Islem y = varsayilan_islem(p, pr, "dis_dis", 1);
  EXPECT_EQ(y.geometri()["parcalar"], Json({0, 1}));
  EXPECT_EQ(y.teknoloji()["hatve"], 1.5);
}

TEST_F(VarsayilanIslem, TapByHoleDiameter) {
  delik(4.25, -20.0);  // Ø8.5 hole, 20 deep
  takimlari_koy(p, {takim("kilavuz", 1, [](Takim& t) {
                      t.cap = 8.0;
                      t.hatve = 1.25;
                      kesme(t, {{"vc_kaba", 6}, {"f_kaba", 1.25}, {"ap_kaba", 0.7}});
                    }),
                    takim("kilavuz", 2, [](Takim& t) {
                      t.cap = 10.0;
                      t.hatve = 1.5;
                      kesme(t, {{"vc_kaba", 12.5}});
                    })});
  Islem i = varsayilan_islem(p, pr, "kilavuz", 1);
  EXPECT_EQ(i.takim_no(), 2);
  EXPECT_EQ(i.teknoloji(), (Json{{"vc", 12}, {"ap", 0.7}, {"sabit_kesme", false}, {"max_devir", M},
                                 {"sogutma", true}, {"hatve", 1.5}, {"derinlik", 17.0}}));
  delik(4.25, -3.0);
  EXPECT_EQ(varsayilan_islem(p, pr, "kilavuz", 1).teknoloji()["derinlik"], 1.0);
}

class ZincirSonu : public VarsayilanIslem {
 protected:
  void SetUp() override {
    Baglama b;
    b.cene_yuzu_z = -80.0;
    b.isleme_z0 = -55.0;
    p.baglamalar = {b};
    pr.parcalar = {test::silindir(0, -50, 20)};
    pr.otomatik_geometri = [](std::string_view, const Baglama*, const std::vector<Baglama>&) {
      return std::vector<std::size_t>{0};
    };
  }
  void zincir(Zincir z) {
    pr.zincir = [z](const Json&, const Baglama*) { return z; };
  }
};

TEST_F(ZincirSonu, CylinderShortOfTheZoneEndIsExtendedToTheJawLimit) {
  zincir({{0, 20}, {-50, 20}});
  pr.dis_r = [](double) { return 20.0; };
  Json g = varsayilan_islem(p, pr, "dis_kaba", 1).geometri();
  EXPECT_EQ(g["uzatma_son"], 28.2);  // -50 - (-80 + 1 + 0.8)
  EXPECT_FALSE(g.contains("son_ek"));
  // Where the part reaches the chain's radius only past the zone end, the
  // chain goes to that point: the one nearer the chuck.
  pr.dis_r = [](double z) { return z > -60.0 ? 20.0 : 15.0; };
  EXPECT_EQ(varsayilan_islem(p, pr, "dis_finis", 1).geometri()["uzatma_son"], 9.95);
  // Reached before the zone end: the zone end.
  pr.dis_r = [](double z) { return z > -52.0 ? 20.0 : 15.0; };
  EXPECT_EQ(varsayilan_islem(p, pr, "dis_finis", 1).geometri()["uzatma_son"], 5.0);
  // A chain that ends at the zone end gets nothing.
  zincir({{0, 20}, {-55, 20}});
  EXPECT_EQ(varsayilan_islem(p, pr, "dis_kaba", 1).geometri()["uzatma_son"], 0.0);
}

TEST_F(ZincirSonu, RisingFaceIsCarriedToTheJaws) {
  zincir({{0, 15}, {-50, 15}, {-50, 20}});
  pr.dis_r = [](double z) { return z < -50.0 ? 20.0 : 15.0; };
  Json g = varsayilan_islem(p, pr, "dis_kaba", 1).geometri();
  EXPECT_EQ(g["son_ek"], Json::array({Json::array({-78.2, 20.0})}));
  EXPECT_EQ(g["uzatma_son"], 0.0);
  zincir({{0, 15}, {-78.16, 15}, {-78.16, 20}});
  EXPECT_FALSE(varsayilan_islem(p, pr, "dis_kaba", 1).geometri().contains("son_ek"));
  // Inner roughing is never extended.
  EXPECT_FALSE(varsayilan_islem(p, pr, "ic_kaba", 1).geometri().contains("son_ek"));
}

TEST_F(ZincirSonu, RisingFaceExtensionStopsBeforeThePartRisesAgain) {
  // Beyond the face the part stands at r 20 for 10 mm, then a flange at r 30:
  // the extension at r 20 ends a nose radius before the flange instead of
  // running through it to the jaws.
  zincir({{0, 15}, {-50, 15}, {-50, 20}});
  pr.dis_r = [](double z) { return z >= -50.0 ? 15.0 : (z > -60.0 ? 20.0 : 30.0); };
  const Json g = varsayilan_islem(p, pr, "dis_kaba", 1).geometri();
  ASSERT_TRUE(g.contains("son_ek"));
  const double son = g["son_ek"][0][0].get<double>();
  EXPECT_GT(son, -60.0);
  EXPECT_LT(son, -50.05);
  // A flange right behind the face leaves no room: no extension.
  pr.dis_r = [](double z) { return z >= -50.0 ? 15.0 : (z > -50.3 ? 20.0 : 30.0); };
  EXPECT_FALSE(varsayilan_islem(p, pr, "dis_kaba", 1).geometri().contains("son_ek"));
}

TEST_F(ZincirSonu, FarAwayJawsDoNotHangTheSearch) {
  p.baglamalar[0].cene_yuzu_z = -1e12;
  zincir({{0, 20}, {-50, 20}});
  pr.dis_r = [](double) { return 0.0; };
  Json g = varsayilan_islem(p, pr, "dis_kaba", 1).geometri();
  EXPECT_EQ(g["uzatma_son"], 5.0);  // to the zone end
}

TEST_F(VarsayilanIslem, FinishingTakesTheLastRoughingChain) {
  auto el = [](const char* h, double r, double vc) {
    return [=](Takim& t) {
      t.el = h;
      t.uc_r = r;
      kesme(t, {{"vc_finis", vc}});
    };
  };
  takimlari_koy(p, {takim("dis_kalem", 1, el("sag", 0.8, 200)), takim("dis_kalem", 2, el("sol", 0.8, 300)),
                    takim("dis_kalem", 3, el("sol", 0.4, 400))});
  Islem yok = varsayilan_islem(p, pr, "dis_finis", 1);
  EXPECT_EQ(yok.geometri()["kaynak"], (Json{{"tur", "otomatik"}}));

  p.islemler = {islem({{"id", 4}, {"tur", "dis_kaba"}, {"baglama", 1},
                       {"geometri", {{"parcalar", {1}}}}, {"teknoloji", {{"yon", "ileri"}}}}),
                islem({{"id", 6}, {"tur", "dis_kaba"}, {"baglama", 1},
                       {"geometri", {{"parcalar", {2, 3}}, {"son_ek", {{-40.0, 20.0}}}, {"uzatma_son", 1.5}}},
                       {"teknoloji", {{"yon", "ters"}}}}),
                islem({{"id", 8}, {"tur", "dis_kaba"}, {"baglama", 2}, {"geometri", {{"parcalar", {9}}}}})};
  Islem f = varsayilan_islem(p, pr, "dis_finis", 1);
  EXPECT_EQ(f.id(), 9);
  EXPECT_EQ(f.geometri(), (Json{{"parcalar", {2, 3}}, {"son_ek", {{-40.0, 20.0}}}, {"uzatma_son", 1.5},
                                {"kaynak", {{"tur", "kaba"}, {"id", 6}}}}));
  EXPECT_EQ(f.teknoloji()["yon"], "ters");
  EXPECT_EQ(f.teknoloji()["cep_atla"], true);
  // Reverse roughing: the left-hand tool with the smallest nose radius; the
  // speed stays that of the tool chosen first.
  EXPECT_EQ(f.takim_no(), 3);
  EXPECT_EQ(f.teknoloji()["vc"], 200);
}

TEST_F(VarsayilanIslem, ReverseFinishingWithoutALeftHandToolKeepsItsTool) {
  takimlari_koy(p, {takim("ic_kalem", 1), takim("dis_kalem", 2, [](Takim& t) { t.el = "sol"; })});
  p.islemler = {islem({{"id", 1}, {"tur", "ic_kaba"}, {"baglama", 1}, {"geometri", Json::object()},
                       {"teknoloji", {{"yon", "ters"}}}})};
  EXPECT_EQ(varsayilan_islem(p, pr, "ic_finis", 1).takim_no(), 1);
}

TEST_F(VarsayilanIslem, ChainProposalIndicesOutOfRangeAreDropped) {
  pr.parcalar = {test::silindir(0, -30, 5, "IC")};
  pr.otomatik_geometri = [](std::string_view, const Baglama*, const std::vector<Baglama>&) {
    return std::vector<std::size_t>{7, 0};
  };
  takimlari_koy(p, {takim("matkap", 1)});
  Islem i = varsayilan_islem(p, pr, "delme", 1);
  EXPECT_EQ(i.geometri()["parcalar"], Json({0}));
  EXPECT_EQ(i.teknoloji()["derinlik"], 30.0);
}

TEST_F(VarsayilanIslem, HostileToolSizesGiveFiniteValues) {
  takimlari_koy(p, {takim("matkap", 1, [](Takim& t) {
    t.cap = 1e308;
    t.matkap_tipi = "takma";
  })});
  Json k = varsayilan_islem(p, pr, "delme", 1).teknoloji();
  EXPECT_EQ(k["gaga"], 0.0);
  EXPECT_TRUE(k["punta_cap"].is_number());
  EXPECT_NO_THROW(k.dump());
  EXPECT_EQ(k.dump().find("null"), std::string::npos);
}

TEST_F(VarsayilanIslem, NeverChangesTheProject) {
  takimlari_koy(p, {takim("dis_kalem", 1)});
  const Json once = p.sozluk();
  for (const auto& s : TURLER) varsayilan_islem(p, pr, s.kod, 1);
  EXPECT_EQ(p.sozluk(), once);
}

}  // namespace
}  // namespace redav::islem
