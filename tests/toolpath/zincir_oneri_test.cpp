#include "toolpath/zincir/oneri.hpp"

#include "geometry/profil/asamalar.hpp"

#include <gtest/gtest.h>

#include "toolpath/zincir/islem_zinciri.hpp"
#include "toolpath/zincir/zincir.hpp"
#include "zincir_yardim.hpp"

namespace redav {
namespace {

using test::cizgi;
using test::zincir_yakin;

Baglama baglama(bool ters, double z0, double z1, double cene) {
  Baglama b;
  b.ters = ters;
  b.isleme_z0 = z0;
  b.isleme_z1 = z1;
  b.cene_yuzu_z = cene;
  return b;
}

// A bar 60 long: a journal of r 10 to z -18, a cone up to r 12 at z -20, a
// flange of r 20 from z -20 to -30, and a journal of r 10 to the left end.
// The first setup holds the left journal and machines the right one; the
// second, turned round, holds the right journal and machines the rest.
struct FlansliMil {
  Profil pr;
  std::vector<Baglama> baglamalar{baglama(false, -18, 0, -50), baglama(true, -60, -18, -10)};
  FlansliMil() {
    pr.z_min = -60;
    pr.z_max = 0;
    pr.parcalar = {cizgi({0, 0}, {0, 10}, "DIS"),       cizgi({0, 10}, {-18, 10}, "DIS"),
                   cizgi({-18, 10}, {-20, 12}, "DIS"),  cizgi({-20, 12}, {-20, 20}, "DIS"),
                   cizgi({-20, 20}, {-30, 20}, "DIS"),  cizgi({-30, 10}, {-30, 20}, "DIS"),
                   cizgi({-30, 10}, {-60, 10}, "DIS"),  cizgi({-60, 0}, {-60, 10}, "DIS")};
    pr.donguler = {{{0, 0}, {0, 10}, {-18, 10}, {-20, 12}, {-20, 20}, {-30, 20}, {-30, 10}, {-60, 10}, {-60, 0}}};
  }
};

// A bushing: outer r 20, bore r 12 to z -15 then r 10 to the left end.
Profil burc() {
  Profil pr;
  pr.z_min = -40;
  pr.z_max = 0;
  pr.parcalar = {cizgi({0, 12}, {0, 20}, "DIS"),    cizgi({0, 20}, {-40, 20}, "DIS"),
                 cizgi({-40, 10}, {-40, 20}, "DIS"), cizgi({0, 12}, {-15, 12}, "IC"),
                 cizgi({-15, 10}, {-15, 12}, "IC"),  cizgi({-15, 10}, {-40, 10}, "IC")};
  pr.donguler = {{{0, 12}, {0, 20}, {-40, 20}, {-40, 10}, {-15, 10}, {-15, 12}}};
  return pr;
}

TEST(OtomatikGeometri, FlangedBarAcrossTwoSetups) {
  const FlansliMil m;
  const Baglama &b1 = m.baglamalar[0], &b2 = m.baglamalar[1];
  // First setup: its journal, plus the cone and the flange face that the
  // turned setup leaves behind its back shoulder, clear of these jaws.
  EXPECT_EQ(otomatik_geometri(m.pr, "dis_kaba", &b1, &m.baglamalar), (ParcaListesi{1, 2, 3}));
  EXPECT_EQ(otomatik_geometri(m.pr, "dis_kaba", &b1), (ParcaListesi{1}));
  // Turned setup: cut at the flange face at z -20, a back shoulder there.
  EXPECT_EQ(otomatik_geometri(m.pr, "dis_finis", &b2, &m.baglamalar), (ParcaListesi{4, 5, 6}));
  const GeometriAyrimi ic = otomatik_geometri_ic(m.pr, "dis_kaba", &b2);
  EXPECT_EQ(ic.sonuc, (ParcaListesi{4, 5, 6}));
  EXPECT_EQ(ic.birakilan, (ParcaListesi{2, 3}));
  // Jaws over the cone: nothing is taken over.
  const std::vector<Baglama> dar{baglama(false, -18, 0, -19), m.baglamalar[1]};
  EXPECT_EQ(otomatik_geometri(m.pr, "dis_kaba", &dar[0], &dar), (ParcaListesi{1}));
  // No setup: the whole part, cut at the back shoulder at z -30; what the
  // turned setup leaves behind is already in.
  EXPECT_EQ(otomatik_geometri(m.pr, "dis_kaba", nullptr, &m.baglamalar), (ParcaListesi{1, 2, 3, 4}));
  EXPECT_EQ(otomatik_geometri_ic(m.pr, "dis_kaba", nullptr).birakilan, (ParcaListesi{5, 6}));
}

TEST(OtomatikGeometri, FlangedBarChains) {
  const FlansliMil m;
  const Baglama &b1 = m.baglamalar[0], &b2 = m.baglamalar[1];
  auto geo = [](const ParcaListesi& l) { return Json{{"parcalar", l}}; };
  zincir_yakin(zincir(m.pr, geo(otomatik_geometri(m.pr, "dis_kaba", &b1, &m.baglamalar)), &b1),
               {{0, 10}, {-18, 10}, {-20, 12}, {-20, 20}});
  // In the turned setup u = -60 - z: the journal runs from the free end to
  // the flange, which ends where the cone's face was left for the other setup.
  zincir_yakin(islem_zinciri(m.pr, "dis_kaba", geo(otomatik_geometri(m.pr, "dis_kaba", &b2, &m.baglamalar)),
                             Json::object(), &b2),
               {{0, 10}, {-30, 10}, {-30, 20}, {-40, 20}});
  zincir_yakin(zincir(m.pr, geo(ters_geometri(m.pr, &b2)), &b2), {{-40, 20}, {-40, 12}, {-42, 10}});
}

TEST(OtomatikGeometri, BushingProposalsAndChains) {
  const Profil pr = burc();
  const Baglama b = baglama(false, -40, 0, -30);
  const Baglama t = baglama(true, -40, 0, -10);
  struct Durum {
    const char* tur;
    ParcaListesi beklenen;
  };
  const Durum cases[] = {
      {"dis_kaba", {1}}, {"dis_finis", {1}}, {"ic_kaba", {3, 4, 5}}, {"ic_finis", {3, 4, 5}}, {"dis_dis", {1}},
      {"ic_dis", {5}},   {"delme", {5}},     {"punta", {5}},          {"kilavuz", {5}},        {"raybalama", {5}},
      {"alin", {}},      {"kesme", {}},      {"dis_kanal", {}},       {"ic_kanal", {}},        {"profil_freze", {}},
      {"tezgah_komutu", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tur);
    EXPECT_EQ(otomatik_geometri(pr, c.tur, &b), c.beklenen);
  }
  auto geo = [](const ParcaListesi& l) { return Json{{"parcalar", l}}; };
  zincir_yakin(zincir(pr, geo(otomatik_geometri(pr, "ic_kaba", &b)), &b), {{0, 12}, {-15, 12}, {-15, 10}, {-40, 10}});
  zincir_yakin(zincir(pr, geo(otomatik_geometri(pr, "ic_kaba", &t)), &t), {{0, 10}, {-25, 10}, {-25, 12}, {-40, 12}});
  zincir_yakin(zincir(pr, geo(otomatik_geometri(pr, "dis_kaba", &b)), &b), {{0, 20}, {-40, 20}});
  // The internal form answers only roughing and finishing.
  const GeometriAyrimi ic = otomatik_geometri_ic(pr, "ic_kaba", &b);
  EXPECT_EQ(ic.sonuc, (ParcaListesi{3, 4, 5}));
  EXPECT_TRUE(ic.birakilan.empty());
  const GeometriAyrimi delme = otomatik_geometri_ic(pr, "delme", &b);
  EXPECT_TRUE(delme.sonuc.empty() && delme.birakilan.empty());
}

TEST(OtomatikGeometri, ZoneLimitTolerance) {
  Profil pr;
  pr.z_min = -30;
  pr.z_max = 0;
  pr.parcalar = {cizgi({-10.0005, 10}, {-20, 10}, "DIS"), cizgi({-9.998, 11}, {-20, 11}, "DIS")};
  const Baglama b = baglama(false, -30, -10, -40);
  EXPECT_EQ(otomatik_geometri(pr, "dis_kaba", &b), (ParcaListesi{0}));
  // A zone of no length admits only what lies within 0.001 of it.
  pr.parcalar.push_back(cizgi({-15.0005, 1}, {-15.0005, 3}, "DIS"));
  const Baglama nokta = baglama(false, -15, -15, -40);
  EXPECT_EQ(otomatik_geometri(pr, "dis_kaba", &nokta), (ParcaListesi{2}));
}

TEST(OtomatikGeometri, GroovesAreProposedOnlyToGrooving) {
  Profil pr;
  pr.z_min = -30;
  pr.z_max = 0;
  pr.parcalar = {cizgi({0, 20}, {-10, 20}, "DIS"),       cizgi({-10.0005, 15}, {-10.0005, 20}, "DIS"),
                 cizgi({-10, 15}, {-14, 15}, "DIS"),     cizgi({-14, 15}, {-14, 20}, "DIS"),
                 cizgi({-14, 20}, {-30, 20}, "DIS"),     cizgi({-16.002, 18}, {-16.002, 20}, "DIS"),
                 cizgi({-10, 5}, {-10, 8}, "IC")};
  pr.ozellikler = {{{"tur", "Kanal (dış)"}, {"aciklama", "x"}, {"taraf", "Dış"}, {"parca", 2}},
                   {{"tur", "Kanal (dış)"}, {"aciklama", "ikinci kayıt"}, {"parca", 2}},
                   {{"tur", "Kanal (iç)"}, {"parca", 99}},
                   {{"aciklama", "türsüz"}, {"parca", 5}}};
  // Bottom and its walls (one 0.0005 off) are groove elements; the plane
  // 2.002 away and the inner face are not.
  EXPECT_EQ(otomatik_geometri(pr, "dis_kaba", nullptr), (ParcaListesi{0, 4, 5}));
  EXPECT_EQ(otomatik_geometri(pr, "ic_kaba", nullptr), (ParcaListesi{6}));
  EXPECT_EQ(otomatik_geometri(pr, "dis_kanal", nullptr), (ParcaListesi{2, 2}));
  EXPECT_TRUE(otomatik_geometri(pr, "ic_kanal", nullptr).empty());
  const Baglama disarida = baglama(false, -30, -20, -40);
  EXPECT_TRUE(otomatik_geometri(pr, "dis_kanal", &disarida).empty());
}

TEST(OtomatikGeometri, BackShoulderNeedsMoreThanOneThousandth) {
  for (const auto& [dusus, beklenen] : {std::pair{0.0005, ParcaListesi{1, 2, 3}}, std::pair{0.002, ParcaListesi{1}}}) {
    SCOPED_TRACE(dusus);
    Profil pr;
    pr.z_min = -40;
    pr.z_max = 0;
    const double r = 10 - dusus;
    pr.parcalar = {cizgi({0, 0}, {0, 10}, "DIS"), cizgi({0, 10}, {-20, 10}, "DIS"), cizgi({-20, r}, {-20, 10}, "DIS"),
                   cizgi({-20, r}, {-40, r}, "DIS"), cizgi({-40, 0}, {-40, r}, "DIS")};
    pr.donguler = {{{0, 0}, {0, 10}, {-20, 10}, {-20, r}, {-40, r}, {-40, 0}}};
    EXPECT_EQ(otomatik_geometri(pr, "dis_kaba", nullptr), beklenen);
  }
}

TEST(OtomatikGeometri, SideRecessAndThreadTies) {
  Profil pr;
  pr.z_min = -30;
  pr.z_max = 0;
  pr.parcalar = {cizgi({0, 10}, {-10, 10}, "IC"), cizgi({-10, 10}, {-20, 10}, "IC"), cizgi({-20, 10}, {-30, 10}, "DIS")};
  pr.parcalar[1].yan = true;
  EXPECT_EQ(otomatik_geometri(pr, "ic_kaba", nullptr), (ParcaListesi{0}));
  // Two inner cylinders of equal length: the later one.
  EXPECT_EQ(otomatik_geometri(pr, "ic_dis", nullptr), (ParcaListesi{1}));
  EXPECT_EQ(otomatik_geometri(pr, "delme", nullptr), (ParcaListesi{0}));
  pr.parcalar[2].yan = true;
  EXPECT_EQ(otomatik_geometri(pr, "dis_kaba", nullptr), (ParcaListesi{2}));
}

TEST(TersGeometri, ElementsBeyondTheJawFace) {
  const FlansliMil m;
  EXPECT_TRUE(ters_geometri(m.pr, nullptr).empty());
  EXPECT_EQ(ters_geometri(m.pr, &m.baglamalar[1]), (ParcaListesi{2, 3}));
  EXPECT_TRUE(ters_geometri(m.pr, &m.baglamalar[0]).empty());
  // Ordinary setup over the whole part: the shoulder at z -30 and the left
  // journal are left behind; the jaw face decides how much is reachable.
  Baglama b = baglama(false, -60, 0, -60);
  EXPECT_EQ(ters_geometri(m.pr, &b), (ParcaListesi{5}));
  b.cene_yuzu_z = -60.000002;
  EXPECT_EQ(ters_geometri(m.pr, &b), (ParcaListesi{5, 6}));
  b.cene_yuzu_z = -60.0000005;
  EXPECT_EQ(ters_geometri(m.pr, &b), (ParcaListesi{5}));
  b.cene_yuzu_z = 0.0;
  EXPECT_TRUE(ters_geometri(m.pr, &b).empty());
}

TEST(TersGeometri, TurnedRoundSetup) {
  // z_min -100, jaw face at z -30 (u -70).
  Profil pr;
  pr.z_min = -100;
  pr.z_max = 0;
  pr.parcalar = {cizgi({0, 0}, {0, 10}, "DIS"),   cizgi({0, 10}, {-20, 10}, "DIS"),  cizgi({-20, 10}, {-20, 20}, "DIS"),
                 cizgi({-20, 20}, {-35, 20}, "DIS"), cizgi({-35, 15}, {-35, 20}, "DIS"), cizgi({-35, 15}, {-40, 15}, "DIS"),
                 cizgi({-40, 15}, {-40, 25}, "DIS"), cizgi({-40, 25}, {-100, 25}, "DIS"), cizgi({-100, 0}, {-100, 25}, "DIS")};
  pr.donguler = {{{0, 0}, {0, 10}, {-20, 10}, {-20, 20}, {-35, 20}, {-35, 15}, {-40, 15}, {-40, 25}, {-100, 25}, {-100, 0}}};
  const Baglama b = baglama(true, -100, 0, -30);
  // In u = -100 - z the face at z -40 has the thin side toward the chuck
  // (larger z): the back shoulder. Behind it: the groove and the journals.
  EXPECT_EQ(otomatik_geometri_ic(pr, "dis_kaba", &b).birakilan, (ParcaListesi{1, 2, 3, 4, 5, 6}));
  // Reachable beyond the jaws (z < -30): the groove's two walls and floor;
  // the face at z -20 and the flange under the jaws are not.
  EXPECT_EQ(ters_geometri(pr, &b), (ParcaListesi{4, 5, 6}));
}

TEST(OtomatikGeometri, BushingThroughTheAnalysis) {
  // The bushing's elements without sides or loops: the analysis classifies
  // them and closes the section.
  Profil pr;
  for (const Parca2& p : burc().parcalar) pr.parcalar.push_back(Parca2(p.tip(), p.a(), p.b(), nullptr, p.tur()));
  profil::profili_tamamla(pr);
  ASSERT_EQ(pr.parcalar.size(), 6u);
  const Baglama b = baglama(false, -40, 0, -30);
  auto geo = [](const ParcaListesi& l) { return Json{{"parcalar", l}}; };
  zincir_yakin(zincir(pr, geo(otomatik_geometri(pr, "ic_kaba", &b)), &b), {{0, 12}, {-15, 12}, {-15, 10}, {-40, 10}});
  zincir_yakin(zincir(pr, geo(otomatik_geometri(pr, "dis_kaba", &b)), &b), {{0, 20}, {-40, 20}});
  zincir_yakin(zincir(pr, geo(otomatik_geometri(pr, "delme", &b)), &b), {{-15, 10}, {-40, 10}});
}

}  // namespace
}  // namespace redav
