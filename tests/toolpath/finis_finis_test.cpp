#include "toolpath/finis/finis.hpp"

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "finis_fikstur.hpp"
#include "toolpath/sure.hpp"

namespace redav {
namespace {

using test::cubuk;
using test::takim;

const GuvenliMesafeler kGm{};

struct Beklenen {
  int g;
  double cu, cr;
};

void merkezler(const std::vector<Hareket>& h, const std::vector<Beklenen>& b) {
  ASSERT_EQ(h.size(), b.size());
  for (std::size_t i = 0; i < h.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(h[i].g, b[i].g);
    EXPECT_NEAR(h[i].cu, b[i].cu, 1e-9);
    EXPECT_NEAR(h[i].cr, b[i].cr, 1e-9);
  }
}

struct Ornek {
  const char* ad;
  Stok s;
  Zincir zin;
  double uc_r;
  bool ic;
  std::vector<Beklenen> merkez;
  std::vector<Nokta2> uc;  // programmed points
};

TEST(Finis, WorkedExamples) {
  const std::vector<Ornek> ornekler = {
      {"outer, start in material", cubuk(-30, 0, 0.1, 11), {{0, 10}, {-20, 10}}, 0.8, false,
       {{0, 0, 13.8}, {1, 0, 10.8}, {1, -20, 10.8}, {1, -19.5, 11.3}, {0, -19.5, 13.8}},
       {{-0.8, 13}, {-0.8, 10}, {-20.8, 10}, {-20.3, 10.5}, {-20.3, 13}}},
      {"outer, free start", cubuk(-30, -5, 0.1, 11), {{0, 10}, {-20, 10}}, 0.8, false,
       {{0, 2, 13.8}, {0, 2, 10.8}, {1, 0, 10.8}, {1, -20, 10.8}, {1, -19.5, 11.3}, {0, -19.5, 13.8}},
       {}},
      {"inner", cubuk(-30, 0.5, 0.1, 10, 4), {{0, 5}, {-20, 5}}, 0.4, true,
       {{0, 2.9, 3.1}, {0, 0, 3.1}, {1, 0, 4.6}, {1, -20, 4.6}, {1, -19.5, 4.1}, {0, -19.5, 3.1}, {0, 2.9, 3.1}},
       {{2.5, 3.5}, {-0.4, 3.5}, {-0.4, 5}, {-20.4, 5}, {-19.9, 4.5}, {-19.9, 3.5}, {2.5, 3.5}}},
  };
  for (const Ornek& o : ornekler) {
    SCOPED_TRACE(o.ad);
    const YolSonucu y = finis(o.s, o.s, o.zin, takim(o.uc_r), {{"f", 0.15}}, kGm, o.ic);
    EXPECT_TRUE(y.uyarilar.empty());
    merkezler(y.hareketler, o.merkez);
    for (std::size_t i = 0; i < o.uc.size() && i < y.hareketler.size(); ++i) {
      EXPECT_NEAR(y.hareketler[i].u, o.uc[i].z, 1e-9);
      EXPECT_NEAR(y.hareketler[i].r, o.uc[i].r, 1e-9);
    }
    for (const Hareket& m : y.hareketler) {
      EXPECT_EQ(m.tur, o.ic ? "ic" : "dis");
      EXPECT_EQ(m.f, m.g == 0 ? 0.0 : 0.15);
    }
  }
}

TEST(Finis, WorkedOuterExampleMachiningTime) {
  const Stok s = cubuk(-30, 0, 0.1, 11);
  const YolSonucu y = finis(s, s, {{0, 10}, {-20, 10}}, takim(0.8), {{"f", 0.2}}, kGm);
  // Feeds 3 + 20 + sqrt(0.5) mm at 0.2 x 1000 mm/min, one rapid of 2.5 mm.
  const double beklenen = (3.0 + 20.0 + std::sqrt(0.5)) / 200.0 + 2.5 / 10000.0;
  EXPECT_NEAR(sure_hesapla(y.hareketler, Json{{"sabit_kesme", false}, {"s", 1000}}), beklenen, 1e-12);
  EXPECT_NEAR(beklenen, 0.11878553, 1e-8);
}

TEST(Finis, Refusals) {
  const Stok s = cubuk(-30, 0, 0.1, 10, 1.2);
  struct Durum {
    const char* ad;
    Zincir zin;
    Json tek;
    double uc_r;
    bool ic;
    const char* mesaj;
  };
  const std::vector<Durum> durumlar = {
      {"empty chain", {}, {{"f", 0.1}}, 0.8, false, "Geometri seçilmedi."},
      {"no bore for the nose", {{0, 5}, {-20, 5}}, {{"f", 0.1}}, 0.8, true,
       "İç finiş için delik yok — önce delme / iç kaba."},
      {"nothing left, checked before the bore", {{0, 1}, {-20, 1}}, {{"f", 0.1}, {"sadece_kalan", true}}, 0.8,
       true, "Yalnız kalan malzeme seçili: bu profilde kalan malzeme yok (önceki işlemler bitirmiş)."},
      {"non-finite chain", {{0, 5}, {-20, std::nan("")}}, {{"f", 0.1}}, 0.8, false,
       "Zincir geçersiz sayı içeriyor."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const YolSonucu y = finis(s, s, d.zin, takim(d.uc_r), d.tek, kGm, d.ic);
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, std::vector<std::string>{d.mesaj});
  }
}

TEST(Finis, MissingFeedIsTheCallersError) {
  const Stok s = cubuk(-30, 0, 0.1, 11);
  EXPECT_THROW(finis(s, s, {{0, 10}, {-20, 10}}, takim(0.8), Json::object(), kGm), KullaniciHatasi);
}

TEST(Finis, SinglePointChainWritesNothing) {
  const Stok s = cubuk(-30, 0, 0.1, 11);
  const YolSonucu y = finis(s, s, {{-5, 10}}, takim(0.8), {{"f", 0.1}}, kGm);
  EXPECT_TRUE(y.hareketler.empty());
  EXPECT_TRUE(y.uyarilar.empty());
}

// The first cutting level of each pass: the radius of the feed move that
// follows the approach.
std::vector<double> kesme_seviyeleri(const std::vector<Hareket>& h) {
  std::vector<double> out;
  for (std::size_t i = 1; i < h.size(); ++i) {
    if (h[i].g == 1 && h[i - 1].g == 0) out.push_back(h[i].cr);
  }
  return out;
}

TEST(Finis, SemiFinishingPassOnlyAboveTheThreshold) {
  const Stok s = cubuk(-30, 0, 0.1, 11);
  const Zincir zin{{0, 10}, {-20, 10}};
  struct Durum {
    Json yari_pay;
    std::vector<double> seviyeler;
  };
  const std::vector<Durum> durumlar = {
      {nullptr, {10.8}}, {0, {10.8}}, {-0.3, {10.8}}, {1e-6, {10.8}}, {0.3, {11.1, 10.8}}, {"0.3", {11.1, 10.8}}};
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.yari_pay.dump());
    Json tek{{"f", 0.2}, {"yari_finis", true}};
    if (!d.yari_pay.is_null()) tek["yari_pay"] = d.yari_pay;
    const auto lv = kesme_seviyeleri(finis(s, s, zin, takim(0.8), tek, kGm).hareketler);
    ASSERT_EQ(lv.size(), d.seviyeler.size());
    for (std::size_t i = 0; i < lv.size(); ++i) EXPECT_NEAR(lv[i], d.seviyeler[i], 1e-9);
  }
}

