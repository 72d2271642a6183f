// Cycle contour, type I test, contour key, start point, labelled contour
// blocks and the compensation blocks.
#include "gcode/cevrim/cevrim.hpp"
#include "gkod_fikstur.hpp"

namespace redav {
namespace {

using test::Satirlar;

Islem tornalama(const char* tur, Json parcalar) {
  return test::islem({{"tur", tur}, {"geometri", {{"parcalar", std::move(parcalar)}}}, {"teknoloji", Json::object()}});
}

TEST(CevrimKonturu, CompensatedIsThePartContourAsDiameters) {
  const Profil pr = test::kademeli_mil();
  CevrimKonturu k = _kontur(Proje{}, pr, Baglama{}, tornalama("dis_finis", {0, 1, 2, 3}), nullptr, true);
  EXPECT_EQ(k, (CevrimKonturu{{0, 0}, {0, 20}, {-25, 20}, {-25, 30}, {-60, 30}}));
  // Two points stay as they are.
  EXPECT_EQ(_kontur(Proje{}, pr, Baglama{}, tornalama("dis_finis", {1}), nullptr, true),
            (CevrimKonturu{{0, 20}, {-25, 20}}));
}

TEST(CevrimKonturu, UncompensatedCylinderKeepsItsDiameterAndMovesByTheNoseRadius) {
  const Profil pr = test::kademeli_mil();
  Takim t;
  for (double uc_r : {0.8, 0.0}) {
    t.uc_r = uc_r;
    const double rn = std::max(uc_r, 0.05);
    CevrimKonturu k = _kontur(Proje{}, pr, Baglama{}, tornalama("dis_finis", {1}), &t, false);
    ASSERT_EQ(k.size(), 2u) << uc_r;
    EXPECT_NEAR(k[0].first, -rn, 1e-12);
    EXPECT_NEAR(k[0].second, 20.0, 1e-12);
    EXPECT_NEAR(k[1].first, -25.0 - rn, 1e-12);
    EXPECT_NEAR(k[1].second, 20.0, 1e-12);
  }
  // Without a tool the nose radius is unknown.
  EXPECT_THROW(_kontur(Proje{}, pr, Baglama{}, tornalama("dis_finis", {1}), nullptr, false), KullaniciHatasi);
  EXPECT_TRUE(_kontur(Proje{}, pr, Baglama{}, tornalama("dis_finis", Json::array()), &t, false).empty());
}

TEST(CevrimKonturu, TypeOneTest) {
  struct Durum {
    CevrimKonturu nok;
    bool ic;
    bool beklenen;
  };
  const Durum tablo[] = {
      {{}, false, true},
      {{{0, 10}}, false, true},
      {{{0, 10}, {0.000001, 10}}, false, true},
      {{{0, 10}, {0.000002, 10}}, false, false},
      {{{0, 20}, {-10, 19.99}}, false, false},
      {{{0, 20}, {-10, 19.99}}, true, true},
      {{{0, 10}, {0, 20}, {-5, 20}, {-5, 30}}, false, true},
      {{{0, 30}, {-5, 30}, {-5, 20}}, true, true},
      {{{0, 30}, {-5, 30}, {-5, 31}}, true, false},
  };
  for (const Durum& d : tablo) EXPECT_EQ(_monoton(d.nok, d.ic), d.beklenen) << d.nok.size() << " " << d.ic;
}

TEST(CevrimKonturu, KeyRoundsToThreeDecimalsAndCarriesTheFlag) {
  const CevrimKonturu a{{0, 1.2341}, {-5, 20}}, b{{0, 1.2344}, {-5, 20}}, c{{0, 1.2346}, {-5, 20}};
  EXPECT_EQ(_kontur_anahtari(a, false), _kontur_anahtari(b, false));
  EXPECT_NE(_kontur_anahtari(b, false), _kontur_anahtari(c, false));
  EXPECT_NE(_kontur_anahtari(a, false), _kontur_anahtari(a, true));
  EXPECT_EQ(_kontur_anahtari({}, true).noktalar.size(), 0u);
}

TEST(CevrimKonturu, StartPointFromTheStockBefore) {
  Islem dis = tornalama("dis_kaba", {1});
  dis._stok_once = test::cubuk_stok(-60, 0.5, 21);
  // Filled columns up to 0.5 + half a column; gx = gz = 2.
  auto [x, u] = _baslangic(dis, 0.0, false);
  EXPECT_DOUBLE_EQ(x, 46.0);
  EXPECT_DOUBLE_EQ(u, 0.5 + 0.25 + 2.0);
  auto [x2, u2] = _baslangic(dis, 2.0, false);
  EXPECT_DOUBLE_EQ(x2, 46.0);
  EXPECT_DOUBLE_EQ(u2, 0.75);

  Islem ic = tornalama("ic_kaba", {1});
  ic._stok_once = test::cubuk_stok(-60, 0.5, 21);  // solid: inner radius 0
  EXPECT_DOUBLE_EQ(_baslangic(ic, 0.0, true).first, 1.0);
  Stok delikli = *test::cubuk_stok(-60, 0.5, 21);
  for (double& ri : delikli.ri) ri = 6.0;
  ic._stok_once = std::make_shared<const Stok>(delikli);
  EXPECT_DOUBLE_EQ(_baslangic(ic, 0.0, true).first, 11.0);
  ic._stok_once = std::make_shared<const Stok>(Stok::bos(-10, 0, 1));  // nothing filled
  EXPECT_DOUBLE_EQ(_baslangic(ic, 0.0, true).first, 1.0);
  dis._stok_once = std::make_shared<const Stok>(Stok::bos(-10, 0, 1));
  auto [x3, u3] = _baslangic(dis, 1.0, false);
  EXPECT_DOUBLE_EQ(x3, 4.0);
  EXPECT_DOUBLE_EQ(u3, 1.0);

  EXPECT_THROW(_baslangic(tornalama("dis_kaba", {1}), 0.0, false), KullaniciHatasi);
}

TEST(EtiketliKontur, FanucLabelsStepByTwentyAndSiemensByOne) {
  ProgramYazici py = test::yazici("Fanuc", true);
  py.p.yaz("G71 U2. R0.5");
  EXPECT_EQ(_kontur_yaz(py, "Fanuc", {{0.0, 20.0}, {-30.0, 20.0}}, 0.0), (Etiketler{9010, 9015, ""}));
  EXPECT_EQ(py._etiket, 9020);
  EXPECT_EQ(_kontur_yaz(py, "Fanuc", {{0.0, 20.0}, {-10.0, 20.0}, {-10.0, 30.0}, {-30.0, 30.0}}, 2.0, false, 0.15),
            (Etiketler{9030, 9035, ""}));
  // Contour blocks carry their labels only, never a line number.
  EXPECT_EQ(py.p.satirlar,
            (Satirlar{"N10 G71 U2. R0.5", "N9010 G00 X20.", "G01 Z0.", "N9015 G01 X20. Z-30.", "N9030 G00 X20.",
                      "G01 Z-2. F0.15", "G01 X20. Z-12.", "G01 X30. Z-12.", "N9035 G01 X30. Z-32."}));
  EXPECT_EQ(sonraki_etiketler(py), (std::pair<std::int64_t, std::int64_t>{9050, 9055}));

  // Into the suffix: nothing in the body.
  ProgramYazici s = test::yazici("Haas");
  _kontur_yaz(s, "Haas", {{0.0, 20.0}, {-30.0, 20.0}}, 0.0, true, 0.0);
  EXPECT_TRUE(s.p.satirlar.empty());
  EXPECT_EQ(s._sonek, (Satirlar{"N9010 G00 X20.", "G01 Z0.", "N9015 G01 X20. Z-30."}));

  ProgramYazici sie = test::yazici("Siemens");
  EXPECT_EQ(_kontur_yaz(sie, "Siemens", {{0.0, 20.0}, {-10.0, 20.0}, {-30.0, 30.0}}, 0.0, false, 0.2).ad, "KONT9001");
  EXPECT_EQ(_kontur_yaz(sie, "Siemens", {{0.0, 20.0}, {-30.0, 20.0}}, 0.0).ad, "KONT9002");
  EXPECT_EQ(sie._etiket, 9002);
  EXPECT_TRUE(sie.p.satirlar.empty());
  EXPECT_EQ(sie._sonek, (Satirlar{"KONT9001_A: G1 X20 Z0", "G1 X20 Z-10", "KONT9001_E: G1 X30 Z-30",
                                  "KONT9002_A: G1 X20 Z0", "KONT9002_E: G1 X20 Z-30"}));
}

TEST(EtiketliKontur, FaceFormStartsWithZAlone) {
  ProgramYazici py = test::yazici("Fanuc");
  EXPECT_EQ(_kontur_yaz_g72(py, {{-20.0, 40.0}, {-20.0, 20.0}, {0.0, 20.0}, {0.0, 0.0}}, 0.0, 0.125),
            (Etiketler{9010, 9015, ""}));
  EXPECT_EQ(py.p.satirlar,
            (Satirlar{"N9010 G00 Z-20.", "G01 X40. F0.125", "G01 X20. Z-20.", "G01 X20. Z0.", "N9015 G01 X0. Z0."}));
}

TEST(EtiketliKontur, CompensationBlocksTakeLineNumbers) {
  ProgramYazici py = test::yazici("Fanuc", true);
  _telafi_ac(py, false, 46.0, 2.5);
  _telafi_ac(py, true, 10.0, 2.5);
  _telafi_kapa(py, 46.0, 2.5);
  EXPECT_EQ(py.p.satirlar, (Satirlar{"N10 G42 G00 X46. Z2.5", "N20 G41 G00 X10. Z2.5", "N30 G40 G00 X46. Z2.5"}));
  EXPECT_EQ(_xz(py.p, 12.5, 0.0), "X12.5 Z0.");
  EXPECT_EQ(_xz(py.p, 40.0, -20.0), "X40. Z-20.");
}

}  // namespace
}  // namespace redav
