#include "toolpath/finis/yan.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "finis_fikstur.hpp"
#include "toolpath/finis/uc_acisi.hpp"
#include "toolpath/finis/yan_stok.hpp"

namespace redav {
namespace {

using test::profil_stok;

const GuvenliMesafeler kGm{};

double ro_at(const Stok& S, double U) { return S.ro[static_cast<std::size_t>(S.indeks(U))]; }

// ---- Side-frame stock

TEST(YanStok, ShoulderGivesEachRingTheFaceNearestTheTool) {
  const Stok s = profil_stok(-40, 0, 0.1, [](double u) { return u > -20 ? 10.0 : 20.0; });
  const Stok S = _yan_stok(s, 0.0, 25.0, 0.05);
  EXPECT_EQ(S.u0, 0.0);
  EXPECT_EQ(S.sutun_sayisi(), 501);
  struct Halka {
    double U, ust;
    bool dolu;
  };
  for (const Halka& h : std::vector<Halka>{{0, 0, true}, {5, 0, true}, {10, 0, true}, {10.05, -20, true},
                         {20, -20, true}, {20.05, -41, false}, {25, -41, false}}) {
    SCOPED_TRACE(h.U);
    const Indeks j = S.indeks(h.U);
    EXPECT_NEAR(S.ro[static_cast<std::size_t>(j)], h.ust, 1e-9);
    EXPECT_EQ(S.ri[static_cast<std::size_t>(j)], -41.0);
    EXPECT_EQ(S.dolu(j), h.dolu);
  }
}

TEST(YanStok, MaterialBehindAGapIsNotSeen) {
  // Radius 10 near the face, a neck of radius 5 behind it, radius 10 again.
  const Stok s = profil_stok(-20, 0, 0.1, [](double u) { return u > -5 ? 10.0 : (u > -10 ? 5.0 : 10.0); });
  const Stok S = _yan_stok(s, 0.0, 12.0, 0.05);
  EXPECT_NEAR(ro_at(S, 8.0), 0.0, 1e-9);
  EXPECT_NEAR(ro_at(S, 4.0), 0.0, 1e-9);
  EXPECT_FALSE(S.dolu(S.indeks(11.0)));
}

TEST(YanStok, BoresAndColumnsOutsideTheRingsAreRespected) {
  // A tube of bore 6 from -10 to 0, solid behind it.
  const Stok s = profil_stok(-20, 0, 0.1, [](double) { return 10.0; },
                             [](double u) { return u > -10 ? 6.0 : 0.0; });
  const Stok S = _yan_stok(s, 0.0, 12.0, 0.05);
  EXPECT_NEAR(ro_at(S, 6.0), 0.0, 1e-9);   // the bore's own radius belongs to the tube
  EXPECT_NEAR(ro_at(S, 5.95), -10.0, 1e-9);  // inside the bore the solid part is seen
  // Rings 12 .. 20 lie above all material: nothing to see.
  const Stok U = _yan_stok(s, 12.0, 20.0, 0.05);
  for (Indeks j = 0; j < U.sutun_sayisi(); ++j) EXPECT_FALSE(U.dolu(j));
}

TEST(YanStok, EmptyStockHasNoRingWithMaterial) {
  const Stok bos = Stok::bos(-10, 0, 0.1);
  const Stok S = _yan_stok(bos, 0.0, 5.0, 0.05);
  for (Indeks j = 0; j < S.sutun_sayisi(); ++j) {
    EXPECT_EQ(S.ro[static_cast<std::size_t>(j)], -1.0);
    EXPECT_FALSE(S.dolu(j));
  }
}

TEST(YanStok, ManyColumnsOverOneLongShoulderStayFast) {
  // 40 000 columns all spanning the same rings: each ring takes one top.
  const Stok s = profil_stok(-400, 0, 0.01, [](double) { return 50.0; });
  const Stok S = _yan_stok(s, 0.0, 60.0, 0.05);
  EXPECT_NEAR(ro_at(S, 30.0), 0.0, 1e-9);
}

// ---- Recess mouth

TEST(YanAgiz, Table) {
  struct Durum {
    const char* ad;
    Poligon2 zs;
    std::optional<double> agiz;
  };
  const std::vector<Durum> tablo = {
      {"V-shaped pit", {{20, 0}, {15, -5}, {10, 0}}, 5.0},
      {"flat bottom with sharp corners", {{20, 0}, {20, -5}, {10, -5}, {10, 0}}, 10.0},
      {"flat bottom, narrow", {{12.5, 0}, {12.5, -5}, {10, -5}, {10, 0}}, 2.5},
      {"wall through a single lowest point", {{20, 0}, {15, -5}, {15, 0}}, 2.5},
      {"wall at the start", {{15, 0}, {15, -5}, {20, 0}}, 2.5},
      {"shallower than 0.001", {{20, 0}, {15, -0.0009}, {10, 0}}, std::nullopt},
      {"crossed on one side only", {{20, 0}, {15, -5}, {10, -5}}, std::nullopt},
      {"two points", {{20, 0}, {10, -5}}, std::nullopt},
  };
  for (const Durum& d : tablo) {
    SCOPED_TRACE(d.ad);
    const auto a = _yan_agiz(d.zs);
    ASSERT_EQ(a.has_value(), d.agiz.has_value());
    if (a) {
      EXPECT_NEAR(*a, *d.agiz, 1e-12);
    }
  }
}

// ---- Insert-angle check

Takim kalem(double kr, double eps, std::string tur = "dis_kalem") {
  Takim t;
  t.tur = std::move(tur);
  t.yaklasma = kr;
  t.uc_aci = eps;
  t.uc_kodu = "DNMG";
  return t;
}

TEST(UcAcisiKontrol, Table) {
  struct Durum {
    const char* ad;
    Zincir zin;
    Takim t;
    bool ic;
    std::vector<std::string> uy;
  };
  const std::vector<Durum> tablo = {
      {"45° descent for a 55° insert", {{10, 20}, {5, 15}, {0, 15}}, kalem(95, 55), false,
       {"Uç açısı yetersiz: profilde 45° iniş var; DNMG (κr 95°, ε 55°) en çok 28° inebilir — arka kenar parçaya "
        "sürter. Daha ince uç (ör. V 35°, κr 93°) seçin."}},
      {"3.4° descent passes the defaults", {{10, 20}, {0, 20 - 10 * std::tan(3.4 * M_PI / 180)}}, kalem(0, 0), false,
       {}},
      {"3.6° descent fails the defaults", {{10, 20}, {0, 20 - 10 * std::tan(3.6 * M_PI / 180)}}, kalem(0, 0), false,
       {"Uç açısı yetersiz: profilde 4° iniş var; DNMG (κr 95°, ε 80°) en çok 3° inebilir — arka kenar parçaya "
        "sürter. Daha ince uç (ör. V 35°, κr 93°) seçin."}},
      {"round insert", {{10, 20}, {5, 15}, {0, 15}}, [] { Takim t = kalem(95, 55); t.uc_sekil = "R"; return t; }(),
       false, {}},
      {"grooving tool", {{10, 20}, {5, 15}, {0, 15}}, kalem(95, 55, "dis_kanal"), false, {}},
      {"shoulder for κr 75", {{10, 15}, {5, 15}, {5, 20}, {0, 20}}, kalem(75, 55), false,
       {"Yaklaşma açısı κr 75° — profildeki 90° omuz bu tutucuyla tam işlenemez."}},
      {"κr 90 never gets the rise text", {{10, 15}, {5, 15}, {5, 20}, {0, 20}}, kalem(90, 55), false, {}},
      {"inner: outward step descends", {{10, 15}, {5, 15}, {5, 20}, {0, 20}}, kalem(95, 55, "ic_kalem"), true,
       {"Uç açısı yetersiz: profilde 90° iniş var; DNMG (κr 95°, ε 55°) en çok 28° inebilir — arka kenar parçaya "
        "sürter. Daha ince uç (ör. V 35°, κr 93°) seçin."}},
      {"segments toward +u are ignored", {{0, 20}, {10, 0}}, kalem(95, 55), false, {}},
      {"one point", {{0, 20}}, kalem(95, 55), false, {}},
  };
  for (const Durum& d : tablo) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(uc_acisi_kontrol(d.zin, &d.t, d.ic), d.uy);
  }
  EXPECT_TRUE(uc_acisi_kontrol({{10, 20}, {5, 15}}, nullptr, false).empty());
  Takim adsiz = kalem(95, 55);
  adsiz.uc_kodu.clear();
  EXPECT_NE(uc_acisi_kontrol({{10, 20}, {5, 15}}, &adsiz, false).at(0).find("iniş var;  (κr"), std::string::npos);
}

// ---- Side paths

// The right face of a bar of radius 30 (u -40 .. 0) holds a groove between
// radii `ic_r` and `dis_r`, `derin` deep. The walls lie between ring
// centres of the side-frame stock.
struct AlinOlugu {
  double ic_r = 10.02, dis_r = 19.98, derin = 5;
  Stok stok() const { return profil_stok(-40, 0, 0.05, [](double) { return 30.0; }); }
  Zincir zincir() const { return {{0, dis_r}, {-derin, dis_r}, {-derin, ic_r}, {0, ic_r}}; }
  // Side-frame stock and part over rings 0 .. 40: the top seen from +u.
  Stok yan(bool parca) const {
    Stok S = Stok::bos(0, 40, 0.05);
    for (Indeks j = 0; j < S.sutun_sayisi(); ++j) {
      const double U = S.u(j);
      const auto k = static_cast<std::size_t>(j);
      S.ri[k] = -41;
      S.ro[k] = U > 30 + 1e-9 ? -41 : (parca && U > ic_r + 1e-9 && U < dis_r - 1e-9 ? -derin : 0.0);
    }
    return S;
  }
};

// The setup-frame moves of a turned tool, back in the side frame as an
// ordinary outer tool's moves.
std::vector<Hareket> yan_cercevede(const std::vector<Hareket>& h, bool disa) {
  std::vector<Hareket> out;
  for (const Hareket& m : h) {
    const double u = disa ? -m.u : m.u, cu = disa ? -m.cu : m.cu;
    out.emplace_back(m.g, m.r, u, m.cr, cu, m.f, "dis");
  }
  return out;
}

Takim turned(std::string tur = "dis_kalem", double uc_r = 0.4) {
  Takim t;
  t.tur = std::move(tur);
  t.uc_r = uc_r;
  t.bakis = "aynaya";
  t.uc_sekil = "R";  // no insert-angle texts unless a test wants them
  return t;
}

TEST(YanYol, RefusesAChainOfFewerThanTwoPoints) {
  const AlinOlugu o;
  for (const Zincir& z : {Zincir{}, Zincir{{0, 10}}}) {
    const YolSonucu y = yan_yol(o.stok(), o.stok(), z, turned(), {{"f", 0.1}, {"ap", 1}}, kGm);
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, std::vector<std::string>{"Geometri seçilmedi."});
  }
}