TEST(Finis, SemiFinishingFeedFallsBackToTheFinishingFeed) {
  const Stok s = cubuk(-30, 0, 0.1, 11);
  for (const Json& f_yari : {Json(nullptr), Json(0), Json(0.35)}) {
    Json tek{{"f", 0.2}, {"yari_finis", true}, {"yari_pay", 0.3}};
    if (!f_yari.is_null()) tek["f_yari"] = f_yari;
    const YolSonucu y = finis(s, s, {{0, 10}, {-20, 10}}, takim(0.8), tek, kGm);
    // The first feed move belongs to the semi-finishing pass, the last to the finishing pass.
    const auto ilk = std::ranges::find(y.hareketler, 1, &Hareket::g);
    EXPECT_EQ(ilk->f, f_yari == Json(0.35) ? 0.35 : 0.2);
    EXPECT_EQ(y.hareketler[y.hareketler.size() - 2].f, 0.2);
  }
}

TEST(Finis, InnerSemiFinishingRunsTowardTheAxis) {
  const Stok s = cubuk(-30, 0.5, 0.1, 10, 3);
  const YolSonucu y =
      finis(s, s, {{0, 5}, {-20, 5}}, takim(0.4), {{"f", 0.2}, {"yari_finis", 1}, {"yari_pay", 0.3}}, kGm, true);
  const auto lv = kesme_seviyeleri(y.hareketler);
  ASSERT_EQ(lv.size(), 2u);
  EXPECT_NEAR(lv[0], 4.3, 1e-9);
  EXPECT_NEAR(lv[1], 4.6, 1e-9);
  // Both passes end at the exit position; the second pass does not repeat it.
  int cikis = 0;
  for (std::size_t i = 0; i < y.hareketler.size(); ++i) cikis += std::fabs(y.hareketler[i].cu - 2.9) < 1e-9;
  EXPECT_EQ(cikis, 3);
}

