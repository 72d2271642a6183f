// A tool placed at a move: the placement from the move and the tool, and
// the turning and rotating maps into setup space.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "takim3b_fikstur.hpp"
#include "toolpath/takim3b/konum.hpp"
#include "toolpath/takim3b/model.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
using test::takim;

// A move with distinct programmed point, nose centre and live-tool values.
Hareket hareket(std::string tur) {
  return Hareket(1, -12.0, 18.0, -11.2, 18.8, 0.2, std::move(tur), 30.0, 4.0, 45.0);
}

void yakin(const V3& a, const V3& b, const std::string& ne, double tol = 1e-12) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << ne << " [" << i << "]";
}

TEST(Takim3BKonum, PlacementFromMoveKindAndToolKind) {
  struct Durum {
    const char* takim;
    const char* hareket;
    KonumTuru tur;
    double u, r;
    bool ic;
    bool canli;  // c and y copied from the move
    bool b;      // b copied
  };
  const Durum tablo[] = {
      // Live moves: the move kind decides, whatever the tool.
      {"parmak_freze", "freze_alin", KonumTuru::eksenel, -12, 18, false, true, false},
      {"doner_matkap", "freze_eksenel", KonumTuru::eksenel, -12, 18, false, true, false},
      {"dis_kalem", "freze_eksenel_delik", KonumTuru::eksenel, -12, 18, false, true, false},
      {"parmak_freze", "freze_egik", KonumTuru::egik, -12, 18, false, true, true},
      {"parmak_freze", "freze_sarili", KonumTuru::radyal, -12, 18, false, true, false},
      {"doner_matkap", "freze", KonumTuru::radyal, -12, 18, false, true, false},
      // "freze" later in the text is no live move: the tool decides.
      {"parmak_freze", "on_freze", KonumTuru::eksen, -12, 0, false, false, false},
      // Drills and live tools at other moves sit on the axis.
      {"matkap", "matkap", KonumTuru::eksen, -12, 0, false, false, false},
      {"matkap", "", KonumTuru::eksen, -12, 0, false, false, false},
      {"punta", "dis", KonumTuru::eksen, -12, 0, false, false, false},
      {"doner_matkap", "matkap", KonumTuru::eksen, -12, 0, false, false, false},
      // ISO turning tools at the nose centre, the others at the programmed point.
      {"dis_kalem", "dis", KonumTuru::torna, -11.2, 18.8, false, false, false},
      {"ic_kalem", "ic", KonumTuru::torna, -11.2, 18.8, true, false, false},
      {"dis_kanal", "kanal_dis", KonumTuru::torna, -12, 18, false, false, false},
      {"ic_kanal", "kanal_ic", KonumTuru::torna, -12, 18, true, false, false},
      {"kesme", "kesme", KonumTuru::torna, -12, 18, false, false, false},
      {"dis_dis", "dis_dis", KonumTuru::torna, -12, 18, false, false, false},
      {"ic_dis", "ic_dis", KonumTuru::torna, -12, 18, true, false, false},
  };
  for (const Durum& d : tablo) {
    const std::string ne = std::string(d.takim) + " @ " + d.hareket;
    const TakimKonumu k = konum_hareketten(takim(d.takim), hareket(d.hareket));
    EXPECT_EQ(k.tur, d.tur) << ne;
    EXPECT_EQ(k.u, d.u) << ne;
    ASSERT_TRUE(k.r) << ne;
    EXPECT_EQ(*k.r, d.r) << ne;
    EXPECT_EQ(k.ic, d.ic) << ne;
    EXPECT_EQ(k.c, d.canli ? std::optional<double>(30.0) : std::nullopt) << ne;
    EXPECT_EQ(k.y, d.canli ? 4.0 : 0.0) << ne;
    EXPECT_EQ(k.b, d.b ? std::optional<double>(45.0) : std::nullopt) << ne;
  }
  // A live move without C keeps none; it places as 0.
  Hareket h(1, 0, 10, 0, 10, 0, "freze_radyal");
  EXPECT_FALSE(konum_hareketten(takim("parmak_freze"), h).c);
  EXPECT_EQ(konum_turu_adi(KonumTuru::egik), "egik");
}

// One face of a turning tool: an insert-coloured one or a body one.
KatiYuz yuz(Rgb renk) { return {{{1, 2, -3}, {4, 2, -3}, {4, 6, 0}}, renk, {2, 3, -1}}; }

