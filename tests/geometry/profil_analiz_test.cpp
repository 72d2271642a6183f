// The whole analysis from STEP text.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "geometry/profil/bolge.hpp"
#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "profil_yardim.hpp"
#include "support/step_uretici.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {

using test::P3;
using test::StepUretici;

std::shared_ptr<const Profil> analiz_et(const StepUretici& u, bool ters = false) {
  return analiz(step_oku::Model::metinden(u.metin()), std::nullopt, ters);
}

StepUretici cubuk(P3 o = {}, P3 z = {0, 0, 1}, bool inc = false) {
  StepUretici u(o, z, inc);
  u.cizgiler({{0, 0}, {0, 20}, {80, 20}, {80, 0}});
  return u;
}

TEST(Analiz, Bar40x80EndToEnd) {
  const auto pr = analiz_et(cubuk());
  EXPECT_EQ(test::satirlar(*pr),
            (std::vector<std::string>{
                "Genel | Boy 80 mm, en büyük çap Ø40 mm",
                "Ham öneri | Çubuk Ø42 × 90 mm (alın payı 2, kesme 3, bağlama +5 dahil değil — 2. aşamada ayarlanır)",
                "Alın (sol) | Z -80  Ø0 → Ø40", "Dış çap | Ø40  boy 80  (Z 0 … -80)", "Alın (sağ) | Z 0  Ø0 → Ø40"}));
  EXPECT_DOUBLE_EQ(pr->z_max, 0.0);
  EXPECT_NEAR(pr->z_min, -80.0, 1e-9);
  EXPECT_NEAR(pr->r_max, 20.0, 1e-9);
  EXPECT_EQ(pr->parcalar.size(), 3u);
  EXPECT_EQ(pr->donguler.size(), 1u);
  EXPECT_TRUE(pr->freze.empty());
  EXPECT_TRUE(pr->uyarilar.empty());
  EXPECT_FALSE(pr->bosluklu);
  ASSERT_TRUE(pr->eksen);
  EXPECT_EQ(pr->eksen->aciklama(), "+Z yönünde, nokta (0, 0, 80)");
  ASSERT_TRUE(pr->bolge);
  EXPECT_TRUE(bolge_icinde(*pr, {-40, 10}));
}


// Shaft: Ø30 (z 0..30), shoulder with an R2 fillet, Ø20 (32..59), 1 × 45°
// chamfer, right face at z = 60.
StepUretici mil(P3 o = {}, P3 z = {0, 0, 1}, bool inc = false) {
  StepUretici u(o, z, inc);
  u.cizgiler({{0, 0}, {0, 15}, {30, 15}, {30, 12}});
  u.torus({32, 12}, 2, {30, 12}, {32, 10});
  u.cizgiler({{32, 10}, {59, 10}, {60, 9}, {60, 0}});
  return u;
}

const std::vector<std::string> kMilSatirlari = {
    "Genel | Boy 60 mm, en büyük çap Ø30 mm",
    "Ham öneri | Çubuk Ø32 × 70 mm (alın payı 2, kesme 3, bağlama +5 dahil değil — 2. aşamada ayarlanır)",
    "Alın (sol) | Z -60  Ø0 → Ø30",
    "Dış çap | Ø30  boy 30  (Z -30 … -60)",
    "Omuz | Z -30  Ø24 → Ø30",
    "Radyüs | R2  (Z -28)",
    "Dış çap | Ø20  boy 27  (Z -1 … -28)",
    "Pah | 1 × 45°  (Z 0)",
    "Alın (sağ) | Z 0  Ø0 → Ø18"};

TEST(Analiz, ShaftWithStepsChamferAndFillet) {
  const auto pr = analiz_et(mil());
  EXPECT_EQ(test::satirlar(*pr), kMilSatirlari);
  EXPECT_EQ(pr->parcalar.size(), 7u);
  EXPECT_TRUE(pr->ic.empty());
  EXPECT_EQ(pr->donguler.size(), 1u);
  EXPECT_TRUE(pr->uyarilar.empty());
}

// Elements as (tip, a, b) text with 4 decimals, for comparing profiles.
std::vector<std::string> ogeler(const Profil& pr) {
  std::vector<std::string> v;
  for (const auto& p : pr.parcalar) {
    v.push_back(p.tip() + " " + p.tur() + " " + _f(p.a().z, 4) + "," + _f(p.a().r, 4) + " " + _f(p.b().z, 4) + "," +
                _f(p.b().r, 4) + " " + p.taraf);
  }
  return v;
}