TEST(Finis, SafeRadiusWithoutMaterialIsTheClearanceAlone) {
  const Stok bos = Stok::bos(-40, 5, 0.1);
  const YolSonucu y = finis(bos, bos, {{0, 10}, {-20, 10}}, takim(0.8), {{"f", 0.2}}, {3.0, 2.0});
  EXPECT_NEAR(y.hareketler.front().cr, 3.0 + 0.8, 1e-12);
  const YolSonucu ic = finis(bos, bos, {{0, 5}, {-20, 5}}, takim(0.8), {{"f", 0.2}}, kGm, true);
  // Bore rn + 1, safe radius rn + 0.5, exit at the axial clearance.
  EXPECT_NEAR(ic.hareketler.front().cu, 2.0 + 0.8, 1e-12);
  EXPECT_NEAR(ic.hareketler.front().cr, 0.5, 1e-12);
}

TEST(Finis, NoseRadiusBelowTheMinimumCountsAsMinimum) {
  const Stok s = cubuk(-30, 0, 0.1, 11);
  for (double uc_r : {0.0, 0.01, -1.0}) {
    const YolSonucu y = finis(s, s, {{0, 10}, {-20, 10}}, takim(uc_r), {{"f", 0.2}}, kGm);
    EXPECT_NEAR(y.hareketler[1].cr, 10.05, 1e-12);
  }
}

TEST(Finis, OnlyRemainingMaterialCutsWhereMaterialStands) {
  // The finished radius is 10; material stands 1 mm proud only over
  // u -14 .. -6, under the middle of one long segment.
  Stok s = test::profil_stok(-40, 0, 0.1, [](double u) { return u > -14 && u < -6 ? 11.0 : 10.0; });
  const YolSonucu y = finis(s, s, {{0, 10}, {-30, 10}}, takim(0.8), {{"f", 0.2}, {"sadece_kalan", true}}, kGm);
  ASSERT_FALSE(y.hareketler.empty());
  double u_en = -1e9, u_az = 1e9;
  for (const Hareket& m : y.hareketler) {
    if (m.g == 1 && std::fabs(m.cr - 10.8) < 1e-9) u_en = std::max(u_en, m.cu), u_az = std::min(u_az, m.cu);
  }
  // The cut spans the proud stretch and stops within a nose radius or two of it.
  EXPECT_GE(u_en, -6.0);
  EXPECT_LE(u_en, -6.0 + 2 * 0.8 + 1e-9);
  EXPECT_LE(u_az, -14.0);
  EXPECT_GE(u_az, -14.0 - 2 * 0.8 - 1e-9);
  const Stok hedef = test::profil_stok(-40, 0, 0.1, [](double) { return 10.0; });
  EXPECT_TRUE(test::oyuklar(s, hedef, y.hareketler, 0.8).empty());
}

TEST(Finis, OnlyRemainingMaterialDropsASemiFinishingPassThatMeetsNothing) {
  // 0.2 mm left over radius 10: more than 0.02 but not above the
  // semi-finishing pass's reach (yari_pay 0.3).
  const Stok s = cubuk(-30, 0, 0.1, 10.2);
  const Json tek{{"f", 0.2}, {"sadece_kalan", true}, {"yari_finis", true}, {"yari_pay", 0.3}};
  const auto lv = kesme_seviyeleri(finis(s, s, {{0, 10}, {-20, 10}}, takim(0.8), tek, kGm).hareketler);
  ASSERT_EQ(lv.size(), 1u);
  EXPECT_NEAR(lv[0], 10.8, 1e-9);
}

TEST(Finis, LeadsAreCutAsPartOfThePass) {
  const Stok s = cubuk(-30, -5, 0.1, 11);
  const Json tek{{"f", 0.2}, {"giris_tipi", "dogru"}, {"giris_uz", 2}, {"cikis_tipi", "yay"}, {"cikis_uz", 1}};
  const YolSonucu y = finis(s, s, {{0, 10}, {-20, 10}}, takim(0.8), tek, kGm);
  ASSERT_GE(y.hareketler.size(), 3u);
  // Free start: the approach comes in at the lead-in's first point.
  const double a = 2 / std::sqrt(2.0);
  EXPECT_NEAR(y.hareketler[1].cu, a + 2.0, 1e-9);
  EXPECT_NEAR(y.hareketler[1].cr, 10.8 + a, 1e-9);
  EXPECT_NEAR(y.hareketler[2].cu, a, 1e-9);
  EXPECT_EQ(y.hareketler[2].g, 1);
  // The lead-out ends 1 mm beyond and 1 mm above the end, then the retract.
  const Hareket& son_kesme = y.hareketler[y.hareketler.size() - 3];
  EXPECT_NEAR(son_kesme.cu, -21.0, 1e-9);
  EXPECT_NEAR(son_kesme.cr, 11.8, 1e-9);
  EXPECT_EQ(son_kesme.g, 1);
}