TEST(YanYol, RoughingAndFinishingAFaceGrooveNeverCutIntoThePart) {
  const AlinOlugu o;
  const Stok S = o.yan(false), H = o.yan(true);
  for (bool kaba : {true, false}) {
    SCOPED_TRACE(kaba);
    const YolSonucu y = yan_yol(o.stok(), o.stok(), o.zincir(), turned(), {{"f", 0.1}, {"ap", 1.0}}, kGm, kaba);
    ASSERT_FALSE(y.hareketler.empty());
    EXPECT_TRUE(y.uyarilar.empty());
    for (const Hareket& m : y.hareketler) EXPECT_EQ(m.tur, "yan");
    const std::vector<Hareket> h = yan_cercevede(y.hareketler, false);
    EXPECT_TRUE(test::oyuklar(S, H, h, 0.4).empty());
    if (kaba) {
      Stok k = S.kopya();
      test::uygula(k, h, 0.4, 0.01);
      EXPECT_NEAR(ro_at(k, 15.0), -5.0, 0.05);  // the floor is reached
    }
  }
}

TEST(YanYol, AllowancesAreExchangedForTheSideFrame) {
  const AlinOlugu o;
  const Json tek{{"f", 0.1}, {"ap", 1.0}, {"pay_x", 0.4}, {"pay_z", 0.3}};
  const Json once = tek;
  const YolSonucu y = yan_yol(o.stok(), o.stok(), o.zincir(), turned(), tek, kGm, true);
  EXPECT_EQ(tek, once);
  Stok k = o.yan(false);
  test::uygula(k, yan_cercevede(y.hareketler, false), 0.4, 0.01);
  // pay_z stays on the floor (along the axis), half of pay_x (0.2) on the
  // walls: the ring 0.13 from the inner wall keeps its material.
  EXPECT_NEAR(ro_at(k, 15.0), -5.0 + 0.3, 0.02);
  EXPECT_EQ(ro_at(k, 10.15), 0.0);

  const YolSonucu payli_degil = yan_yol(o.stok(), o.stok(), o.zincir(), turned(), {{"f", 0.1}, {"ap", 1.0}}, kGm);
  Stok d = o.yan(false);
  test::uygula(d, yan_cercevede(payli_degil.hareketler, false), 0.4, 0.01);
  EXPECT_LT(ro_at(d, 10.15), -4.0);
}

