// The front view of a tool and its polygons in the half-section plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/parametrik/parametrik.hpp"
#include "takim3b_fikstur.hpp"
#include "toolpath/takim3b/konum.hpp"
#include "toolpath/takim3b/model.hpp"
#include "toolpath/takim3b/on_gorunus.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
using test::takim;

// A flat triangle at height y with its ref at height ry.
KatiYuz duz(double y, double ry, Rgb renk, double u = 0.0) {
  return {{{u, 0, y}, {u + 2, 0, y}, {u, 3, y}}, renk, {u + 0.5, 1, ry}};
}

std::vector<Rgb> renkler(const RenkliPoligonlar& v) {
  std::vector<Rgb> r;
  for (const auto& [p, c] : v) r.push_back(c);
  return r;
}

TEST(Takim3BOnGorunus, FlatFacesOnTheirBodysUpperSide) {
  KatiYuz egri = duz(0.0, -1.0, KARBUR);
  egri.noktalar[2][2] = 1e-9;  // a spread of 1e-9: not flat
  KatiYuz az_egri = duz(0.0, -1.0, KARBUR_K);
  az_egri.noktalar[2][2] = 1e-10;
  const TakimModeli m{{duz(0.0, 0.0, GOVDE),  // at its ref's height: kept
                       duz(-1.0, 0.0, GOVDE_A),  // below its ref: the underside
                       egri, az_egri,
                       {{{0, 0, 0}, {0, 1, 1}, {0, 1, 0}}, GOVDE, {1, 0, 0}}},  // a side face
                      Cer::torna};
  const RenkliPoligonlar v = on_gorunus_modelden(m, "dis_kalem");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].second, GOVDE);
  EXPECT_EQ(v[0].first, (Poligon2{{0, 0}, {2, 0}, {0, 3}}));
  EXPECT_EQ(v[1].second, KARBUR_K);
  EXPECT_TRUE(on_gorunus_modelden(TakimModeli{{}, Cer::torna}, "dis_kalem").empty());
}

TEST(Takim3BOnGorunus, BodyPolygonsFirstInModelOrder) {
  const TakimModeli m{{duz(0, -1, KARBUR, 1), duz(0, -1, GOVDE, 2), duz(0, -1, TIN, 3), duz(0, -1, CANLI, 4),
                       duz(0, -1, DELIK, 5), duz(0, -1, GOVDE_A, 6)},
                      Cer::torna};
  const RenkliPoligonlar v = on_gorunus_modelden(m, "dis_kanal");
  EXPECT_EQ(renkler(v), (std::vector<Rgb>{GOVDE, CANLI, GOVDE_A, KARBUR, TIN, DELIK}));
  EXPECT_EQ(v[0].first[0].z, 2.0);  // the GOVDE face of the model
}

TEST(Takim3BOnGorunus, BarRectangleOnlyForBoringBars) {
  // The bar's round faces leave no polygon of their own; its rectangle over
  // all GOVDE_A points comes first.
  KatiYuz bar{{{5, 2, -6}, {40, 2, -6}, {40, 9, -1}, {5, 9, -1}}, GOVDE_A, {20, 5, -4}};
  const TakimModeli m{{duz(0, -1, KARBUR), bar, duz(0, -1, GOVDE_A, 7)}, Cer::torna};
  const RenkliPoligonlar v = on_gorunus_modelden(m, "ic_kalem");
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], (std::pair<Poligon2, Rgb>{{{5, 0}, {40, 0}, {40, 9}, {5, 9}}, GOVDE_A}));
  EXPECT_EQ(renkler(v), (std::vector<Rgb>{GOVDE_A, GOVDE_A, KARBUR}));
  for (const char* tur : {"ic_kanal", "ic_dis", "dis_kalem"})
    EXPECT_EQ(on_gorunus_modelden(m, tur).size(), 2u) << tur;

  // The real boring bar: its rectangle spans the bar's length.
  Takim t = takim("ic_kalem");
  t.tutucu_boy = 180;
  const RenkliPoligonlar b = on_gorunus(t);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0].second, GOVDE_A);
  ASSERT_EQ(b[0].first.size(), 4u);
  EXPECT_GT(b[0].first[1].z - b[0].first[0].z, 175.0);
}

TEST(Takim3BOnGorunus, TurningToolsShowTheirInsertTopOverTheirBody) {
  for (const char* tur : {"dis_kalem", "ic_kalem", "dis_kanal", "ic_kanal", "kesme", "dis_dis", "ic_dis"}) {
    const RenkliPoligonlar v = on_gorunus(takim(tur));
    const auto ilk_uc = std::find_if(v.begin(), v.end(), [](const auto& p) { return uc_rengi(p.second); });
    ASSERT_NE(ilk_uc, v.end()) << tur;
    EXPECT_TRUE(std::none_of(ilk_uc, v.end(), [](const auto& p) {
      return p.second == GOVDE || p.second == GOVDE_A || p.second == CANLI;
    })) << tur;
    // The origin lies on the insert.
    double u0 = 1e9, u1 = -1e9, r0 = 1e9, r1 = -1e9;
    for (auto it = ilk_uc; it != v.end(); ++it)
      for (const Nokta2& q : it->first)
        if (uc_rengi(it->second)) {
          u0 = std::min(u0, q.z), u1 = std::max(u1, q.z), r0 = std::min(r0, q.r), r1 = std::max(r1, q.r);
        }
    EXPECT_LE(u0, 1e-6) << tur;
    EXPECT_GE(u1, -1e-6) << tur;
    EXPECT_LE(r0, 1e-6) << tur;
    EXPECT_GE(r1, -1e-6) << tur;
  }
}

