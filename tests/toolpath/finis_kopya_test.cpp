#include "toolpath/finis/kopya.hpp"

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "finis_fikstur.hpp"

namespace redav {
namespace {

using test::profil_stok;
using test::takim;

const GuvenliMesafeler kGm{};

// The radius of every long cut (a feed move at constant radius over more
// than `en_az` mm), in order.
std::vector<double> uzun_kesimler(const std::vector<Hareket>& h, double en_az = 5.0) {
  std::vector<double> out;
  for (std::size_t i = 1; i < h.size(); ++i) {
    if (h[i].g == 1 && std::fabs(h[i].cr - h[i - 1].cr) < 1e-9 && std::fabs(h[i].cu - h[i - 1].cu) > en_az) {
      out.push_back(h[i].cr);
    }
  }
  return out;
}

void seviyeler(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << i;
}

Stok duz(double ro) { return profil_stok(-40, 0, 0.1, [ro](double) { return ro; }); }

TEST(KabaKopya, WorkedExample) {
  const Stok s = duz(24);
  const YolSonucu y = kaba_kopya(s, s, {{0, 20}, {-30, 20}}, takim(0.8),
                                 {{"f", 0.3}, {"ap", 1.0}, {"pay_x", 0.4}, {"pay_z", 0}}, kGm);
  EXPECT_TRUE(y.uyarilar.empty());
  seviyeler(uzun_kesimler(y.hareketler), {24, 23, 22, 21});
  // Every pass approaches from R + rn, R = 24 + GUVENLI.
  for (const Hareket& m : y.hareketler) {
    if (m.g == 0) {
      EXPECT_NEAR(m.cr, 26.8, 1e-9);
    }
    EXPECT_EQ(m.tur, "dis");
    EXPECT_EQ(m.f, m.g == 0 ? 0.0 : 0.3);
  }
}

TEST(KabaKopya, PassCountFollowsTheThickestMaterial) {
  struct Durum {
    const char* ad;
    double ro;
    Json tek;
    std::vector<double> seviye;  // nose-centre radii of the passes
  };
  const double rn = 0.8;
  const std::vector<Durum> tablo = {
      {"2.5 over 0.5 in steps of 1", 22.5, {{"pay_z", 0.5}}, {20 + rn + 1.5, 20 + rn + 0.5}},
      {"2.6 over 0.5 in steps of 1", 22.6, {{"pay_z", 0.5}}, {20 + rn + 2.5, 20 + rn + 1.5, 20 + rn + 0.5}},
      {"ap missing", 22, Json::object(), {21.8, 20.8}},
      {"ap empty", 22, {{"ap", ""}}, {21.8, 20.8}},
      {"ap zero", 22, {{"ap", 0}}, {21.8, 20.8}},
      {"pay from the diameter", 22, {{"pay_x", 0.4}, {"pay_z", 0.1}}, {22.0, 21.0}},
      {"pay from the axis", 22, {{"pay_x", 0.2}, {"pay_z", 0.3}}, {22.1, 21.1}},
  };
  for (const Durum& d : tablo) {
    SCOPED_TRACE(d.ad);
    Json tek = d.tek;
    tek["f"] = 0.3;
    const Stok s = duz(d.ro);
    seviyeler(uzun_kesimler(kaba_kopya(s, s, {{0, 20}, {-30, 20}}, takim(rn), tek, kGm).hareketler), d.seviye);
  }
}

TEST(KabaKopya, SmallStepIsRaisedToFiveHundredths) {
  // 1.02 mm of material: 21 offsets, of which the outermost meets only
  // 0.02 mm, less than the 0.05 a section needs.
  const Stok s = duz(21.02);
  const auto lv =
      uzun_kesimler(kaba_kopya(s, s, {{0, 20}, {-30, 20}}, takim(0.05), {{"f", 0.3}, {"ap", 0.001}}, kGm).hareketler);
  ASSERT_EQ(lv.size(), 20u);
  EXPECT_NEAR(lv.front(), 20 + 0.05 + 19 * 0.05, 1e-9);
  EXPECT_NEAR(lv.back(), 20.05, 1e-9);
}

TEST(KabaKopya, Refusals) {
  struct Durum {
    const char* ad;
    Stok s;
    Zincir zin;
    Json tek;
    const char* mesaj;
  };
  const std::vector<Durum> tablo = {
      {"empty chain", duz(24), {}, {{"calisma", "kaba+finis"}}, "Geometri seçilmedi."},
      {"no material under the chain", duz(24), {{30, 20}, {10, 20}}, {{"f", 0.2}}, "Bu bölgede malzeme yok."},
      {"no more than the allowance", duz(20.2), {{0, 20}, {-30, 20}}, {{"pay_x", 0.4}, {"calisma", "kaba+finis"}},
       "Finiş payından fazla malzeme yok — kopya kaba gerekmez."},
      {"non-finite chain", duz(24), {{0, 20}, {-30, INFINITY}}, {{"f", 0.2}}, "Zincir geçersiz sayı içeriyor."},
      {"absurd stock radius for the step", duz(1e9), {{0, 20}, {-30, 20}}, {{"f", 0.2}, {"ap", 0.05}},
       "Çok fazla paso gerekiyor; kesme derinliği (ap) bu bölge için çok küçük."},
  };
  for (const Durum& d : tablo) {
    SCOPED_TRACE(d.ad);
    // "f" is missing in several cases: refusals come before any feed is read.
    const YolSonucu y = kaba_kopya(d.s, d.s, d.zin, takim(0.8), d.tek, kGm);
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, std::vector<std::string>{d.mesaj});
  }
}

TEST(KabaKopya, SinglePointChainWritesNothing) {
  const Stok s = duz(24);
  const YolSonucu y = kaba_kopya(s, s, {{-10, 20}}, takim(0.8), {{"f", 0.2}}, kGm);
  EXPECT_TRUE(y.hareketler.empty());
  EXPECT_TRUE(y.uyarilar.empty());
}

TEST(KabaKopya, MissingFeedIsTheCallersErrorOnceAPassIsCut) {
  const Stok s = duz(24);
  EXPECT_THROW(kaba_kopya(s, s, {{0, 20}, {-30, 20}}, takim(0.8), Json::object(), kGm), KullaniciHatasi);
}

TEST(KabaKopya, BumpUnderALongSegmentIsTakenInSteps) {
  // Finished radius 10 over 40 mm in one segment; the cast stock stands 1 mm
  // proud, and 5 mm over a bump in the middle, far from both chain points.
  const Stok s = profil_stok(-45, 1, 0.05, [](double u) { return u > -22 && u < -18 ? 15.0 : 11.0; });
  const Stok hedef = profil_stok(-45, 1, 0.05, [](double u) { return u <= 0 && u >= -40 ? 10.0 : 0.0; });
  const YolSonucu y = kaba_kopya(s, hedef, {{0, 10}, {-40, 10}}, takim(0.8), {{"f", 0.3}, {"ap", 1.0}}, kGm);
  ASSERT_FALSE(y.hareketler.empty());
  EXPECT_LE(test::en_kalin_talas(s, y.hareketler, 0.8), 1.0 + 0.06);
  Stok k = s.kopya();
  test::uygula(k, y.hareketler, 0.8, 0.01);
  EXPECT_TRUE(k.dalma(hedef).empty());
  EXPECT_LE(k.kalan(hedef).en, 0.05 + 1e-9);
}

TEST(KabaKopya, FinishingIsPlannedOnTheRoughedStock) {
  const Stok s = duz(24);
  const YolSonucu kaba = kaba_kopya(s, s, {{0, 20}, {-30, 20}}, takim(0.8),
                                    {{"f", 0.25}, {"ap", 1.0}, {"pay_x", 0.4}}, kGm);
  const YolSonucu ikisi = kaba_kopya(s, s, {{0, 20}, {-30, 20}}, takim(0.8),
                                     {{"f", 0.25}, {"ap", 1.0}, {"pay_x", 0.4}, {"calisma", "kaba+finis"}}, kGm);
  EXPECT_TRUE(ikisi.uyarilar.empty());
  ASSERT_GT(ikisi.hareketler.size(), kaba.hareketler.size());
  const std::vector<Hareket> fin(ikisi.hareketler.begin() + static_cast<std::ptrdiff_t>(kaba.hareketler.size()),
                                 ikisi.hareketler.end());
  EXPECT_TRUE(std::equal(kaba.hareketler.begin(), kaba.hareketler.end(), ikisi.hareketler.begin()));
  // Safe radius over the roughed stock: 20.2 + GUVENLI, not 24 + GUVENLI.
  EXPECT_NEAR(fin.front().cr, 20.2 + 2.0 + 0.8, 0.01);
  seviyeler(uzun_kesimler(fin), {20.8});
  for (const Hareket& m : fin) EXPECT_EQ(m.f, m.g == 0 ? 0.0 : 0.125);
}

TEST(KabaKopya, FinishingRefusalBecomesAWarningBehindTheRoughing) {
  // The last offset leaves nothing, so the rest-material finishing refuses.
  const Stok s = profil_stok(-40, 0, 0.1, [](double u) { return u > -30 ? 24.0 : 0.0; });
  const YolSonucu y = kaba_kopya(s, s, {{0, 20}, {-30, 20}}, takim(0.8),
                                 {{"f", 0.25}, {"calisma", "kaba+finis"}, {"sadece_kalan", true}}, kGm);
  seviyeler(uzun_kesimler(y.hareketler), {23.8, 22.8, 21.8, 20.8});
  EXPECT_EQ(y.uyarilar, std::vector<std::string>{
                            "Yalnız kalan malzeme seçili: bu profilde kalan malzeme yok (önceki işlemler bitirmiş)."});
}

// A tube of outer radius 30 whose finished bore is radius 14 from u = -10 to
// u = -30; the cast bore is radius 10 there and `giris` from u = -10 to the face.
Stok dokum_boru(double giris) {
  return profil_stok(-40, 0, 0.1, [](double) { return 30.0; },
                     [giris](double u) { return u > -10 ? giris : (u > -30 ? 10.0 : 0.0); });
}

TEST(KabaKopya, InnerRoughingNeedsABoreAlongItsAxialEntry) {
  const Zincir zin{{-10, 14}, {-30, 14}};
  const Json tek{{"f", 0.2}, {"ap", 1.0}};
  const Stok dolu = dokum_boru(0.0);
  const YolSonucu ret = kaba_kopya(dolu, dolu, zin, takim(0.4), tek, kGm, true);
  EXPECT_TRUE(ret.hareketler.empty());
  EXPECT_EQ(ret.uyarilar, std::vector<std::string>{"İç tornalama için önce delik açılmalı (delme işlemi)."});

  // A narrower entry bore: the passes travel in and out below it.
  const Stok dar = dokum_boru(6.0);
  const YolSonucu y = kaba_kopya(dar, dar, zin, takim(0.4), tek, kGm, true);
  ASSERT_FALSE(y.hareketler.empty());
  for (const Hareket& m : y.hareketler) {
    if (m.g == 0 && m.cu > -10) {
      EXPECT_LE(m.cr, 6.0 - 0.5 - 0.4 + 1e-9);
    }
    EXPECT_EQ(m.tur, "ic");
  }
  Stok k = dar.kopya();
  EXPECT_EQ(test::uygula(k, y.hareketler, 0.4, 0.01), 0.0);  // no rapid cuts material
}

TEST(KabaKopya, InnerRoughingOfASolidRegionAtTheFace) {
  const Stok s = profil_stok(-40, 0, 0.1, [](double) { return 30.0; });
  const YolSonucu y = kaba_kopya(s, s, {{0, 5}, {-30, 5}}, takim(0.8), {{"f", 0.2}, {"ap", 1.0}}, kGm, true);
  ASSERT_FALSE(y.hareketler.empty());
  // No bore: R_ic = rn + 0.5, the nose centre travels at 0.5.
  EXPECT_NEAR(y.hareketler.front().cr, 0.5, 1e-9);
  EXPECT_NEAR(y.hareketler.front().cu, 2.0 + 0.8, 1e-9);
}

// ---- Gouge checks on a stepped shaft with a taper and a recess.

std::vector<Poligon2> mil() {
  return {{{0, 0}, {0, 8}, {-1, 9}, {-10, 9}, {-16, 13}, {-22, 13}, {-22, 10}, {-26, 10}, {-26, 13}, {-30, 13},
           {-30, 17}, {-40, 17}, {-40, 0}}};
}
const Zincir kMil{{0, 8}, {-1, 9}, {-10, 9}, {-16, 13}, {-22, 13}, {-22, 10}, {-26, 10}, {-26, 13}, {-30, 13},
                  {-30, 17}, {-40, 17}};

TEST(KabaKopya, OuterRoughingAndFinishingNeverCutIntoThePart) {
  // Cast stock 3 mm over the finished profile, with a lump over the recess.
  const Stok s = profil_stok(-45, 0, 0.05, [](double u) {
    return u < -40 ? 20.0 : test::zincir_r(kMil, u, 11.0) + 3.0 + (u > -25 && u < -23 ? 2.0 : 0.0);
  });
  const Stok hedef = Stok::hedef_donguden(mil(), s);
  for (const Json& tek : {Json{{"f", 0.3}, {"ap", 1.0}, {"pay_x", 0.4}, {"pay_z", 0.1}},
                          Json{{"f", 0.3}, {"ap", 0.7}, {"pay_x", 0.4}, {"calisma", "kaba+finis"}},
                          Json{{"f", 0.3}, {"ap", 1.5}, {"calisma", "kaba+finis"}, {"yari_finis", true},
                               {"yari_pay", 0.2}, {"giris_tipi", "yay"}, {"giris_uz", 1}}}) {
    SCOPED_TRACE(tek.dump());
    const YolSonucu y = kaba_kopya(s, hedef, kMil, takim(0.8), tek, kGm);
    ASSERT_FALSE(y.hareketler.empty());
    EXPECT_TRUE(y.uyarilar.empty());
    EXPECT_TRUE(test::oyuklar(s, hedef, y.hareketler, 0.8).empty());
    Stok k = s.kopya();
    EXPECT_EQ(test::uygula(k, y.hareketler, 0.8, 0.01), 0.0);  // no rapid cuts material
  }
}

TEST(KabaKopya, InnerRoughingAndFinishingNeverCutIntoThePart) {
  // A bore of radius 14 from the face to u = -15, radius 11 on to u = -35;
  // the cast bore lies 3 mm inside it.
  const Zincir zin{{0, 14}, {-15, 14}, {-15, 11}, {-40, 11}};
  const std::vector<Poligon2> boru{{{0, 14}, {0, 30}, {-40, 30}, {-40, 11}, {-15, 11}, {-15, 14}}};
  const Stok s = profil_stok(-40, 0, 0.05, [](double) { return 30.0; },
                             [&](double u) { return test::zincir_r(zin, u, 8.0) - 3.0; });
  const Stok hedef = Stok::hedef_donguden(boru, s);
  const YolSonucu y =
      kaba_kopya(s, hedef, zin, takim(0.4), {{"f", 0.2}, {"ap", 1.0}, {"pay_x", 0.4}, {"calisma", "kaba+finis"}},
                 kGm, true);
  ASSERT_FALSE(y.hareketler.empty());
  EXPECT_TRUE(y.uyarilar.empty());
  EXPECT_TRUE(test::oyuklar(s, hedef, y.hareketler, 0.4).empty());
  Stok k = s.kopya();
  EXPECT_EQ(test::uygula(k, y.hareketler, 0.4, 0.01), 0.0);
  EXPECT_LE(k.kalan(hedef).en, 0.4);  // the nose's fillet in the inside corner at u = -15
}

}  // namespace
}  // namespace redav
