// Roughing cycles (G71, G72, CYCLE95), the finishing cycle (G70, CYCLE95)
// reusing their labels, and compensated finishing.
#include "gcode/cevrim/cevrim.hpp"
#include "gkod_fikstur.hpp"
#include "model/islem/zincir_kimligi.hpp"

namespace redav {
namespace {

using test::Satirlar;

// An operation on the stepped shaft with the stock up to u 0.5 at radius 16:
// start point X36. Z2.75.
Islem tornalama(const char* tur, Json parcalar, Json tek = Json::object()) {
  Islem isl =
      test::islem({{"tur", tur}, {"geometri", {{"parcalar", std::move(parcalar)}}}, {"teknoloji", std::move(tek)}});
  isl._stok_once = test::cubuk_stok(-61, 0.5, 16);
  return isl;
}

struct Sonuc {
  bool yazildi;
  Satirlar govde;
  Satirlar sonek;
};

Sonuc kaba(const char* kon, const Islem& isl, bool tel = false, const Takim* t = nullptr) {
  ProgramYazici py = test::yazici(kon);
  Takim varsayilan;
  const Profil pr = test::kademeli_mil();
  bool r = _kaba_cevrimi(py, kon, Proje{}, pr, Baglama{}, isl, t ? t : &varsayilan, 0.0, tel);
  return {r, py.p.satirlar, py._sonek};
}

TEST(KabaCevrimi, LongitudinalBlocksPerDialect) {
  const Islem isl = tornalama("dis_kaba", {1}, {{"calisma", "kaba+finis"}});
  EXPECT_EQ(kaba("Fanuc", isl).govde, (Satirlar{"G00 X36. Z2.75", "G71 U2. R0.5", "G71 P9010 Q9015 U0.4 W0.1 F0.25",
                                                "N9010 G00 X20.", "G01 Z-0.8 F0.125", "N9015 G01 X20. Z-25.8",
                                                "G00 X36. Z2.75", "G70 P9010 Q9015", "G00 X36. Z2.75"}));
  EXPECT_EQ(kaba("Haas", isl).govde,
            (Satirlar{"G00 X36. Z2.75", "G71 P9010 Q9015 U0.4 W0.1 D2. F0.25", "N9010 G00 X20.", "G01 Z-0.8 F0.125",
                      "N9015 G01 X20. Z-25.8", "G00 X36. Z2.75", "G70 P9010 Q9015", "G00 X36. Z2.75"}));
  Sonuc s = kaba("Siemens", tornalama("dis_kaba", {1}));
  EXPECT_EQ(s.govde,
            (Satirlar{"G0 X36 Z2.75", "CYCLE95(\"KONT9001_A:KONT9001_E\",2,0.1,0.4,,0.25,0.25,0.125,1,,,0.5)"}));
  EXPECT_EQ(s.sonek, (Satirlar{"KONT9001_A: G1 X20 Z-0.8", "KONT9001_E: G1 X20 Z-25.8"}));
  EXPECT_EQ(kaba("Siemens", isl).govde[1], "CYCLE95(\"KONT9001_A:KONT9001_E\",2,0.1,0.4,,0.25,0.25,0.125,9,,,0.5)");
  // Roughing only: no F in the contour, no G70.
  EXPECT_EQ(kaba("Fanuc", tornalama("dis_kaba", {1})).govde,
            (Satirlar{"G00 X36. Z2.75", "G71 U2. R0.5", "G71 P9010 Q9015 U0.4 W0.1 F0.25", "N9010 G00 X20.",
                      "G01 Z-0.8", "N9015 G01 X20. Z-25.8", "G00 X36. Z2.75"}));
  Sonuc o = kaba("Okuma", isl);
  EXPECT_FALSE(o.yazildi);
  EXPECT_TRUE(o.govde.empty());
}

TEST(KabaCevrimi, InnerRoughingNegatesTheXAllowance) {
  Islem ic = tornalama("ic_kaba", {1}, {{"kaba_geo_finis", true}});
  EXPECT_EQ(kaba("Fanuc", ic).govde[2], "G71 P9010 Q9015 U-0.4 W0.1 F0.25");
  EXPECT_EQ(kaba("Siemens", ic).govde[1], "CYCLE95(\"KONT9001_A:KONT9001_E\",2,0.1,0.4,,0.25,0.25,0.125,11,,,0.5)");
}

TEST(KabaCevrimi, CompensationWritesOffsetTableAndG42G40) {
  const Islem isl = tornalama("dis_kaba", {0, 1, 2, 3}, {{"f_finis", 0.1}, {"calisma", "kaba+finis"}});
  Takim t;
  Sonuc s = kaba("Fanuc", isl, true, &t);
  EXPECT_EQ(s.govde, (Satirlar{"(T01 OFSET TABLOSU: R0.8 UC YONU 3)", "G42 G00 X36. Z2.75", "G71 U2. R0.5",
                               "G71 P9010 Q9015 U0.4 W0.1 F0.25", "N9010 G00 X0.", "G01 Z0. F0.1", "G01 X20. Z0.",
                               "G01 X20. Z-25.", "G01 X30. Z-25.", "N9015 G01 X30. Z-60.", "G00 X36. Z2.75",
                               "G70 P9010 Q9015", "G40 G00 X36. Z2.75"}));
}

TEST(KabaCevrimi, ProfileThatIsNotTypeOneDeclinesWithItsComment) {
  // Roughing chains are enveloped, so in practice the decline comes from a
  // selection without elements; it precedes the offset-table comment.
  for (const char* kon : {"Fanuc", "Okuma"}) {
    Sonuc s = kaba(kon, tornalama("dis_kaba", Json::array()), true);
    EXPECT_FALSE(s.yazildi);
    EXPECT_EQ(s.govde, (Satirlar{"(PROFIL G71 TIP I ICIN UYGUN DEGIL - ACIK HAREKET)"})) << kon;
  }
  Sonuc bos = kaba("Fanuc", tornalama("dis_kaba", Json::array()));
  EXPECT_FALSE(bos.yazildi);
  EXPECT_EQ(bos.govde.size(), 1u);
}

TEST(AlinKabaCevrimi, FaceBlocksPerDialect) {
  const Islem isl = tornalama("dis_kaba", {0, 1, 2, 3}, {{"kesme_yonu", "alin"}, {"calisma", "kaba+finis"}});
  EXPECT_EQ(kaba("Fanuc", isl, true).govde,
            (Satirlar{"(T01 OFSET TABLOSU: R0.8 UC YONU 3)", "G41 G00 X36. Z2.75", "G72 W2. R0.5",
                      "G72 P9010 Q9015 U0.4 W0.1 F0.25", "N9010 G00 Z-60.", "G01 X30. F0.125", "G01 X30. Z-25.",
                      "G01 X20. Z-25.", "G01 X20. Z0.", "N9015 G01 X0. Z0.", "G00 X36. Z2.75", "G70 P9010 Q9015",
                      "G40 G00 X36. Z2.75"}));
  Satirlar haas = kaba("Haas", isl, true).govde;
  EXPECT_EQ(haas[2], "G72 P9010 Q9015 U0.4 W0.1 D2. F0.25");
  EXPECT_EQ(haas[haas.size() - 2], "G70 P9010 Q9015 F0.125");
  Islem sadece_kaba = tornalama("dis_kaba", {0, 1, 2, 3}, {{"kesme_yonu", "alin"}});
  Sonuc sie = kaba("Siemens", sadece_kaba, true);
  EXPECT_EQ(sie.govde,
            (Satirlar{"; T01 OFSET TABLOSU: R0.8 UC YONU 3", "G41 G00 X36 Z2.75",
                      "CYCLE95(\"KONT9001_A:KONT9001_E\",2,0.1,0.4,,0.25,0.25,0.125,2,,,0.5)", "G40 G00 X36 Z2.75"}));
  EXPECT_EQ(sie.sonek.front(), "KONT9001_A: G1 X0 Z0");
  Sonuc ok = kaba("Okuma", isl, true);
  EXPECT_FALSE(ok.yazildi);
  EXPECT_EQ(ok.govde.back(), "(ALINDAN KABA: BU KONTROL ICIN CEVRIM YOK - ACIK HAREKET)");
  Sonuc ic = kaba("Fanuc", tornalama("ic_kaba", {1}, {{"kesme_yonu", "alin"}}), true);
  EXPECT_FALSE(ic.yazildi);
  EXPECT_EQ(ic.govde.back(), "(IC ALINDAN KABA CEVRIMI YOK - ACIK HAREKET)");
}

// A roughing cycle and a finishing cycle of the same geometry in one program.
TEST(FinisCevrimi, ReusesTheRoughingLabelsOfTheSameGeometry) {
  for (const char* kon : {"Fanuc", "Haas", "Siemens"}) {
    ProgramYazici py = test::yazici(kon);
    const Profil pr = test::kademeli_mil();
    Takim t;
    Islem kb = tornalama("dis_kaba", {0, 1, 2, 3});
    Islem fn = tornalama("dis_finis", {0, 1, 2, 3}, {{"f", 0.08}});
    py._finis_geo.insert(islem::geometri_anahtari(fn));
    ASSERT_TRUE(_kaba_cevrimi(py, kon, Proje{}, pr, Baglama{}, kb, &t, 0.0, false));
    const std::size_t bas = py.p.satirlar.size();
    const std::size_t sonek = py._sonek.size();
    ASSERT_TRUE(_finis_cevrimi(py, kon, Proje{}, pr, Baglama{}, fn, &t, 0.0, false));
    Satirlar s = test::son_satirlar(py.p, bas);
    EXPECT_EQ(py._sonek.size(), sonek) << kon;
    const bool sie = std::string(kon) == "Siemens";
    const std::string yorum = sie ? "; T01 OFSET TABLOSU: R0.8 UC YONU 3" : "(T01 OFSET TABLOSU: R0.8 UC YONU 3)";
    const std::string g42 = sie ? "G42 G00 X36 Z2.75" : "G42 G00 X36. Z2.75";
    const std::string g40 = sie ? "G40 G00 X36 Z2.75" : "G40 G00 X36. Z2.75";
    const std::string cevrim = sie                          ? "CYCLE95(\"KONT9001_A:KONT9001_E\",,0,0,,,,0.08,5,,,0.5)"
                               : std::string(kon) == "Haas" ? "G70 P9010 Q9015 F0.08"
                                                            : "G70 P9010 Q9015";
    EXPECT_EQ(s, (Satirlar{yorum, g42, cevrim, g40})) << kon;
  }
}

TEST(FinisCevrimi, OwnContourAfterTheProgramEndOnceForTwoOperations) {
  ProgramYazici py = test::yazici("Fanuc");
  const Profil pr = test::kademeli_mil();
  Takim t;
  Islem fn = tornalama("dis_finis", {1});
  ASSERT_TRUE(_finis_cevrimi(py, "Fanuc", Proje{}, pr, Baglama{}, fn, &t, 0.0, false));
  ASSERT_TRUE(_finis_cevrimi(py, "Fanuc", Proje{}, pr, Baglama{}, fn, &t, 0.0, false));
  EXPECT_EQ(py.p.satirlar,
            (Satirlar{"(FINIS GEOMETRISI KABADAN FARKLI - KONTUR PROGRAM SONUNDA [M30 SONRASI])", "G00 X36. Z2.75",
                      "G70 P9010 Q9015", "G00 X36. Z2.75", "G00 X36. Z2.75", "G70 P9010 Q9015", "G00 X36. Z2.75"}));
  EXPECT_EQ(py._sonek, (Satirlar{"N9010 G00 X20.", "G01 Z-0.8 F0.1", "N9015 G01 X20. Z-25.8"}));

  ProgramYazici tek = test::yazici("Fanuc");
  tek._kismi = true;
  _finis_cevrimi(tek, "Fanuc", Proje{}, pr, Baglama{}, fn, &t, 0.0, true);
  EXPECT_EQ(tek.p.satirlar, (Satirlar{"(TEK ISLEM - FINIS KONTURU PROGRAM SONUNDA [M30 SONRASI])", "G42 G00 X36. Z2.75",
                                      "G70 P9010 Q9015", "G40 G00 X36. Z2.75"}));

  ProgramYazici sie = test::yazici("Siemens");
  ASSERT_TRUE(_finis_cevrimi(sie, "Siemens", Proje{}, pr, Baglama{}, tornalama("ic_finis", {1}), &t, 0.0, true));
  EXPECT_EQ(sie.p.satirlar, (Satirlar{"G41 G00 X1 Z2.75", "CYCLE95(\"KONT9001_A:KONT9001_E\",,0,0,,,,0.1,7,,,0.5)",
                                      "G40 G00 X1 Z2.75"}));
  ProgramYazici ok = test::yazici("Okuma");
  EXPECT_FALSE(_finis_cevrimi(ok, "Okuma", Proje{}, pr, Baglama{}, fn, &t, 0.0, false));
  EXPECT_TRUE(ok.p.satirlar.empty());
}

TEST(FinisCevrimi, DifferentRoughingContourIsSetAside) {
  ProgramYazici py = test::yazici("Fanuc");
  const Profil pr = test::kademeli_mil();
  Takim kaba_takim, finis_takim;
  finis_takim.uc_r = 0.4;  // another nose radius: another uncompensated contour
  Islem kb = tornalama("dis_kaba", {1});
  Islem fn = tornalama("dis_finis", {1});
  ASSERT_TRUE(_kaba_cevrimi(py, "Fanuc", Proje{}, pr, Baglama{}, kb, &kaba_takim, 0.0, false));
  const std::size_t bas = py.p.satirlar.size();
  ASSERT_TRUE(_finis_cevrimi(py, "Fanuc", Proje{}, pr, Baglama{}, fn, &finis_takim, 0.0, false));
  Satirlar s = test::son_satirlar(py.p, bas);
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0], "(KABA KONTURU CEP / KANAL ATLADI - FINIS KENDI KONTURUYLA)");
  EXPECT_EQ(s[1], "(FINIS GEOMETRISI KABADAN FARKLI - KONTUR PROGRAM SONUNDA [M30 SONRASI])");
  EXPECT_EQ(s[3], "G70 P9030 Q9035");
}

