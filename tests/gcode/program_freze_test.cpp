// Live-tool operations: frame, hole-group cycles, plain and tapping moves,
// face milling in XY and with polar interpolation, wrapped milling.
#include "gcode/program/yazicilar.hpp"
#include "gkod_fikstur.hpp"

namespace redav {
namespace {

using test::Satirlar;

Hareket freze(int g, double u, double r, std::optional<double> c = std::nullopt, double y = 0.0, double f = 0.0,
              std::optional<double> b = std::nullopt, const char* tur = "freze") {
  return Hareket(g, u, r, u, r, f, tur, c, y, b);
}

Satirlar yaz(const char* kon, const Islem& isl, const Yol& y, double kay = 0.0, bool cevrim = true, double cs = 0.0,
             const Takim* t = nullptr, bool y_ekseni = false) {
  ProgramYazici py = test::yazici(kon);
  Proje proje;
  if (y_ekseni) {
    Tezgah tz = proje.tz();
    tz.y_ekseni = true;
    proje.tezgah = tz.sozluk();
  }
  Baglama b;
  b.c_sifir = cs;
  _freze_yaz(py, proje, b, isl, y, t, kay, cevrim);
  return py.p.satirlar;
}

Islem canli(const char* tur, Json tek = Json::object()) {
  return test::islem({{"tur", tur}, {"teknoloji", std::move(tek)}, {"baglanti", {{"guvenli", 3.0}}}});
}

TEST(CanliTakim, PlainMovesInTheLiveToolFrame) {
  Yol y;
  y.devir = {{"s", 1500.4}, {"canli", true}};
  y.hareketler = {freze(0, 5, 20, 300.0), freze(1, -5, 20, 300.0, 0.0, 120.0, 30.0), freze(0, 5, 20, 10.0)};
  EXPECT_EQ(yaz("Fanuc", canli("egik_delme"), y, 0.0, true, 90.0),
            (Satirlar{"M05", "M45", "G28 H0.", "G97 S1500 M13", "G98", "M08", "G00 X40. Z5. C30.",
                      "G01 Z-5. B30. F120.", "G00 Z5. C100.", "G00 B0.", "M09", "M15", "M46", "G99"}));
}

TEST(CanliTakim, HoleGroupsAsCyclesAndRefusalsAsMoves) {
  Yol y;
  y.devir = {{"s", 1000}, {"canli", true}};
  auto delik = [](bool radyal, double k, double c, double ust, double alt) {
    return Json{{"radyal", radyal}, {"k", k},     {"c", c},   {"y", 0.0},
                {"ust", ust},       {"alt", alt}, {"q", 0.0}, {"F", 100.0}};
  };
  y.cevrim = {delik(true, -10, 0, 20, 15), delik(false, 30, 45, 0, -8), delik(true, -10, 90, 20.0004, 15)};
  y.hareketler = {freze(0, -10, 23, 0.0), freze(1, -10, 15, 0.0, 0.0, 100.0), freze(0, -10, 23, 0.0)};
  Satirlar s = yaz("Fanuc", canli("radyal_delme"), y);
  EXPECT_EQ(Satirlar(s.begin() + 6, s.end() - 4),
            (Satirlar{"G00 X46. Z-10. C0.", "G87 Z-10. C0. X30. R0. P0 F100.", "Z-10. C90.", "G80", "G00 X30. Z3. C45.",
                      "G83 X30. C45. Z-8. R0. P0 F100.", "G80"}));
  // Canned cycles off: drilling goes as moves.
  s = yaz("Fanuc", canli("radyal_delme"), y, 0.0, false);
  EXPECT_EQ(Satirlar(s.begin() + 6, s.end() - 4), (Satirlar{"G00 X46. Z-10. C0.", "G01 X30. F100.", "G00 X46."}));
  // Siemens has no radial cycle: the axial group written first is taken back,
  // so no hole comes out twice.
  s = yaz("Siemens", canli("radyal_delme"), y);
  EXPECT_EQ(Satirlar(s.begin() + 5, s.end() - 4), (Satirlar{"G0 X46 Z-10 C0", "G1 X30 F100", "G0 X46"}));
}

TEST(CanliTakim, FailingCycleIsTakenBackBeforeTheMoves) {
  Yol y;
  y.devir = {{"s", 1000}};
  y.cevrim = {Json{{"radyal", false}, {"k", 30}, {"c", 0}, {"ust", 0}, {"alt", -8}, {"F", 100}},
              Json{{"radyal", true}, {"c", 0}, {"ust", 20}, {"alt", 15}, {"F", 100}}};  // no "k"
  y.hareketler = {freze(0, 3, 15, 0.0)};
  Satirlar s = yaz("Fanuc", canli("eksenel_delme"), y);
  EXPECT_EQ(Satirlar(s.begin() + 6, s.end() - 4),
            (Satirlar{"(CEVRIM YAZILAMADI: KAYITTA EKSIK ALAN: K)", "G00 X30. Z3. C0."}));
}

TEST(CanliTakim, TappingReversesTheDrivenToolOnTheWayOut) {
  Yol y;
  y.devir = {{"s", 1500.7}};
  y.hareketler = {freze(0, 3, 0, 0.0), freze(1, -10, 0, 0.0, 0.0, 1500.7), freze(1, 3, 0, 0.0, 0.0, 1500.7),
                  freze(0, 5, 0, 0.0)};
  Satirlar s = yaz("Okuma", canli("kilavuz_eksenel", {{"hatve", 1.0}}), y);
  EXPECT_EQ(Satirlar(s.begin() + 4, s.end() - 4), (Satirlar{"G94", "M08", "G00 X0. Z3. C0.", "G01 Z-10. F1500.7",
                                                            "SB=1500 M14", "G01 Z3.", "SB=1500 M13", "G00 Z5."}));
  // A tap without a positive pitch is never written.
  Takim t;
  ProgramYazici py = test::yazici("Fanuc");
  s = yaz("Fanuc", canli("kilavuz_eksenel"), y, 0.0, true, 0.0, &t);
  EXPECT_EQ(s[6], "(KILAVUZ HATVESI SIFIR VEYA NEGATIF - YAZILMADI)");
  EXPECT_EQ(s[7], "M09");
}

TEST(YuzFrezesi, XYFormOnAMachineWithYAxis) {
  Yol y;
  y.hareketler = {freze(1, -2, 10, std::nullopt, 5.0, 300.0)};
  EXPECT_EQ(yaz("Fanuc", canli("alin_kontur"), y, 0.0, false, 30.0, nullptr, true),
            (Satirlar{"M05", "M45", "G28 H0.", "G97 S1000 M13", "G98", "M08", "G00 C30.", "G17",
                      "G01 X20. Y5. Z-2. F300.", "G00 Y0.", "G18", "M09", "M15", "M46", "G99"}));
}

TEST(YuzFrezesi, PolarFormTurnsThePointsByTheCZero) {
  Yol y;
  y.hareketler = {freze(0, 1, 10, std::nullopt, 0.0), freze(1, -1, 10, std::nullopt, 0.0, 200.0)};
  Satirlar f = yaz("Fanuc", canli("alin_cep"), y, 0.0, false, 90.0);
  EXPECT_EQ(Satirlar(f.begin() + 6, f.end() - 4),
            (Satirlar{"G00 Z1. C0.", "G12.1", "G00 X0. C10.", "G01 Z-1. F200.", "G13.1"}));
  Satirlar s = yaz("Siemens", canli("alin_cep"), y, 0.0, false, 90.0);
  EXPECT_EQ(Satirlar(s.begin() + 5, s.end() - 4),
            (Satirlar{"G0 Z1 C0", "TRANSMIT", "G0 X0 Y10", "G1 Z-1 F200", "TRAFOOF"}));
  Satirlar h = yaz("Haas", canli("alin_cep"), y, 0.0, false, 0.0);
  EXPECT_EQ(Satirlar(h.begin() + 5, h.end() - 4),
            (Satirlar{"G00 Z1. C0.", "G112", "G00 X20. Y0.", "G01 Z-1. F200.", "G113"}));
}

TEST(YuzFrezesi, CutterCompensationCarriesThePartContour) {
  Yol y;
  Hareket gir = freze(1, -1, 12, std::nullopt, 0.0, 150.0), ic = freze(1, -1, 12, std::nullopt, 4.0, 150.0),
          cik = freze(1, -1, 14, std::nullopt, 4.0, 150.0);
  gir.telafi = "G41";
  gir.nominal = std::pair{11.0, 0.0};
  ic.nominal = std::pair{11.0, 4.0};
  cik.telafi_kapa = true;
  y.hareketler = {freze(0, -1, 14, std::nullopt, 0.0), gir, ic, cik};
  Satirlar s = yaz("Fanuc", canli("profil_freze"), y, 0.0, false, 0.0, nullptr, true);
  EXPECT_EQ(Satirlar(s.begin() + 6, s.end() - 4), (Satirlar{"G00 C0.", "G17", "G00 X28. Y0. Z-1.", "G41 G01 X22. F150.",
                                                            "G01 Y4.", "G40 G01 X28.", "G00 Y0.", "G18"}));
  // Still on at the end of the path: a separate G40.
  y.hareketler.pop_back();
  s = yaz("Fanuc", canli("profil_freze"), y, 0.0, false, 0.0);
  EXPECT_EQ(s[s.size() - 6], "G40");
  EXPECT_EQ(s[s.size() - 5], "G13.1");
  // A G41 move on the point already written keeps only its code.
  auto [on, acik, x, yy] = _tel_on(gir, false);
  EXPECT_EQ(on, "G41");
  EXPECT_TRUE(acik);
  EXPECT_EQ(x, 11.0);
  auto [on2, acik2, x2, y2] = _tel_on(cik, false);
  EXPECT_EQ(on2, "");
  EXPECT_FALSE(acik2);
  EXPECT_EQ(x2, 14.0);
}

TEST(SariliFreze, CylindricalInterpolationWithoutRapids) {
  Yol y;
  y.hareketler = {freze(0, -10, 19, 350.0, 0, 0, std::nullopt, "freze_sarili"),
                  freze(1, -12, 19, 360.0, 0, 150.0, std::nullopt, "freze_sarili"),
                  freze(0, -14, 19.5, 370.0, 0, 0, std::nullopt, "freze_sarili")};
  Islem isl = canli("sarili_freze", {{"cap", 40}});
  Satirlar s = yaz("Fanuc", isl, y, 1.5, false, 30.0);
  EXPECT_EQ(Satirlar(s.begin() + 6, s.end() - 4),
            (Satirlar{"G00 X38. Z-11.5 C380.", "G07.1 C20.", "G01 X38. Z-11.5 C380. F2000.", "G01 Z-13.5 C390. F150.",
                      "G01 X39. Z-15.5 C400. F2000.", "G07.1 C0"}));
  Satirlar sie = yaz("Siemens", canli("sarili_freze"), y, 0.0, false, 30.0);
  // Radius from the moves (19.5); the wrapped coordinate in mm as Y.
  EXPECT_EQ(sie[6], "TRACYL(39)");
  EXPECT_EQ(sie[7], "G1 X38 Y129.329 Z-10 F2000");
  Yol bos;
  EXPECT_EQ(yaz("Fanuc", isl, bos).size(), 10u);  // frame only
}

}  // namespace
}  // namespace redav