TEST(Analiz, AxisDirectionPositionAndUnitsDoNotChangeTheProfile) {
  const auto ref = analiz_et(mil());
  struct D {
    const char* ad;
    P3 o, z;
    bool inc;
  };
  const D durumlar[] = {{"along X", {0, 0, 0}, {1, 0, 0}, false},
                        {"along Y", {0, 0, 0}, {0, 1, 0}, false},
                        {"along -Y", {5, 0, 0}, {0, -1, 0}, false},
                        {"tilted away from the origin", {10, -20, 30}, {1, 2, 3}, false},
                        {"inch file", {0, 0, 0}, {0, 0, 1}, true},
                        {"inch file, tilted", {-3, 4, 7}, {0.3, -0.5, 0.8}, true}};
  for (const auto& d : durumlar) {
    const auto pr = analiz_et(mil(d.o, d.z, d.inc));
    EXPECT_EQ(ogeler(*pr), ogeler(*ref)) << d.ad;
    EXPECT_EQ(test::satirlar(*pr), kMilSatirlari) << d.ad;
    EXPECT_NEAR(pr->z_min, -60, 1e-6) << d.ad;
    EXPECT_NEAR(pr->r_max, 15, 1e-6) << d.ad;
    EXPECT_TRUE(pr->uyarilar.empty()) << d.ad;
  }
}

TEST(Analiz, InchBarGetsTheSameRawBarProposal) {
  // 80 mm written in inches reads back as 80.00000000001 mm: the whole-mm
  // stock length must not grow by one.
  const auto pr = analiz_et(cubuk({}, {0, 0, 1}, true));
  EXPECT_EQ(test::satirlar(*pr)[1],
            "Ham öneri | Çubuk Ø42 × 90 mm (alın payı 2, kesme 3, bağlama +5 dahil değil — 2. aşamada ayarlanır)");
}

TEST(Analiz, ReversedZPutsTheOtherEndAtZero) {
  const auto pr = analiz(step_oku::Model::metinden(mil().metin()), std::nullopt, true);
  const auto s = test::satirlar(*pr);
  EXPECT_NE(std::find(s.begin(), s.end(), "Dış çap | Ø20  boy 27  (Z -32 … -59)"), s.end());
  EXPECT_NE(std::find(s.begin(), s.end(), "Alın (sağ) | Z 0  Ø0 → Ø30"), s.end());
  for (const auto& p : pr->parcalar) EXPECT_LE(std::max(p.a().z, p.b().z), 1e-9);
  ASSERT_TRUE(pr->eksen);
  EXPECT_EQ(pr->eksen->aciklama(), "\u2212Z yönünde, nokta (0, 0, 0)");
}

TEST(Analiz, BushingWithBoreInnerGrooveAndChamfer) {
  StepUretici u;
  u.cizgiler({{40, 13}, {40, 25}, {0, 25}, {0, 12}, {21, 12}, {21, 15}, {25, 15}, {25, 12}, {39, 12}, {40, 13}});
  const auto pr = analiz_et(u);
  EXPECT_EQ(test::satirlar(*pr),
            (std::vector<std::string>{
                "Genel | Boy 40 mm, en büyük çap Ø50 mm",
                "Ham öneri | Çubuk Ø55 × 50 mm (alın payı 2, kesme 3, bağlama +5 dahil değil — 2. aşamada ayarlanır)",
                "Alın (sol) | Z -40  Ø24 → Ø50", "Dış çap | Ø50  boy 40  (Z 0 … -40)", "Alın (sağ) | Z 0  Ø26 → Ø50",
                "İç çap (delik) | Ø24  boy 21  (Z -19 … -40)", "Delik dibi / iç omuz | Z -19  Ø24 → Ø30",
                "İç çap (delik) | Ø30  boy 4  (Z -15 … -19)", "Delik dibi / iç omuz | Z -15  Ø24 → Ø30",
                "İç çap (delik) | Ø24  boy 14  (Z -1 … -15)", "Pah | 1 × 45°  (Z 0)",
                "Kanal (iç) | genişlik 4  derinlik 3  dip Ø30",
                "Delik | Boydan boya delik (iç profil iki alına açılıyor)"}));
  EXPECT_EQ(pr->ic.size(), 6u);
  EXPECT_EQ(pr->dis.size(), 3u);
  // Ring section: two loops would be wrong; the outline is one closed loop.
  EXPECT_EQ(pr->donguler.size(), 1u);
  EXPECT_TRUE(bolge_icinde(*pr, {-10, 20}));
  EXPECT_FALSE(bolge_icinde(*pr, {-10, 5}));
}

