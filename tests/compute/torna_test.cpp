// The turning-type dispatch: skipped regions, reverse cutting, rough +
// finish, drilling depths, parting and grooving, through one operation's
// computation.
#include "compute/torna.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "toolpath/talas.hpp"
#include "geometry/kurulum/stok_modelleri.hpp"
#include "hesap_yardim.hpp"

namespace redav::islem {
namespace {

using test::arac;
using test::iceriyor;
using test::kayit;

TEST(AtlananBolge, MergedWarnings) {
  const std::string son = " mm — takım giremez, düz geçildi; kanal / form takımı ya da uygun finişle işleyin.";
  EXPECT_EQ(atlanan_uyarilari({{12.8, 15.0, 4.5}, {10.0, 12.0, 3.0}}),
            (std::vector<std::string>{"Atlanan bölge Z 10.00 … 15.00 (2 kanal), en derin 4.50" + son}));
  EXPECT_EQ(atlanan_uyarilari({{10.0, 12.0, 3.0}, {13.5, 15.0, 4.5}}),
            (std::vector<std::string>{"Atlanan bölge Z 10.00 … 12.00, en derin 3.00" + son,
                                      "Atlanan bölge Z 13.50 … 15.00, en derin 4.50" + son}));
  // Overlapping regions merge too.
  EXPECT_EQ(atlanan_birlestir({{-20, -10, 1}, {-12, -11, 2}, {-30, -25, 0.5}}),
            (std::vector<BirlesikBolge>{{-30, -25, 0.5, 1}, {-20, -10, 2, 2}}));
  EXPECT_TRUE(atlanan_uyarilari({}).empty());
}

TEST(IcTers, AngleChainDropsTheRadialFacesDownToTheAxis) {
  EXPECT_EQ(ic_ters_aci_zinciri({{0, 12}, {-30, 10}, {-40, 10}, {-40, 6}, {-40, 0}}),
            (Zincir{{40, 10}, {30, 10}, {0, 12}}));
  // A face running outward stays.
  EXPECT_EQ(ic_ters_aci_zinciri({{0, 12}, {-40, 10}, {-40, 14}}), (Zincir{{40, 14}, {40, 10}, {0, 12}}));
}

TEST(AynaGeri, NegatesUAndKeepsTheFinishingMark) {
  Hareket m(1, 5, 10, 5.4, 10.4, 0.2, "dis");
  m.finis_hareketi = true;
  const auto g = ayna_geri({m});
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].u, -5);
  EXPECT_EQ(g[0].cu, -5.4);
  EXPECT_EQ(g[0].r, 10);
  EXPECT_TRUE(g[0].finis_hareketi);
}

// Ø40 over z 0..-20, a cone down to Ø30 at -30, Ø30 over -30..-60: a
// descent that roughing bridges unless told not to.
const Poligon2 KONILI = {{-60, 0}, {-60, 15}, {-30, 15}, {-20, 20}, {0, 20}, {0, 0}};
// Ø30 over 0..-30, Ø40 over -30..-60.
const Poligon2 KADEMELI = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}};

Takim kaba_kalem(std::int64_t no = 1) {
  return arac("dis_kalem", no, [](Takim& x) { x.uc_r = 0.8; });
}

Islem kaba_islem(const test::Tezgahta& m, Json tek) {
  Json t = {{"vc", 200}, {"f", 0.3}, {"ap", 2.0}, {"pay_x", 0.4}, {"pay_z", 0.1}};
  t.update(tek);
  return kayit("dis_kaba", 1, 1, t, {{"parcalar", m.oneri("dis_kaba")}});
}

TEST(TornaYolu, RoughPlusFinishAppendsAMarkedFinishingPassAtHalfFeed) {
  const auto m = test::tezgaha_koy(KADEMELI, 44, 62, {kaba_kalem()});
  Islem isl = kaba_islem(m, {{"calisma", "kaba+finis"}});
  const Yol y = m.yol(isl);
  const auto ilk_finis =
      std::find_if(y.hareketler.begin(), y.hareketler.end(), [](const Hareket& h) { return h.finis_hareketi; });
  ASSERT_NE(ilk_finis, y.hareketler.begin());
  ASSERT_NE(ilk_finis, y.hareketler.end());
  for (auto it = ilk_finis; it != y.hareketler.end(); ++it) {
    EXPECT_TRUE(it->finis_hareketi);
    if (it->g == 1) EXPECT_TRUE(it->f == 0.15 || it->f == 0.075) << it->f;  // half feed (and its half on entry)
  }
  // Without "kaba+finis" the path is roughing only.
  Islem kaba = kaba_islem(m, {{"calisma", "kaba"}});
  const Yol k = m.yol(kaba);
  EXPECT_TRUE(
      std::none_of(k.hareketler.begin(), k.hareketler.end(), [](const Hareket& h) { return h.finis_hareketi; }));
  EXPECT_LT(k.hareketler.size(), y.hareketler.size());
}