TEST(Takim3BOnGorunus, RotatingOutlineByStations) {
  // Points rounding to one hundredth share a station and its largest radius.
  const TakimModeli m{{{{{1, 0, 0}, {0, 2, 1.001}, {3, 0, 1.004}}, GOVDE, {0, 0, 0.5}},
                       {{{0, 0.5, 2.0}, {0, -4, 0.999}, {0.2, 0, 2.0}}, KARBUR, {0, 0, 1}}},
                      Cer::donen};
  const RenkliPoligonlar v = on_gorunus_modelden(m, "matkap");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].second, HSS);
  EXPECT_EQ(v[0].first, (Poligon2{{0, 1}, {1, 4}, {2, 0.5}, {2, -0.5}, {1, -4}, {0, -1}}));

  // One station: the two-point polygon; no faces: one polygon without points.
  const TakimModeli tek{{{{{1, 0, 5}, {0, 2, 5}, {0, 0, 5}}, HSS, {0, 0, 4}}}, Cer::donen};
  EXPECT_EQ(on_gorunus_modelden(tek, "matkap")[0].first, (Poligon2{{5, 2}, {5, -2}}));
  const RenkliPoligonlar bos = on_gorunus_modelden(TakimModeli{{}, Cer::donen}, "matkap");
  ASSERT_EQ(bos.size(), 1u);
  EXPECT_TRUE(bos[0].first.empty());
  EXPECT_EQ(bos[0].second, HSS);
}

TEST(Takim3BOnGorunus, DrillOutlineWithTipShankAndLiveHolder) {
  Takim t = takim("matkap");
  t.cap = 10;
  t.max_derinlik = 50;
  const Poligon2 p = on_gorunus(t)[0].first;
  ASSERT_GE(p.size(), 4u);
  EXPECT_EQ(p.front().z, 0.0);
  EXPECT_NEAR(p.front().r, 0.0, 1e-9);
  double en = 0, w = 0;
  for (const Nokta2& q : p) en = std::max(en, q.r), w = std::max(w, q.z);
  EXPECT_NEAR(en, 5.0, 1e-9);
  EXPECT_GT(w, 50.0);  // the shank beyond the fluted length
  // Symmetric about the axis.
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i].z, p[p.size() - 1 - i].z);
    EXPECT_EQ(p[i].r, -p[p.size() - 1 - i].r);
  }
  // A live drill's outline takes in its holder, still in HSS.
  const RenkliPoligonlar canli = on_gorunus(takim("doner_matkap"));
  ASSERT_EQ(canli.size(), 1u);
  EXPECT_EQ(canli[0].second, HSS);
  double rc = 0;
  for (const Nokta2& q : canli[0].first) rc = std::max(rc, q.r);
  EXPECT_NEAR(rc, 1.35 * 12.0, 1e-9);
}

// ---- section polygons ------------------------------------------------------

using Esleme = std::function<Nokta2(Nokta2, Rgb)>;

void kesit_beklenen(const Takim& t, const Hareket& h, const Esleme& es, const std::string& ne) {
  const RenkliPoligonlar on = on_gorunus(t, true);
  const RenkliPoligonlar k = kesit_poligonlari(t, h);
  ASSERT_EQ(k.size(), on.size()) << ne;
  ASSERT_FALSE(k.empty()) << ne;
  for (std::size_t i = 0; i < on.size(); ++i) {
    EXPECT_EQ(k[i].second, on[i].second) << ne;
    ASSERT_EQ(k[i].first.size(), on[i].first.size()) << ne;
    for (std::size_t j = 0; j < on[i].first.size(); ++j) {
      const Nokta2 b = es(on[i].first[j], on[i].second);
      EXPECT_NEAR(k[i].first[j].z, b.z, 1e-12) << ne << " polygon " << i;
      EXPECT_NEAR(k[i].first[j].r, b.r, 1e-12) << ne << " polygon " << i;
    }
  }
}