TEST(Analiz, ExternalGroove) {
  StepUretici u;
  u.cizgiler({{0, 0}, {0, 20}, {27, 20}, {27, 18}, {30, 18}, {30, 20}, {50, 20}, {50, 0}});
  const auto pr = analiz_et(u);
  EXPECT_EQ(test::satirlar(*pr).back(), "Kanal (dış) | genişlik 3  derinlik 2  dip Ø36  (Z -20 … -23)");
  const Parca2* taban = pr->ozellik_parcasi(pr->ozellikler.back());
  ASSERT_TRUE(taban);
  EXPECT_EQ(taban->taraf, "DIS");
  EXPECT_NEAR(taban->a().r, 18, 1e-9);
}

TEST(Analiz, DrilledBlindHoleWith118DegreePoint) {
  const double tepe = 5.0 / std::tan(59.0 * std::numbers::pi / 180.0);
  StepUretici u;
  u.cizgiler({{60, 5}, {60, 20}, {0, 20}, {0, 0}});
  u.koni({40 - tepe, 0}, {40, 5});
  u.silindir(5, 40, 60);
  const auto pr = analiz_et(u);
  const auto s = test::satirlar(*pr);
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[s.size() - 3], "Matkap ucu | Ø10  tepe açısı 118°");
  EXPECT_EQ(s[s.size() - 2], "İç çap (delik) | Ø10  boy 20  (Z 0 … -20)");
  EXPECT_EQ(s.back(), "Kör delik | sağ alından  Ø10  derinlik 20 (uç hariç)");
  EXPECT_TRUE(pr->uyarilar.empty());
  EXPECT_FALSE(pr->bosluklu);
}

TEST(Analiz, CrossHoleAndWrenchFlatsAreMillingFaces) {
  StepUretici u;
  u.cizgiler({{0, 0}, {0, 15}, {60, 15}, {60, 0}});
  u.eksen_disi_silindir({0, 0, 45}, {1, 0, 0}, 3, -15, 15);
  for (double y : {12.0, -12.0}) {
    u.duz_yuzey({{-9, y, 10}, {9, y, 10}, {9, y, 30}, {-9, y, 30}});
    for (double z : {10.0, 30.0}) u.duz_yuzey({{-9, y, z}, {9, y, z}, {9, y * 1.25, z}, {-9, y * 1.25, z}});
  }
  const auto pr = analiz_et(u);
  EXPECT_EQ(pr->parcalar.size(), 3u);
  EXPECT_EQ(pr->freze.size(), 7u);
  const auto s = test::satirlar(*pr);
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[s.size() - 3], "Freze yüzeyi | Düz yüzey (eksene paralel — kama / anahtar ağzı)  ×2 yüzey");
  EXPECT_EQ(s[s.size() - 2], "Freze yüzeyi | Eğik düzlem  ×4 yüzey");
  EXPECT_EQ(s.back(), "Freze yüzeyi | Yan delik / radyal silindir Ø6  ×1 yüzey");
  EXPECT_TRUE(pr->uyarilar.empty());
  ASSERT_FALSE(pr->canli_ozellikler.empty());
  EXPECT_EQ(pr->canli_ozellikler.front().at("ad"), "Radyal delik Ø6  Z-15  C0°  boydan");
}

// Ø20 shaft with a modelled thread between z = 30 and 55 (two flank faces),
// Ø30 collar at the left.
StepUretici disli(double hatve) {
  StepUretici u;
  u.cizgiler({{60, 0}, {60, 10}, {55, 10}});
  u.cizgiler({{30, 10}, {20, 10}, {20, 15}, {0, 15}, {0, 0}});
  u.helis_yuzeyi(30, 55, 8.5, 10, hatve, 0.4);
  u.helis_yuzeyi(30, 55, 8.5, 10, hatve, 0.8);
  return u;
}