TEST(TornaYolu, InsertAngleWarningsFollowTheFinishingPassWhenRoughingDidNotCheck) {
  const auto m = test::tezgaha_koy(KONILI, 44, 62, {kaba_kalem()});
  const std::string aci = "Uç açısı yetersiz: profilde ";
  // profil_paso false, no kaba_tipi: no check after roughing, one after the
  // finishing pass.
  Islem a = kaba_islem(m, {{"cep_atla", false}, {"profil_paso", false}, {"calisma", "kaba+finis"}});
  const Yol ya = m.yol(a);
  ASSERT_TRUE(iceriyor(ya.uyarilar, aci));
  EXPECT_EQ(
      std::count_if(ya.uyarilar.begin(), ya.uyarilar.end(), [&](const std::string& s) { return s.starts_with(aci); }),
      1);
  // Roughing only, same settings: no check at all.
  Islem b = kaba_islem(m, {{"cep_atla", false}, {"profil_paso", false}});
  EXPECT_FALSE(iceriyor(m.yol(b).uyarilar, aci));
  // "yumusak": checked after roughing, not repeated after finishing.
  Islem c = kaba_islem(m, {{"cep_atla", false}, {"kaba_tipi", "yumusak"}, {"calisma", "kaba+finis"}});
  const Yol yc = m.yol(c);
  EXPECT_EQ(
      std::count_if(yc.uyarilar.begin(), yc.uyarilar.end(), [&](const std::string& s) { return s.starts_with(aci); }),
      1);
  // Bridged (the default): a skipped-region warning instead.
  Islem d = kaba_islem(m, Json::object());
  const Yol yd = m.yol(d);
  EXPECT_TRUE(iceriyor(yd.uyarilar, "Atlanan bölge Z "));
  EXPECT_FALSE(yd.atlanan.empty());
}

TEST(TornaYolu, RoughPlusFinishWithoutRoughingMovesAddsNoFinishing) {
  // The stock is the part: nothing to rough.
  const auto m = test::tezgaha_koy(KADEMELI, 30, 62, {kaba_kalem()});
  Islem isl = kaba_islem(m, {{"calisma", "kaba+finis"}, {"profil_paso", false}});
  const Yol y = m.yol(isl);
  EXPECT_TRUE(
      std::none_of(y.hareketler.begin(), y.hareketler.end(), [](const Hareket& h) { return h.finis_hareketi; }));
  EXPECT_FALSE(iceriyor(y.uyarilar, "Kaba + finişte"));
}

TEST(TornaYolu, OuterReverseCuttingWarnsAboutTheHandAndLiesOnTheRealPart) {
  const auto m = test::tezgaha_koy(KADEMELI, 44, 62, {kaba_kalem()});
  Islem isl = kaba_islem(m, {{"yon", "ters"}, {"calisma", "kaba+finis"}});
  const Yol y = m.yol(isl);
  EXPECT_TRUE(iceriyor(y.uyarilar, "Ters yönde (aynaya doğru) kesmek için sol el takım seçin."));
  ASSERT_FALSE(y.hareketler.empty());
  for (const Hareket& h : y.hareketler) {
    EXPECT_LE(h.u, 10.0);
    EXPECT_GE(h.u, -70.0);
  }
  EXPECT_TRUE(std::any_of(y.hareketler.begin(), y.hareketler.end(), [](const Hareket& h) { return h.finis_hareketi; }));
  // The reversed path leaves the part whole.
  Stok s = m.s.kopya();
  const Takim t = kaba_kalem();
  uygula(s, y.hareketler, &t);
  EXPECT_TRUE(s.dalma(m.hedef, 0.02).empty());

  const auto sol = test::tezgaha_koy(KADEMELI, 44, 62, {arac("dis_kalem", 1, [](Takim& x) { x.el = "sol"; })});
  Islem isl2 = kaba_islem(sol, {{"yon", "ters"}});
  EXPECT_FALSE(iceriyor(sol.yol(isl2).uyarilar, "sol el takım seçin"));
}

