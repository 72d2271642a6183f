#include "model/takim/takim.hpp"

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "model/takim/hazir.hpp"
#include "model/takim/kesme.hpp"
#include "model/takim/tablolar.hpp"

namespace redav::takim {
namespace {

TEST(TakimSozluk, HoldsEveryFieldInFieldOrderWithIntegerNumbersAsIntegers) {
  Json d = Takim{}.sozluk();
  ASSERT_EQ(d.size(), 51u);
  EXPECT_EQ(d.begin().key(), "no");
  EXPECT_EQ((--d.end()).key(), "olcu");
  EXPECT_EQ(d["no"].dump(), "1");
  EXPECT_EQ(d["agiz"].dump(), "4");
  EXPECT_EQ(d["uc_r"].dump(), "0.8");
  EXPECT_EQ(d["cap"].dump(), "10.0");
  EXPECT_EQ(d["sogutma"].dump(), "true");
  EXPECT_EQ(d["kesme"].dump(), "{}");
}

TEST(TakimSozluk, RoundTripKeepsEveryValue) {
  Takim t = yeni_takim("dis_kalem", 7, "finis", "sol");
  t.ad = "Finiş — ıİşğ";
  t.taret = 2;
  t.istasyon = 5;
  t.bakis = "aynaya";
  t.ofset_x = -12.345;
  t.uc_yonu_t = 8;
  t.duzeltme = {{"Tezgah B", {{"vc", 90.0}, {"f", 100.0}}}, {"Standart", {{"vc", 100.0}, {"f", 95.0}}}};
  t.olcu = {{"L", 120.0}, {"A", 3}};
  t.kesme["P"]["ozel"] = "korunur";
  Json d = t.sozluk();
  Takim geri = Takim::sozlukten(d);
  EXPECT_EQ(geri.sozluk().dump(), d.dump());
  EXPECT_EQ(geri.duzeltme.begin().key(), "Tezgah B");
}

TEST(TakimSozlukten, DropsUnknownKeysAndDefaultsMissingOnes) {
  Takim t = Takim::sozlukten({{"no", 12}, {"tur", "kesme"}, {"eski_alan", 1}});
  EXPECT_EQ(t.no, 12);
  EXPECT_EQ(t.ofset, 1);
  EXPECT_EQ(t.tur, "kesme");
  EXPECT_FALSE(t.sozluk().contains("eski_alan"));
  EXPECT_DOUBLE_EQ(t.genislik, 3.0);
}

TEST(TakimSozlukten, CompletesTheTool) {
  Takim t = Takim::sozlukten({{"tur", "kademeli_matkap"}, {"cap", 12}});
  EXPECT_DOUBLE_EQ(t.cap2, 7.8);
  EXPECT_DOUBLE_EQ(t.basamak_boy, 15.6);
}

TEST(TakimSozlukten, WrongTypesAndNonFiniteNumbersGiveFieldDefaults) {
  Json d = {{"no", "5"},          {"ofset", true},        {"ad", 42},     {"uc_r", "büyük"},
            {"cap", std::nan("")}, {"sogutma", 0},         {"agiz", 2.9},  {"taret", 1e300},
            {"kesme", Json::array({1})}, {"duzeltme", "yok"}, {"olcu", nullptr}, {"hatve", -std::numeric_limits<double>::infinity()},
            {"tur", Json::object()}};
  Takim t = Takim::sozlukten(d);
  EXPECT_EQ(t.no, 1);
  EXPECT_EQ(t.ofset, 1);
  EXPECT_EQ(t.ad, "");
  EXPECT_DOUBLE_EQ(t.uc_r, 0.8);
  EXPECT_DOUBLE_EQ(t.cap, 10.0);
  EXPECT_TRUE(t.sogutma);
  EXPECT_EQ(t.agiz, 2);
  EXPECT_EQ(t.taret, 1);
  EXPECT_TRUE(t.kesme.is_object() && t.kesme.empty());
  EXPECT_TRUE(t.duzeltme.is_object() && t.duzeltme.empty());
  EXPECT_TRUE(t.olcu.is_object());
  EXPECT_DOUBLE_EQ(t.hatve, 0.0);
  EXPECT_EQ(t.tur, "dis_kalem");
}

TEST(TakimSozlukten, RefusesWhatIsNotARecord) {
  for (const Json& d : {Json(nullptr), Json(3), Json("takım"), Json::array({Json::object()})})
    EXPECT_THROW(Takim::sozlukten(d), KullaniciHatasi) << d.dump();
}

TEST(TakimSozlukten, UnknownKindIsKeptAndStillGetsData) {
  Takim t = Takim::sozlukten({{"tur", "plazma"}});
  EXPECT_EQ(t.tur, "plazma");
  EXPECT_EQ(t.tur_adi(), "plazma");
  EXPECT_EQ(kategori(t), "kaba");
  EXPECT_EQ(kesme_verisi(t, "Çelik")["vc_kaba"], 220);
}

TEST(TakimOzellik, DrillTypeAndRecord) {
  EXPECT_EQ((Takim{.tur = "matkap", .matkap_tipi = "udrill"}).matkap_tip(), "udrill");
  EXPECT_EQ((Takim{.tur = "matkap", .matkap_tipi = "UDRILL"}).matkap_tip(), "hss");
  EXPECT_EQ((Takim{.tur = "doner_matkap", .matkap_tipi = "karbur"}).matkap_tip(), "");
  EXPECT_EQ((Takim{.tur = "doner_matkap"}).matkap_bilgi(), nullptr);
  const MatkapBilgisi* b = (Takim{.tur = "matkap"}).matkap_bilgi();
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->gaga, 1.5);
  EXPECT_EQ(b->ld.back(), 20);
}

TEST(TakimOzellik, MountingAndTipDirection) {
  struct Ornek {
    std::string tur, el, bakis, yonelim, yuva;
    std::int64_t uc_yonu_t;
    bool yan;
    std::string yuva_tipi;
    std::int64_t uc_yonu;
  };
  const std::vector<Ornek> tablo = {
      {"dis_kalem", "sag", "normal", "radyal", "", 0, false, "radyal", 3},
      {"dis_kalem", "sol", "normal", "radyal", "", 0, false, "radyal", 4},
      {"dis_kalem", "sag", "aynaya", "radyal", "", 0, true, "eksenel", 3},
      {"kesme", "sag", "disa", "radyal", "", 0, true, "eksenel", 3},
      {"dis_dis", "sag", "aynaya", "radyal", "", 0, false, "radyal", 3},
      {"ic_kalem", "sag", "normal", "radyal", "", 0, false, "eksenel", 2},
      {"ic_kanal", "sol", "normal", "radyal", "", 0, false, "eksenel", 1},
      {"matkap", "sag", "normal", "radyal", "", 0, false, "eksenel", 0},
      {"kilavuz", "sag", "normal", "radyal", "", 0, false, "eksenel", 3},
      {"parmak_freze", "sag", "normal", "eksenel", "", 0, false, "eksenel", 3},
      {"doner_matkap", "sag", "normal", "radyal", "", 0, false, "radyal", 3},
      {"dis_kalem", "sag", "normal", "radyal", "eksenel", 6, false, "eksenel", 6},
      {"matkap", "sag", "normal", "radyal", "radyal", 0, false, "radyal", 0},
  };
  for (const auto& o : tablo) {
    Takim t{.tur = o.tur, .el = o.el, .yonelim = o.yonelim, .uc_yonu_t = o.uc_yonu_t, .bakis = o.bakis, .yuva = o.yuva};
    EXPECT_EQ(t.yan_mi(), o.yan) << o.tur << " " << o.bakis;
    EXPECT_EQ(t.yuva_tipi(), o.yuva_tipi) << o.tur << " " << o.bakis;
    EXPECT_EQ(t.uc_yonu(), o.uc_yonu) << o.tur << " " << o.el;
  }
}

TEST(TakimOzellik, KindGroups) {
  EXPECT_TRUE((Takim{.tur = "kademeli_matkap"}).eksenel_mi());
  EXPECT_FALSE((Takim{.tur = "doner_matkap"}).eksenel_mi());
  EXPECT_TRUE((Takim{.tur = "ic_dis"}).ic_mi());
  EXPECT_FALSE((Takim{.tur = "dis_dis"}).ic_mi());
  EXPECT_TRUE((Takim{.tur = "doner_kilavuz"}).canli_mi());
  EXPECT_FALSE((Takim{.tur = "kilavuz"}).canli_mi());
  EXPECT_EQ((Takim{.tur = "ic_kanal"}).tur_adi(), "İç kanal kalemi");
}

TEST(Kategori, OwnCategoryElseDerivedFromKind) {
  struct Ornek {
    Takim t;
    std::string kat;
  };
  const std::vector<Ornek> tablo = {
      {Takim{.tur = "dis_kalem", .kategori = "kendi"}, "kendi"},
      {Takim{.tur = "dis_kalem", .uc_r = 0.4}, "finis"},
      {Takim{.tur = "dis_kalem", .uc_r = 0.0}, "kaba"},
      {Takim{.tur = "dis_kalem", .uc_r = 0.8}, "kaba"},
      {Takim{.tur = "ic_kalem"}, "bara"},
      {Takim{.tur = "ic_kanal"}, "kanal"},
      {Takim{.tur = "ic_dis"}, "dis"},
      {Takim{.tur = "matkap", .matkap_tipi = "takma"}, "takma_matkap"},
      {Takim{.tur = "matkap"}, "matkap"},
      {Takim{.tur = "kademeli_matkap"}, "kademeli"},
      {Takim{.tur = "kesme"}, "kesme"},
      {Takim{.tur = "rayba"}, "rayba"},
      {Takim{.tur = "doner_kilavuz"}, "doner_kilavuz"},
      {Takim{.tur = "?"}, "kaba"},
  };
  for (const auto& o : tablo) EXPECT_EQ(kategori(o.t), o.kat) << o.t.tur;
}

TEST(YeniTakim, TurningCategoriesGetIsoInsertAndHolderOfTheirHand) {
  Takim kaba = yeni_takim("dis_kalem", 4, "kaba");
  EXPECT_EQ(kaba.no, 4);
  EXPECT_EQ(kaba.ofset, 4);
  EXPECT_EQ(kaba.ad, "Yeni kaba");
  EXPECT_EQ(kaba.kategori, "kaba");
  EXPECT_EQ(kaba.uc_kodu, "CNMG 120408");
  EXPECT_EQ(kaba.tutucu, "PCLNR 2525M12");
  EXPECT_EQ(kaba.uc_sekil, "C");
  EXPECT_EQ(kaba.taret, 1);
  EXPECT_EQ(kaba.istasyon, 0);
  EXPECT_EQ(kaba.kesme, varsayilan_kesme(kaba));

  Takim finis = yeni_takim("dis_kalem", 2, "finis", "sol");
  EXPECT_EQ(finis.el, "sol");
  EXPECT_EQ(finis.tutucu, "PDJNL 2525M11");
  EXPECT_EQ(finis.uc_sekil, "D");
  EXPECT_EQ(kategori(Takim{.tur = "dis_kalem", .uc_r = finis.uc_r}), "finis");

  Takim bara = yeni_takim("ic_kalem", 3, "bara", "sol");
  EXPECT_EQ(bara.tutucu, "S20S-SCLCL09");
  EXPECT_GE(bara.cap, bara.bara_cap);
  EXPECT_EQ(bara.ad, "Yeni bara (iç)");
}

TEST(YeniTakim, NameUsesKindWhenNoCategoryWithTurkishLowerCase) {
  EXPECT_EQ(yeni_takim("ic_kanal", 0).ad, "Yeni iç kanal kalemi");
  EXPECT_EQ(yeni_takim("ic_dis", 0).ad, "Yeni iç diş kalemi");
  EXPECT_EQ(yeni_takim("matkap", 0, "u_drill").ad, "Yeni u-drill");
}

TEST(YeniTakim, DrillTypeComesFromTheCategory) {
  Takim u = yeni_takim("matkap", 9, "u_drill");
  EXPECT_EQ(u.matkap_tipi, "udrill");
  EXPECT_DOUBLE_EQ(u.uc_acisi, 180.0);
  EXPECT_EQ(kategori(Takim{.tur = "matkap", .matkap_tipi = u.matkap_tipi}), "u_drill");
  EXPECT_EQ(yeni_takim("matkap", 9).matkap_tipi, "hss");
}

TEST(YeniTakim, CategoryOfAnotherKindBringsNoPresets) {
  Takim t = yeni_takim("dis_kalem", 1, "bara");
  EXPECT_EQ(t.tutucu, "");
  EXPECT_EQ(t.kategori, "bara");
}

TEST(YeniTakim, OrientationWhenGivenAndUnknownKindRefused) {
  EXPECT_EQ(yeni_takim("parmak_freze", 1).yonelim, "radyal");
  EXPECT_EQ(yeni_takim("parmak_freze", 1, "parmak_freze", "sag", "eksenel").yonelim, "eksenel");
  EXPECT_THROW(yeni_takim("lazer", 1), KullaniciHatasi);
}

TEST(CanliVarsayilanlar, TenPresetsNumberedFromTheFirstNumber) {
  std::vector<Takim> l = canli_varsayilanlar(40);
  ASSERT_EQ(l.size(), 10u);
  const std::vector<std::string> turler = {"doner_matkap", "doner_matkap",  "parmak_freze", "parmak_freze",
                                           "parmak_freze", "doner_kilavuz", "doner_kilavuz", "kilavuz",
                                           "parmak_freze", "doner_matkap"};
  const std::vector<std::string> yonelim = {"radyal", "eksenel", "radyal", "radyal", "eksenel",
                                            "radyal", "eksenel", "radyal", "eksenel", "eksenel"};
  const std::vector<double> cap = {8, 6, 10, 6, 8, 8, 6, 10, 4, 10};
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].no, 40 + static_cast<std::int64_t>(i));
    EXPECT_EQ(l[i].ofset, l[i].no);
    EXPECT_EQ(l[i].tur, turler[i]) << i;
    EXPECT_EQ(l[i].yonelim, yonelim[i]) << i;
    EXPECT_DOUBLE_EQ(l[i].cap, cap[i]) << i;
  }
  EXPECT_EQ(l[2].agiz, 4);
  EXPECT_EQ(l[3].agiz, 3);
  EXPECT_EQ(l[8].agiz, 2);
  EXPECT_DOUBLE_EQ(l[5].hatve, 1.25);
  EXPECT_DOUBLE_EQ(l[6].hatve, 1.0);
  EXPECT_DOUBLE_EQ(l[7].hatve, 1.5);
  EXPECT_DOUBLE_EQ(l[0].uc_acisi, 118.0);
  EXPECT_LE(l[9].uc_acisi, 100.0);  // a chamfer and engraving tool
  EXPECT_EQ(canli_varsayilanlar().front().no, 13);
}