TEST(Analiz, ModelledThreadBecomesACylinderAndARecord) {
  const auto pr = analiz_et(disli(2.5));
  ASSERT_EQ(pr->disler.size(), 1u);
  const DisKaydi& d = pr->disler[0];
  EXPECT_NEAR(d.at("z0").get<double>(), -30, 1e-6);
  EXPECT_NEAR(d.at("z1").get<double>(), -5, 1e-6);
  EXPECT_NEAR(d.at("cap").get<double>(), 20, 1e-6);
  EXPECT_NEAR(d.at("dip_cap").get<double>(), 17, 0.001);  // chords of the sampled helix dip slightly
  EXPECT_EQ(d.at("hatve").get<double>(), 2.5);
  EXPECT_EQ(d.at("ic"), false);
  EXPECT_NEAR(d.at("r_sil").get<double>(), 10, 1e-6);
  std::vector<std::string> anahtarlar;
  for (const auto& [k, v] : d.items()) anahtarlar.push_back(k);
  EXPECT_EQ(anahtarlar, (std::vector<std::string>{"z0", "z1", "cap", "dip_cap", "hatve", "ic", "r_sil"}));
  EXPECT_TRUE(pr->freze.empty());
  ASSERT_EQ(pr->uyarilar.size(), 1u);
  EXPECT_EQ(pr->uyarilar[0],
            "Modellenmiş diş bulundu: M20 × 2.5 (Z -5 … -30) — profilde diş üstü çapında silindir sayıldı; Dış diş "
            "işlemiyle işleyin (hatve dolu gelir).");
  // The thread cylinder merged with its neighbours on Ø20 and carries the mark.
  int isaretli = 0;
  for (const auto& p : pr->parcalar) {
    if (p.dis_modeli) {
      ++isaretli;
      EXPECT_NEAR(p.z_alt(), -40, 1e-6);
      EXPECT_NEAR(p.z_ust(), 0, 1e-6);
    }
  }
  EXPECT_EQ(isaretli, 1);
  const auto s = test::satirlar(*pr);
  EXPECT_NE(std::find(s.begin(), s.end(), "Diş (modelden) | M20 × 2.5  (Z -5 … -30)"), s.end());
  EXPECT_FALSE(pr->bosluklu);
}

TEST(Analiz, InchThreadPitchIsKeptExactly) {
  const auto pr = analiz_et(disli(25.4 / 16));
  ASSERT_EQ(pr->disler.size(), 1u);
  EXPECT_EQ(pr->disler[0].at("hatve").get<double>(), 25.4 / 16);
  const auto s = test::satirlar(*pr);
  EXPECT_NE(std::find(s.begin(), s.end(), "Diş (modelden) | M20 × 1.59  (Z -5 … -30)"), s.end());
}

TEST(Analiz, InternalThreadStandsAtItsMinorDiameter) {
  StepUretici u;
  u.cizgiler({{40, 8.5}, {40, 20}, {0, 20}, {0, 8.5}, {10, 8.5}});
  u.silindir(8.5, 35, 40);
  u.helis_yuzeyi(10, 35, 8.5, 10, 1.5, 0.3);
  const auto pr = analiz_et(u);
  ASSERT_EQ(pr->disler.size(), 1u);
  EXPECT_EQ(pr->disler[0].at("ic"), true);
  EXPECT_NEAR(pr->disler[0].at("r_sil").get<double>(), 8.5, 0.001);
  EXPECT_TRUE(pr->uyarilar[0].starts_with("Modellenmiş iç diş bulundu: M20 × 1.5 (Z -5 … -30) — profilde diş dibi"));
  const auto s = test::satirlar(*pr);
  EXPECT_NE(std::find(s.begin(), s.end(), "İç diş (modelden) | M20 × 1.5  (Z -5 … -30)"), s.end());
}

TEST(Analiz, SphericalEndAndGivenAxis) {
  StepUretici u;
  u.cizgiler({{0, 0}, {0, 20}, {80, 20}});
  u.kure(80, 20, {{80, 20}});
  const auto model = step_oku::Model::metinden(u.metin());
  const auto pr = analiz(model, Eksen({0, 0, 3}, {0, 0, 1}));
  EXPECT_EQ(test::satirlar(*pr).back(), "Küresel uç | SR20");
  // The boundary points end at the sphere's circle: the pole lies beyond z = 0.
  EXPECT_NEAR(pr->z_max, 20, 1e-6);
}

