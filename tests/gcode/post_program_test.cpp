// Program start and end, tool call, spindle, coolant, devices, dwell and the
// counter-chuck transfer.
#include <gtest/gtest.h>

#include "gcode/post/post.hpp"

namespace redav {
namespace {

using Satirlar = std::vector<std::string>;

PostSinifiPtr kullanici(const char* temel, Json sablonlar) {
  auto s = std::make_shared<PostSinifi>(*yerlesik_sinif(temel));
  s->KULLANICI = Json{{"temel", temel}, {"aciklama", ""}, {"sablon", std::move(sablonlar)}};
  return s;
}

Post post(const char* ad, std::optional<Tezgah> tz = std::nullopt, std::optional<bool> no = std::nullopt) {
  return Post(yerlesik_sinif(ad), std::move(tz), no);
}

TEST(ProgramBasi, StartLinesPerDialect) {
  struct Durum {
    const char* dialect;
    double no;
    double sinir;
    Satirlar satirlar;
  };
  const Durum tablo[] = {
      {"Fanuc", 1001, 3000, {"%", "O1001 (ORNEK)", "N10 G21 G18 G40 G80 G99", "N20 G50 S3000"}},
      {"Fanuc", 7, 2999.9, {"%", "O0007 (ORNEK)", "N10 G21 G18 G40 G80 G99", "N20 G50 S2999"}},
      {"Fanuc", 12345, 3000, {"%", "O12345 (ORNEK)", "N10 G21 G18 G40 G80 G99", "N20 G50 S3000"}},
      {"Siemens", 1001, 3000, {"; ORNEK  (PROGRAM 1001)", "N10 G18 G90 G95 G71 DIAMON", "N20 LIMS=3000"}},
      {"Haas", 7, 3000, {"%", "O00007 (ORNEK)", "N10 G00 G18 G21 G40 G80 G99", "N20 G50 S3000"}},
      {"Okuma", 7.9, 3000, {"O0007 (ORNEK)", "N10 G21 G40 G95", "N20 G50 S3000"}},
  };
  for (const auto& d : tablo) {
    Post p = post(d.dialect);
    p.program_basi(d.no, "ornek", d.sinir);
    EXPECT_EQ(p.satirlar, d.satirlar) << d.dialect << " " << d.no;
  }
  Post p;
  p.program_basi(1, "Mil (sağ)", 3000);
  EXPECT_EQ(p.satirlar[1], "O0001 (MIL [SAG])");
}

TEST(ProgramSonu, EndLinesAndCoolantRepeat) {
  Post p = post("Fanuc", Tezgah{});
  p.kes(10.0, std::nullopt, 0.2);
  p.program_sonu();
  EXPECT_EQ(p.satirlar, (Satirlar{"N10 G01 X10. F0.2", "N20 M09", "N30 M05", "N40 G00 X200. Z150.", "N50 M30", "%"}));

  Post m = post("Fanuc", Tezgah{});
  m.satirlar.push_back("N250 M09");  // appended directly by the program assembly
  m.program_sonu();
  EXPECT_EQ(m.satirlar[1], "N10 M05");

  for (const char* son : {"(M09)", "N250 (M09)", ""}) {
    Post k = post("Fanuc");
    k.satirlar.push_back(son);
    k.program_sonu();
    EXPECT_EQ(k.satirlar[1], "N10 M09") << son;
  }
  Post s = post("Siemens");
  s.sogutma(false);
  s.program_sonu();
  EXPECT_EQ(s.satirlar, (Satirlar{"N10 M9", "N20 M9", "N30 M5", "N40 G0 SUPA X0 Z0", "N50 M30"}));
}

TEST(ProgramSonu, RepeatReplacesTheEndCode) {
  struct Durum {
    PostSinifiPtr sinif;
    bool m99;
    const char* kod;
  };
  const Durum tablo[] = {
      {yerlesik_sinif("Fanuc"), true, "N40 M99"},
      {yerlesik_sinif("Fanuc"), false, "N40 M30"},
      {kullanici("Fanuc", {{"program_tekrar", "M17"}}), true, "N40 M17"},
      {kullanici("Fanuc", {{"program_tekrar", ""}}), true, "N40 M99"},
      {yerlesik_sinif("Okuma"), true, "N40 M02"},
      {yerlesik_sinif("Siemens"), true, "N40 M17"},
  };
  for (const auto& d : tablo) {
    Post p(d.sinif);
    p.m99 = d.m99;
    p.program_sonu();
    EXPECT_EQ(p.satirlar[3], d.kod) << d.sinif->ayar.ad;
  }
}

TEST(ProgramSonu, CounterSpindleCodes) {
  Post p = post("Fanuc");
  p.alt_mil = true;
  p.program_sonu();
  EXPECT_EQ(p.satirlar[1], "N20 M205");
  Post s = post("Siemens");
  s.alt_mil = true;
  s.program_sonu();
  EXPECT_EQ(s.satirlar[1], "N20 M3=5");
  Post bos(kullanici("Fanuc", {{"ka_m05", ""}}));
  bos.alt_mil = true;
  bos.mil_dur();
  EXPECT_EQ(bos.satirlar, Satirlar{""});
}

TEST(GuvenliNokta, MachinePointOrReferenceReturn) {
  Tezgah tz;
  Post a = post("Fanuc", std::nullopt, false), b = post("Siemens", std::nullopt, false);
  Post c = post("Fanuc", tz, false), d = post("Siemens", tz, false);
  for (Post* p : {&a, &b, &c, &d}) p->guvenli_nokta();
  EXPECT_EQ(a.satirlar, Satirlar{"G28 U0. W0."});
  EXPECT_EQ(b.satirlar, Satirlar{"G0 SUPA X0 Z0"});
  EXPECT_EQ(c.satirlar, Satirlar{"G00 X200. Z150."});
  EXPECT_EQ(d.satirlar, Satirlar{"G0 X200 Z150"});
}

TEST(Takim, ToolCallPerDialect) {
  struct Durum {
    const char* dialect;
    double no;
    const char* aciklama;
    const char* satir;
  };
  const Durum tablo[] = {
      {"Fanuc", 1, "DIS KALEM R0.8", "T0101 (DIS KALEM R0.8)"},
      {"Fanuc", 12, "", "T1212"},
      {"Fanuc", 123, "", "T123123"},
      {"Siemens", 1, "", "T1 D1 ;"},
      {"Siemens", 1, "dış kalem", "T1 D1 ; DIS KALEM"},
      {"Okuma", 3, "X", "T030303 (X)"},
  };
  for (const auto& d : tablo) {
    Post p = post(d.dialect, std::nullopt, false);
    p.takim(d.no, d.no, d.aciklama);
    EXPECT_EQ(p.satirlar, Satirlar{d.satir}) << d.dialect;
  }
}

TEST(Devir, SpindleWordsAndTiesToEven) {
  struct Durum {
    const char* dialect;
    bool alt_mil;
    bool sabit;
    double deger;
    const char* yon;
    const char* satir;
  };
  const Durum tablo[] = {
      {"Fanuc", false, true, 200, "M03", "G96 S200 M03"},
      {"Siemens", false, true, 200, "M03", "G96 S200 M3"},
      {"Fanuc", true, true, 200, "M03", "G96 S200 M203"},
      {"Siemens", true, true, 200, "M03", "G96 S200 M3=3"},
      {"Fanuc", false, false, 1250.5, "M04", "G97 S1250 M04"},
      {"Fanuc", false, false, 1251.5, "M04", "G97 S1252 M04"},
      {"Fanuc", false, false, 2500.5, "M03", "G97 S2500 M03"},
      {"Siemens", false, false, 100, "M05", "G97 S100 M05"},
  };
  for (const auto& d : tablo) {
    Post p = post(d.dialect, std::nullopt, false);
    p.alt_mil = d.alt_mil;
    p.devir(d.sabit, d.deger, d.yon);
    EXPECT_EQ(p.satirlar, Satirlar{d.satir}) << d.dialect << " " << d.deger;
  }
  Post p = post("Fanuc", std::nullopt, false);
  p.devir_siniri(3999.9);
  p.opsiyonel_dur();
  EXPECT_EQ(p.satirlar, (Satirlar{"G50 S3999", "M01"}));
}

TEST(Sogutma, MachineCodeUnlessUserTemplateOrSiemens) {
  Tezgah tz;
  tz.sogutma_m = "M07";
  Post a = post("Fanuc", tz, false), b = post("Siemens", tz, false);
  Post c(kullanici("Fanuc", {{"sogutma_ac", "M50"}}), tz, false);
  for (Post* p : {&a, &b, &c}) {
    p->sogutma(true);
    p->sogutma(false);
  }
  EXPECT_EQ(a.satirlar, (Satirlar{"M07", "M09"}));
  EXPECT_EQ(b.satirlar, (Satirlar{"M8", "M9"}));
  EXPECT_EQ(c.satirlar, (Satirlar{"M50", "M09"}));
  tz.sogutma_m = "";
  Post d = post("Fanuc", tz, false);
  d.sogutma();
  EXPECT_EQ(d.satirlar, Satirlar{"M08"});
}

TEST(IsOfseti, TrimmedUpperCaseOrNothing) {
  Post p = post("Fanuc", std::nullopt, false);
  p.is_ofseti("  g54 ");
  p.is_ofseti("");
  p.is_ofseti("   ");
  p.aciklama_satiri("Kaba tornalama");
  EXPECT_EQ(p.satirlar, (Satirlar{"G54", "(KABA TORNALAMA)"}));
  Post s = post("Siemens");
  s.aciklama_satiri("Kaba tornalama");
  EXPECT_EQ(s.satirlar, Satirlar{"; KABA TORNALAMA"});
}

TEST(Cihaz, DeviceAnswersWhetherItWrote) {
  Post p = post("Fanuc");
  EXPECT_TRUE(p.cihaz("punta_ileri"));
  EXPECT_FALSE(p.cihaz("yok_boyle"));
  EXPECT_TRUE(p.cihaz("mil_yonlendir", {{"c", p.s(90)}}));
  EXPECT_EQ(p.satirlar, (Satirlar{"N10 M21", "N20 M19"}));
  Post s = post("Siemens", std::nullopt, false);
  s.cihaz("mil_yonlendir", {{"c", s.s(90)}});
  EXPECT_EQ(s.satirlar, Satirlar{"SPOS=90"});
  for (const char* bos : {"", "  \n "}) {
    Post u(kullanici("Fanuc", {{"punta_ileri", bos}}));
    EXPECT_FALSE(u.cihaz("punta_ileri"));
    EXPECT_TRUE(u.satirlar.empty());
  }
}

TEST(Bekle, DwellPerDialectAndMilliseconds) {
  struct Durum {
    PostSinifiPtr sinif;
    double sn;
    const char* satir;
  };
  const Durum tablo[] = {
      {yerlesik_sinif("Fanuc"), 1.0, "G04 X1."},     {yerlesik_sinif("Siemens"), 1.0, "G4 F1"},
      {yerlesik_sinif("Haas"), 1.0, "G04 P1."},      {yerlesik_sinif("Okuma"), 1.0, "G04 F1."},
      {kullanici("Fanuc", {{"bekle", "G04 P{ms}"}}), 1.0, "G04 P1000"},
      {yerlesik_sinif("Fanuc"), -2, "G04 X0."},      {yerlesik_sinif("Fanuc"), 0.5, "G04 X0.5"},
      {kullanici("Fanuc", {{"bekle", "G04 X{sn} P{ms}"}}), 0.0025, "G04 X0.003 P2"},
      {kullanici("Fanuc", {{"bekle", "G04 P{ms}"}}), 0.0035, "G04 P4"},
  };
  for (const auto& d : tablo) {
    Post p(d.sinif, std::nullopt, false);
    p.bekle(d.sn);
    EXPECT_EQ(p.satirlar, Satirlar{d.satir}) << d.sinif->ayar.ad << " " << d.sn;
  }
}

TEST(KarsiAyna, TransferLinesPerDialect) {
  Post p = post("Fanuc");
  p.karsi_ayna_aktar(-120.0, 300.0, 300);
  p.karsi_ayna_cek(300.0);
  EXPECT_EQ(p.satirlar, (Satirlar{"N10 (KARSI AYNAYA AKTARMA)", "N20 M213", "N30 M78", "N40 G00 B-115.",
                                  "N50 G01 B-120. F200.", "N60 M79", "N70 G04 X1.", "N80 G00 B300.", "N90 M214"}));
  Post s = post("Siemens");
  s.karsi_ayna_aktar(-120.0, 300.0, 300);
  s.karsi_ayna_cek(300.0);
  EXPECT_EQ(s.satirlar, (Satirlar{"; KARSI AYNAYA AKTARMA", "N10 COUPDEF(S2,S1,1,1,\"FINE\",\"DV\")",
                                  "N20 COUPON(S2,S1,0)", "N30 M78", "N40 G0 B-115", "N50 G1 B-120 F200", "N60 M79",
                                  "N70 G04 F1", "N80 G0 B300", "N90 COUPOF(S2,S1)"}));
  Post h = post("Haas", std::nullopt, false);
  h.karsi_ayna_aktar(-120.0, 300.0, 300);
  EXPECT_EQ(h.satirlar[h.satirlar.size() - 2], "M110");
  EXPECT_EQ(h.satirlar.back(), "G04 P1000");
  Post w(kullanici("Fanuc", {{"ka_eksen", "W"}, {"ka_senkron_ac", "M213 S{n}"}}), std::nullopt, false);
  w.karsi_ayna_aktar(-120.0, 777.0, 300.9, 150.0);
  EXPECT_EQ(w.satirlar, (Satirlar{"(KARSI AYNAYA AKTARMA)", "M213 S300", "M78", "G00 W-115.", "G01 W-120. F150.",
                                  "M79", "G04 X1."}));
  Post bos(kullanici("Fanuc", {{"ka_eksen", ""}}), std::nullopt, false);
  bos.karsi_ayna_cek(10.0);
  EXPECT_EQ(bos.satirlar[0], "G00 B10.");
}

TEST(KarsiAyna, GripFeedLineMakesTheNextCutWriteItsFeed) {
  Post p = post("Fanuc", std::nullopt, false);
  p.kes(1.0, std::nullopt, 0.2);
  p.karsi_ayna_aktar(-120.0, 300.0, 300);
  p.kes(2.0, std::nullopt, 0.2);
  EXPECT_EQ(p.satirlar.back(), "G01 X2. F0.2");
}

}  // namespace
}  // namespace redav