TEST(TornaYolu, InnerReverseWorkTakesPrecedenceOverCopyRoughingAndMarksNoFinishingMoves) {
  // Ø40 bushing with a Ø20 bore, 40 long, from a tube with a Ø16 bore.
  auto hp = test::hesap_profili(test::parca({{-40, 10}, {-40, 20}, {0, 20}, {0, 10}}));
  Proje p = test::proje_kur(44, 42, {arac("ic_kalem", 3, [](Takim& x) {
                              x.uc_r = 0.4;
                              x.bara_cap = 12.0;
                            })});
  p.ham.tur = "boru";
  p.ham.ic_cap = 16.0;
  const Stok s = stok_ham(p, hp->pr());
  const Stok hedef = hp->_hedef(s);
  Json secim = Json::array();
  for (std::size_t i : hp->islem_profili().otomatik_geometri("ic_kaba", &p.baglamalar[0], p.baglamalar))
    secim.push_back(i);
  ASSERT_FALSE(secim.empty());
  Islem isl = kayit("ic_kaba", 1, 3,
                    {{"vc", 150},
                     {"f", 0.2},
                     {"ap", 1.0},
                     {"pay_x", 0.4},
                     {"pay_z", 0.1},
                     {"yon", "ters"},
                     {"kaba_tipi", "kopya"},
                     {"calisma", "kaba+finis"}},
                    {{"parcalar", secim}});
  const Yol y = islem_yolu(p, *hp, isl, s, hedef);
  EXPECT_TRUE(iceriyor(y.uyarilar, "İç ters kater (ağza doğru +Z) için sol el bara seçin (ör. İç_Yüz_Ters)."));
  ASSERT_FALSE(y.hareketler.empty());
  EXPECT_TRUE(
      std::none_of(y.hareketler.begin(), y.hareketler.end(), [](const Hareket& h) { return h.finis_hareketi; }));
  // Cutting toward the mouth: some feed moves run along the axis toward +u.
  bool arti = false;
  for (std::size_t i = 1; i < y.hareketler.size(); ++i) {
    const Hareket &a = y.hareketler[i - 1], &b = y.hareketler[i];
    if (b.g == 1 && std::fabs(a.cr - b.cr) < 1e-9 && b.cu > a.cu + 1.0) arti = true;
  }
  EXPECT_TRUE(arti);
  Stok k = s.kopya();
  const Takim t = *p.takim(3);
  uygula(k, y.hareketler, &t);
  EXPECT_TRUE(k.dalma(hedef, 0.02).empty());
}

TEST(TornaYolu, FacingHandsBackItsMovesWithoutWarnings) {
  const auto m = test::tezgaha_koy(KADEMELI, 44, 62, {kaba_kalem()});
  Islem isl = test::alin_kaydi(1, 1, "Alın");
  const Yol y = m.yol(isl);
  EXPECT_FALSE(y.hareketler.empty());
  EXPECT_TRUE(y.uyarilar.empty());
}

Takim hss(std::int64_t no = 5) {
  return arac("matkap", no, [](Takim& x) {
    x.cap = 10.0;
    x.max_derinlik = 200.0;
    x.matkap_tipi = "hss";
  });
}

TEST(TornaYolu, DrillingDepthWarningsComeFirst) {
  // Bar Ø40 x 50.
  const auto m = test::tezgaha_koy({{-50, 0}, {-50, 20}, {0, 20}, {0, 0}}, 44, 52, {hss()});
  struct Ornek {
    double derinlik;
    std::optional<std::string> ilk;
  };
  const std::vector<Ornek> ornekler = {
      {-2.5, "Delik dibi (Z2.50) bitmiş alının önünde — derinlik 0'dan büyük olmalı."},
      {0.0, "Delik dibi (Z0.00) bitmiş alının önünde — derinlik 0'dan büyük olmalı."},
      {56.0, "Delik parçanın arkasından 6.0 mm çıkıyor (Z-56.00; parça boyu 50)."},
      {55.0, std::nullopt},
  };
  for (const Ornek& o : ornekler) {
    Islem isl = kayit("delme", 1, 5, {{"vc", 25}, {"f", 0.1}, {"derinlik", o.derinlik}, {"derinlik_modu", "deger"}});
    const Yol y = m.yol(isl);
    ASSERT_FALSE(y.uyarilar.empty()) << o.derinlik;  // no centre hole before: always one warning
    if (o.ilk) {
      EXPECT_EQ(y.uyarilar.front(), *o.ilk);
    } else {
      EXPECT_FALSE(iceriyor(y.uyarilar, "Delik dibi") || iceriyor(y.uyarilar, "arkasından")) << o.derinlik;
    }
    EXPECT_EQ(y.uyarilar.back(),
              "HSS matkap: önce punta deliği açın (bu bağlamada punta işlemi yok) — HSS matkap alında kayar.");
    EXPECT_EQ(isl.teknoloji()["derinlik"], o.derinlik);
  }
}

