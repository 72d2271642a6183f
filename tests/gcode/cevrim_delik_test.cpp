// Axial drilling (G74), centre tapping, pattern-repeat roughing (G73), the
// grooving cycle (G75) and the open-move writer.
#include "gcode/cevrim/cevrim.hpp"
#include "gkod_fikstur.hpp"

namespace redav {
namespace {

using test::Satirlar;

// Drilling path: approach at u 2 on the axis, hole bottom at u -30.
std::shared_ptr<const Yol> delme_yolu(double r = 0.0) {
  return test::yol(
      {test::hiz(2, r), test::ilerle(-10, r, 0.1), test::hiz(2, r), test::ilerle(-30, r, 0.1), test::hiz(2, r)},
      {{"s", 800}});
}

Islem delme(Json tek) { return test::islem({{"tur", "delme"}, {"teknoloji", std::move(tek)}}); }

TEST(G74Delme, WorkedExamples) {
  struct Durum {
    const char* kon;
    Json tek;
    Satirlar satirlar;
  };
  const Durum tablo[] = {
      {"Fanuc",
       {{"gaga_tipi", "kirma"}, {"gaga", 5}, {"f", 0.1}},
       {"G00 X0. Z2.", "G74 R0.5", "G74 Z-30. Q5000 F0.1", "G00 X0. Z2."}},
      {"Fanuc", {{"f", 0.1}}, {"G00 X0. Z2.", "G74 R0.5", "G74 Z-30. Q32000 F0.1", "G00 X0. Z2."}},
      {"GSK", {{"gaga", 0}, {"gaga_geri", 0}}, {"G00 X0. Z2.", "G74 R0.5", "G74 Z-30. Q32000 F0.1", "G00 X0. Z2."}},
      {"Fanuc",
       {{"gaga_tipi", "kirma"}, {"gaga", 2}, {"gaga_geri", 0.3}, {"bas_z", ""}},
       {"G00 X0. Z2.", "G74 R0.3", "G74 Z-30. Q2000 F0.1", "G00 X0. Z2."}},
      {"Haas", {{"gaga_tipi", "kirma"}, {"gaga", 5}, {"f", 0.1}}, {"G00 X0. Z2.", "G74 Z-30. K5. F0.1", "G00 X0. Z2."}},
  };
  for (const Durum& d : tablo) {
    ProgramYazici py = test::yazici(d.kon);
    EXPECT_TRUE(_delme_cevrimi(py, d.kon, delme(d.tek), *delme_yolu(), 0.0));
    EXPECT_EQ(py.p.satirlar, d.satirlar) << d.kon << " " << d.tek.dump();
  }
  ProgramYazici kaymis = test::yazici("Fanuc");
  _delme_cevrimi(kaymis, "Fanuc", delme(Json::object()), *delme_yolu(1.5), 1.0);
  EXPECT_EQ(kaymis.p.satirlar.front(), "G00 X3. Z1.");
}

TEST(G74Delme, RefusesWhatG74CannotExpress) {
  const Json refler[] = {
      {{"gaga", 5}},  // full retract ("tam" is the default style)
      {{"bekleme", 0.5}},
      {{"bas_z", 0}},
      {{"bas_z", "0"}},
  };
  for (const Json& tek : refler) {
    ProgramYazici py = test::yazici("Fanuc");
    EXPECT_FALSE(_delme_cevrimi(py, "Fanuc", delme(tek), *delme_yolu(), 0.0)) << tek.dump();
    EXPECT_TRUE(py.p.satirlar.empty());
  }
  for (const char* kon : {"Siemens", "Okuma"}) {
    ProgramYazici py = test::yazici(kon);
    EXPECT_FALSE(_delme_cevrimi(py, kon, delme(Json::object()), *delme_yolu(), 0.0));
    EXPECT_TRUE(py.p.satirlar.empty());
  }
  ProgramYazici py = test::yazici("Fanuc");
  EXPECT_FALSE(_delme_cevrimi(py, "Fanuc", delme(Json::object()), *test::yol({test::hiz(2, 0)}), 0.0));
  EXPECT_THROW(_delme_cevrimi(py, "Fanuc", test::islem({{"tur", "delme"}}), *delme_yolu(), 0.0), KullaniciHatasi);
}

Islem kilavuz(Json tek) {
  return test::islem({{"tur", "kilavuz"}, {"ad", "M10 KILAVUZ"}, {"teknoloji", std::move(tek)}});
}

std::shared_ptr<const Yol> kilavuz_yolu(Json devir = {{"s", 400}}) {
  return test::yol({test::hiz(5, 0), test::ilerle(-20, 0, 1.5), test::ilerle(5, 0, 1.5)}, std::move(devir));
}

TEST(MerkezKilavuzYazici, DialectCycleOrOpenFormFollowingTheTapsHand) {
  ProgramYazici f = test::yazici("Fanuc");
  EXPECT_TRUE(_merkez_kilavuz(f, kilavuz({{"hatve", 1.5}}), *kilavuz_yolu(), nullptr, 0.0));
  EXPECT_EQ(f.p.satirlar, (Satirlar{"M29 S400", "G00 X0. Z5.", "G84 Z-20. R0 F1.5", "G80"}));

  ProgramYazici h = test::yazici("Haas");
  Takim t;
  t.hatve = 1.25;
  EXPECT_TRUE(_merkez_kilavuz(h, kilavuz(Json::object()), *kilavuz_yolu(Json::object()), &t, 0.0));
  EXPECT_EQ(h.p.satirlar, (Satirlar{"G00 X0. Z5.", "G84 Z-20. F1.25", "G80"}));

  ProgramYazici o = test::yazici("Okuma");
  EXPECT_TRUE(_merkez_kilavuz(o, kilavuz(Json::object()), *kilavuz_yolu(), nullptr, 0.0));
  EXPECT_EQ(o.p.satirlar,
            (Satirlar{"G00 X0. Z5.", "G01 Z-20. F1.", "M05", "G97 S400 M04", "G01 Z5.", "M05", "G97 S400 M03"}));
  // A left-hand tap cuts with M04 and comes out with M03.
  ProgramYazici sol = test::yazici("Okuma");
  Takim solak;
  solak.el = "sol";
  solak.hatve = 1.0;
  EXPECT_TRUE(_merkez_kilavuz(sol, kilavuz(Json::object()), *kilavuz_yolu(), &solak, 0.0));
  EXPECT_EQ(sol.p.satirlar[3], "G97 S400 M03");
  EXPECT_EQ(sol.p.satirlar[6], "G97 S400 M04");

  ProgramYazici bos = test::yazici("Fanuc");
  EXPECT_FALSE(_merkez_kilavuz(bos, kilavuz(Json::object()), *test::yol({test::hiz(5, 0)}), nullptr, 0.0));
  EXPECT_TRUE(bos.p.satirlar.empty());
}

TEST(MerkezKilavuzYazici, PitchOfZeroOrLessIsRefusedWithCommentAndWarning) {
  Takim sifir;  // a tap whose pitch was never entered
  for (auto [tek, t] : {std::pair<Json, const Takim*>{Json::object(), &sifir}, {Json{{"hatve", -1.0}}, nullptr}}) {
    ProgramYazici py = test::yazici("Fanuc");
    EXPECT_TRUE(_merkez_kilavuz(py, kilavuz(tek), *kilavuz_yolu(), t, 0.0));
    EXPECT_EQ(py.p.satirlar, (Satirlar{"(KILAVUZ HATVESI SIFIR VEYA NEGATIF - YAZILMADI)"}));
    ASSERT_EQ(py.uyarilar.size(), 1u);
    EXPECT_EQ(py.uyarilar[0].rfind("M10 KILAVUZ: ", 0), 0u);
  }
}

TEST(G73Kopya, G73WithLabelsOfTheContourThatFollows) {
  const Profil pr = test::kademeli_mil();
  Islem isl = test::islem({{"tur", "dis_kaba"},
                           {"geometri", {{"parcalar", {0, 1, 2, 3}}}},
                           {"teknoloji", {{"kaba_tipi", "kopya"}, {"ap", 2.0}}}});
  // Passes parallel to the profile from radius 16 down.
  const auto y = test::yol({test::hiz(3, 18), test::ilerle(0, 16, 0.2), test::ilerle(-60, 16, 0.2), test::hiz(3, 18)});
  ProgramYazici py = test::yazici("Fanuc");
  py._etiket = 9020;  // a contour was written before
  EXPECT_TRUE(_kopya_cevrimi(py, "Fanuc", Proje{}, pr, Baglama{}, isl, *y, nullptr, 0.0, true));
  EXPECT_EQ(py.p.satirlar,
            (Satirlar{"G00 X36. Z3.", "G73 U16. W0. R8", "G73 P9030 Q9035 U0.4 W0.1 F0.2", "N9030 G00 X0.", "G01 Z0.",
                      "G01 X20. Z0.", "G01 X20. Z-25.", "G01 X30. Z-25.", "N9035 G01 X30. Z-60.", "G00 X36. Z3."}));
  Takim t;
  ProgramYazici tel = test::yazici("Fanuc");
  EXPECT_TRUE(_kopya_cevrimi(tel, "Fanuc", Proje{}, pr, Baglama{}, isl, *y, &t, 0.0, true));
  EXPECT_EQ(tel.p.satirlar[3], "G42 G00 X36. Z3.");
  EXPECT_EQ(tel.p.satirlar[10], "G40 G00 X36. Z3.");
  for (const char* kon : {"Haas", "Siemens", "Okuma"}) {
    ProgramYazici r = test::yazici(kon);
    EXPECT_FALSE(_kopya_cevrimi(r, kon, Proje{}, pr, Baglama{}, isl, *y, &t, 0.0, true));
    EXPECT_TRUE(r.p.satirlar.empty());
  }
}

// Rough plunges at u -10, -12.5 and -15 from radius 16 to 12, then a
// finishing pass along the bottom.
std::vector<Hareket> kanal_hareketleri(double dip3 = 12.0) {
  std::vector<Hareket> h;
  for (auto [u, dip] : {std::pair{-10.0, 12.0}, {-12.5, 12.0}, {-15.0, dip3}}) {
    Hareket a = test::hiz(u, 16), b = test::ilerle(u, dip, 0.05), c = test::hiz(u, 16);
    a.kanal_kaba = b.kanal_kaba = c.kanal_kaba = true;
    h.insert(h.end(), {a, b, c});
  }
  h.insert(h.end(), {test::hiz(-10, 16), test::ilerle(-10, 12, 0.04), test::ilerle(-15, 12, 0.04), test::hiz(-15, 16)});
  return h;
}

TEST(G75Kanal, RoughPlungesAsG75RestAsOpenMoves) {
  Islem isl = test::islem({{"tur", "dis_kanal"}, {"teknoloji", {{"f", 0.05}}}});
  const auto y = test::yol(kanal_hareketleri());
  ProgramYazici f = test::yazici("Fanuc");
  EXPECT_TRUE(_kanal_cevrimi(f, "Fanuc", isl, *y, 0.0));
  EXPECT_EQ(f.p.satirlar, (Satirlar{"G00 X32. Z-10.", "G75 R0.5", "G75 X24. Z-15. P4000 Q2500 F0.05", "G00 X32. Z-15.",
                                    "G00 X32. Z-10.", "G01 X24. Z-10. F0.04", "G01 X24. Z-15.", "G00 X32. Z-15."}));
  ProgramYazici h = test::yazici("Haas");
  Islem gagali = test::islem({{"tur", "dis_kanal"}, {"teknoloji", {{"gaga", 1.5}}}});
  EXPECT_TRUE(_kanal_cevrimi(h, "Haas", gagali, *y, 0.0));
  EXPECT_EQ(Satirlar(h.p.satirlar.begin(), h.p.satirlar.begin() + 3),
            (Satirlar{"G00 X32. Z-10.", "G75 X24. Z-15. I3. K2.5 F0.05", "G00 X32. Z-15."}));
  // Bottoms 0.02 apart: refused; 0.005 apart: one cycle to the deepest.
  ProgramYazici r = test::yazici("Fanuc");
  EXPECT_FALSE(_kanal_cevrimi(r, "Fanuc", isl, *test::yol(kanal_hareketleri(11.98)), 0.0));
  EXPECT_TRUE(r.p.satirlar.empty());
  ProgramYazici k = test::yazici("Fanuc");
  EXPECT_TRUE(_kanal_cevrimi(k, "Fanuc", isl, *test::yol(kanal_hareketleri(11.995)), 0.0));
  EXPECT_EQ(k.p.satirlar[2], "G75 X23.99 Z-15. P4005 Q2500 F0.05");
  for (const char* kon : {"Siemens", "Okuma"}) {
    ProgramYazici s = test::yazici(kon);
    EXPECT_FALSE(_kanal_cevrimi(s, kon, isl, *y, 0.0));
    EXPECT_TRUE(s.p.satirlar.empty());
  }
  ProgramYazici duz = test::yazici("Fanuc");
  EXPECT_FALSE(_kanal_cevrimi(duz, "Fanuc", isl, *delme_yolu(), 0.0));  // no rough marks
}

TEST(AcikHareket, BlocksOfEveryMoveKind) {
  ProgramYazici py = test::yazici("Fanuc");
  Hareket bekle(4, 0, 0, 0, 0, 0.5);
  Hareket yay(2, -5, 12, -5, 12, 0.1);
  _acik(py, {test::hiz(2, 10), test::ilerle(0, 10, 0.2), bekle, test::ilerle(-5, 10, 0.0), yay}, 1.0);
  EXPECT_EQ(py.p.satirlar,
            (Satirlar{"G00 X20. Z1.", "G01 X20. Z-1. F0.2", "G04 X0.5", "G01 X20. Z-6.", "G01 X24. Z-6. F0.1"}));
}

TEST(AcikHareket, ThreadPassCarriesXWhenItOpensAnOperation) {
  Hareket paso1(32, -25, 9.5, -25, 9.5, 1.5), paso2(32, -25, 10.75, -25, 10.75, 1.5);
  Hareket neredeyse(32, -25, 10.75 + 0.00000025, 0, 0, 1.5);
  ProgramYazici py = test::yazici("Fanuc");
  _acik(py, {test::hiz(3, 20)}, 0.0);  // another operation left X40.
  _acik(py, {paso1, test::hiz(3, 10), paso2, neredeyse}, 0.0);
  EXPECT_EQ(test::son_satirlar(py.p, 1),
            (Satirlar{"G32 X19. Z-25. F1.5", "G00 X20. Z3.", "G32 X21.5 Z-25. F1.5", "G32 Z-25. F1.5"}));
  // A straight pass at the X of the rapid before it has no X word.
  ProgramYazici d = test::yazici("Siemens");
  _acik(d, {test::hiz(3, 10), Hareket(32, -25, 10, -25, 10, 1.5)}, 0.0);
  EXPECT_EQ(d.p.satirlar, (Satirlar{"G0 X20 Z3", "G33 Z-25 K1.5"}));
}

TEST(AcikHareket, FinishingSpeedOnceBeforeTheFirstFinishingMove) {
  Islem isl = test::islem({{"tur", "dis_kaba"}, {"teknoloji", {{"vc_finis", 182.5}}}});
  std::vector<Hareket> h{test::ilerle(0, 10, 0.2), test::ilerle(-5, 10, 0.2), test::ilerle(-6, 10, 0.1),
                         test::ilerle(-7, 10, 0.1)};
  h[1].finis_hareketi = h[3].finis_hareketi = true;
  isl._yol = test::yol(h, {{"sabit_kesme", true}, {"vc", 200}});
  Takim t;
  t.yon = "M04";
  ProgramYazici py = test::yazici("Fanuc");
  _acik(py, h, 0.0, &isl, &t);
  EXPECT_EQ(py.p.satirlar,
            (Satirlar{"G01 X20. Z0. F0.2", "G96 S182 M04", "G01 X20. Z-5.", "G01 X20. Z-6. F0.1", "G01 X20. Z-7."}));
  // Without the operation (grooving rest), or at fixed speed: no speed block.
  ProgramYazici o = test::yazici("Fanuc");
  _acik(o, h, 0.0);
  EXPECT_EQ(o.p.satirlar.size(), 4u);
  isl._yol = test::yol(h, {{"sabit_kesme", false}, {"s", 900}});
  ProgramYazici s = test::yazici("Fanuc");
  _acik(s, h, 0.0, &isl, &t);
  EXPECT_EQ(s.p.satirlar.size(), 4u);
}

}  // namespace
}  // namespace redav