TEST(Analiz, Failures) {
  // Only planes: no axis candidate.
  StepUretici kutu;
  kutu.duz_yuzey({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  kutu.duz_yuzey({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}});
  try {
    analiz_et(kutu);
    FAIL();
  } catch (const KullaniciHatasi& e) {
    EXPECT_STREQ(e.what(), "Dönel yüzey (silindir / koni) bulunamadı — bu bir torna parçası değil gibi görünüyor.");
  }
  // A given axis about which nothing turns.
  const auto model = step_oku::Model::metinden(cubuk().metin());
  try {
    analiz(model, Eksen({100, 0, 0}, {0, 0, 1}));
    FAIL();
  } catch (const KullaniciHatasi& e) {
    EXPECT_STREQ(e.what(), "Bu eksen etrafında dönel yüzey yok.");
  }
  EXPECT_THROW(analiz(model, Eksen({std::nan(""), 0, 0}, {0, 0, 1})), KullaniciHatasi);
}

TEST(Analiz, SecondStrongCandidateWarnsOnlyWhenTheAxisIsChosen) {
  StepUretici u = cubuk();
  u.eksen_disi_silindir({0, 60, 0}, {0, 0, 1}, 20, 0, 80);  // as heavy as the bar's cylinder
  const auto model = step_oku::Model::metinden(u.metin());
  const auto pr = analiz(model);
  ASSERT_FALSE(pr->uyarilar.empty());
  EXPECT_EQ(pr->uyarilar.back(), "Birden fazla güçlü eksen adayı var — eksen listesinden kontrol edin.");
  const auto verilen = analiz(model, eksen_adaylari(*model)[0].eksen);
  EXPECT_TRUE(verilen->uyarilar.empty());
}

TEST(Analiz, ReadAndAnalyseAFile) {
  test::GeciciKlasor k;
  test::dosyaya_yaz(k / "mil.stp", mil().metin());
  const OkumaVeAnaliz s = oku_ve_analiz(k / "mil.stp");
  ASSERT_TRUE(s.model && s.profil);
  ASSERT_FALSE(s.adaylar.empty());
  EXPECT_EQ(test::satirlar(*s.profil), kMilSatirlari);
  // A candidate number out of range falls back to the automatic choice.
  EXPECT_EQ(test::satirlar(*oku_ve_analiz(k / "mil.stp", false, 99).profil), kMilSatirlari);
}

TEST(Analiz, ResultIsImmutableAndKeepsTheModelAlive) {
  std::shared_ptr<const Profil> pr;
  {
    auto model = step_oku::Model::metinden(mil().metin());
    pr = analiz(model);
  }
  ASSERT_TRUE(pr->model);
  for (const auto& p : pr->parcalar) EXPECT_EQ(p.yuzey()->tur, p.tur());
  ASSERT_TRUE(pr->bolge);
}

TEST(Analiz, DuplicateAndDegenerateFaces) {
  StepUretici u = cubuk();
  u.silindir(20, 0, 80);                       // the other half of a split cylinder
  u.torus({40, 20}, 2, {40, 18}, {40, 18});    // both bounds on one circle: a zero-length arc
  const auto pr = analiz_et(u);
  EXPECT_EQ(pr->parcalar.size(), 3u);
  EXPECT_TRUE(pr->freze.empty());
  ASSERT_EQ(pr->uyarilar.size(), 1u);
  EXPECT_TRUE(pr->uyarilar[0].starts_with("Yüzey #")) << pr->uyarilar[0];
  EXPECT_NE(pr->uyarilar[0].find("bozuk profil öğesi atlandı"), std::string::npos);
  for (const auto& p : pr->parcalar) EXPECT_TRUE(p.sonlu_mu());
}

TEST(Analiz, AMilledBossBeyondTheRightEndSetsZeroThere) {
  StepUretici u = cubuk();
  u.duz_yuzey({{-5, 5, 80}, {5, 5, 80}, {5, 5, 85}, {-5, 5, 85}});
  const auto pr = analiz_et(u);
  EXPECT_NEAR(pr->z_max, -5, 1e-9);
  EXPECT_NEAR(pr->z_min, -85, 1e-9);
}

TEST(Analiz, TinyNegativeCoordinatesPrintWithoutSign) {
  Profil pr;
  pr.parcalar = {Parca2("dogru", {-0.0004, 0}, {-0.0004, 20}, nullptr, "DUZLEM")};
  pr.dis = {0};
  pr.z_min = -80;
  pr.z_max = -0.0004;
  profil::_ozellikler(pr);
  EXPECT_EQ(pr.ozellikler[2].at("aciklama"), "Z 0  Ø0 → Ø40");
}

TEST(Analiz, FinishedResultIsReadFromManyThreads) {
  const std::shared_ptr<const Profil> pr = analiz_et(mil());
  std::vector<std::thread> is;
  std::atomic<int> hata{0};
  for (int t = 0; t < 4; ++t) {
    is.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        // Off the boundaries by 0.05: the loops carry rounding noise there.
        const double z = -60.0 + (i % 600) * 0.1 + 0.05, r = (i * 7 + t) % 160 * 0.1 + 0.05;
        const bool beklenen = r < (z < -30 ? 15 : 10);
        if (bolge_icinde(*pr, {z, r}) != beklenen && std::fabs(z + 30) > 2.5 && std::fabs(z) > 1.1) ++hata;
      }
    });
  }
  for (auto& i : is) i.join();
  EXPECT_EQ(hata.load(), 0);
}

}  // namespace
}  // namespace redav
