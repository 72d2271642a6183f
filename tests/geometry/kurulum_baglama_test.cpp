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