TEST(CanliVarsayilanlar, NamesFollowTheChosenLanguage) {
  const std::string tr = canli_varsayilanlar()[0].ad;
  dil::sozluk_ayarla({{tr, "Live drill Ø8 (radial)"}});
  dil::sec("en");
  const std::string en = canli_varsayilanlar()[0].ad;
  dil::sec("tr");
  dil::sozluk_ayarla({});
  EXPECT_EQ(en, "Live drill Ø8 (radial)");
  EXPECT_NE(tr, en);
}

TEST(Tablolar, KindsCategoriesAndOperationRowsAgree) {
  std::set<std::string_view> turler;
  for (const auto& [tur, ad] : TURLER) turler.insert(tur);
  EXPECT_EQ(turler.size(), 15u);

  std::size_t n = 0;
  for (const auto& g : KATEGORI_AGACI)
    for (const auto& k : g.kategoriler) {
      EXPECT_TRUE(turler.count(k.tur)) << k.anahtar;
      EXPECT_EQ(KATEGORI_ADI[n].first, k.anahtar);
      EXPECT_EQ(KATEGORI_ADI[n].second, k.ad);
      ++n;
    }
  EXPECT_EQ(n, 17u);
  EXPECT_EQ(*kategori_adi_bul("bara"), "Bara (iç)");

  for (const auto& satir : ISLEM_TAKIM)
    for (std::string_view tur : satir.turler) EXPECT_TRUE(turler.count(tur)) << satir.islem;
  auto yazi = islem_takim("yazi_kazima");
  ASSERT_EQ(yazi.size(), 2u);
  EXPECT_EQ(yazi[0], "doner_matkap");
  EXPECT_EQ(yazi[1], "parmak_freze");
  EXPECT_TRUE(islem_takim("tezgah_komutu").empty());
  EXPECT_TRUE(islem_takim("bilinmeyen").empty());

  EXPECT_EQ(*kat_matkap_bul("u_drill"), "udrill");
  EXPECT_EQ(*kat_matkap_bul("matkap"), "hss");
  EXPECT_EQ(kat_matkap_bul("kaba"), nullptr);
  EXPECT_EQ(MONTAJ.front(), "");
  EXPECT_EQ(MONTAJ.back(), "Bara tutucu");
}

}  // namespace
}  // namespace redav::takim