TEST(YanYol, ChainDirectionDoesNotMatter) {
  const AlinOlugu o;
  Zincir ters = o.zincir();
  std::ranges::reverse(ters);
  const Json tek{{"f", 0.1}, {"ap", 1.0}};
  EXPECT_EQ(yan_yol(o.stok(), o.stok(), ters, turned(), tek, kGm).hareketler,
            yan_yol(o.stok(), o.stok(), o.zincir(), turned(), tek, kGm).hareketler);
}

TEST(YanYol, ToolFacingAwayFromTheChuckMirrorsTheAxis) {
  // A groove in the chuck-side face of a collar (u 0 .. 20, radius 30).
  const Stok yaka = profil_stok(0, 20, 0.05, [](double) { return 30.0; });
  const Zincir zin{{0, 20}, {5, 20}, {5, 10}, {0, 10}};
  const Json tek{{"f", 0.1}, {"ap", 1.0}};
  const YolSonucu y = yan_yol(yaka, yaka, zin, turned(), tek, kGm, true, true);
  ASSERT_FALSE(y.hareketler.empty());
  Zincir ayna = zin;
  for (Nokta2& p : ayna) p.z = -p.z;
  const YolSonucu a = yan_yol(yaka.ters(0.0), yaka, ayna, turned(), tek, kGm, true, false);
  ASSERT_EQ(y.hareketler.size(), a.hareketler.size());
  for (std::size_t i = 0; i < a.hareketler.size(); ++i) {
    EXPECT_EQ(y.hareketler[i].u, -a.hareketler[i].u);
    EXPECT_EQ(y.hareketler[i].cu, -a.hareketler[i].cu);
    EXPECT_EQ(y.hareketler[i].r, a.hareketler[i].r);
  }
  // Nothing is cut into the collar beyond the groove floor at u = 5.
  for (const Hareket& m : y.hareketler) EXPECT_LE(m.cu, 5.0 - 0.4 + 1e-9);
}

