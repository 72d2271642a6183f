#include "toolpath/carpisma/bolge.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace redav::carpisma {
namespace {

Dilimler liste(std::vector<Dilim> d) {
  Dilimler l(std::move(d));
  l.hazirla();
  return l;
}

// Ten columns of width 1 from u 0, holding 0..10.
Stok model(double ro = 10.0) { return Stok(0.0, 1.0, std::vector<double>(10, ro), std::vector<double>(10, 0.0)); }

// A state at (U, R) over `g` with the given insert and holder slices.
AnDurumu durum(double U, double R, std::vector<Dilim> uc, std::vector<Dilim> tutucu, Stok g = model()) {
  Takim t;
  Profil P(t, TakimKesiti{});
  P.bos = false;
  P.siniflar.uc = liste(std::move(uc));
  P.siniflar.tutucu = liste(std::move(tutucu));
  return AnDurumu{model(), std::move(g), std::nullopt, std::move(P), U, R, Hareket(1, U, R, U, R), {}, {}, {}, 0, {}, {}};
}

using B = BolgeDikdortgeni;
using Liste = std::vector<B>;

B d(double u, double r0, double r1) { return {u - 0.125, u + 0.125, r0, r1}; }

TEST(CarpismaBolge, NothingToShowGivesAnEmptyList) {
  AnDurumu bos = durum(0, 0, {{3, {{0, 5}}}}, {{4, {{0, 5}}}});
  bos.P.bos = true;
  for (const char* tur : {"", "uc", "tutucu", "parca", "ayna", "punta", "hizli", "komsu"}) {
    SCOPED_TRACE(tur);
    EXPECT_TRUE(cakisan_bolge(nullptr, tur).empty());
    EXPECT_TRUE(cakisan_bolge(&bos, tur).empty());
  }
  const AnDurumu d0 = durum(0, 0, {{3, {{0, 5}}}}, {{4, {{0, 5}}}});
  EXPECT_TRUE(cakisan_bolge(&d0, "parca").empty());  // no finished part
}

TEST(CarpismaBolge, KindChoosesTheClassesInsertFirst) {
  AnDurumu x = durum(0, 0, {{3, {{0, 5}}}}, {{4, {{0, 6}}}});
  x.h = std::make_shared<const Stok>(model(2.0));
  x.eng.ayna = {{0, 9, 0, 10}};
  x.eng.punta = {{0, 9, 0, 3}};
  struct Durum {
    const char* tur;
    Liste beklenen;
  };
  const Durum durumlar[] = {
      {"uc", {d(3, 0, 5)}},
      {"tutucu", {d(4, 0, 6)}},
      {"", {d(3, 0, 5), d(4, 0, 6)}},
      {"hizli", {d(3, 0, 5), d(4, 0, 6)}},
      {"komsu", {d(3, 0, 5), d(4, 0, 6)}},
      {"parca", {d(3, 0, 2), d(4, 0, 2)}},
      {"ayna", {d(3, 0, 5), d(4, 0, 6)}},
      {"punta", {d(3, 0, 3), d(4, 0, 3)}},
  };
  for (const Durum& k : durumlar) {
    SCOPED_TRACE(k.tur);
    EXPECT_EQ(cakisan_bolge(&x, k.tur), k.beklenen);
  }
}

TEST(CarpismaBolge, InsertKindReadsTheShadowStockBeforeTheFootprint) {
  AnDurumu x = durum(0, 0, {{3, {{0, 5}}}}, {}, model(0.0));  // nothing left in "g"
  EXPECT_TRUE(cakisan_bolge(&x, "uc").empty());
  x.g_on.emplace();  // present without a value: "g" still
  EXPECT_TRUE(cakisan_bolge(&x, "uc").empty());
  x.g_on->emplace(model(4.0));
  EXPECT_EQ(cakisan_bolge(&x, "uc"), Liste{d(3, 0, 4)});
  EXPECT_TRUE(cakisan_bolge(&x, "tutucu").empty());
}

TEST(CarpismaBolge, IntervalsBeyondTheAxisAreFoldedAndThinOnesDropped) {
  struct Durum {
    const char* ad;
    double R;
    Aralik ar;
    double ro;
    Liste beklenen;
  };
  const Durum durumlar[] = {
      {"wholly beyond the axis: -5..-2", 2, {-7, -4}, 10, {d(3, 2, 5)}},
      {"across the axis: -3..1", 0, {-3, 1}, 10, {d(3, 0, 3)}},
      {"across the axis: -1..4", 0, {-1, 4}, 10, {d(3, 0, 4)}},
      {"5e-7 mm high", 0, {2, 3}, 2.0000005, {}},
      {"clipped to the column", 0, {2, 30}, 10, {d(3, 2, 10)}},
  };
  for (const Durum& k : durumlar) {
    SCOPED_TRACE(k.ad);
    const AnDurumu x = durum(0, k.R, {{3, {k.ar}}}, {}, model(k.ro));
    EXPECT_EQ(cakisan_bolge(&x, "uc"), k.beklenen);
  }
}

TEST(CarpismaBolge, SlicesOutsideTheModelOrOverEmptyColumnsAreSkipped) {
  Stok g = model();
  g.ri[5] = 9.9999999995;  // holds 5e-10 mm: empty
  const AnDurumu x = durum(0, 0, {{-0.6, {{0, 5}}}, {-0.4, {{0, 5}}}, {5, {{0, 5}}}, {9.4, {{0, 5}}}, {9.6, {{0, 5}}}}, {},
                           std::move(g));
  EXPECT_EQ(cakisan_bolge(&x, "uc"), (Liste{d(-0.4, 0, 5), d(9.4, 0, 5)}));
}

TEST(CarpismaBolge, BoxesTakeSlicesWithinTheirEnds) {
  AnDurumu x = durum(0, 0, {{10, {{25, 40}}}, {20, {{25, 40}}}, {20.01, {{25, 40}}}}, {});
  x.eng.ayna = {{10, 20, 30, 60}};
  EXPECT_EQ(cakisan_bolge(&x, "ayna"), (Liste{d(10, 30, 40), d(20, 30, 40)}));
  x.eng.ayna.push_back({15, 20, 0, 35});  // two boxes contain u 20
  EXPECT_EQ(cakisan_bolge(&x, "ayna"), (Liste{d(10, 30, 40), d(20, 30, 40), d(20, 25, 35)}));
  EXPECT_TRUE(cakisan_bolge(&x, "punta").empty());
}

TEST(CarpismaBolge, RectanglesAreASliceWideAndCentredOnTheSlice) {
  const AnDurumu x = durum(2, 1, {{0.5, {{0, 2}}}}, {{1.5, {{-0.5, 0.5}}}});
  for (const B& b : cakisan_bolge(&x)) {
    EXPECT_DOUBLE_EQ(b.u1 - b.u0, 0.25);
    EXPECT_GT(b.r1, b.r0);
    EXPECT_GE(b.r0, 0.0);
  }
  EXPECT_EQ(cakisan_bolge(&x), (Liste{d(2.5, 1, 3), d(3.5, 0.5, 1.5)}));
}

}  // namespace
}  // namespace redav::carpisma