TEST(TornaYolu, DrillingDepthFromTheSelectedHoleIsWrittenIntoTheRecord) {
  // Ø40 x 50 with a Ø10 x 30 blind hole.
  const auto m = test::tezgaha_koy({{-50, 0}, {-50, 20}, {0, 20}, {0, 5}, {-30, 5}, {-30, 0}}, 44, 52, {hss()});
  Islem isl = kayit("delme", 1, 5, {{"vc", 25}, {"f", 0.1}, {"derinlik", 10.0}, {"derinlik_modu", "geometri"}},
                    {{"parcalar", m.oneri("delme")}});
  m.yol(isl);
  EXPECT_EQ(isl.teknoloji()["derinlik"], 30.0);
}

TEST(TornaYolu, DrillOffsetOnlyForUDrillsAndCentreDrillingWritesNoDepth) {
  const auto m = test::tezgaha_koy({{-50, 0}, {-50, 20}, {0, 20}, {0, 0}}, 44, 52, {hss()});
  Islem isl = kayit("delme", 1, 5, {{"vc", 25}, {"f", 0.1}, {"derinlik", 20.0}, {"x_ofset", 2.0}});
  const Yol y = m.yol(isl);
  ASSERT_FALSE(y.hareketler.empty());
  for (const Hareket& h : y.hareketler) EXPECT_EQ(h.r, 0.0);
  EXPECT_EQ(isl.teknoloji()["x_ofset"], 2.0);
  EXPECT_TRUE(iceriyor(y.uyarilar, "X ofset (çap büyütme) yalnız U-drill ile yapılır — yok sayıldı."));

  Islem punta = kayit("punta", 1, 5, {{"vc", 25}, {"f", 0.1}, {"punta_cap", 5.0}});
  const Yol yp = m.yol(punta);
  EXPECT_FALSE(yp.hareketler.empty());
  EXPECT_FALSE(punta.teknoloji().contains("derinlik"));
}

TEST(TornaYolu, PartingWithoutPositionCutsAtThePartsLeftEnd) {
  const Takim kesici = arac("kesme", 6, [](Takim& x) {
    x.genislik = 3.0;
    x.max_derinlik = 30.0;
  });
  const auto m = test::tezgaha_koy({{-80, 0}, {-80, 20}, {0, 20}, {0, 0}}, 44, 90, {kesici});
  Islem isl = kayit("kesme", 1, 6, {{"vc", 100}, {"f", 0.05}, {"konum", "sol"}});
  const Yol y = m.yol(isl);
  ASSERT_FALSE(y.hareketler.empty());
  const double u_min =
      std::min_element(y.hareketler.begin(), y.hareketler.end(), [](auto& a, auto& b) { return a.u < b.u; })->u;
  EXPECT_DOUBLE_EQ(u_min, -80.0);
}

TEST(TornaYolu, GroovingSeesTheNumberOfPickedElements) {
  // Ø40 x 60 with a 2 mm wide groove to Ø30 at z -30..-28.
  const Poligon2 kanal = {{-60, 0}, {-60, 20}, {-30, 20}, {-30, 15}, {-28, 15}, {-28, 20}, {0, 20}, {0, 0}};
  const Takim t = arac("dis_kanal", 4, [](Takim& x) {
    x.genislik = 3.0;
    x.uc_r = 0.2;
    x.max_derinlik = 10.0;
  });
  const auto m = test::tezgaha_koy(kanal, 40, 62, {t});
  const Json secim = m.oneri("dis_kanal");
  ASSERT_EQ(secim.size(), 1u);  // the groove bottom
  Islem isl =
      kayit("dis_kanal", 1, 4, {{"vc", 100}, {"f", 0.05}, {"adim", 2.4}, {"finis", false}}, {{"parcalar", secim}});
  const Yol y = m.yol(isl);
  EXPECT_TRUE(iceriyor(y.uyarilar, "Seçilen öğe (2.00 mm) kalemden (3 mm) dar — kalem ortalandı."));
}

TEST(TornaYolu, UnknownTypeGivesItsWarningAndNoMoves) {
  const auto m = test::tezgaha_koy(KADEMELI, 44, 62, {kaba_kalem()});
  Islem isl = kayit("xyz", 1, 1, {{"vc", 200}});
  const Yol y = m.yol(isl);
  EXPECT_TRUE(y.hareketler.empty());
  EXPECT_EQ(y.uyarilar, (std::vector<std::string>{"Seçilen takım (Dış tornalama kalemi) bu işleme uygun değil.",
                                                  "Bilinmeyen işlem: xyz"}));
}

}  // namespace
}  // namespace redav::islem