TEST(FinisTelafili, PartContourWithG42AndLiftOff) {
  ProgramYazici py = test::yazici("Fanuc");
  const Profil pr = test::kademeli_mil();
  Islem fn = tornalama("dis_finis", {0, 1, 2, 3}, {{"f", 0.12}});
  const auto y = test::yol({test::hiz(5, 20), test::hiz(1, 0), test::ilerle(0, 0, 0.1), test::hiz(2, 40)});
  ASSERT_TRUE(_finis_telafili(py, "Fanuc", Proje{}, pr, Baglama{}, fn, *y, nullptr, 0.0));
  EXPECT_EQ(py.p.satirlar,
            (Satirlar{"G00 X40. Z5.", "G00 X0. Z1.", "G42 G01 X0. Z0. F0.12", "G01 X20. Z0.", "G01 X20. Z-25.",
                      "G01 X30. Z-25.", "G01 X30. Z-60.", "G40 G01 X31. Z-59.5", "G00 X80. Z2."}));
  ProgramYazici ic = test::yazici("Fanuc");
  const auto y2 = test::yol({test::ilerle(0, 10, 0.1)});
  ASSERT_TRUE(_finis_telafili(ic, "Fanuc", Proje{}, pr, Baglama{}, tornalama("ic_finis", {1}), *y2, nullptr, 0.0));
  EXPECT_EQ(ic.p.satirlar,
            (Satirlar{"G41 G01 X20. Z0. F0.1", "G01 X20. Z-25.", "G40 G01 X19. Z-24.5", "G00 X20. Z0."}));
  ProgramYazici bos = test::yazici("Fanuc");
  EXPECT_FALSE(
      _finis_telafili(bos, "Fanuc", Proje{}, pr, Baglama{}, tornalama("dis_finis", Json::array()), *y, nullptr, 0.0));
  EXPECT_TRUE(bos.p.satirlar.empty());
}

}  // namespace
}  // namespace redav