TEST(Takim3BKesit, TurningToolsAtTheirReferencePoint) {
  // Programmed point (7, 30), nose centre (-5, 12).
  const Hareket h(1, 7, 30, -5, 12, 0.2, "dis");
  Takim t = takim("dis_kalem");
  kesit_beklenen(t, h, [](Nokta2 q, Rgb) { return Nokta2{-5 + q.z, 12 + q.r}; }, "right hand");
  t.el = "sol";
  kesit_beklenen(t, h, [](Nokta2 q, Rgb) { return Nokta2{-5 - q.z, 12 + q.r}; }, "left hand");
  kesit_beklenen(takim("ic_kalem"), h, [](Nokta2 q, Rgb) { return Nokta2{-5 + q.z, 12 - q.r}; }, "ic_kalem");
  Takim ick = takim("ic_kanal");
  ick.el = "sol";
  kesit_beklenen(
      ick, h, [](Nokta2 q, Rgb c) { return uc_rengi(c) ? Nokta2{7 - q.z, 30 - q.r} : Nokta2{7 + q.z, 30 - q.r}; },
      "left-hand ic_kanal");
  kesit_beklenen(takim("dis_dis"), h, [](Nokta2 q, Rgb) { return Nokta2{7 + q.z, 30 + q.r}; }, "dis_dis");

  Takim yan = takim("dis_kanal");
  yan.bakis = "aynaya";
  kesit_beklenen(yan, h, [](Nokta2 q, Rgb) { return Nokta2{7 + q.r, 30 + q.z}; }, "aynaya");
  yan.bakis = "disa";
  kesit_beklenen(yan, h, [](Nokta2 q, Rgb) { return Nokta2{7 - q.r, 30 + q.z}; }, "disa");
  Takim sol_yan = takim("dis_kalem");
  sol_yan.bakis = "aynaya";
  sol_yan.el = "sol";
  kesit_beklenen(sol_yan, h, [](Nokta2 q, Rgb) { return Nokta2{-5 + q.r, 12 - q.z}; }, "left aynaya");
}

TEST(Takim3BKesit, RotatingToolsOnTheAxisAndLiveToolsAtCZero) {
  const Hareket delme(1, -3, 8, -3, 8, 0.1, "matkap");
  kesit_beklenen(takim("matkap"), delme, [](Nokta2 q, Rgb) { return Nokta2{-3 + q.z, q.r}; }, "drill");

  Hareket radyal(1, -20, 15, -20, 15, 100, "freze_radyal", 90.0, 5.0);
  const auto r_es = [](Nokta2 q, Rgb) { return Nokta2{-20 + q.r, 15 + q.z}; };
  kesit_beklenen(takim("doner_matkap"), radyal, r_es, "radial at C 90, Y 5");
  radyal.c = 0.0;
  radyal.y = 0.0;
  EXPECT_EQ(kesit_poligonlari(takim("doner_matkap"), radyal),
            kesit_poligonlari(takim("doner_matkap"), Hareket(1, -20, 15, -20, 15, 100, "freze_radyal", 90.0, 5.0)));
  kesit_beklenen(takim("parmak_freze"), Hareket(1, -20, 15, -20, 15, 100, "freze_egik", 10.0, 0.0, 60.0), r_es,
                 "inclined");
  kesit_beklenen(takim("parmak_freze"), Hareket(1, -20, 15, -20, 15, 100, "freze_alin", 10.0, 0.0),
                 [](Nokta2 q, Rgb) { return Nokta2{-20 + q.z, 15 + q.r}; }, "axial");
}

// Every polygon of the section (the boring bar's rectangle aside) is the
// (u, r) of a face of the shortened solid placed at the same move: the flat
// and the solid mirror rules agree.
TEST(Takim3BKesit, SectionPolygonsAreFacesOfThePlacedSolid) {
  std::vector<Takim> takimlar;
  for (const char* tur : {"dis_kalem", "ic_kalem", "dis_kanal", "ic_kanal", "kesme", "dis_dis", "ic_dis"})
    for (const char* el : {"sag", "sol"})
      for (const char* bakis : {"normal", "aynaya", "disa"}) {
        Takim t = takim(tur);
        t.el = el;
        t.bakis = bakis;
        takimlar.push_back(t);
      }
  for (const std::string_view s : parametrik::SIRA)
    for (const char* el : {"sag", "sol"}) takimlar.push_back(parametrik::yeni(s, 1, el));

  const Hareket h(1, 7, 30, -5, 12, 0.2, "dis");
  for (const Takim& t : takimlar) {
    const std::string ne = t.tur + " " + t.parametrik + " " + t.el + " " + t.bakis;
    const TakimModeli m = model(t, true);
    const Yuzler yer = yerlestir(m.yuzler, m.cer, t, konum_hareketten(t, h));
    const RenkliPoligonlar k = kesit_poligonlari(t, h);
    const bool bara_dikdortgeni = t.tur == "ic_kalem" && t.parametrik.empty();
    ASSERT_FALSE(k.empty()) << ne;
    for (std::size_t i = bara_dikdortgeni ? 1 : 0; i < k.size(); ++i) {
      const auto& [poli, renk] = k[i];
      const bool var = std::any_of(yer.begin(), yer.end(), [&](const KatiYuz& y) {
        if (y.rgb != renk || y.noktalar.size() != poli.size()) return false;
        for (std::size_t j = 0; j < poli.size(); ++j)
          if (y.noktalar[j][0] != poli[j].z || y.noktalar[j][1] != poli[j].r) return false;
        return true;
      });
      EXPECT_TRUE(var) << ne << ": polygon " << i;
    }
  }
}

}  // namespace
