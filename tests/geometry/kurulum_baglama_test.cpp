// Setup mode proposal, setup planning, tailstock decision and the first
// project of a new part.
#include <gtest/gtest.h>

#include "geometry/kurulum/kontrol.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "kurulum_yardim.hpp"
#include "model/tezgah_kutuphane.hpp"

namespace redav {
namespace {

Proje proje_(std::function<void(Tezgah&)> tezgah = {}) {
  Proje p;
  if (tezgah) {
    Tezgah tz = p.tz();
    tezgah(tz);
    p.tezgah = tz.sozluk();
  }
  return p;
}

void karsi_aynali(Tezgah& tz) { tz.karsi_ayna = true; }

TEST(OnerilenMod, TableOfPartsAndMachines) {
  struct Satir {
    const char* ad;
    std::shared_ptr<Profil> pr;
    const char* tur;
    bool karsi;
    const char* mod;
  };
  const Satir satirlar[] = {
      {"bar part, closed left face", test::kademeli_mil(), "cubuk", false, "tek"},
      {"straight through bore", test::parca({{-40, 5}, {-40, 12}, {0, 12}, {0, 5}}), "cubuk", false, "tek"},
      {"left counterbore", test::sol_havsali(), "cubuk", false, "iki"},
      {"left counterbore, counter spindle", test::sol_havsali(), "cubuk", true, "karsi"},
      {"bar above the spindle bore (Ø55 > 52)", test::burc(), "cubuk", true, "iki"},
      {"casting", test::kademeli_mil(), "dokum", true, "iki"},
      {"STL stock", test::kademeli_mil(), "stl", false, "iki"},
      {"counter spindle takes every bar part", test::kademeli_mil(), "altigen", true, "karsi"},
  };
  for (const Satir& s : satirlar) {
    Proje p = proje_(s.karsi ? karsi_aynali : std::function<void(Tezgah&)>{});
    p.ham.tur = s.tur;
    EXPECT_EQ(onerilen_mod(p, *s.pr), s.mod) << s.ad;
  }
}

TEST(OnerilenMod, BlindHoleFromTheLeftNeedsTheLeftFace) {
  auto pr = test::parca({{-60, 0}, {-60, 20}, {0, 20}, {0, 0}, {-40, 0}, {-40, 6}, {-60, 6}});
  Proje p;
  EXPECT_EQ(onerilen_mod(p, *pr), "iki");
}

TEST(OnerilenMod, StockSizedByHandIsJudgedAsStored) {
  auto pr = test::kademeli_mil();
  Proje p;
  p.ham.otomatik = false;
  p.ham.cap = 60.0;  // does not pass the 52 mm spindle bore
  p.ham.boy = 100.0;
  EXPECT_EQ(onerilen_mod(p, *pr), "iki");
}

TEST(OtomatikBaglama, BarPartFromBarIsOneSetupPartedOff) {
  auto pr = test::kademeli_mil();
  Proje p;
  otomatik_baglama(p, *pr);
  EXPECT_EQ(p.mod, "tek");
  EXPECT_EQ(p.ham.cap, 42.0);
  EXPECT_EQ(p.ham.boy, 100.0);
  ASSERT_EQ(p.baglamalar.size(), 1u);
  const Baglama& b = p.baglamalar[0];
  EXPECT_EQ(b.no, 1);
  EXPECT_EQ(b.tur, "ayna");
  EXPECT_FALSE(b.ters);
  EXPECT_EQ(b.cene_yuzu_z, -50.0 - 1.0 - 3.0 - 5.0);  // behind left allowance, part-off and room
  EXPECT_EQ(b.kavrama_boy, 40.0);
  EXPECT_EQ(b.kavrama_cap, 42.0);
  EXPECT_EQ(b.isleme_z0, -50.0);
  EXPECT_EQ(b.isleme_z1, 0.0);
  EXPECT_FALSE(b.punta);  // 59 mm out on a mean Ø34
  EXPECT_TRUE(b.otomatik);
  EXPECT_TRUE(kontrol_et(p, *pr).empty());
}

TEST(OtomatikBaglama, BushingIsChuckedTwiceWithBothGripsFitted) {
  auto pr = test::burc();
  Proje p;
  p.ham.tur = "boru";
  otomatik_baglama(p, *pr);
  EXPECT_EQ(p.mod, "iki");
  EXPECT_EQ(p.ham.boy, 42.0);
  EXPECT_EQ(p.ham.ic_cap, 28.0);
  ASSERT_EQ(p.baglamalar.size(), 2u);
  const Baglama& b1 = p.baglamalar[0];
  const Baglama& b2 = p.baglamalar[1];
  // 41 mm from the stock's left end to the right face, less 3 mm of room in
  // front of each jaw: 35 mm shared by the two 40 mm grips.
  EXPECT_EQ(b1.kavrama_boy, 17.5);
  EXPECT_EQ(b1.cene_yuzu_z, -41.0 + 17.5);
  EXPECT_EQ(b1.kavrama_cap, 55.0);
  EXPECT_TRUE(b2.ters);
  EXPECT_EQ(b2.tur, "ayna");
  EXPECT_EQ(b2.no, 2);
  EXPECT_EQ(b2.kavrama_boy, 17.5);
  EXPECT_EQ(b2.cene_yuzu_z, -17.5);
  EXPECT_EQ(b2.kavrama_cap, 50.0);
  EXPECT_EQ(b1.isleme_z0, -20.5);
  EXPECT_EQ(b1.isleme_z1, 0.0);
  EXPECT_EQ(b2.isleme_z0, -40.0);
  EXPECT_EQ(b2.isleme_z1, -20.5);
  EXPECT_TRUE(kontrol_et(p, *pr).empty());
}

TEST(OtomatikBaglama, LengthNoiseOfAnInchFileChangesNoWholeMillimetre) {
  // Ø50 × 40 and Ø34 × 40, chucked twice. Read from an inch file its
  // lengths are some 1e-11 mm off: the stock length (whole mm up) and the
  // grips (whole mm down) stay those of the exact part.
  auto tam = test::parca({{-80, 0}, {-80, 25}, {-40, 25}, {-40, 17}, {0, 17}, {0, 0}});
  const double z = -80.00000000001, r = 16.99999999999;
  auto inc = test::parca({{z, 0}, {z, 25}, {-40, 25}, {-40, r}, {0, r}, {0, 0}});
  Proje a, b;
  otomatik_baglama(a, *tam);
  otomatik_baglama(b, *inc);
  EXPECT_EQ(a.ham.boy, 82.0);
  EXPECT_EQ(b.ham.boy, 82.0);
  ASSERT_EQ(a.baglamalar.size(), 2u);
  ASSERT_EQ(b.baglamalar.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(b.baglamalar[i].kavrama_boy, a.baglamalar[i].kavrama_boy) << i;
    EXPECT_NEAR(b.baglamalar[i].cene_yuzu_z, a.baglamalar[i].cene_yuzu_z, 1e-9) << i;
    EXPECT_NEAR(b.baglamalar[i].isleme_z0, a.baglamalar[i].isleme_z0, 1e-9) << i;
  }
  EXPECT_EQ(a.baglamalar[1].kavrama_boy, 34.0);
}

TEST(OtomatikBaglama, LeftCounterboreGoesToTheCounterSpindle) {
  auto pr = test::sol_havsali();
  Proje p = proje_(karsi_aynali);
  otomatik_baglama(p, *pr);
  EXPECT_EQ(p.mod, "karsi");
  ASSERT_EQ(p.baglamalar.size(), 2u);
  const Baglama& b1 = p.baglamalar[0];
  const Baglama& b2 = p.baglamalar[1];
  EXPECT_EQ(b2.tur, "karsi_ayna");
  EXPECT_TRUE(b2.ters);
  EXPECT_FALSE(b2.punta);
  EXPECT_EQ(b1.cene_yuzu_z, -69.0);
  // The counter spindle does the counterbore (up to its bottom at -50); the
  // main spindle everything right of it.
  EXPECT_EQ(b1.isleme_z0, -50.0);
  EXPECT_EQ(b2.isleme_z1, -50.0);
  EXPECT_EQ(b2.isleme_z0, -60.0);
  EXPECT_EQ(b2.cene_yuzu_z, -40.0);
  EXPECT_EQ(b2.kavrama_cap, 40.0);
  EXPECT_TRUE(kontrol_et(p, *pr).empty());
}

// An element crossing z lies wholly in neither setup's zone.
bool kesen_var(const Profil& pr, double z) {
  for (const Parca2& p : pr.parcalar)
    if (std::min(p.a().z, p.b().z) < z - 0.001 && std::max(p.a().z, p.b().z) > z + 0.001) return true;
  return false;
}

TEST(OtomatikBaglama, SplitBetweenTheSetupsLiesWhereNoElementCrossesIt) {
  struct Satir {
    const char* ad;
    std::shared_ptr<Profil> pr;
    const char* ham;
    bool karsi;
    double bol, kb1, kb2;  // kb1 < 0: the bar's grip, not looked at
    bool temiz;
  };
  const Satir satirlar[] = {
      // The grips shared the stock (27.5 each) and met at -30.5 inside the
      // hub: setup 1 now holds 13 mm of the flange's stock and turns the hub
      // with the flange face, setup 2 holds the finished hub over 40 mm.
      {"flange: split on the flange face", test::parca({{-60, 0}, {-60, 40}, {-45, 40}, {-45, 20}, {0, 20}, {0, 0}}),
       "cubuk", false, -45.0, 13.0, 40.0, true},
      // The back chamfer of the flange faces setup 1 only: it goes with the
      // flange face to setup 1.
      {"flange with back chamfer: split behind it",
       test::parca({{-60, 0}, {-60, 40}, {-46, 40}, {-45, 39}, {-45, 20}, {0, 20}, {0, 0}}), "cubuk", false, -46.0,
       12.0, 40.0, true},
      // The Ø30's shoulder at -20 is nearer the grips' -27, but setup 2 would
      // stop at the flange face looking toward its chuck and leave the Ø40
      // hub under setup 1's jaws.
      {"flange, hub and a smaller end: split on the flange face",
       test::parca({{-60, 0}, {-60, 40}, {-45, 40}, {-45, 20}, {-20, 20}, {-20, 15}, {0, 15}, {0, 0}}), "cubuk",
       false, -45.0, 13.0, 30.0, true},
      // Ø70 flange with a Ø40 recess and Ø60 hub with a Ø24 bore, both
      // ending at the shoulder.
      {"two faces, bores stepping at the shoulder",
       test::parca({{-50, 20}, {-50, 35}, {-30, 35}, {-30, 30}, {0, 30}, {0, 12}, {-30, 12}, {-30, 20}}), "cubuk",
       false, -30.0, 18.0, 27.0, true},
      // Today's -38 lies in the Ø36 cylinder: the split goes to the shoulder
      // and on behind the chamfer on the Ø50 edge, which falls toward setup
      // 2's chuck.
      {"stepped shaft with chamfered shoulder",
       test::parca({{-80, 0}, {-80, 25}, {-41, 25}, {-40, 24}, {-40, 18}, {0, 18}, {0, 0}}), "cubuk", false, -41.0,
       37.0, 36.0, true},
      // The counter spindle takes the collar, counterbore and narrow bore up
      // to the shoulder, within its jaws' room: no grip changes.
      {"counter spindle: split at the shoulder",
       test::parca({{-60, 10}, {-60, 20}, {-45, 20}, {-45, 15}, {0, 15}, {0, 7}, {-45, 7}, {-45, 5}, {-52, 5},
                    {-52, 10}}),
       "cubuk", true, -45.0, -1.0, 30.0, true},
      // A chamfer on the left edge falls toward the main chuck: the counter
      // spindle turns it with the left face.
      {"counter spindle: the left chamfer with the left face",
       test::parca({{-90, 0}, {-90, 19}, {-89, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}}), "cubuk", true, -89.0,
       -1.0, 30.0, true},
      // No clean z: the Ø24 bore runs past the shoulder, its ends lie in the
      // outer cylinders. The shared grips and their split stay.
      {"two faces, bore past the shoulder",
       test::parca({{-50, 20}, {-50, 35}, {-30, 35}, {-30, 30}, {-1, 30}, {0, 29}, {0, 18}, {-12, 18}, {-12, 12},
                    {-38, 12}, {-38, 20}}),
       "cubuk", false, -25.5, 22.5, 22.5, false},
      // One cylinder end to end.
      {"straight bushing", test::burc(), "boru", false, -20.5, 17.5, 17.5, false},
      // The flange face at -45 would leave setup 1 less than 10 mm of grip
      // on the stock from -51.
      {"flange too thin for a grip behind it",
       test::parca({{-50, 0}, {-50, 40}, {-45, 40}, {-45, 20}, {0, 20}, {0, 0}}), "cubuk", false, -25.5, 22.5, 22.5,
       false},
  };
  for (const Satir& s : satirlar) {
    SCOPED_TRACE(s.ad);
    Proje p = proje_(s.karsi ? karsi_aynali : std::function<void(Tezgah&)>{});
    p.ham.tur = s.ham;
    otomatik_baglama(p, *s.pr);
    ASSERT_EQ(p.mod, s.karsi ? "karsi" : "iki");
    ASSERT_EQ(p.baglamalar.size(), 2u);
    const Baglama& b1 = p.baglamalar[0];
    const Baglama& b2 = p.baglamalar[1];
    EXPECT_DOUBLE_EQ(b1.isleme_z0, s.bol);
    EXPECT_DOUBLE_EQ(b2.isleme_z1, s.bol);
    EXPECT_EQ(kesen_var(*s.pr, s.bol), !s.temiz);
    if (s.kb1 >= 0.0) {
      EXPECT_DOUBLE_EQ(b1.kavrama_boy, s.kb1);
    }
    EXPECT_DOUBLE_EQ(b2.kavrama_boy, s.kb2);
    EXPECT_DOUBLE_EQ(b2.cene_yuzu_z, s.pr->z_max - s.kb2);
    // The tool's room in front of both jaws.
    EXPECT_LE(b1.cene_yuzu_z, s.bol - 3.0 + 1e-9);
    EXPECT_GE(b2.cene_yuzu_z, s.bol + 3.0 - 1e-9);
    EXPECT_TRUE(kontrol_et(p, *s.pr).empty());
  }
}

TEST(OtomatikBaglama, SplitMovedTowardTheRightFaceShortensSetupTwosGrip) {
  // Ø50 × 65 and Ø30 × 15 at the right end. The grips left the split at
  // -38 in the Ø50; at the shoulder setup 2 holds 12 mm of the Ø30 and turns
  // the Ø50 whole, setup 1 keeps its full grip.
  auto pr = test::parca({{-80, 0}, {-80, 25}, {-15, 25}, {-15, 15}, {0, 15}, {0, 0}});
  Proje p;
  otomatik_baglama(p, *pr);
  ASSERT_EQ(p.baglamalar.size(), 2u);
  const Baglama& b1 = p.baglamalar[0];
  const Baglama& b2 = p.baglamalar[1];
  EXPECT_EQ(b1.isleme_z0, -15.0);
  EXPECT_EQ(b1.kavrama_boy, 40.0);
  EXPECT_EQ(b1.cene_yuzu_z, -41.0);
  EXPECT_EQ(b2.kavrama_boy, 12.0);
  EXPECT_EQ(b2.cene_yuzu_z, -12.0);
  EXPECT_EQ(b2.kavrama_cap, 30.0);
  EXPECT_TRUE(kontrol_et(p, *pr).empty());
}

TEST(OtomatikBaglama, TailstockRule) {
  struct Satir {
    const char* ad;
    std::shared_ptr<Profil> pr;
    bool tezgah_puntasi;
    bool punta;
  };
  const Satir satirlar[] = {
      {"Ø20 x 150 shaft, 159 mm out", test::ince_mil(150), true, true},
      {"Ø20 x 50 shaft, 59 mm out", test::ince_mil(50), true, false},
      {"hole in the free face", test::delikli_mil(), true, false},
      {"centre hole in the free face", test::puntali_mil(), true, true},
      {"machine without tailstock", test::ince_mil(150), false, false},
  };
  for (const Satir& s : satirlar) {
    Proje p = proje_([&](Tezgah& tz) { tz.punta = s.tezgah_puntasi; });
    otomatik_baglama(p, *s.pr);
    ASSERT_EQ(p.mod, "tek") << s.ad;
    ASSERT_EQ(p.baglamalar.size(), 1u);
    EXPECT_EQ(p.baglamalar[0].punta, s.punta) << s.ad;
  }
}

TEST(OtomatikBaglama, TurnedRoundSetupGetsTheTailstockOnItsLeftFace) {
  // Ø20 x 150 with a Ø8 x 5 blind hole in the left face: two setups, both
  // sticking out far.
  auto pr = test::parca({{-150, 4}, {-150, 10}, {0, 10}, {0, 0}, {-145, 0}, {-145, 4}});
  Proje p;
  otomatik_baglama(p, *pr);
  ASSERT_EQ(p.mod, "iki");
  ASSERT_EQ(p.baglamalar.size(), 2u);
  EXPECT_TRUE(p.baglamalar[0].punta);
  EXPECT_FALSE(p.baglamalar[1].punta);  // its free face has the Ø8 counterbore
}

TEST(OtomatikBaglama, HandMadeSetupsStayWhenTheyFaceTheSameWay) {
  auto pr = test::burc();
  Proje p;
  otomatik_baglama(p, *pr);
  Baglama elle = p.baglamalar[0];
  elle.otomatik = false;
  elle.kavrama_boy = 33.0;
  elle.is_ofseti = "G56";
  p.baglamalar[0] = elle;
  p.baglamalar[1].is_ofseti = "G55";
  p.baglamalar[1].kavrama_boy = 99.0;
  otomatik_baglama(p, *pr);
  ASSERT_EQ(p.baglamalar.size(), 2u);
  EXPECT_EQ(p.baglamalar[0].sozluk(), elle.sozluk());
  EXPECT_EQ(p.baglamalar[1].is_ofseti, "G55");
  EXPECT_EQ(p.baglamalar[1].kavrama_boy, 17.5);

  // A hand-made setup turned the other way is replaced; its offset stays.
  Baglama ters = p.baglamalar[1];
  ters.otomatik = false;
  ters.ters = false;
  ters.is_ofseti = "G57";
  p.baglamalar[1] = ters;
  otomatik_baglama(p, *pr);
  EXPECT_TRUE(p.baglamalar[1].ters);
  EXPECT_TRUE(p.baglamalar[1].otomatik);
  EXPECT_EQ(p.baglamalar[1].is_ofseti, "G57");
}

TEST(OtomatikBaglama, ModeAndStockFlagsAreHonoured) {
  auto pr = test::kademeli_mil();
  Proje p;
  p.mod_otomatik = false;
  p.mod = "karsi";
  p.ham.otomatik = false;
  p.ham.cap = 50.0;
  p.ham.boy = 80.0;
  p.baglamalar.resize(3);
  otomatik_baglama(p, *pr);
  EXPECT_EQ(p.mod, "karsi");
  EXPECT_EQ(p.ham.cap, 50.0);
  EXPECT_EQ(p.ham.boy, 80.0);
  ASSERT_EQ(p.baglamalar.size(), 2u);
  EXPECT_EQ(p.baglamalar[1].tur, "karsi_ayna");
  EXPECT_EQ(p.baglamalar[0].kavrama_cap, 50.0);
}

TEST(OtomatikBaglama, EmptyAnalysisChangesNothing) {
  Proje p;
  p.baglamalar.resize(1);
  p.baglamalar[0].kavrama_boy = 12.0;
  const Json once = p.sozluk();
  otomatik_baglama(p, Profil{});
  EXPECT_EQ(p.sozluk(), once);
}

TEST(IlkProje, TakesOnlyTheNamedFieldsOfTheOldProject) {
  auto pr = test::burc();
  Proje eski;
  eski.tezgah = tezgah::VARSAYILAN[3].sozluk();
  eski.kontrol = "Heidenhain";
  eski.malzeme = "Pirinç";
  eski.ham.tur = "boru";
  eski.ham.sag_pay = 2.0;
  eski.ham.sol_pay = 1.5;
  eski.ham.dokum_pay = 3.0;
  eski.ham.stl_yolu = "/x/ham.stl";
  eski.ham.otomatik = false;
  eski.kesme_genislik = 4.0;
  eski.maliyet = Json{{"adet", 12}};
  eski.mod = "tek";
  eski.mod_otomatik = false;
  eski.dongu_m99 = true;
  eski.islemler.push_back(Islem::sozlukten(Json{{"id", 1}}));
  eski.takimlar.push_back(Json{{"no", 1}});
  eski.step_yolu = "/x/eski.step";

  const Proje p = ilk_proje(*pr, "/x/yeni.step", 2, true, nullptr, &eski);
  EXPECT_EQ(p.step_yolu, "/x/yeni.step");
  EXPECT_EQ(p.eksen_no, 2);
  EXPECT_TRUE(p.z_ters);
  EXPECT_EQ(p.tezgah, eski.tezgah);
  EXPECT_EQ(p.kontrol, "Heidenhain");
  EXPECT_EQ(p.malzeme, "Pirinç");
  EXPECT_EQ(p.ham.tur, "boru");
  EXPECT_EQ(p.ham.sag_pay, 2.0);
  EXPECT_EQ(p.ham.sol_pay, 1.5);
  EXPECT_EQ(p.ham.dokum_pay, 3.0);
  EXPECT_EQ(p.kesme_genislik, 4.0);
  EXPECT_EQ(p.maliyet, eski.maliyet);
  EXPECT_EQ(p.ham.stl_yolu, "");  // another part
  EXPECT_TRUE(p.ham.otomatik);
  EXPECT_TRUE(p.mod_otomatik);
  EXPECT_FALSE(p.dongu_m99);
  EXPECT_TRUE(p.islemler.empty());
  EXPECT_TRUE(p.takimlar.empty());
  // Planned: stock sized, setups made.
  EXPECT_EQ(p.ham.cap, 55.0);
  EXPECT_EQ(p.ham.ic_cap, 28.0);
  EXPECT_FALSE(p.baglamalar.empty());
}

TEST(IlkProje, SamePartKeepsItsStlStockAndAGivenMachineWins) {
  auto pr = test::kademeli_mil();
  Proje eski;
  eski.step_yolu = "/x/parca.step";
  eski.ham.tur = "stl";
  eski.ham.stl_yolu = "/x/ham.stl";
  const Tezgah tz = tezgah::VARSAYILAN[1];
  const std::vector<Json> takimlar = {Json{{"no", 5}}};
  const Proje p = ilk_proje(*pr, "/x/parca.step", 1, false, &tz, &eski, &takimlar);
  EXPECT_EQ(p.ham.stl_yolu, "/x/ham.stl");
  // The STL cannot be read here: setups are planned on the part with its
  // face allowances (stock -51..1, 10 mm grip on the unknown stock).
  ASSERT_EQ(p.baglamalar.size(), 2u);
  EXPECT_EQ(p.baglamalar[0].cene_yuzu_z, -41.0);
  EXPECT_EQ(p.tz().ad, tz.ad);
  EXPECT_EQ(p.takimlar, takimlar);
}

TEST(IlkProje, WithoutOldProjectStartsFromTheDefaults) {
  auto pr = test::kademeli_mil();
  const Proje p = ilk_proje(*pr, "a.step", 0, false);
  EXPECT_EQ(p.tz().ad, tezgah::VARSAYILAN[0].ad);
  EXPECT_EQ(p.malzeme, "Çelik (St37 / 1020)");
  EXPECT_EQ(p.mod, "tek");
  EXPECT_EQ(p.baglamalar.size(), 1u);
}

}  // namespace
}  // namespace redav