TEST(Takim3BKonum, TurningMapByHandInternalAndFacing) {
  struct Durum {
    const char* ad;
    const char* tur;
    const char* el;
    const char* bakis;
    bool ic;
    // (pu, pr, py) -> (u0 + a pu + b pr, r0 + c pu + d pr, py), insert and body
    double uc[4];
    double govde[4];
  };
  const Durum tablo[] = {
      {"right hand", "dis_kalem", "sag", "normal", false, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {"left hand", "dis_kalem", "sol", "normal", false, {-1, 0, 0, 1}, {-1, 0, 0, 1}},
      {"internal", "ic_kalem", "sag", "normal", true, {1, 0, 0, -1}, {1, 0, 0, -1}},
      // The bar of a left-hand internal tool keeps its direction.
      {"left internal", "ic_kalem", "sol", "normal", true, {-1, 0, 0, -1}, {1, 0, 0, -1}},
      {"aynaya", "dis_kalem", "sag", "aynaya", false, {0, 1, 1, 0}, {0, 1, 1, 0}},
      {"disa", "dis_kanal", "sag", "disa", false, {0, -1, 1, 0}, {0, -1, 1, 0}},
      {"left aynaya", "dis_kalem", "sol", "aynaya", false, {0, 1, -1, 0}, {0, 1, -1, 0}},
      // An internal placement takes no part for a side-facing tool.
      {"aynaya, ic", "kesme", "sag", "aynaya", true, {0, 1, 1, 0}, {0, 1, 1, 0}},
      // "aynaya" on a kind that is never side-facing is ignored.
      {"ic_kalem aynaya", "ic_kalem", "sag", "aynaya", true, {1, 0, 0, -1}, {1, 0, 0, -1}},
      {"dis_dis aynaya", "dis_dis", "sag", "aynaya", false, {1, 0, 0, 1}, {1, 0, 0, 1}},
  };
  for (const Durum& d : tablo) {
    Takim t = takim(d.tur);
    t.el = d.el;
    t.bakis = d.bakis;
    TakimKonumu k(KonumTuru::torna, 10.0, 20.0);
    k.ic = d.ic;
    for (Rgb renk : {KARBUR, KARBUR_K, TIN, GOVDE, GOVDE_A, DELIK}) {
      const double* m = uc_rengi(renk) ? d.uc : d.govde;
      const KatiYuz y = yuz(renk);
      const Yuzler p = yerlestir({y}, Cer::torna, t, k);
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0].rgb, renk);
      const auto es = [&](const V3& q) {
        return V3{10 + m[0] * q[0] + m[1] * q[1], 20 + m[2] * q[0] + m[3] * q[1], q[2]};
      };
      ASSERT_EQ(p[0].noktalar.size(), 3u);
      for (std::size_t i = 0; i < 3; ++i) yakin(p[0].noktalar[i], es(y.noktalar[i]), d.ad);
      yakin(p[0].ref, es(y.ref), std::string(d.ad) + " ref");
    }
  }
}

TEST(Takim3BKonum, TurningSolidTakesOnlyUAndRAndIcOfALivePlacement) {
  const Yuzler y = model(takim("dis_kalem")).yuzler;
  TakimKonumu canli(KonumTuru::radyal, 10.0, 20.0);
  canli.c = 90;
  canli.y = 5;
  canli.b = 30;
  EXPECT_EQ(yerlestir(y, Cer::torna, takim("dis_kalem"), canli),
            yerlestir(y, Cer::torna, takim("dis_kalem"), TakimKonumu(KonumTuru::torna, 10.0, 20.0)));
  // Without r the turning map cannot place.
  EXPECT_THROW(yerlestir(y, Cer::torna, takim("dis_kalem"), TakimKonumu(KonumTuru::torna, 10.0)),
               std::invalid_argument);
  EXPECT_TRUE(yerlestir({}, Cer::torna, takim("dis_kalem"), TakimKonumu(KonumTuru::torna, 1.0, 2.0)).empty());
}

V3 donen(const TakimKonumu& k, const V3& p) {
  const Yuzler y = yerlestir({KatiYuz{{p, p, p}, HSS, p}}, Cer::donen, takim("parmak_freze"), k);
  return y.at(0).noktalar.at(0);
}

