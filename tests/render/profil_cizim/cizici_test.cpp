#include "render/profil_cizim/cizici.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "render/tuval/kayit_tuvali.hpp"

namespace redav::profil_cizim {
namespace {

using V = std::vector<double>;

// A plain shaft: loop from z0 to 0 up to radius r, with its left face,
// cylinder and right face as elements.
Profil mil(double z0, double r) {
  Profil pr;
  pr.donguler = {{{z0, 0}, {z0, r}, {0, r}, {0, 0}}};
  pr.parcalar.emplace_back("dogru", Nokta2{z0, 0}, Nokta2{z0, r}, nullptr, "DUZLEM");
  pr.parcalar.emplace_back("dogru", Nokta2{z0, r}, Nokta2{0, r}, nullptr, "SILINDIR");
  pr.parcalar.emplace_back("dogru", Nokta2{0, r}, Nokta2{0, 0}, nullptr, "DUZLEM");
  pr.parcalar[1].taraf = "DIS";
  pr.parcalar[0].taraf = "DIS";
  pr.z_min = z0;
  pr.z_max = 0;
  pr.r_max = r;
  return pr;
}

Proje proje_(double jaw = 35.0) {
  Proje p;
  Tezgah t = p.tz();
  t.cene_yukseklik = jaw;
  t.mil_deligi = 52.0;
  p.tezgah = t.sozluk();
  p.ham.cap = 0.0;
  p.ham.boy = 0.0;
  return p;
}

Baglama baglama(std::int64_t no) {
  Baglama b;
  b.no = no;
  return b;
}

// Commands whose option `ad` is `deger`.
std::vector<const TuvalKomutu*> bul(const KayitTuvali& c, std::string_view tur, std::string_view ad,
                                    std::string_view deger) {
  std::vector<const TuvalKomutu*> l;
  for (const TuvalKomutu& k : c.komutlar)
    if (k.tur == tur && k.kw.var_mi(ad) && k.kw.metin(ad) == deger) l.push_back(&k);
  return l;
}

const TuvalKomutu* yazi(const KayitTuvali& c, std::string_view metin) {
  auto l = bul(c, "yazi", "text", metin);
  return l.empty() ? nullptr : l.front();
}

// Smallest and largest y of a command's coordinates.
std::pair<double, double> y_araligi(const TuvalKomutu& k) {
  double a = k.k[1], b = k.k[1];
  for (std::size_t i = 1; i < k.k.size(); i += 2) {
    a = std::min(a, k.k[i]);
    b = std::max(b, k.k[i]);
  }
  return {a, b};
}

TEST(CiziciCerceve, WorkedExampleFitsScaleOffsetAndAxis) {
  // Span 200 mm (chuck body at -200 to the part face at 0), r_max 50.
  Profil pr = mil(-170, 50);
  Proje p = proje_();
  Baglama b = baglama(1);
  b.cene_yuzu_z = -150;
  b.kavrama_boy = 28;
  b.kavrama_cap = 50;
  p.baglamalar = {b};
  KayitTuvali c(1000, 500);
  Cizici z(c);
  z.ciz(&pr, &p, 1);
  ASSERT_TRUE(z.donusum);
  EXPECT_DOUBLE_EQ(z.donusum->s, 4.02);
  EXPECT_DOUBLE_EQ(z.donusum->x0, 40 + (880 - 804) / 2.0 + 200 * 4.02);
  EXPECT_DOUBLE_EQ(z.donusum->ym, 259);
  EXPECT_FALSE(z.donusum->ters);
  EXPECT_EQ(z.donusum->b, &p.baglamalar[0]);
}

TEST(CiziciCerceve, JawHeightIsSixtyPercentOfTheClampRadiusWithinTenAndTheMachine) {
  struct Durum {
    double kavrama_cap, jaw, jh;
  };
  for (Durum d : {Durum{20, 35, 10}, Durum{200, 35, 35}, Durum{100, 35, 30}}) {
    Profil pr = mil(-80, 120);
    Proje p = proje_(d.jaw);
    Baglama b = baglama(1);
    b.cene_yuzu_z = -60;
    b.kavrama_cap = d.kavrama_cap;
    p.baglamalar = {b};
    KayitTuvali c(800, 600);
    Cizici z(c);
    z.ciz(&pr, &p, 1);
    auto cene = bul(c, "dikdortgen", "fill", CENE);
    ASSERT_EQ(cene.size(), 2u);
    auto [y0, y1] = y_araligi(*cene[0]);
    EXPECT_NEAR((y1 - y0) / z.donusum->s, d.jh, 1e-9) << d.kavrama_cap;
    // The inner end of the clamped length and the jaw face.
    EXPECT_NEAR((cene[0]->k[0] - z.donusum->x0) / z.donusum->s, -90, 1e-9);
    EXPECT_NEAR((cene[0]->k[2] - z.donusum->x0) / z.donusum->s, -60, 1e-9);
    // The mirrored jaw: its first corner is the lower one on the screen.
    EXPECT_GT(cene[1]->k[1], z.donusum->ym);
    EXPECT_LT(cene[1]->k[1], cene[1]->k[3]);
  }
}

TEST(CiziciCerceve, PartViewAndViewsBeyondTheSetupsDrawNoSetupThings) {
  Profil pr = mil(-80, 12.5);
  Proje p = proje_();
  Baglama b = baglama(1);
  b.punta = true;
  b.kavrama_cap = 25;
  p.baglamalar = {b};
  for (int gorunum : {0, 2, 7, -1}) {
    KayitTuvali c(800, 400);
    Cizici z(c);
    z.ciz(&pr, &p, gorunum);
    ASSERT_TRUE(z.donusum) << gorunum;
    EXPECT_EQ(z.donusum->b, nullptr);
    EXPECT_DOUBLE_EQ(z.donusum->ym, 44 + (400 - 44 - 40) / 2.0);
    EXPECT_TRUE(bul(c, "dikdortgen", "fill", BOLGE).empty());
    EXPECT_TRUE(bul(c, "dikdortgen", "fill", CENE).empty());
    EXPECT_EQ(yazi(c, "punta"), nullptr);
    // The Z0 mark at u = 0, the part's finished right face.
    auto sifir = bul(c, "cizgi", "width", "2");
    auto z0 = std::find_if(sifir.begin(), sifir.end(), [](auto* k) { return k->kw.metin("fill") == EKSEN; });
    ASSERT_NE(z0, sifir.end());
    EXPECT_DOUBLE_EQ((*z0)->k[0], z.donusum->x0);
  }
}

TEST(CiziciCerceve, NoProjectDrawsThePartAlone) {
  Profil pr = mil(-80, 12.5);
  KayitTuvali c(800, 400);
  Cizici z(c);
  z.ciz(&pr);
  ASSERT_TRUE(z.donusum);
  EXPECT_TRUE(bul(c, "cokgen", "fill", HAM_DOLGU).empty());
  EXPECT_EQ(bul(c, "cokgen", "fill", DOLGU).size(), 1u);
  for (const auto& k : c.komutlar)
    if (k.tur == "yazi") {
      EXPECT_NE(k.kw.metin("text").rfind("Ham:", 0), 0u);
    }
}

struct StokDurumu {
  const char* ad;
  std::string tur;
  double ilk_z0;  // isleme_z0 of the first setup
  int baglama_sayisi;
  V beklenen;  // u, r of the stock polygon's corners; empty: no stock drawn
};

TEST(CiziciCerceve, SecondSetupFindsTheStockTheFirstLeft) {
  const StokDurumu durumlar[] = {
      {"bar up to the first setup's end", "cubuk", -40, 2, {-119, 0, -119, 30, -40, 30, -40, 0}},
      {"tube keeps its bore", "boru", -40, 2, {-119, 10, -119, 30, -40, 30, -40, 10}},
      {"ends at the right stock end", "cubuk", 5, 2, {-119, 0, -119, 30, 1, 30, 1, 0}},
      {"nothing right of the left end", "cubuk", -119, 2, {}},
      {"single setup: the whole stock", "cubuk", -40, 1, {-119, 0, -119, 30, 1, 30, 1, 0}},
  };
  for (const auto& d : durumlar) {
    Profil pr = mil(-100, 20);
    Proje p = proje_();
    p.ham.tur = d.tur;
    p.ham.cap = 60;
    p.ham.ic_cap = 20;
    p.ham.boy = 120;
    p.ham.sag_pay = 1;
    Baglama b1 = baglama(1);
    b1.isleme_z0 = d.ilk_z0;
    p.baglamalar = {b1};
    if (d.baglama_sayisi == 2) p.baglamalar.push_back(baglama(2));
    KayitTuvali c(800, 400);
    Cizici z(c);
    z.ciz(&pr, &p, 2);
    auto dolgu = bul(c, "cokgen", "fill", HAM_DOLGU);
    if (d.beklenen.empty()) {
      EXPECT_TRUE(dolgu.empty()) << d.ad;
      continue;
    }
    ASSERT_EQ(dolgu.size(), 2u) << d.ad;
    const Donusum& t = *z.donusum;
    V ur;
    for (std::size_t i = 0; i + 1 < dolgu[0]->k.size(); i += 2) {
      ur.push_back((dolgu[0]->k[i] - t.x0) / t.s);
      ur.push_back((t.ym - dolgu[0]->k[i + 1]) / t.s);
    }
    ASSERT_EQ(ur.size(), d.beklenen.size()) << d.ad;
    for (std::size_t i = 0; i < ur.size(); ++i) EXPECT_NEAR(ur[i], d.beklenen[i], 1e-9) << d.ad << " " << i;
  }
}

TEST(CiziciCerceve, TurnedRoundSetupPutsThePartsLeftEndAtZero) {
  Profil pr = mil(-80, 12.5);
  pr.parcalar.emplace_back("dogru", Nokta2{-70, 5}, Nokta2{-70, 12.5}, nullptr, "DUZLEM");
  Proje p = proje_();
  Baglama b = baglama(1);
  b.ters = true;
  b.kavrama_cap = 25;
  b.cene_yuzu_z = -30;
  p.baglamalar = {b};
  KayitTuvali c(800, 400);
  Cizici z(c);
  z.ciz(&pr, &p, 1);
  ASSERT_TRUE(z.donusum);
  EXPECT_TRUE(z.donusum->ters);
  const Donusum& t = *z.donusum;
  // The element at z_min + 10 is drawn at u = -10.
  auto l = bul(c, "cizgi", "width", "2");
  std::vector<double> us;
  for (auto* k : l) us.push_back((k->k[0] - t.x0) / t.s);
  EXPECT_NE(std::find_if(us.begin(), us.end(), [](double u) { return std::abs(u + 10) < 1e-9; }), us.end());
  // The part spans u -80 .. 0 with its left end (z -80) at 0.
  auto dolgu = bul(c, "cokgen", "fill", DOLGU);
  ASSERT_EQ(dolgu.size(), 1u);
  EXPECT_NEAR((dolgu[0]->k[0] - t.x0) / t.s, 0, 1e-9);
  // The cursor reads the drawing's u.
  auto im = z.imlec(t.x0 - 10 * t.s, t.ym);
  EXPECT_NEAR(im->first, -10, 1e-9);
}

TEST(CiziciCerceve, TailstockWidensTheSceneByEighteenMillimetres) {
  Profil pr = mil(-80, 12.5);
  Proje p = proje_();
  Baglama b = baglama(1);
  b.kavrama_cap = 25;
  b.cene_yuzu_z = -60;
  p.baglamalar = {b};
  KayitTuvali c(1000, 1000);
  Cizici z(c);
  z.ciz(&pr, &p, 1);
  const double s_yok = z.donusum->s;
  // Scene -112 .. 0: the chuck body starts 22 behind the clamped 30 mm.
  EXPECT_DOUBLE_EQ(s_yok, 880 / 112.0);
  p.baglamalar[0].punta = true;
  z.ciz(&pr, &p, 1);
  const Donusum t = *z.donusum;
  EXPECT_DOUBLE_EQ(t.s, 880 / 130.0);
  // The axis runs 5 mm + 10 px past the tailstock room.
  auto eksen = bul(c, "cizgi", "dash", "10 4 2 4");
  ASSERT_EQ(eksen.size(), 1u);
  EXPECT_DOUBLE_EQ(eksen[0]->k[2], t.x0 + t.s * 23 + 10);
  // The diameter dimension stands 20 px right of the part, not of the room.
  auto cap = yazi(c, "Ø25");
  ASSERT_NE(cap, nullptr);
  EXPECT_DOUBLE_EQ(cap->k[0], t.x0 + 20 + 4);
  // The centre's tip touches the part's right end on the axis.
  auto merkez = bul(c, "cokgen", "fill", "#334155");
  ASSERT_EQ(merkez.size(), 1u);
  EXPECT_EQ(merkez[0]->k, (V{t.x0, t.ym, t.x0 + 16, t.ym - 9, t.x0 + 16, t.ym + 9}));
  const TuvalKomutu* etiket = yazi(c, "punta");
  ASSERT_NE(etiket, nullptr);
  EXPECT_EQ(etiket->kw.metin("anchor"), "nw");
}

TEST(CiziciKatman, WorkZeroFollowsTheFaceTheSetupZeroesOn) {
  struct Durum {
    const char* ad;
    bool ters;
    std::string sifir;
    double u;
  };
  const Durum durumlar[] = {
      {"finished face", false, "bitmis_alin", 0},
      {"raw face, right allowance 2", false, "ham_alin", 2},
      {"turned round, finished face", true, "bitmis_alin", 0},
      {"turned round, raw face, left allowance 3", true, "ham_alin", 3},
  };
  for (const auto& d : durumlar) {
    Profil pr = mil(-80, 12.5);
    Proje p = proje_();
    p.ham.cap = 30;
    p.ham.boy = 85;
    p.ham.sag_pay = 2;
    p.ham.sol_pay = 3;
    Baglama b = baglama(1);
    b.ters = d.ters;
    b.sifir = d.sifir;
    b.kavrama_cap = 25;
    p.baglamalar = {b};
    KayitTuvali c(800, 400);
    Cizici z(c);
    z.ciz(&pr, &p, 1);
    const TuvalKomutu* etiket = yazi(c, "Z0");
    ASSERT_NE(etiket, nullptr) << d.ad;
    EXPECT_NEAR((etiket->k[0] - 3 - z.donusum->x0) / z.donusum->s, d.u, 1e-9) << d.ad;
    EXPECT_EQ(etiket->kw.bul("font")->yazi_tipi()->stil, "bold");
  }
}

TEST(CiziciKatman, ChuckLabelNamesTheMainOrTheCounterChuck) {
  for (auto [tur, etiket] : {std::pair{"ayna", "ayna"}, std::pair{"karsi_ayna", "karşı ayna"}}) {
    Profil pr = mil(-80, 12.5);
    Proje p = proje_();
    Baglama b = baglama(1);
    b.tur = tur;
    b.kavrama_cap = 25;
    b.cene_yuzu_z = -60;
    p.baglamalar = {b};
    KayitTuvali c(800, 400);
    Cizici z(c);
    z.ciz(&pr, &p, 1);
    const TuvalKomutu* k = yazi(c, etiket);
    ASSERT_NE(k, nullptr) << tur;
    EXPECT_EQ(k->kw.metin("anchor"), "sw");
    const Donusum& t = *z.donusum;
    EXPECT_DOUBLE_EQ(k->k[0], t.x0 + t.s * -90);
    EXPECT_DOUBLE_EQ(k->k[1], t.ym - t.s * (12.5 + 10) - 4);
  }
}

TEST(CiziciKatman, SelectionShowsAboveTheAxisOnlyAndUnsortedElementsAreInner) {
  Profil pr = mil(-80, 12.5);
  pr.parcalar[2].taraf = "";
  KayitTuvali c(800, 400);
  Cizici z(c);
  z.ciz(&pr, nullptr, 0, &pr.parcalar[1]);
  auto secim = bul(c, "cizgi", "fill", SECIM);
  ASSERT_EQ(secim.size(), 1u);
  EXPECT_EQ(secim[0]->kw.metin("width"), "4");
  EXPECT_LT(secim[0]->k[1], z.donusum->ym);
  EXPECT_EQ(bul(c, "cizgi", "fill", "#9CA3AF").size(), 3u);
  EXPECT_EQ(bul(c, "cizgi", "fill", DIS_RENK).size(), 1u);
  auto ic = bul(c, "cizgi", "fill", IC_RENK);
  ASSERT_EQ(ic.size(), 1u);
  EXPECT_EQ(ic[0]->kw.metin("width"), "2");
  // A copy of the element is another element: nothing is highlighted.
  Parca2 kopya = pr.parcalar[1];
  z.ciz(&pr, nullptr, 0, &kopya);
  EXPECT_TRUE(bul(c, "cizgi", "fill", SECIM).empty());
}

TEST(CiziciKatman, CaptionAndDimensionTextsUseTheShortNumberForm) {
  Profil pr = mil(-80, 12.5);
  Proje p = proje_();
  p.ham.tur = "boru";
  p.ham.cap = 60;
  p.ham.ic_cap = 20;
  p.ham.boy = 120;
  KayitTuvali c(800, 400);
  Cizici z(c);
  z.ciz(&pr, &p, 0);
  const TuvalKomutu* ham = yazi(c, "Ham: Boru / delikli ham Ø60 × 120");
  ASSERT_NE(ham, nullptr);
  EXPECT_EQ(ham->k, (V{8, 8}));
  EXPECT_EQ(ham->kw.metin("fill"), HAM_CIZGI);
  const TuvalKomutu* boy = yazi(c, "80");
  ASSERT_NE(boy, nullptr);
  EXPECT_FALSE(boy->kw.var_mi("anchor"));
  EXPECT_EQ(*boy->kw.bul("font")->yazi_tipi(), (YaziTipi{"Segoe UI", 9, ""}));
  ASSERT_NE(yazi(c, "Ø25"), nullptr);

  // A kind missing from the table leaves its label empty.
  p.ham.tur = "yok";
  p.ham.ic_cap = 0;
  p.ham.cap = 12.5;
  z.ciz(&pr, &p, 0);
  EXPECT_NE(yazi(c, "Ham:  Ø12.5 × 120"), nullptr);
}

TEST(CiziciKatman, NumbersHaveAtMostTwoDecimals) {
  const std::pair<double, const char*> durumlar[] = {{40, "40"}, {12.5, "12.5"}, {3.14159, "3.14"}, {-0.001, "0"}};
  for (auto [v, metin] : durumlar) EXPECT_EQ(_f(v, 2), metin) << v;
}

// One line per command: kind and what tells its layer.
std::vector<std::string> ozet(const KayitTuvali& c) {
  std::vector<std::string> l;
  for (const auto& k : c.komutlar) {
    std::string s = k.tur;
    if (k.tur == "yazi")
      s += " " + k.kw.metin("text");
    else if (k.kw.metin("fill").empty())
      s += " outline " + k.kw.metin("outline");
    else
      s += " " + k.kw.metin("fill");
    l.push_back(s);
  }
  return l;
}

TEST(CiziciKatman, LayersComeInTheirFixedOrder) {
  Profil pr = mil(-80, 12.5);
  pr.parcalar.pop_back();
  Proje p = proje_();
  p.ham.cap = 30;
  p.ham.boy = 85;
  Baglama b = baglama(1);
  b.kavrama_cap = 25;
  b.cene_yuzu_z = -60;
  b.isleme_z0 = -50;
  b.punta = true;
  p.baglamalar = {b};
  KayitTuvali c(800, 400);
  Cizici z(c);
  z.ciz(&pr, &p, 1);
  const std::vector<std::string> beklenen = {
      "dikdortgen #FEF9C3",      "yazi 1. bağlamada işlenecek bölge",
      "cokgen #FED7AA",          "cokgen #FED7AA",
      "cokgen outline #EA580C",  "cokgen outline #EA580C",
      "cokgen #EEF2F7",          "cokgen #DBEAFE",
      "cizgi #EF4444",           "cizgi #9CA3AF",
      "cizgi #2563EB",           "cizgi #9CA3AF",
      "cizgi #2563EB",           "dikdortgen #94A3B8",
      "dikdortgen #475569",      "dikdortgen #94A3B8",
      "dikdortgen #475569",      "yazi ayna",
      "cokgen #334155",          "dikdortgen #64748B",
      "yazi punta",              "cizgi #EF4444",
      "yazi Z0",                 "cizgi #374151",
      "yazi 80",                 "cizgi #374151",
      "yazi Ø25",                "yazi Ham: Dolu çubuk Ø30 × 85",
  };
  EXPECT_EQ(ozet(c), beklenen);
  // Band and stock outline details.
  const TuvalKomutu& bant = c.komutlar[0];
  EXPECT_EQ(bant.kw.metin("outline", "yok"), "");
  const Donusum& t = *z.donusum;
  const double r_max = 22.5;  // the jaws' top: clamping radius 12.5 + jaw 10
  EXPECT_EQ(bant.k, (V{t.x0 - 50 * t.s, t.ym - t.s * r_max - 8, t.x0, t.ym + t.s * r_max + 8}));
  EXPECT_EQ(c.komutlar[1].k, (V{t.x0 - 25 * t.s, t.ym - t.s * r_max - 22}));
  EXPECT_EQ(*c.komutlar[4].kw.bul("dash")->sayilar(), (V{6, 3}));
  EXPECT_EQ(c.komutlar[4].kw.metin("fill", "yok"), "");
  // The length dimension lies 22 px below the lowest drawn point.
  EXPECT_DOUBLE_EQ(c.komutlar[23].k[1], t.ym + t.s * r_max + 22);
  EXPECT_EQ(c.komutlar[23].kw.metin("arrow"), "both");
}

TEST(CiziciKatman, EveryCallPassesOneFlatListOfNumbers) {
  Profil pr = mil(-80, 12.5);
  Proje p = proje_();
  p.ham.cap = 30;
  p.ham.boy = 85;
  Baglama b = baglama(1);
  b.kavrama_cap = 25;
  b.punta = true;
  p.baglamalar = {b};
  KayitTuvali c(800, 400);
  Cizici z(c);
  z.ciz(&pr, &p, 1);
  for (const auto& k : c.komutlar) {
    if (k.tur == "yazi") {
      EXPECT_EQ(k.k.size(), 2u);
    } else {
      EXPECT_EQ(k.k.size() % 2, 0u) << k.tur;
      EXPECT_GE(k.k.size(), 4u) << k.tur;
    }
    for (double v : k.k) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(CiziciImlec, NothingBeforeADrawingAndTheDiameterOnBothSides) {
  KayitTuvali c(800, 400);
  Cizici z(c);
  EXPECT_FALSE(z.imlec(100, 100));
  z.ciz(nullptr);
  EXPECT_FALSE(z.imlec(100, 100));
  EXPECT_TRUE(c.komutlar.empty());

  Profil pr = mil(-80, 12.5);
  z.ciz(&pr);
  const Donusum& t = *z.donusum;
  auto eksen = z.imlec(t.x0 - 40 * t.s, t.ym);
  ASSERT_TRUE(eksen);
  EXPECT_NEAR(eksen->first, -40, 1e-9);
  EXPECT_EQ(eksen->second, 0.0);
  auto ust = z.imlec(t.x0, t.ym - 5 * t.s);
  auto alt = z.imlec(t.x0, t.ym + 5 * t.s);
  EXPECT_NEAR(ust->second, 10, 1e-9);
  EXPECT_NEAR(alt->second, 10, 1e-9);

  // A later drawing without analysis forgets the transform.
  z.ciz(nullptr);
  EXPECT_FALSE(z.imlec(100, 100));
}

TEST(CiziciHata, SceneWithoutPointsIsAnErrorAfterTheCanvasWasCleared) {
  Profil pr = mil(-80, 12.5);
  pr.donguler.clear();
  KayitTuvali c(800, 400);
  Cizici z(c);
  Profil dolu = mil(-80, 12.5);
  z.ciz(&dolu);
  ASSERT_FALSE(c.komutlar.empty());
  Proje p = proje_();
  EXPECT_THROW(z.ciz(&pr, &p, 0), KullaniciHatasi);
  EXPECT_TRUE(c.komutlar.empty());
  EXPECT_FALSE(z.donusum);
  // A stock alone is enough to draw.
  p.ham.cap = 30;
  p.ham.boy = 85;
  EXPECT_NO_THROW(z.ciz(&pr, &p, 0));
  EXPECT_TRUE(z.donusum);
}

TEST(CiziciHata, TailstockWithoutPartOrStockEndFailsAfterTheChuck) {
  Profil pr = mil(-80, 12.5);
  pr.donguler.clear();
  Proje p = proje_();
  Baglama b = baglama(1);
  b.kavrama_cap = 25;
  b.punta = true;
  p.baglamalar = {b};
  KayitTuvali c(800, 400);
  Cizici z(c);
  EXPECT_THROW(z.ciz(&pr, &p, 1), KullaniciHatasi);
  EXPECT_TRUE(z.donusum);
  EXPECT_EQ(bul(c, "dikdortgen", "fill", CENE).size(), 2u);
  EXPECT_EQ(yazi(c, "punta"), nullptr);
}

TEST(CiziciHata, CanvasOfAtMostOneHundredTwentyPixelsDrawsNothing) {
  Profil pr = mil(-80, 12.5);
  for (int w : {1, 100, 119, 120}) {
    KayitTuvali c(w, 400);
    Cizici z(c);
    z.ciz(&pr);
    EXPECT_TRUE(c.komutlar.empty()) << w;
    EXPECT_FALSE(z.donusum) << w;
    EXPECT_FALSE(z.imlec(10, 10)) << w;
  }
  KayitTuvali c(121, 50);
  Cizici z(c);
  z.ciz(&pr);
  ASSERT_TRUE(z.donusum);
  EXPECT_GT(z.donusum->s, 0);
  // A low canvas is drawn as if 100 px high.
  EXPECT_DOUBLE_EQ(z.donusum->ym, 44 + (100 - 44 - 40) / 2.0);
}

}  // namespace
}  // namespace redav::profil_cizim