TEST(YanYol, WarningsInOrder) {
  const AlinOlugu o;
  // The chain turns outward again at its end (a second face at radius 12).
  const Zincir geri{{0, 20}, {-5, 20}, {-5, 10}, {-2, 10}, {-2, 12}, {-1, 12}, {-1, 14}, {0, 14}};
  Takim t = turned();
  t.uc_sekil.clear();
  const YolSonucu y = yan_yol(o.stok(), o.stok(), geri, t, {{"f", 0.1}, {"ap", 1.0}}, kGm, false);
  ASSERT_EQ(y.uyarilar.size(), 2u);
  EXPECT_EQ(y.uyarilar[0],
            "Seçili zincir yarıçap yönünde geri dönüyor (aynı çapta iki yüzey) — dönük takım bu bölümü tam "
            "işleyemez; zinciri girintiyle sınırlayın.");
  EXPECT_EQ(y.uyarilar[1].rfind("Uç açısı yetersiz: girintide 90° iniş var; ", 0), 0u);
  EXPECT_FALSE(y.hareketler.empty());
}

TEST(YanYol, GroovingToolWiderThanTheMouth) {
  struct Durum {
    double acik, genislik;
    bool uyari;
  };
  for (const Durum& d : {Durum{2.5, 3.0, true}, Durum{3.0, 3.0, false}, Durum{3.0, 3.0 + 1e-7, false}}) {
    AlinOlugu o;
    o.dis_r = 20;
    o.ic_r = 20 - d.acik;
    Takim t = turned("dis_kanal", 0.2);
    t.genislik = d.genislik;
    const YolSonucu y = yan_yol(o.stok(), o.stok(), o.zincir(), t, {{"f", 0.1}, {"ap", 1.0}}, kGm, false);
    const std::string beklenen = "Kanal takımı genişliği 3 mm, girinti ağzı ≈ 2.50 mm — takım sığmaz.";
    EXPECT_EQ(!y.uyarilar.empty() && y.uyarilar.back() == beklenen, d.uyari) << d.acik;
  }
  // An outer turning tool gets no mouth check.
  AlinOlugu dar;
  dar.dis_r = 20;
  dar.ic_r = 17.5;
  EXPECT_TRUE(yan_yol(dar.stok(), dar.stok(), dar.zincir(), turned(), {{"f", 0.1}}, kGm, false).uyarilar.empty());
}

}  // namespace
}  // namespace redav
