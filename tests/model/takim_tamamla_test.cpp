#include "model/takim/tamamla.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace redav::takim {
namespace {

// Parsers that recognise one code each, standing in for the ISO module.
TamamlamaKaynagi sahte_kaynak() {
  TamamlamaKaynagi k;
  k.uc_coz = [](std::string_view kod) -> std::optional<iso_uc::UcBilgisi> {
    if (kod == "DNMG 110404") return iso_uc::UcBilgisi{.sekil = "D", .bosluk = "N", .tolerans = "M", .tur = "G", .ic = 9.525, .kalinlik = 4.76};
    if (kod == "RCMT 1204M0") return iso_uc::UcBilgisi{.sekil = "R", .bosluk = "C", .tolerans = "M", .tur = "T", .ic = 12.0, .kalinlik = 4.76};
    return std::nullopt;
  };
  k.tutucu_coz = [](std::string_view kod) -> std::optional<iso_uc::TutucuBilgisi> {
    if (kod == "PDJNR 2020K11") return iso_uc::TutucuBilgisi{.kr = 93.0, .h = 20.0, .b = 20.0, .boy = 125.0};
    return std::nullopt;
  };
  k.bara_coz = [](std::string_view kod) -> std::optional<iso_uc::BaraBilgisi> {
    if (kod == "S16R-SCLCR09") return iso_uc::BaraBilgisi{.d = 16.0, .boy = 200.0, .kr = 95.0, .dmin = 20.0};
    return std::nullopt;
  };
  k.sablon_var = [](std::string_view a) { return a == "kanal_a"; };
  k.uygula = [](Takim& t) { t.aciklama = "şablon"; };
  return k;
}

Takim tamam(Takim t, const TamamlamaKaynagi& k = sahte_kaynak()) {
  tamamla(t, k);
  return t;
}

TEST(Tamamla, ShapeFromAngleThenAngleFromShape) {
  struct Ornek {
    double aci;
    std::string sekil;
    double sonra;
  };
  const std::vector<Ornek> tablo = {
      {55.0, "D", 55.0}, {0.0, "C", 80.0}, {82.4, "C", 80.0}, {35.0, "V", 35.0},
      {60.2, "T", 60.0}, {86.0, "M", 86.0}, {90.0, "S", 90.0}, {74.5, "C", 80.0},  // 74.5 -> 74
  };
  for (const auto& o : tablo) {
    Takim t = tamam(Takim{.tur = "dis_kalem", .uc_aci = o.aci});
    EXPECT_EQ(t.uc_sekil, o.sekil) << o.aci;
    EXPECT_DOUBLE_EQ(t.uc_aci, o.sonra) << o.aci;
  }
}

TEST(Tamamla, ShapeOverridesUserAngleAndRoundInsertOverridesRadius) {
  Takim c = tamam(Takim{.tur = "dis_kalem", .uc_aci = 82.0, .uc_sekil = "C"});
  EXPECT_DOUBLE_EQ(c.uc_aci, 80.0);

  Takim r = tamam(Takim{.tur = "dis_kalem", .uc_r = 1.6, .uc_sekil = "R", .ic_cap = 12.0});
  EXPECT_DOUBLE_EQ(r.uc_r, 6.0);
  EXPECT_DOUBLE_EQ(r.uc_aci, 80.0);  // the round row's angle is not applied

  Takim kod = tamam(Takim{.tur = "dis_kalem", .uc_kodu = "RCMT 1204M0", .uc_r = 0.8});
  EXPECT_EQ(kod.uc_sekil, "R");
  EXPECT_DOUBLE_EQ(kod.uc_r, 6.0);
}

TEST(Tamamla, ParsedInsertFillsOnlyEmptyFieldsAndKeepsRadius) {
  Takim t = tamam(Takim{.tur = "dis_kalem", .uc_kodu = "DNMG 110404", .uc_r = 0.8, .uc_tolerans = "U"});
  EXPECT_EQ(t.uc_sekil, "D");
  EXPECT_EQ(t.uc_bosluk, "N");
  EXPECT_EQ(t.uc_tolerans, "U");
  EXPECT_EQ(t.uc_tip, "G");
  EXPECT_DOUBLE_EQ(t.ic_cap, 9.525);
  EXPECT_DOUBLE_EQ(t.kalinlik, 4.76);
  EXPECT_DOUBLE_EQ(t.uc_aci, 55.0);
  EXPECT_DOUBLE_EQ(t.uc_r, 0.8);
}

TEST(Tamamla, ApproachAngleFollowsAParsedHolderOnlyOnIsoTurningTools) {
  Takim yok = tamam(Takim{.tur = "dis_kalem", .yaklasma = 107.5, .tutucu = "tanınmaz"});
  EXPECT_DOUBLE_EQ(yok.yaklasma, 107.5);

  Takim var = tamam(Takim{.tur = "dis_kalem", .yaklasma = 107.5, .tutucu = "PDJNR 2020K11", .sap_b = 16.0});
  EXPECT_DOUBLE_EQ(var.yaklasma, 93.0);
  EXPECT_DOUBLE_EQ(var.sap_h, 20.0);
  EXPECT_DOUBLE_EQ(var.sap_b, 16.0);
  EXPECT_DOUBLE_EQ(var.tutucu_boy, 125.0);

  Takim kanal = tamam(Takim{.tur = "dis_kanal", .yaklasma = 107.5, .tutucu = "PDJNR 2020K11"});
  EXPECT_DOUBLE_EQ(kanal.yaklasma, 107.5);

  Takim bara = tamam(Takim{.tur = "ic_kalem", .yaklasma = 107.5, .cap = 25.0, .tutucu = "S16R-SCLCR09"});
  EXPECT_DOUBLE_EQ(bara.yaklasma, 95.0);
}

TEST(Tamamla, BoringBarRaisesDiameterToItsSmallestBore) {
  Takim kucuk = tamam(Takim{.tur = "ic_kalem", .cap = 16.0, .tutucu = "S16R-SCLCR09"});
  EXPECT_DOUBLE_EQ(kucuk.cap, 20.0);
  EXPECT_DOUBLE_EQ(kucuk.bara_cap, 16.0);
  EXPECT_DOUBLE_EQ(kucuk.tutucu_boy, 200.0);

  Takim buyuk = tamam(Takim{.tur = "ic_kalem", .cap = 25.0, .tutucu = "S16R-SCLCR09"});
  EXPECT_DOUBLE_EQ(buyuk.cap, 25.0);

  Takim sifir = tamam(Takim{.tur = "ic_kalem", .cap = 0.0, .tutucu = "S16R-SCLCR09"});
  EXPECT_DOUBLE_EQ(sifir.cap, 20.0);
}

TEST(Tamamla, BoringBarWithoutCodesTakesKindDefaults) {
  Takim t = tamam(Takim{.tur = "ic_kalem", .cap = 0.0});
  EXPECT_DOUBLE_EQ(t.bara_cap, 16.0);
  EXPECT_DOUBLE_EQ(t.tutucu_boy, 200.0);
  EXPECT_DOUBLE_EQ(t.cap, 0.0);
  EXPECT_EQ(t.uc_sekil, "C");
  EXPECT_EQ(t.uc_bosluk, "C");
  EXPECT_EQ(t.uc_tolerans, "M");
  EXPECT_EQ(t.uc_tip, "T");
  EXPECT_DOUBLE_EQ(t.ic_cap, 9.525);
  EXPECT_DOUBLE_EQ(t.kalinlik, 3.97);
  EXPECT_DOUBLE_EQ(t.sap_h, 0.0);
}

TEST(Tamamla, OuterToolsGetShankDefaultsAndInsertDefaults) {
  for (const char* tur : {"dis_kalem", "dis_kanal", "kesme", "dis_dis"}) {
    Takim t = tamam(Takim{.tur = tur, .sap_h = 32.0});
    EXPECT_DOUBLE_EQ(t.sap_h, 32.0) << tur;
    EXPECT_DOUBLE_EQ(t.sap_b, 25.0) << tur;
    EXPECT_DOUBLE_EQ(t.tutucu_boy, 150.0) << tur;
    EXPECT_DOUBLE_EQ(t.bara_cap, 0.0) << tur;
  }
  Takim d = tamam(Takim{.tur = "dis_kalem"});
  EXPECT_EQ(d.uc_bosluk + d.uc_tolerans + d.uc_tip, "NMG");
  EXPECT_DOUBLE_EQ(d.ic_cap, 12.7);
  EXPECT_DOUBLE_EQ(d.kalinlik, 4.76);
  // Grooving, parting and threading inserts are not ISO turning inserts.
  Takim k = tamam(Takim{.tur = "dis_kanal"});
  EXPECT_EQ(k.uc_sekil, "");
  EXPECT_DOUBLE_EQ(k.ic_cap, 0.0);
}

TEST(Tamamla, InternalGroovingAndThreadingBars) {
  Takim kanal = tamam(Takim{.tur = "ic_kanal", .cap = 5.0});
  EXPECT_DOUBLE_EQ(kanal.bara_cap, 6.0);
  EXPECT_DOUBLE_EQ(kanal.tutucu_boy, 160.0);
  Takim dis = tamam(Takim{.tur = "ic_dis", .cap = 0.0});
  EXPECT_DOUBLE_EQ(dis.bara_cap, 13.0);
  EXPECT_DOUBLE_EQ(dis.tutucu_boy, 160.0);
  EXPECT_DOUBLE_EQ(dis.sap_h, 0.0);
}

TEST(Tamamla, DrillTypeFromCategoryOnlyWhenNotValid) {
  struct Ornek {
    std::string tip, kat, sonuc;
  };
  const std::vector<Ornek> tablo = {
      {"", "karbur_matkap", "karbur"}, {"", "", "hss"},          {"udrill", "matkap", "udrill"},
      {"yok", "u_drill", "udrill"},    {"", "kaba", "hss"},      {"takma", "", "takma"},
  };
  for (const auto& o : tablo) {
    Takim t = tamam(Takim{.tur = "matkap", .kategori = o.kat, .matkap_tipi = o.tip});
    EXPECT_EQ(t.matkap_tipi, o.sonuc) << o.tip << "/" << o.kat;
  }
  Takim baska = tamam(Takim{.tur = "doner_matkap", .kategori = "karbur_matkap"});
  EXPECT_EQ(baska.matkap_tipi, "");
}

TEST(Tamamla, StepDrillTipAndStepFromDiameter) {
  Takim a = tamam(Takim{.tur = "kademeli_matkap", .cap = 12.0});
  EXPECT_DOUBLE_EQ(a.cap2, 7.8);
  EXPECT_DOUBLE_EQ(a.basamak_boy, 15.6);
  Takim b = tamam(Takim{.tur = "kademeli_matkap", .cap = 12.0, .cap2 = 8.0});
  EXPECT_DOUBLE_EQ(b.cap2, 8.0);
  EXPECT_DOUBLE_EQ(b.basamak_boy, 16.0);
}

TEST(Tamamla, ParametricToolIsLeftToItsTemplate) {
  Takim p = tamam(Takim{.tur = "dis_kalem", .parametrik = "kanal_a"});
  EXPECT_EQ(p.aciklama, "şablon");
  EXPECT_DOUBLE_EQ(p.sap_h, 0.0);
  EXPECT_EQ(p.uc_sekil, "");

  Takim bilinmeyen = tamam(Takim{.tur = "dis_kalem", .parametrik = "olmayan"});
  EXPECT_EQ(bilinmeyen.aciklama, "");
  EXPECT_DOUBLE_EQ(bilinmeyen.sap_h, 25.0);
  EXPECT_EQ(bilinmeyen.uc_sekil, "C");
}

TEST(Tamamla, OtherKindsAreLeftAlone) {
  for (const char* tur : {"punta", "doner_matkap", "parmak_freze", "kilavuz", "doner_kilavuz", "rayba", "xyz"}) {
    Takim once{.tur = tur, .uc_kodu = "DNMG 110404", .yaklasma = 107.5, .tutucu = "PDJNR 2020K11"};
    EXPECT_EQ(tamam(once).sozluk(), once.sozluk()) << tur;
  }
}

TEST(Tamamla, RunningTwiceEqualsRunningOnce) {
  const std::vector<Takim> araclar = {
      Takim{.tur = "dis_kalem", .uc_kodu = "DNMG 110404", .tutucu = "PDJNR 2020K11"},
      Takim{.tur = "dis_kalem", .uc_aci = 0.0},
      Takim{.tur = "dis_kalem", .uc_kodu = "RCMT 1204M0"},
      Takim{.tur = "ic_kalem", .cap = 16.0, .tutucu = "S16R-SCLCR09"},
      Takim{.tur = "ic_kalem", .cap = 0.0},
      Takim{.tur = "ic_kanal", .cap = 0.0},
      Takim{.tur = "matkap", .kategori = "takma_matkap"},
      Takim{.tur = "kademeli_matkap", .cap = 9.0},
      Takim{.tur = "kesme"},
  };
  for (const Takim& a : araclar) {
    Takim bir = tamam(a);
    Takim iki = tamam(bir);
    EXPECT_EQ(iki.sozluk(), bir.sozluk()) << a.tur;
  }
}

TEST(Tamamla, ProgramSourceLeavesUnreadableCodesToTheKindDefaults) {
  Takim t{.tur = "dis_kalem", .uc_kodu = "CNMG-12-04-08", .uc_aci = 55.0, .yaklasma = 91.0, .tutucu = "PCLNR 25 25M12"};
  tamamla(t);
  EXPECT_EQ(t.uc_sekil, "D");
  EXPECT_DOUBLE_EQ(t.yaklasma, 91.0);
  EXPECT_DOUBLE_EQ(t.sap_h, 25.0);
  EXPECT_DOUBLE_EQ(t.tutucu_boy, 150.0);

  Takim p{.tur = "dis_kalem", .parametrik = "herhangi"};
  tamamla(p);
  EXPECT_DOUBLE_EQ(p.sap_h, 25.0);
}

TEST(Tamamla, EmptySourceFunctionsCountAsNothingRecognised) {
  Takim t = tamam(Takim{.tur = "ic_kalem", .cap = 10.0, .parametrik = "kanal_a"}, TamamlamaKaynagi{});
  EXPECT_DOUBLE_EQ(t.bara_cap, 8.0);
  EXPECT_EQ(t.uc_sekil, "C");
}

}  // namespace
}  // namespace redav::takim
