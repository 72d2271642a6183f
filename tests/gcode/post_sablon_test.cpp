// Templates: the restricted filler, lookup, sub-templates, machine codes,
// the base table and hostile templates.
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "gcode/post/post.hpp"

namespace redav {
namespace {

PostSinifiPtr kullanici(const char* temel, Json sablonlar) {
  auto s = std::make_shared<PostSinifi>(*yerlesik_sinif(temel));
  s->KULLANICI = Json{{"temel", temel}, {"aciklama", ""}, {"sablon", std::move(sablonlar)}};
  return s;
}

using Satirlar = std::vector<std::string>;

TEST(SablonDoldur, PlaceholderRules) {
  const SablonDegerleri d{{"no", std::int64_t{7}},       {"buyuk", std::int64_t{12345}}, {"eksi", std::int64_t{-5}},
                          {"ad", std::string("PARCA")}, {"kume", std::string("{x}")},  {"bos", std::string("")}};
  struct Durum {
    const char* sablon;
    std::optional<std::string> sonuc;
  };
  const Durum tablo[] = {
      {"O{no:04d} ({ad})", "O0007 (PARCA)"},
      {"O{buyuk:04d}", "O12345"},
      {"O{no:05d}", "O00007"},
      {"{eksi:04d}|{eksi:02d}|{no:+d}|{no:>3}|{no:*<3}|{ad:^9}|{ad:.3}|{ad:>7s}", "-005|-5|+7|  7|7**|  PARCA  |PAR|  PARCA"},
      {"{{x}}", "{x}"},
      {"{kume}", "{x}"},                 // an inserted value is not filled again
      {"G97 S{n} M13", "G97 S{n} M13"},  // missing name stays
      {"{n:>4}", " {n}"},                // the format applies to the placeholder text
      {"[{bos}]", "[]"},
      {"{ad:}", "PARCA"},
      {"{no:04d} {eksik:04d}", std::nullopt},  // an integer format on a missing value
      {"{", std::nullopt},
      {"}", std::nullopt},
      {"a{b", std::nullopt},
      {"{}", std::nullopt},
      {"{0}", std::nullopt},
      {"{ad.upper}", std::nullopt},
      {"{ad[0]}", std::nullopt},
      {"{ad!r}", std::nullopt},
      {"{ad:{no}}", std::nullopt},
      {"{ad:d}", std::nullopt},
      {"{no:s}", std::nullopt},
      {"{no:.2}", std::nullopt},
      {"{ad:+}", std::nullopt},
      {"{ad:=5}", std::nullopt},
      {"{no:x}", std::nullopt},
      {"{no:,d}", std::nullopt},
      {"{no:9999999999}", std::nullopt},  // width beyond the bound
      {"{no:257}", std::nullopt},
  };
  for (const auto& t : tablo) EXPECT_EQ(sablon_doldur(t.sablon, d), t.sonuc) << t.sablon;
  EXPECT_EQ(sablon_doldur("{no:256}", d)->size(), 256u);
}

TEST(SablonDoldur, ResultSizeIsBounded) {
  SablonDegerleri d{{"v", std::string(1000, 'x')}};
  std::string t;
  for (int i = 0; i < 2000; ++i) t += "{v}";
  EXPECT_EQ(sablon_doldur(t, d), std::nullopt);
}

TEST(SablonDoldur, RandomTemplatesNeverCrash) {
  std::mt19937 r(42);
  const std::string harfler = "{}:0123456789dsx<>^=+-. .[]!abn\n";
  SablonDegerleri d{{"a", std::int64_t{3}}, {"n", std::string("N")}};
  for (int i = 0; i < 5000; ++i) {
    std::string t;
    int n = static_cast<int>(r() % 24);
    for (int k = 0; k < n; ++k) t += harfler[r() % harfler.size()];
    auto s = sablon_doldur(t, d);
    if (s) {
      EXPECT_LE(s->size(), t.size() * 300 + 10);
    }
  }
}

TEST(SablonTablo, BaseTableHasEveryKeyInDisplayOrder) {
  const SablonTablosu& f = FANUC_SABLONLARI();
  ASSERT_EQ(f.size(), kSablonSayisi);
  std::vector<std::string> gruplar;
  for (std::size_t i = 0; i < kSablonSayisi; ++i) {
    EXPECT_EQ(f[i].first, SABLON_ALANLARI[i].anahtar);
    EXPECT_FALSE(f[i].second.empty()) << f[i].first;
    std::string g(SABLON_ALANLARI[i].grup);
    if (std::find(gruplar.begin(), gruplar.end(), g) == gruplar.end()) gruplar.push_back(g);
  }
  EXPECT_EQ(gruplar, (std::vector<std::string>{"Program", "Mil", "C / canlı takım", "Karşı ayna",
                                               "Tezgâh cihazları"}));
  EXPECT_EQ(SABLON_ALANLARI[41].anahtar, "sarili_ac");
  EXPECT_EQ(SABLON_ALANLARI[41].grup, "C / canlı takım");
  EXPECT_EQ(SABLON_ALANLARI[0].etiket, "Program başı (satır satır)");
}

TEST(SablonTablo, DialectsChangeTheirListedTextsOnly) {
  const std::pair<const char*, std::size_t> degisen[] = {{"Fanuc", 0},  {"GSK", 0},   {"Syntec", 0}, {"Siemens", 30},
                                                         {"Haas", 24}, {"Mazak", 6}, {"Okuma", 18}};
  for (const auto& [ad, sayi] : degisen) {
    const SablonTablosu& t = *yerlesik_sinif(ad)->SABLON;
    ASSERT_EQ(t.size(), kSablonSayisi) << ad;
    std::size_t fark = 0;
    for (std::size_t i = 0; i < kSablonSayisi; ++i) {
      EXPECT_EQ(t[i].first, FANUC_SABLONLARI()[i].first);
      if (t[i].second != FANUC_SABLONLARI()[i].second) ++fark;
    }
    EXPECT_EQ(fark, sayi) << ad;
  }
}

TEST(SablonBicim, LookupOrderUserThenDialectThenBase) {
  auto s = kullanici("Haas", {{"punta_ileri", ""}, {"ozel", "M123"}});
  Post p(s);
  EXPECT_EQ(p.sablon("punta_ileri"), "");       // user text, empty, switches the line off
  EXPECT_EQ(p.sablon("c_ac"), "M154");          // dialect table
  EXPECT_EQ(p.sablon("ozel"), "M123");          // user key
  EXPECT_EQ(p.sablon("yok_boyle"), "");
  EXPECT_EQ(p._bicim("punta_ileri"), Satirlar{});
  EXPECT_EQ(p._bicim("punta_geri"), Satirlar{"M22"});
}

TEST(SablonBicim, BlankLinesAreDroppedAndLineEndsKept) {
  auto s = kullanici("Fanuc", {{"opsiyonel_dur", "  \n M01 \n\n\t\nM00"}, {"punta_ileri", " \n  "}});
  Post p(s);
  EXPECT_EQ(p._bicim("opsiyonel_dur"), (Satirlar{" M01 ", "M00"}));
  EXPECT_EQ(p._bicim("punta_ileri"), Satirlar{});
  EXPECT_EQ(p._bicim("program_basi", {{"ad", std::string("PARCA")}}),
            (Satirlar{"%", "O{no:04d} ({ad})", "G21 G18 G40 G80 G99", "G50 S{max_devir}"}));
}

TEST(SablonBicim, ProgramEndExpandsSubTemplates) {
  Tezgah tz;
  Post makine(nullptr, tz);
  EXPECT_EQ(makine._bicim("program_sonu"), (Satirlar{"M09", "M05", "G00 X200. Z150.", "M30", "%"}));
  Post yalin;
  EXPECT_EQ(yalin._bicim("program_sonu"), (Satirlar{"M09", "M05", "G28 U0. W0.", "M30", "%"}));
  Post kapasiz(kullanici("Fanuc", {{"sogutma_kapa", ""}}));
  EXPECT_EQ(kapasiz._bicim("program_sonu"), (Satirlar{"M05", "G28 U0. W0.", "M30", "%"}));
  Post siemens(yerlesik_sinif("Siemens"), tz);
  EXPECT_EQ(siemens._bicim("program_sonu"), (Satirlar{"M9", "M5", "G0 X200 Z150", "M30"}));
  Post iki(kullanici("Fanuc", {{"program_sonu", "{guvenli}\nM30\n{guvenli}"}}));
  EXPECT_EQ(iki._bicim("program_sonu"), (Satirlar{"G28 U0. W0.", "M30", "G28 U0. W0."}));
  Post hic(kullanici("Fanuc", {{"program_sonu", "M30"}}));
  EXPECT_EQ(hic._bicim("program_sonu"), Satirlar{"M30"});
}

TEST(SablonBicim, SelfReferenceAndCyclesKeepThePlaceholder) {
  Tezgah tz;
  Post kendi(kullanici("Fanuc", {{"guvenli", "G00 X{x} Z{z}\n{guvenli}"}}), tz);
  EXPECT_EQ(kendi._bicim("program_sonu"), (Satirlar{"M09", "M05", "G00 X200. Z150.", "{guvenli}", "M30", "%"}));
  kendi.guvenli_nokta();
  EXPECT_EQ(kendi.satirlar, (Satirlar{"N10 G00 X200. Z150.", "N20 {guvenli}"}));

  Post dongu(kullanici("Fanuc", {{"sogutma_kapa", "M09\n{mil_dur}"}, {"mil_dur", "M05\n{sogutma_kapa}"}}));
  EXPECT_EQ(dongu._bicim("program_sonu"),
            (Satirlar{"M09", "M05", "{sogutma_kapa}", "M05", "M09", "{mil_dur}", "G28 U0. W0.", "M30", "%"}));
}

TEST(SablonBicim, MachineCodesComeFirst) {
  Tezgah tz;
  tz.doner_ac = "M133 P{n}";
  Post p(nullptr, tz, false);
  p._fk_yaz("doner_ac", {{"n", std::int64_t{1500}}});
  tz.doner_ac = "";
  Post q(nullptr, tz, false);
  q._fk_yaz("doner_ac", {{"n", std::int64_t{1500}}});
  q._fk_yaz("doner_ac");
  EXPECT_EQ(p.satirlar, Satirlar{"M133 P1500"});
  EXPECT_EQ(q.satirlar, (Satirlar{"G97 S1500 M13", "G97 S{n} M13"}));
  // {guvenli} is not expanded in a machine code.
  tz.c_ac = "M45\n{guvenli}";
  Post r(nullptr, tz, false);
  r._fk_yaz("c_ac");
  EXPECT_EQ(r.satirlar, (Satirlar{"M45", "{guvenli}"}));
}

TEST(SablonBicim, FeedUnitSwitchClearsTheFeedMemoryEvenWhenEmpty) {
  Post p(kullanici("Fanuc", {{"dk", ""}}), std::nullopt, false);
  p.kes(10.0, std::nullopt, 0.2);
  p._fk_yaz("dk");
  p.kes(11.0, std::nullopt, 0.2);
  EXPECT_EQ(p.satirlar, (Satirlar{"G01 X10. F0.2", "G01 X11. F0.2"}));
}

TEST(SablonBicim, HostileTemplatesCannotCrashOrInjectALine) {
  std::string dev(3001, '{');  // malformed: written unfilled
  Json sablon = {
      {"takim", "T{t2}{o2} ({aciklama!r}) {aciklama.__class__}"},
      {"g96", "G96 S{s:99999999999d} {m}"},
      {"program_basi", "%\nO{no:04d} ({ad})\r\nM30\x01"},
      {"mil_dur", dev},
      {"sogutma_ac", "{mil_dur}{mil_dur}{mil_dur}"},
      {"guvenli", "{guvenli}{guvenli}"},
      {"devir_siniri", std::string("G50 S{s:\0>10}", 13)},
  };
  Post p(kullanici("Fanuc", sablon), Tezgah{}, false);
  p.program_basi(1, "ad\n)M30(", 3000);
  p.takim(1, 1, "x");
  p.devir(true, 200);
  p.sogutma(true);
  p.mil_dur();
  p.devir_siniri(100);
  p.guvenli_nokta();
  p.program_sonu();
  for (const auto& s : p.satirlar) {
    for (unsigned char c : s) {
      EXPECT_GE(c, 0x20);
      EXPECT_LT(c, 0x7F);
    }
  }
  EXPECT_EQ(p.satirlar[0], "%");
  EXPECT_EQ(p.satirlar[1], "O0001 (AD ]M30[) ");  // the carriage return became a blank
  EXPECT_EQ(p.satirlar[2], "M30 ");
  EXPECT_EQ(p.satirlar[3], "T{t2}{o2} ({aciklama!r}) {aciklama.__class__}");  // malformed
  EXPECT_EQ(p.satirlar[4], "G96 S{s:99999999999d} {m}");
  EXPECT_EQ(p.satirlar[5].size(), 9003u);  // three expansions of the unfilled spindle stop
  EXPECT_EQ(p.satirlar[6].size(), 3001u);
  EXPECT_EQ(p.satirlar[7], "G50 S       100");
  EXPECT_EQ(p.satirlar[8], "{guvenli}{guvenli}");
}

}  // namespace
}  // namespace redav
