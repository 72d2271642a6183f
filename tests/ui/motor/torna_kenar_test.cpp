// Edges and milling polygons in the 3D view frame, on faces made by hand.
#include <cmath>

#include <gtest/gtest.h>

#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "ui/motor/kenarlar.hpp"

namespace redav {
namespace {

using step_oku::Dongu;
using step_oku::Kenar;
using step_oku::KenarPtr;
using step_oku::Vektor3;
using step_oku::Yuzey;

KenarPtr kenar(std::vector<Vektor3> n) {
  auto k = std::make_shared<Kenar>();
  k->noktalar = std::move(n);
  return k;
}

Yuzey yuz(step_oku::VarlikNo no, const char* tur, std::vector<Dongu> donguler) {
  Yuzey y;
  y.no = no;
  y.tur = tur;
  y.donguler = std::move(donguler);
  return y;
}

void yakin(const Nokta3B& a, const Nokta3B& b, const std::string& ad = "") {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)], 1e-12) << ad;
}

void yakin(const Vektor3& a, const Vektor3& b, const std::string& ad) {
  EXPECT_NEAR(a.x, b.x, 1e-12) << ad;
  EXPECT_NEAR(a.y, b.y, 1e-12) << ad;
  EXPECT_NEAR(a.z, b.z, 1e-12) << ad;
}

Profil profil(Vektor3 o, Vektor3 z) {
  Profil p;
  p.eksen = Eksen(o, z);
  return p;
}