TEST(Takim3BKonum, RotatingMapByKind) {
  // "eksen" with u alone: tip at (u, 0, 0), axis along +a.
  const TakimKonumu eksen(KonumTuru::eksen, 10.0);
  yakin(donen(eksen, {0, 0, 0}), {10, 0, 0}, "eksen tip");
  yakin(donen(eksen, {0, 0, 5}), {15, 0, 0}, "eksen axis");
  yakin(donen(eksen, {1, 2, 0}), {10, 1, 2}, "eksen section");

  TakimKonumu radyal(KonumTuru::radyal, 3.0, 20.0);
  yakin(donen(radyal, {0, 0, 10}), {3, 30, 0}, "radyal C 0");
  yakin(donen(radyal, {1, 0, 0}), {4, 20, 0}, "radyal p");
  yakin(donen(radyal, {0, 1, 0}), {3, 20, -1}, "radyal q");
  radyal.c = 90;
  const V3 c90 = donen(radyal, {0, 0, 10});
  yakin(c90, {3, 0, 30}, "radyal C 90", 1e-12);
  EXPECT_EQ(c90[1], 30 * std::cos(std::numbers::pi / 2));  // evaluated in floating point, not zero
  radyal.c = 0.0;
  radyal.y = 3;
  yakin(donen(radyal, {0, 0, 0}), {3, 20, 3}, "radyal Y 3");

  TakimKonumu eksenel(KonumTuru::eksenel, 3.0, 20.0);
  yakin(donen(eksenel, {0, 0, 10}), {13, 20, 0}, "eksenel axis");
  yakin(donen(eksenel, {1, 0, 0}), {3, 21, 0}, "eksenel p");
}

TEST(Takim3BKonum, InclinedPlacementBetweenRadialAndAxial) {
  const Yuzler y = model(takim("parmak_freze")).yuzler;
  const Takim t = takim("parmak_freze");
  TakimKonumu egik(KonumTuru::egik, -4.0, 15.0);
  egik.c = 35;
  egik.y = 2;
  TakimKonumu radyal = egik;
  radyal.tur = KonumTuru::radyal;
  radyal.b = std::nullopt;
  // B 0 and B absent are the radial placement, point for point.
  egik.b = 0.0;
  const Yuzler a = yerlestir(y, Cer::donen, t, egik);
  const Yuzler b = yerlestir(y, Cer::donen, t, radyal);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[i].noktalar.size(); ++j) yakin(a[i].noktalar[j], b[i].noktalar[j], "B 0", 1e-12);
  egik.b = std::nullopt;
  EXPECT_EQ(yerlestir(y, Cer::donen, t, egik), b);

  // B 90: the axial axis, p and q turned half a turn about it.
  egik.b = 90.0;
  TakimKonumu eksenel = egik;
  eksenel.tur = KonumTuru::eksenel;
  const DonenHaritasi me = donen_haritasi(egik), mx = donen_haritasi(eksenel);
  yakin(me.e, mx.e, "axis", 1e-15);
  yakin(me.pv, {-mx.pv[0], -mx.pv[1], -mx.pv[2]}, "p", 1e-15);
  yakin(me.qv, {-mx.qv[0], -mx.qv[1], -mx.qv[2]}, "q", 1e-15);
}

TEST(Takim3BKonum, AbsentAndZeroLiveValuesPlaceAlike) {
  TakimKonumu bos(KonumTuru::egik, 1.0);
  TakimKonumu sifir = bos;
  sifir.r = 0.0;
  sifir.c = 0.0;
  sifir.b = 0.0;
  const Yuzler y = model(takim("doner_matkap")).yuzler;
  EXPECT_EQ(yerlestir(y, Cer::donen, takim("doner_matkap"), bos),
            yerlestir(y, Cer::donen, takim("doner_matkap"), sifir));
}

TEST(Takim3BKonum, PlacedFacesKeepOrderColourAndCount) {
  const Takim t = takim("ic_kalem");
  const Yuzler y = model(t).yuzler;
  TakimKonumu k(KonumTuru::torna, -30.0, 12.0);
  k.ic = true;
  const Yuzler p = yerlestir(y, Cer::torna, t, k);
  ASSERT_EQ(p.size(), y.size());
  for (std::size_t i = 0; i < y.size(); ++i) {
    EXPECT_EQ(p[i].rgb, y[i].rgb);
    ASSERT_EQ(p[i].noktalar.size(), y[i].noktalar.size());
  }
}

}  // namespace
