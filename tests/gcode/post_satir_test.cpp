// Post object: numbers, lines and numbering, comments, plain ASCII, feed word.
#include <gtest/gtest.h>

#include "core/dil.hpp"
#include "gcode/post/post.hpp"

namespace redav {
namespace {

PostSinifiPtr kullanici(const char* temel, Json ayarlar) {
  auto s = std::make_shared<PostSinifi>(*yerlesik_sinif(temel));
  s->KULLANICI = std::move(ayarlar);
  return s;
}

TEST(PostSayi, NumberFormatTable) {
  struct Durum {
    double v;
    int b;
    const char* noktali;
    const char* noktasiz;
  };
  const Durum tablo[] = {
      {20, 3, "20.", "20"},
      {150.0, 3, "150.", "150"},
      {0.5, 3, "0.5", "0.5"},
      {-1.25, 3, "-1.25", "-1.25"},
      {12.3456789, 3, "12.346", "12.346"},
      {0.1501, 3, "0.15", "0.15"},
      {0.1495, 3, "0.149", "0.149"},  // held just below the tie
      {0.0004, 3, "0.", "0"},
      {-0.0004, 3, "0.", "0"},
      {-0.0005, 3, "-0.001", "-0.001"},
      {-0.0, 3, "0.", "0"},
      {1.0005, 3, "1.", "1"},  // exact binary value below the tie
      {2.0005, 3, "2.001", "2.001"},
      {1.25, 1, "1.2", "1.2"},  // exact tie goes to the even digit
      {0.05, 1, "0.1", "0.1"},
      {-0.04, 1, "0.", "0"},
      {1.5, 4, "1.5", "1.5"},
  };
  for (const auto& d : tablo) {
    EXPECT_EQ(_sayi(d.v, true, d.b), d.noktali) << d.v;
    EXPECT_EQ(_sayi(d.v, false, d.b), d.noktasiz) << d.v;
  }
}

TEST(PostSatir, NumbersLinesAndExemptsStartCharacters) {
  Post p;
  p.yaz("%");
  p.yaz("O1001 (ORNEK)");
  p.yaz("G21 G18 G40 G80 G99");
  p.yaz("G50 S3000");
  p.yaz("(DIS KALEM R0.8)");
  p.yaz("N9010 G00 X20.");
  p.yaz("G01 X20. F0.15", true);
  p.yaz(";X");
  p.yaz(" M08");
  p.yaz("");
  const std::vector<std::string> beklenen = {"%",     "O1001 (ORNEK)",    "N10 G21 G18 G40 G80 G99",
                                             "N20 G50 S3000", "N30 (DIS KALEM R0.8)", "N9010 G00 X20.",
                                             "G01 X20. F0.15", ";X", "N40  M08", ""};
  EXPECT_EQ(p.satirlar, beklenen);
  EXPECT_EQ(p._n, 40);
}

TEST(PostSatir, TextEndsWithOneLineEnd) {
  Post p;
  EXPECT_EQ(p.metin(), "\n");
  p.satirlar = {"A", "B"};
  EXPECT_EQ(p.metin(), "A\nB\n");
}

TEST(PostSatir, NumberingChoiceOverridesClassAndUserRecord) {
  Post kapali(nullptr, std::nullopt, false);
  kapali.yaz("M05");
  EXPECT_EQ(kapali.satirlar.back(), "M05");

  auto adim5 = kullanici("Fanuc", {{"satir_adim", 5}});
  Post p(adim5);
  for (int i = 0; i < 3; ++i) p.yaz("M05");
  EXPECT_EQ(p.satirlar, (std::vector<std::string>{"N5 M05", "N10 M05", "N15 M05"}));

  Post yok(kullanici("Fanuc", {{"satir_no", false}}));
  yok.yaz("M05");
  EXPECT_EQ(yok.satirlar.back(), "M05");
  Post acik(kullanici("Fanuc", {{"satir_no", false}}), std::nullopt, true);
  acik.yaz("M05");
  EXPECT_EQ(acik.satirlar.back(), "N10 M05");
}

TEST(PostSatir, UserFormatSettingsAreConvertedToTheirKinds) {
  Post p(kullanici("Fanuc", {{"satir_adim", 2.9}, {"nokta_zorunlu", 0}, {"uzanti", ".tap"}, {"f_modal", ""}}));
  EXPECT_EQ(p.satir_adim, 2);
  EXPECT_FALSE(p.nokta_zorunlu);
  EXPECT_EQ(p.uzanti, ".tap");
  EXPECT_FALSE(p.f_modal);
  EXPECT_EQ(p.s(20), "20");
  Post metin(kullanici("Fanuc", {{"satir_adim", "7"}}));
  EXPECT_EQ(metin.satir_adim, 7);
  // Values that cannot be taken keep the dialect's value.
  Post bozuk(kullanici("Siemens", {{"satir_adim", "yedi"}, {"uzanti", 5}}));
  EXPECT_EQ(bozuk.satir_adim, 10);
  EXPECT_EQ(bozuk.uzanti, ".mpf");
  Post dev(kullanici("Fanuc", {{"satir_adim", 1e300}}));
  EXPECT_EQ(dev.satir_adim, 10);
}

TEST(PostSatir, LinesAreWrittenAsPlainAsciiWithoutLineBreaks) {
  Post p(nullptr, std::nullopt, false);
  p.yaz("M05\nM30\r(X)\tÇ");
  ASSERT_EQ(p.satirlar.size(), 1u);
  EXPECT_EQ(p.satirlar[0], "M05 M30 (X) ?");
}

TEST(PostAscii, ConvertsTurkishLettersSignsAndDropsTheRest) {
  struct Durum {
    const char* girdi;
    const char* cikti;
  };
  const Durum tablo[] = {
      {"Ø8", "D8"},
      {"45°", "45 DER"},
      {"(R0.8)", "[R0.8]"},
      {"çğıöşü ÇĞİÖŞÜ", "cgiosu CGIOSU"},
      {"âÂîû×ø", "aAiuXD"},
      {"café €5?", "caf 5"},
      {"satır\nyeni)(", "satir yeni]["},
      {"a\x7f" "b\x01", "a b "},
  };
  for (const auto& d : tablo) EXPECT_EQ(_ascii(d.girdi), d.cikti) << d.girdi;
}

TEST(PostYorum, UpperCaseBetweenTheDialectsDelimiters) {
  Post fanuc;
  Post siemens(yerlesik_sinif("Siemens"));
  EXPECT_EQ(fanuc.yorum("dış çap"), "(DIS CAP)");
  EXPECT_EQ(siemens.yorum("dış çap"), "; DIS CAP");
  EXPECT_EQ(fanuc.yorum(""), "()");
}

TEST(PostYorum, NoNameCanCloseTheCommentOrStartALine) {
  Post p;
  p.aciklama_satiri("kaba) \nM30\r\n(G00 X0");
  ASSERT_EQ(p.satirlar.size(), 1u);
  EXPECT_EQ(p.satirlar[0], "N10 (KABA]  M30  [G00 X0)");
  Post s(yerlesik_sinif("Siemens"));
  s.aciklama_satiri("a\nG0 X0");
  EXPECT_EQ(s.satirlar, std::vector<std::string>{"; A G0 X0"});
}

TEST(PostYorum, EnglishTranslatesBeforeConverting) {
  dil::sozluk_ayarla({{"dış çap", "outer (dia)"}});
  dil::sec("en");
  Post p;
  std::string y = p.yorum("dış çap");
  dil::sec("tr");
  dil::sozluk_ayarla({});
  EXPECT_EQ(y, "(OUTER [DIA])");
}

TEST(PostFKelime, HandWrittenScanFindsFeedWords) {
  for (const char* var : {"G01 X10. F0.2", "G04 F1", "F.5", "F-1", "G75 X20. F0.05"}) {
    EXPECT_TRUE(f_kelimesi_var(var)) << var;
  }
  for (const char* yok : {"TRAFOOF", "COUPDEF(S2,S1,1,1,\"FINE\",\"DV\")", "XF1", "_F1", "f0.2", "F", "F-", "FX1"}) {
    EXPECT_FALSE(f_kelimesi_var(yok)) << yok;
  }
}

TEST(PostFKelime, ModalFeedIsWrittenOnlyWhenItChanges) {
  Post p(nullptr, std::nullopt, false);
  p.kes(10.0, std::nullopt, 0.2);
  p.kes(12.0, std::nullopt, 0.2);
  p.kes(14.0, std::nullopt, 0.1501);
  p.kes(15.0, std::nullopt, 0.15);  // same text as 0.1501
  p.kes(16.0, std::nullopt, 0.0);   // no feed, memory kept
  p.kes(17.0, std::nullopt, 0.15);
  EXPECT_EQ(p.satirlar, (std::vector<std::string>{"G01 X10. F0.2", "G01 X12.", "G01 X14. F0.15", "G01 X15.",
                                                  "G01 X16.", "G01 X17."}));
}

TEST(PostFKelime, ALineWithItsOwnFeedWordClearsTheMemoryButACommentDoesNot) {
  Post p(nullptr, std::nullopt, false);
  p.kes(10.0, std::nullopt, 0.2);
  p.yaz("(F0.2 KOMMENT)");
  p.kes(11.0, std::nullopt, 0.2);
  p.yaz("G04 F1");
  p.kes(12.0, std::nullopt, 0.2);
  p.takim(1, 1);
  p.kes(13.0, std::nullopt, 0.2);
  EXPECT_EQ(p.satirlar, (std::vector<std::string>{"G01 X10. F0.2", "(F0.2 KOMMENT)", "G01 X11.", "G04 F1",
                                                  "G01 X12. F0.2", "T0101", "G01 X13. F0.2"}));
}

TEST(PostFKelime, NonModalFeedIsAlwaysWritten) {
  Post p(nullptr, std::nullopt, false);
  p.f_modal = false;
  p.kes(10.0, std::nullopt, 0.2);
  p.kes(11.0, std::nullopt, 0.2);
  EXPECT_EQ(p.satirlar.back(), "G01 X11. F0.2");
  Post s(yerlesik_sinif("Siemens"), std::nullopt, false);
  s.kes(1.0, std::nullopt, 200.0);
  EXPECT_EQ(s.satirlar.back(), "G1 X1 F200");
  EXPECT_FALSE(s._f_kendi);
}

}  // namespace
}  // namespace redav