TEST(TornaPenceresiKenar, FramesOfTheAxisDirections) {
  struct Durum {
    const char* ad;
    Vektor3 z, x, y;
  };
  const Durum durumlar[] = {{"+Z", {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                            {"-Z", {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}},
                            {"+X", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                            {"+Y", {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}}};
  for (const auto& d : durumlar) {
    Profil p = profil({1, 2, 3}, d.z);
    EksenCercevesi c = eksen_cercevesi(&p);
    yakin(c.o, {1, 2, 3}, d.ad);
    yakin(c.x, d.x, d.ad);
    yakin(c.y, d.y, d.ad);
    // Right-handed: x × y = z.
    yakin(step_oku::capraz(c.x, c.y), d.z, d.ad);
  }
  EksenCercevesi m = eksen_cercevesi(nullptr);
  yakin(m.o, {0, 0, 0}, "model");
  yakin(m.x, {0, 1, 0}, "model");
  yakin(m.y, {-1, 0, 0}, "model");
  // A first component of exactly 0.9 takes the auxiliary Y.
  Vektor3 z{0.9, std::sqrt(1 - 0.81), 0};
  Profil p = profil({0, 0, 0}, z);
  EksenCercevesi c = eksen_cercevesi(&p);
  yakin(c.x, step_oku::birim(step_oku::capraz(p.eksen->z(), {0, 1, 0})), "0.9");
}

TEST(TornaPenceresiKenar, ModelFrameWithoutAnAnalysis) {
  std::vector<Yuzey> y{yuz(1, "DUZLEM", {{true, {kenar({{1, 2, 3}, {4, 5, 6}})}}})};
  KenarHazirligi h = kenarlari_hazirla(y, nullptr);
  ASSERT_EQ(h.kenarlar->size(), 1u);
  yakin((*h.kenarlar)[0].noktalar[0], {3, 2, -1});
  yakin((*h.kenarlar)[0].noktalar[1], {6, 5, -4});
  EXPECT_FALSE((*h.kenarlar)[0].freze);
  ASSERT_TRUE(h.cerceve);
  // No model: no edges and no frame.
  KenarHazirligi bos = kenarlari_hazirla(static_cast<const step_oku::Model*>(nullptr), nullptr);
  EXPECT_TRUE(bos.kenarlar && bos.kenarlar->empty());
  EXPECT_FALSE(bos.cerceve);
}

TEST(TornaPenceresiKenar, EachDrawableEdgeOnceWithAllItsFaces) {
  KenarPtr ortak = kenar({{0, 0, 0}, {0, 0, 10}});
  KenarPtr tek_nokta = kenar({{5, 5, 5}});
  KenarPtr iki = kenar({{1, 0, 0}, {2, 0, 0}});
  KenarPtr dikis = kenar({{3, 0, 0}, {3, 0, 5}});
  KenarPtr uc = kenar({{7, 0, 0}, {7, 1, 0}, {7, 2, 0}});
  std::vector<Yuzey> y{
      yuz(10, "SILINDIR", {{true, {tek_nokta, iki, ortak}}}),
      yuz(20, "SILINDIR", {{true, {dikis, uc, dikis}}}),
      yuz(30, "DUZLEM", {{true, {ortak}}, {false, {kenar({{9, 9, 9}, {9, 9, 8}})}}}),
  };
  Profil p = profil({0, 0, 0}, {0, 0, 1});
  p.freze = {&y[2]};
  KenarHazirligi h = kenarlari_hazirla(y, &p);
  const auto& k = *h.kenarlar;
  ASSERT_EQ(k.size(), 5u);
  // In the order first met; the single point is left out.
  EXPECT_EQ(k[0].noktalar.size(), 2u);
  auto yuzler = [&](std::size_t i) { return std::vector<step_oku::VarlikNo>(k[i].yuzeyler.begin(), k[i].yuzeyler.end()); };
  EXPECT_EQ(yuzler(0), (std::vector<step_oku::VarlikNo>{10}));
  EXPECT_FALSE(k[0].freze);
  EXPECT_EQ(yuzler(1), (std::vector<step_oku::VarlikNo>{10, 30}));
  EXPECT_TRUE(k[1].freze);  // shared with the milling face met later
  EXPECT_EQ(yuzler(2), (std::vector<step_oku::VarlikNo>{20}));  // the seam: once, its face once
  EXPECT_EQ(k[3].noktalar.size(), 3u);
  EXPECT_EQ(yuzler(4), (std::vector<step_oku::VarlikNo>{30}));  // an inner loop's edge counts too
  // One vertex array: the points of every edge in order.
  EXPECT_EQ(k.tum_noktalar().size(), 11u);
  EXPECT_EQ(k[1].noktalar.data(), k.tum_noktalar().data() + 2);
  EXPECT_TRUE(k[4].freze);
}

TEST(TornaPenceresiKenar, ZReversalFlipsAAndBAndKeepsC) {
  const Vektor3 p{3, -4, 7};
  Profil ileri = profil({0, 0, 10}, {0, 0, 1});
  Profil geri = profil({0, 0, 10}, {0, 0, -1});
  Nokta3B a = cerceveye(eksen_cercevesi(&ileri), p);
  Nokta3B b = cerceveye(eksen_cercevesi(&geri), p);
  yakin(a, {-3, -4, -3});
  yakin(b, {3, 4, -3});
  yakin(cerceveye(eksen_cercevesi(&ileri), {0, 0, 10}), {0, 0, 0});
}

TEST(TornaPenceresiKenar, MillingPolygonsOfPlanarOuterLoops) {
  const Vektor3 A{0, 0, 0}, B{10, 0, 0}, C{10, 10, 0}, D{0, 10, 0};
  std::vector<Yuzey> y{
      // A rectangle of four straight edges: 8 points, corners twice.
      yuz(1, "DUZLEM", {{true, {kenar({A, B}), kenar({B, C}), kenar({C, D}), kenar({D, A})}},
                        {false, {kenar({{2, 2, 0}, {3, 2, 0}, {3, 3, 0}})}}}),
      // A cylinder off the axis: no polygon.
      yuz(2, "SILINDIR", {{true, {kenar({A, B, C})}}}),
      // Two points only: dropped. Three points: kept.
      yuz(3, "DUZLEM", {{true, {kenar({A, B})}}}),
      yuz(4, "DUZLEM", {{true, {kenar({A, B, C})}}}),
      // Two loops marked outer: two polygons, in loop order.
      yuz(5, "DUZLEM", {{true, {kenar({A, B, C})}}, {true, {kenar({D, A, B, C})}}}),
  };
  Profil p = profil({0, 0, 0}, {0, 0, 1});
  for (const auto& f : y) p.freze.push_back(&f);
  EksenCercevesi c = eksen_cercevesi(&p);
  auto poli = freze_poligonlari(p, c);
  ASSERT_EQ(poli.size(), 4u);
  ASSERT_EQ(poli[0].noktalar.size(), 8u);
  const Vektor3 sira[] = {A, B, B, C, C, D, D, A};
  for (int i = 0; i < 8; ++i) yakin(poli[0].noktalar[static_cast<std::size_t>(i)], cerceveye(c, sira[i]));
  EXPECT_EQ(poli[0].renk, kati::FREZE);
  EXPECT_EQ(poli[1].noktalar.size(), 3u);
  EXPECT_EQ(poli[2].noktalar.size(), 3u);
  EXPECT_EQ(poli[3].noktalar.size(), 4u);
  // Without faces to mill: nothing.
  Profil bos = profil({0, 0, 0}, {0, 0, 1});
  EXPECT_TRUE(freze_poligonlari(bos, c).empty());
}

TEST(TornaPenceresiKenar, MillingPolygonsFollowTheLoopWhereEdgesRunAgainstIt) {
  const Vektor3 A{0, 0, 0}, B{10, 0, 0}, C{10, 10, 0}, D{0, 10, 0};
  struct Durum {
    const char* ad;
    std::vector<KenarPtr> kenarlar;
  };
  const Durum durumlar[] = {
      {"second and fourth stored backwards", {kenar({A, B}), kenar({C, B}), kenar({C, D}), kenar({A, D})}},
      {"first stored backwards", {kenar({B, A}), kenar({B, C}), kenar({C, D}), kenar({D, A})}},
      {"all stored backwards", {kenar({B, A}), kenar({C, B}), kenar({D, C}), kenar({A, D})}},
  };
  for (const auto& d : durumlar) {
    std::vector<Yuzey> y{yuz(1, "DUZLEM", {{true, d.kenarlar}})};
    Profil p = profil({0, 0, 0}, {0, 0, 1});
    p.freze = {&y[0]};
    EksenCercevesi c = eksen_cercevesi(&p);
    auto poli = freze_poligonlari(p, c);
    ASSERT_EQ(poli.size(), 1u) << d.ad;
    ASSERT_EQ(poli[0].noktalar.size(), 8u) << d.ad;
    // Every edge starts where the one before ended.
    for (std::size_t i = 1; i + 1 < 8; i += 2) yakin(poli[0].noktalar[i], poli[0].noktalar[i + 1], d.ad);
    yakin(poli[0].noktalar[7], poli[0].noktalar[0], d.ad);
  }
}

}  // namespace
}  // namespace redav
