// Spindle data, machining time and summary of a path; machine-command paths.
#include "compute/devir.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "compute/komut.hpp"
#include "core/hata.hpp"
#include "hesap_yardim.hpp"

namespace redav::islem {
namespace {

using test::arac;
using test::kayit;

// A path whose largest radius is `r` (programmed points), two feed moves.
Yol yol_r(double r) {
  Yol y;
  y.hareketler = {Hareket(0, 5, r, 5, r), Hareket(1, -20, r, -20, r, 0.2, "dis")};
  return y;
}

struct DevirOrnegi {
  const char* ad;
  std::string tur;
  Json tek;
  std::string takim_turu;
  double cap;
  double r;    // largest path radius; < 0: no moves
  Json devir;  // the expected record
  std::vector<std::string> uyarilar;
};

TEST(DevirSure, SpindleRecordVariants) {
  const std::vector<DevirOrnegi> ornekler = {
      {"speed from vc at Ø50 is 1273",
       "dis_kaba",
       {{"vc", 200}, {"sabit_kesme", false}},
       "dis_kalem",
       10,
       25,
       {{"sabit_kesme", false}, {"s", 1273}, {"max", 4000}},
       {}},
      {"no moves: D is 20",
       "dis_kaba",
       {{"vc", 200}, {"sabit_kesme", false}},
       "dis_kalem",
       10,
       -1,
       {{"sabit_kesme", false}, {"s", 3183}, {"max", 4000}},
       {}},
      {"operation limit lowers the speed",
       "dis_kaba",
       {{"vc", 200}, {"sabit_kesme", false}, {"max_devir", 1000}},
       "dis_kalem",
       10,
       25,
       {{"sabit_kesme", false}, {"s", 1000}, {"max", 1000}},
       {}},
      {"operation limit above the machine",
       "dis_kaba",
       {{"vc", 200}, {"max_devir", 9000}},
       "dis_kalem",
       10,
       25,
       {{"sabit_kesme", true}, {"vc", 200}, {"max", 4000}, {"min", 0}},
       {}},
      {"empty limit and min speed",
       "dis_finis",
       {{"vc", 250}, {"max_devir", ""}, {"min_devir", 150.9}},
       "dis_kalem",
       10,
       25,
       {{"sabit_kesme", true}, {"vc", 250}, {"max", 4000}, {"min", 150}},
       {}},
      {"typed speed above the machine",
       "dis_kaba",
       {{"vc", 200}, {"devir_mod", "sabit"}, {"devir", 5000}, {"max_devir", 3000}},
       "dis_kalem",
       10,
       25,
       {{"sabit_kesme", false}, {"s", 4000}, {"max", 3000}, {"elle", true}},
       {"Girilen devir 5000 dev/dk tezgâhın en yüksek devrini (4000) aşıyor — 4000 ile sınırlandı."}},
      {"typed speed on a turning tool: no cutting-speed warning",
       "dis_kaba",
       {{"vc", 200}, {"devir_mod", "sabit"}, {"devir", 3900}},
       "dis_kalem",
       10,
       25,
       {{"sabit_kesme", false}, {"s", 3900}, {"max", 4000}, {"elle", true}},
       {}},
      {"drilling with degisken stays constant speed on the drill diameter",
       "delme",
       {{"vc", 25}, {"devir_mod", "degisken"}},
       "matkap",
       10,
       25,
       {{"sabit_kesme", false}, {"s", 795}, {"max", 4000}},
       {}},
      {"sabit_kesme on drilling is ignored",
       "delme",
       {{"vc", 25}, {"sabit_kesme", true}},
       "matkap",
       10,
       25,
       {{"sabit_kesme", false}, {"s", 795}, {"max", 4000}},
       {}},
      {"tap uses its diameter",
       "kilavuz",
       {{"vc", 10}, {"f_birim", "dk"}},
       "kilavuz",
       8,
       25,
       {{"sabit_kesme", false}, {"s", 397}, {"max", 4000}},
       {}},
      {"feeds per minute",
       "dis_kaba",
       {{"vc", 200}, {"f_birim", "dk"}},
       "dis_kalem",
       10,
       25,
       {{"sabit_kesme", true}, {"vc", 200}, {"max", 4000}, {"min", 0}, {"f_dk", true}},
       {}},
      {"no feeds per minute on threads",
       "dis_dis",
       {{"vc", 100}, {"f_birim", "dk"}},
       "dis_dis",
       10,
       25,
       {{"sabit_kesme", false}, {"s", 636}, {"max", 4000}},
       {}},
      {"axial tool without a diameter: a warning, never a division by zero",
       "delme",
       {{"vc", 25}},
       "matkap",
       0,
       25,
       {{"sabit_kesme", false}, {"s", 4000}, {"max", 4000}},
       {"Takım çapı 0 — devir kesme hızından hesaplanamadı; takımın çapını girin."}},
  };
  for (const DevirOrnegi& o : ornekler) {
    Proje p;
    Islem isl = kayit(o.tur, 1, 1, o.tek);
    const Takim t = arac(o.takim_turu, 1, [&](Takim& x) { x.cap = o.cap; });
    Yol y = o.r < 0 ? Yol{} : yol_r(o.r);
    _devir_sure(p, isl, t, y);
    EXPECT_EQ(y.devir, o.devir) << o.ad;
    EXPECT_EQ(y.uyarilar, o.uyarilar) << o.ad;
  }
}

TEST(DevirSure, DegiskenModeWritesConstantSurfaceSpeedIntoTheRecord) {
  Proje p;
  Islem isl = kayit("dis_kaba", 1, 1, {{"vc", 200}, {"devir_mod", "degisken"}, {"sabit_kesme", false}});
  Yol y = yol_r(25);
  _devir_sure(p, isl, arac("dis_kalem", 1), y);
  EXPECT_EQ(isl.teknoloji()["sabit_kesme"], true);
  EXPECT_EQ(y.devir["sabit_kesme"], true);

  Islem d = kayit("delme", 1, 1, {{"vc", 25}, {"devir_mod", "degisken"}});
  Yol yd = yol_r(0);
  _devir_sure(p, d, arac("matkap", 1), yd);
  EXPECT_FALSE(d.teknoloji().contains("sabit_kesme"));
}

TEST(DevirSure, TypedDrillSpeedFarAboveTheRecommendedGivesTheToolLifeWarning) {
  // Ø10 drill at 3000 rev/min: Vc 94.25; recommended 25 -> 795 rev/min.
  auto matkap = [](double vc_kaba) {
    return arac("matkap", 1, [&](Takim& x) {
      x.ad = "HSS Ø10";
      x.cap = 10.0;
      x.kesme = {{"P", {{"vc_kaba", vc_kaba}}}};
    });
  };
  Proje p;
  const Json tek = {{"vc", 25}, {"devir_mod", "sabit"}, {"devir", 3000}};
  {
    Islem isl = kayit("delme", 1, 1, tek);
    Yol y = yol_r(0);
    _devir_sure(p, isl, matkap(25), y);
    EXPECT_EQ(y.uyarilar,
              (std::vector<std::string>{
                  "HSS Ø10: 3000 dev/dk → Vc 94 m/dk, önerilen ≈ 25 m/dk (≈ 795 dev/dk) — takım ömrü düşer."}));
    EXPECT_EQ(y.devir["s"], 3000);
  }
  const double vc_g = std::acos(-1.0) * 10.0 * 3000.0 / 1000.0;
  for (auto [carpan, uyari] : {std::pair{1.59, false}, std::pair{1.61, true}}) {
    Islem isl = kayit("delme", 1, 1, tek);
    Yol y = yol_r(0);
    _devir_sure(p, isl, matkap(vc_g / carpan), y);
    EXPECT_EQ(y.uyarilar.size(), uyari ? 1u : 0u) << carpan;
  }
}

TEST(DevirSure, TimeAndSummary) {
  Proje p;
  const Takim t = arac("dis_kalem", 1);
  // No moves: no time, "0 hareket · 0.00 dk".
  {
    Islem isl = kayit("dis_kaba", 1, 1, {{"vc", 200}});
    Yol y;
    _devir_sure(p, isl, t, y);
    EXPECT_EQ(y.sure, 0.0);
    EXPECT_EQ(y.ozet, "0 hareket · 0.00 dk");
  }
  // One move: only the 0.05 min charge.
  {
    Islem isl = kayit("dis_kaba", 1, 1, {{"vc", 200}});
    Yol y;
    y.hareketler = {Hareket(0, 0, 10, 0, 10)};
    _devir_sure(p, isl, t, y);
    EXPECT_DOUBLE_EQ(y.sure, 0.05);
    EXPECT_EQ(y.ozet, "1 hareket · 0.05 dk");
  }
  // 100 mm at 0.2 mm/rev and 1000 rev/min: 0.5 min + 0.05.
  {
    Islem isl = kayit("dis_kaba", 1, 1, {{"vc", 200}, {"devir_mod", "sabit"}, {"devir", 1000}});
    Yol y;
    y.hareketler = {Hareket(0, 0, 10, 0, 10), Hareket(1, -100, 10, -100, 10, 0.2, "dis")};
    _devir_sure(p, isl, t, y);
    EXPECT_NEAR(y.sure, 0.55, 1e-12);
    EXPECT_EQ(y.ozet, "2 hareket · 0.55 dk");
  }
  EXPECT_EQ(yol_ozeti(124, 3.4712), "124 hareket · 3.47 dk");
}

TEST(DevirSure, MissingCuttingSpeedIsAUserError) {
  Proje p;
  Islem isl = kayit("dis_kaba", 1, 1, {{"sabit_kesme", false}});
  Yol y = yol_r(10);
  EXPECT_THROW(_devir_sure(p, isl, arac("dis_kalem", 1), y), KullaniciHatasi);
}

struct KomutOrnegi {
  Json tek;
  double dakika;
  std::string ozet;
  std::vector<std::string> uyarilar;
};

TEST(KomutYolu, CommandsTimesSummariesAndWarnings) {
  const std::vector<KomutOrnegi> ornekler = {
      {{{"komut", "bekle"}, {"sure", 90}}, 1.5, "Bekleme (saniye) · 90 s", {}},
      {{{"komut", "bekle"}, {"sure", 2.5}}, 2.5 / 60.0, "Bekleme (saniye) · 2.5 s", {}},
      {{{"komut", "bekle"}, {"sure", 0}}, 0.0, "Bekleme (saniye) · 0 s", {}},
      {{{"komut", "bekle"}, {"sure", ""}}, 0.0, "Bekleme (saniye) · 0 s", {}},
      {{{"komut", "bekle"}}, 0.0, "Bekleme (saniye) · 0 s", {}},
      {{{"komut", "ozel"}, {"satir", "  \t "}}, 1.0 / 60.0, "Özel satır", {"Özel satır boş."}},
      {{{"komut", "ozel"}}, 1.0 / 60.0, "Özel satır", {"Özel satır boş."}},
      {{{"komut", "ozel"}, {"satir", "M08"}}, 1.0 / 60.0, "Özel satır", {}},
      {{{"komut", "cubuk_cek"}, {"boy", 80}, {"satir", ""}}, 1.0 / 60.0, "Çubuk çekme (ayna aç / Z / kapat)", {}},
      {Json::object(), 1.0 / 60.0, "Punta ileri", {}},
      {{{"komut", "xyz"}}, 1.0 / 60.0, "xyz", {}},
  };
  Proje p;
  for (const KomutOrnegi& o : ornekler) {
    Islem isl = kayit("tezgah_komutu", 1, 7, o.tek);
    const Yol y = komut_yolu(p, isl);
    EXPECT_DOUBLE_EQ(y.sure, o.dakika) << o.tek.dump();
    EXPECT_EQ(y.ozet, o.ozet) << o.tek.dump();
    EXPECT_EQ(y.uyarilar, o.uyarilar) << o.tek.dump();
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.takim_no, 0);
    EXPECT_EQ(y.devir, (Json{{"sabit_kesme", false}, {"s", 0}, {"max", 0}}));
  }
}

}  // namespace
}  // namespace redav::islem
