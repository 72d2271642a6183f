// The setup loop: blocks around every operation, tool-change rules, coolant,
// tailstock, approach and retract, the writer choice and its fallback.
#include "gcode/program/program.hpp"
#include "gcode/program/yazicilar.hpp"
#include "gkod_fikstur.hpp"

namespace redav {
namespace {

using test::Satirlar;

Takim takim(std::int64_t no, const char* ad) {
  Takim t;
  t.no = no;
  t.ofset = no;
  t.ad = ad;
  return t;
}

// A turning operation on setup 1 with a computed path.
Islem islem(std::int64_t id, const char* tur, const char* ad, std::int64_t takim_no, Json tek = Json::object(),
            Json devir = {{"sabit_kesme", true}, {"vc", 200}, {"max", 3000}}, double sure = 1.5) {
  Islem isl = test::islem({{"id", id},
                           {"tur", tur},
                           {"ad", ad},
                           {"baglama", 1},
                           {"takim_no", takim_no},
                           {"geometri", {{"parcalar", {1}}}},
                           {"teknoloji", std::move(tek)}});
  isl._yol = test::yol({test::hiz(2, 12), test::ilerle(0, 12, 0.25), test::ilerle(-20, 12, 0.25), test::hiz(2, 14)},
                       std::move(devir), sure);
  return isl;
}

// The body between the header (4 lines) and the end blocks.
Satirlar govde(const Proje& proje, const char* kontrol = "Fanuc", bool cevrim = false) {
  ProgramSecenekleri s = test::secenek(kontrol);
  s.cevrim = cevrim;
  ProgramMetni m = baglama_programi(proje, test::kademeli_mil(), proje.baglamalar[0], s);
  return test::satirlar(m.metin);
}

TEST(BaglamaDongusu, BlocksAroundATurningOperation) {
  Proje proje = test::proje_ornek();
  test::takim_ekle(proje, takim(1, "KABA TAKIMI"));
  proje.islemler = {islem(1, "dis_kaba", "KABA", 1)};
  ProgramMetni m = baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek());
  EXPECT_EQ(test::satirlar(m.metin),
            (Satirlar{"%", "O1001 (MIL 1. BAGLAMA)", "G21 G18 G40 G80 G99", "G50 S4000", "(KABA)", "G00 X200. Z150.",
                      "T0101 (KABA TAKIMI)", "G50 S3000", "G96 S200 M03", "M08", "G00 X24. Z2.", "G01 X24. Z0. F0.25",
                      "G01 X24. Z-20.", "G00 X28. Z2.", "M09", "M05", "G00 X200. Z150.", "M30", "%"}));
  EXPECT_DOUBLE_EQ(m.sure, 1.5);
}

TEST(BaglamaDongusu, SameToolReturnsToTheChangePointOnlyWhenAsked) {
  Proje proje = test::proje_ornek();
  test::takim_ekle(proje, takim(1, "T"));
  Islem komut = test::islem({{"id", 9},
                             {"tur", "tezgah_komutu"},
                             {"ad", "BEKLE"},
                             {"baglama", 1},
                             {"teknoloji", {{"komut", "bekle"}, {"sure", 2}}}});
  proje.islemler = {islem(1, "dis_kaba", "A", 1), komut, islem(2, "dis_finis", "B", 1)};
  proje.islemler[0].kayit["baglanti"] = {{"takim_degistirmeye_don", false}};  // the first always goes
  Satirlar s = govde(proje);
  EXPECT_EQ(std::count(s.begin(), s.end(), "T0101 (T)"), 2);
  proje.islemler[2].kayit["baglanti"] = {{"takim_degistirmeye_don", false}};
  s = govde(proje);
  EXPECT_EQ(std::count(s.begin(), s.end(), "T0101 (T)"), 1);
  const std::size_t b = test::bul(s, "(B)");
  ASSERT_LT(b, s.size());
  EXPECT_EQ(s[b + 1], "G50 S3000");
  EXPECT_EQ(s[b - 2], "(BEKLE)");
  EXPECT_EQ(s[b - 1], "G04 X2.");
}

TEST(BaglamaDongusu, SpindleCoolantAndMessageRules) {
  Proje proje = test::proje_ornek();
  Takim t = takim(1, "T");
  t.sogutma_m = "m07";
  t.mesaj = "UCU\nKONTROL ET (KIRIK)";
  t.yon = "M04";
  test::takim_ekle(proje, t);
  Takim kuru = takim(2, "K");
  kuru.sogutma = false;
  test::takim_ekle(proje, kuru);
  proje.islemler = {islem(1, "dis_kaba", "A", 1, Json::object(), {{"sabit_kesme", true}, {"vc", 180}, {"max", 4000}}),
                    islem(2, "dis_finis", "B", 2, Json::object(), {{"sabit_kesme", false}}),
                    islem(3, "alin", "C", 7, {{"sogutma", false}}, {{"s", 1200}, {"f_dk", true}})};
  Satirlar s = govde(proje);
  const std::size_t a = test::bul(s, "(A)");
  EXPECT_EQ(Satirlar(s.begin() + static_cast<std::ptrdiff_t>(a) + 3, s.begin() + static_cast<std::ptrdiff_t>(a) + 6),
            (Satirlar{"G96 S180 M04", "(UCU KONTROL ET [KIRIK])", "M07"}));
  const std::size_t b = test::bul(s, "(B)");
  EXPECT_EQ(s[b + 3], "G97 S500 M03");  // fixed speed without "s"
  EXPECT_EQ(s[b + 4], "G00 X24. Z2.");  // no coolant for a dry tool
  const std::size_t c = test::bul(s, "(C)");
  // No tool 7: no tool call, spindle M03, feed per minute around the moves.
  EXPECT_EQ(Satirlar(s.begin() + static_cast<std::ptrdiff_t>(c) + 1, s.begin() + static_cast<std::ptrdiff_t>(c) + 5),
            (Satirlar{"G00 X200. Z150.", "G97 S1200 M03", "G98", "G00 X24. Z2."}));
  const std::size_t son = test::bul(s, "G00 X28. Z2.", c);
  EXPECT_EQ(s[son + 1], "M09");
  EXPECT_EQ(s[son + 2], "G99");
}

TEST(BaglamaDongusu, ApproachRetractNoteAndOptionalStop) {
  Proje proje = test::proje_ornek();
  Islem isl = islem(1, "dis_kaba", "A", 0);
  isl._yol = test::yol({test::hiz(2.0, 12.5), test::ilerle(0, 12.5, 0.2)}, {{"s", 800}});
  isl.kayit["baglanti"] = {{"yaklasma", "x_once"}, {"cekilme", "z_once"}};
  isl.kayit["diger"] = {{"aciklama", "olcu (kontrol)"}, {"m01", true}};
  Islem z = islem(2, "dis_kaba", "B", 0);
  z._yol = isl._yol;
  z.kayit["baglanti"] = {{"yaklasma", "z_once"}, {"cekilme", "x_once"}};
  proje.islemler = {isl, z};
  proje.baglamalar[0].sifir = "ham_alin";
  proje.baglamalar[0].is_ofseti = " g54 ";
  proje.ham.sag_pay = 1.0;
  Satirlar s = govde(proje);
  EXPECT_EQ(s[4], "G54");
  EXPECT_EQ(Satirlar(s.begin() + 5, s.begin() + 16),
            (Satirlar{"(A)", "(OLCU [KONTROL])", "G00 X200. Z150.", "G97 S800 M03", "M08", "G00 X25.", "G00 X25. Z1.",
                      "G01 X25. Z-1. F0.2", "G00 Z150.", "M09", "M01"}));
  const std::size_t b = test::bul(s, "(B)");
  EXPECT_EQ(s[b + 4], "G00 Z1.");
  EXPECT_EQ(s[b + 7], "G00 X200.");
}

TEST(BaglamaDongusu, AutomaticTailstockUnlessTheListHasItsOwn) {
  Proje proje = test::proje_ornek();
  proje.baglamalar[0].punta = true;
  proje.islemler = {islem(1, "dis_kaba", "A", 0)};
  Satirlar s = govde(proje);
  EXPECT_EQ(s[4], "(PUNTA ILERI)");
  EXPECT_EQ(s[5], "M21");
  const std::size_t geri = test::bul(s, "(PUNTA GERI)");
  ASSERT_LT(geri, s.size());
  EXPECT_EQ(s[geri - 1], "G00 X200. Z150.");
  EXPECT_EQ(s[geri + 1], "M22");
  proje.islemler.push_back(
      test::islem({{"id", 5}, {"tur", "tezgah_komutu"}, {"baglama", 1}, {"teknoloji", {{"komut", "punta_geri"}}}}));
  s = govde(proje);
  EXPECT_EQ(test::bul(s, "(PUNTA ILERI)"), s.size());
  EXPECT_EQ(std::count(s.begin(), s.end(), "M22"), 1);
}

TEST(BaglamaDongusu, NotComputedOperationOnlyNamed) {
  Proje proje = test::proje_ornek();
  Islem isl = islem(1, "dis_kaba", "KABA", 0);
  isl._yol.reset();
  proje.islemler = {isl};
  ProgramMetni m = baglama_programi(proje, Profil{}, proje.baglamalar[0], test::secenek());
  EXPECT_EQ(test::satirlar(m.metin)[4], "(KABA - HESAPLANMADI)");
  EXPECT_EQ(m.sure, 0.0);
}

// A cycle writer that fails after writing its first lines leaves none of
// them: the failure comment and the open moves follow the spindle start.
TEST(BaglamaDongusu, FailingCycleLeavesNothingOfItsOwn) {
  Proje proje = test::proje_ornek();
  test::takim_ekle(proje, takim(1, "T"));
  Islem isl = islem(1, "dis_kaba", "KABA", 1, {{"dongu", true}, {"kompanzasyon", true}});
  proje.islemler = {isl};  // no stock before the operation: the start point fails
  Satirlar s = govde(proje, "Fanuc");
  const std::size_t m08 = test::bul(s, "M08");
  ASSERT_LT(m08 + 2, s.size());
  EXPECT_EQ(s[m08 + 1], "(CEVRIM YAZILAMADI: ISLEMIN ONCEKI STOK DURUMU YOK [HESAPLANMAMIS].)");
  EXPECT_EQ(s[m08 + 2], "G00 X24. Z2.");
  for (const std::string& satir : s) EXPECT_EQ(satir.find("OFSET TABLOSU"), std::string::npos) << satir;

  // The same with line numbers: numbering goes on without a gap.
  ProgramSecenekleri sn = test::secenek("Fanuc", true);
  Satirlar n = test::satirlar(baglama_programi(proje, test::kademeli_mil(), proje.baglamalar[0], sn).metin);
  const std::size_t i = test::bul(n, "N80 M08");
  ASSERT_LT(i + 1, n.size());
  EXPECT_EQ(n[i + 1], "N90 (CEVRIM YAZILAMADI: ISLEMIN ONCEKI STOK DURUMU YOK [HESAPLANMAMIS].)");
}

TEST(BaglamaDongusu, WriterChoice) {
  Proje proje = test::proje_ornek();
  Takim yan = takim(1, "YAN");
  yan.bakis = "aynaya";
  test::takim_ekle(proje, yan);
  test::takim_ekle(proje, takim(2, "NORMAL"));
  Islem a = islem(1, "dis_finis", "YAN", 1);
  Islem b = islem(2, "dis_kaba", "TERS", 2, {{"yon", "ters"}});
  Islem c = islem(3, "ic_kanal", "IC KANAL", 2);
  Islem d = islem(4, "kesme", "KESME", 2);
  proje.islemler = {a, b, c, d};
  Satirlar s = govde(proje, "Fanuc", false);
  // Without cycles the turned tool still says why it goes open; reverse
  // direction says nothing.
  EXPECT_LT(test::bul(s, "(DONUK TAKIM [UC AYNAYA BAKAR] - YAN GIRINTI - ACIK HAREKET)"), s.size());
  EXPECT_EQ(test::bul(s, "(TERS YON [SOL EL TAKIM] - ACIK HAREKET)"), s.size());
  s = govde(proje, "Fanuc", true);
  EXPECT_LT(test::bul(s, "(TERS YON [SOL EL TAKIM] - ACIK HAREKET)"), s.size());
  // Types without a cycle writer are open moves.
  const std::size_t k = test::bul(s, "(IC KANAL)");
  EXPECT_EQ(s[k + 6], "G00 X24. Z2.");
}

TEST(BaglamaDongusu, ThreadPassOpeningAnOperationCarriesItsX) {
  Proje proje = test::proje_ornek();
  Islem kaba = islem(1, "dis_kaba", "KABA", 0);
  Islem dis = islem(2, "dis_dis", "DIS", 0, Json::object(), {{"s", 600}});
  dis._yol = test::yol({Hareket(32, -20, 14, -20, 14, 1.5), test::hiz(-20, 16)}, {{"s", 600}});
  proje.islemler = {kaba, dis};  // KABA ends at X28.
  Satirlar s = govde(proje);
  const std::size_t i = test::bul(s, "(DIS)");
  EXPECT_EQ(s[i + 4], "G32 X28. Z-20. F1.5");
}

TEST(BaglamaDongusu, PartingAfterOrientedGripRunsWithTheSpindleTurning) {
  Proje proje = test::proje_ornek();
  proje.mod = "karsi";
  proje.aktarmada_yonlendir = true;
  Baglama b2;
  b2.no = 2;
  b2.tur = "karsi_ayna";
  b2.cene_yuzu_z = -60;
  proje.baglamalar.push_back(b2);
  test::takim_ekle(proje, takim(5, "KESME"));
  Islem kes = islem(1, "kesme", "KESME", 5, Json::object(), {{"sabit_kesme", true}, {"vc", 120}, {"max", 2500}});
  proje.islemler = {kes};
  Satirlar s = govde(proje);
  const std::size_t i = test::bul(s, "(KESME)");
  EXPECT_EQ(Satirlar(s.begin() + static_cast<std::ptrdiff_t>(i) + 3, s.begin() + static_cast<std::ptrdiff_t>(i) + 23),
            (Satirlar{"G50 S2500",
                      "G96 S120 M03",
                      "M08",
                      "M05",
                      "M19",
                      "(KARSI AYNAYA AKTARMA)",
                      "M213",
                      "M78",
                      "G00 B-55.",
                      "G01 B-60. F200.",
                      "M79",
                      "G04 X1.",
                      "G96 S120 M03",
                      "G00 X24. Z2.",
                      "G01 X24. Z0. F0.25",
                      "G01 X24. Z-20.",
                      "G00 X28. Z2.",
                      "G00 B300.",
                      "M214",
                      "M09"}));
  EXPECT_EQ(test::bul(s, "(UYARI: KARSI AYNA MODU - KESME ISLEMI YOK, AKTARMA YAZILMADI)"), s.size());
}

TEST(BaglamaDongusu, KaydirmaFromTheRawFaceAllowance) {
  Proje proje = test::proje_ornek();
  proje.ham.sag_pay = 1.5;
  proje.ham.sol_pay = 2.5;
  Baglama b;
  EXPECT_EQ(kaydirma(proje, b), 0.0);
  b.sifir = "ham_alin";
  EXPECT_EQ(kaydirma(proje, b), 1.5);
  b.ters = true;
  EXPECT_EQ(kaydirma(proje, b), 2.5);
}

}  // namespace
}  // namespace redav