TEST(Finis, FinishingTechnologyFeed) {
  struct Durum {
    Json tek;
    double f;
  };
  const std::vector<Durum> durumlar = {
      {{{"f", 0.25}, {"f_finis", 0.12}}, 0.12},
      {{{"f", 0.25}}, 0.125},
      {{{"f", 0.25}, {"f_finis", 0}}, 0.125},
      {{{"f", 0.25}, {"f_finis", ""}}, 0.125},
      {Json::object(), 0.1},
      {{{"f", "0.3"}}, 0.15},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.tek.dump());
    const Json tf = finis_teknolojisi(d.tek);
    EXPECT_DOUBLE_EQ(tf["f"].get<double>(), d.f);
  }
  const Json tek{{"calisma", "kaba+finis"}, {"f", 0.3}};
  EXPECT_EQ(finis_teknolojisi(tek)["calisma"], "kaba+finis");
  EXPECT_EQ(tek["f"], 0.3);
}

// A stepped shaft with a taper, a groove-like recess and a radius-like
// corner made of short segments.
std::vector<Poligon2> mil() {
  return {{{0, 0}, {0, 8}, {-1, 9}, {-10, 9}, {-16, 13}, {-22, 13}, {-22, 10}, {-26, 10}, {-26, 13}, {-30, 13},
           {-30, 17}, {-40, 17}, {-40, 0}}};
}
Zincir mil_zinciri() {
  return {{0, 8}, {-1, 9}, {-10, 9}, {-16, 13}, {-22, 13}, {-22, 10}, {-26, 10}, {-26, 13}, {-30, 13}, {-30, 17},
          {-40, 17}};
}

TEST(Finis, OuterFinishingNeverCutsIntoThePart) {
  const Stok s = test::profil_stok(-45, 1, 0.05, [](double) { return 18.0; });
  const Stok hedef = Stok::hedef_donguden(mil(), s);
  for (const Json& tek : {Json{{"f", 0.1}}, Json{{"f", 0.1}, {"yari_finis", true}, {"yari_pay", 0.3}},
                          Json{{"f", 0.1}, {"giris_tipi", "yay"}, {"giris_uz", 1}, {"cikis_tipi", "dogru"},
                               {"cikis_uz", 1}}}) {
    SCOPED_TRACE(tek.dump());
    const YolSonucu y = finis(s, hedef, mil_zinciri(), takim(0.8), tek, kGm);
    ASSERT_FALSE(y.hareketler.empty());
    EXPECT_TRUE(test::oyuklar(s, hedef, y.hareketler, 0.8).empty());
  }
}

TEST(Finis, InnerFinishingNeverCutsIntoThePart) {
  // A tube of outer radius 30 with a stepped bore: radius 12 from the face
  // to u = -15, radius 9 on to u = -35.
  const std::vector<Poligon2> boru{{{0, 12}, {0, 30}, {-40, 30}, {-40, 9}, {-15, 9}, {-15, 12}}};
  const Stok s = test::profil_stok(-40, 1, 0.05, [](double) { return 30.0; }, [](double) { return 8.0; });
  const Stok hedef = Stok::hedef_donguden(boru, s);
  const Zincir zin{{0, 12}, {-15, 12}, {-15, 9}, {-35, 9}};
  const YolSonucu y = finis(s, hedef, zin, takim(0.4), {{"f", 0.1}}, kGm, true);
  ASSERT_FALSE(y.hareketler.empty());
  EXPECT_TRUE(test::oyuklar(s, hedef, y.hareketler, 0.4).empty());
}

TEST(Finis, InnerFinishingPassesTheBoreInFrontOfTheChain) {
  // Bore 12 under the chain, but only 6 in the 1 mm of stock in front of it.
  const Stok s = test::profil_stok(-40, 1, 0.05, [](double) { return 30.0; },
                                   [](double u) { return u > 0 ? 6.0 : 12.0; });
  const YolSonucu y = finis(s, s, {{0, 12.5}, {-20, 12.5}}, takim(0.4), {{"f", 0.1}}, kGm, true);
  ASSERT_FALSE(y.hareketler.empty());
  EXPECT_NEAR(y.hareketler.front().cr, 6.0 - 0.5 - 0.4, 1e-9);
  Stok k = s.kopya();
  EXPECT_EQ(test::uygula(k, y.hareketler, 0.4, 0.01), 0.0);  // no rapid cuts material

  const Stok dolu = test::profil_stok(-40, 1, 0.05, [](double) { return 30.0; },
                                      [](double u) { return u > 0 ? 0.0 : 12.0; });
  EXPECT_EQ(finis(dolu, dolu, {{0, 12.5}, {-20, 12.5}}, takim(0.4), {{"f", 0.1}}, kGm, true).uyarilar,
            std::vector<std::string>{"İç finiş için delik yok — önce delme / iç kaba."});
}

}  // namespace
}  // namespace redav
