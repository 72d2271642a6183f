// The solid of a parametric tool: two prisms from its template outlines, in
// the turning frame of the tool solids, and its place in the dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/hata.hpp"
#include "model/parametrik/parametrik.hpp"
#include "takim3b_fikstur.hpp"
#include "toolpath/takim3b/ilkel.hpp"
#include "toolpath/takim3b/model.hpp"
#include "toolpath/takim3b/parametrik_model.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
using test::kapsam;

bool govde_mi(Rgb c) { return c == GOVDE || c == ton(GOVDE, 0.82); }
bool uc_mu(Rgb c) { return c == KARBUR || c == KARBUR_K; }

TEST(Takim3BParametrik, BodyAndInsertThicknesses) {
  struct Durum {
    const char* sablon;
    double kalinlik;  // 0: the template's default
    double govde_alt, uc_alt;
  };
  const Durum tablo[] = {
      {"dis_kanal", 0, -20, -5.3},
      {"dis_kaba", 0, -20, -5.3},
      {"ic_kaba", 0, -16, -5.3},
      {"ic_dis", 0, -14, -5.3},
      // A thin tool: the insert stands out 0.3 below the body too.
      {"dis_kanal", 4, -4, -4.3},
  };
  for (const Durum& d : tablo) {
    Takim t = parametrik::yeni(d.sablon, 1);
    if (d.kalinlik != 0) t.olcu["Kalınlık"] = d.kalinlik;
    const Yuzler y = parametrik::model(t);
    const auto g = kapsam(y, govde_mi);
    const auto u = kapsam(y, uc_mu);
    EXPECT_DOUBLE_EQ(g.en_kucuk[2], d.govde_alt) << d.sablon;
    EXPECT_DOUBLE_EQ(g.en_buyuk[2], -0.02) << d.sablon;
    EXPECT_DOUBLE_EQ(u.en_kucuk[2], d.uc_alt) << d.sablon;
    EXPECT_DOUBLE_EQ(u.en_buyuk[2], 0.3) << d.sablon;
    EXPECT_EQ(g.yuz + u.yuz, y.size()) << d.sablon;
  }
}

TEST(Takim3BParametrik, BodyPrismThenInsertPrismWithEveryArcSegment) {
  for (const std::string_view s : parametrik::SIRA) {
    const Takim t = parametrik::yeni(s, 1);
    const parametrik::ParametrikProfil p = parametrik::profil(t);
    const Yuzler y = parametrik::model(t);
    // Top, bottom and one side per outline point (rounded corners included).
    ASSERT_EQ(y.size(), p.govde.size() + 2 + p.uc.size() + 2) << s;
    const std::size_t n = p.govde.size() + 2;
    EXPECT_EQ(y[0].rgb, GOVDE) << s;
    EXPECT_EQ(y[2].rgb, (Rgb{78, 88, 101})) << s;
    EXPECT_EQ(y[n].rgb, KARBUR) << s;
    EXPECT_EQ(y[n + 1].rgb, KARBUR) << s;
    EXPECT_EQ(y[n + 2].rgb, KARBUR_K) << s;
    EXPECT_EQ(y.back().rgb, KARBUR_K) << s;
  }
}

TEST(Takim3BParametrik, TurningOutlinesMoveTheirNoseCentreToTheOrigin) {
  for (const std::string_view s : parametrik::SIRA) {
    const Takim t = parametrik::yeni(s, 1);
    const parametrik::ParametrikProfil p = parametrik::profil(t);
    const bool torna =
        s == "dis_kaba" || s == "dis_kontur" || s == "ic_kaba" || s == "ic_kontur" || s == "ic_yuz_ters";
    // Grooving corners and thread tips are at the origin already.
    ASSERT_EQ(p.burun_merkezi.has_value(), torna) << s;
    const Nokta2 m = torna ? *p.burun_merkezi : Nokta2{};
    const Yuzler y = parametrik::model(t);
    const KatiYuz& uc_ust = y.at(p.govde.size() + 2);
    ASSERT_EQ(uc_ust.noktalar.size(), p.uc.size()) << s;
    for (std::size_t i = 0; i < p.uc.size(); ++i) {
      EXPECT_NEAR(uc_ust.noktalar[i][0], p.uc[i].z - m.z, 1e-12) << s;
      EXPECT_NEAR(uc_ust.noktalar[i][1], p.uc[i].r - m.r, 1e-12) << s;
    }
    if (torna) {
      // The nose arc lies at its radius about the new origin.
      double en_yakin = 1e9;
      for (const V3& q : uc_ust.noktalar) en_yakin = std::min(en_yakin, std::hypot(q[0], q[1]));
      EXPECT_NEAR(en_yakin, parametrik::olcu(t).al("Ra"), 1e-9) << s;
    }
  }
}

TEST(Takim3BParametrik, ShortModelChangesOnlyTheOutline) {
  const Takim t = parametrik::yeni("dis_kaba", 1);
  const Yuzler uzun = parametrik::model(t);
  const Yuzler kisa = parametrik::model(t, true);
  ASSERT_EQ(uzun.size(), kisa.size());
  const auto gu = kapsam(uzun, govde_mi), gk = kapsam(kisa, govde_mi);
  EXPECT_LT(gk.en_buyuk[1], gu.en_buyuk[1]);
  EXPECT_EQ(gk.en_kucuk[2], gu.en_kucuk[2]);
  EXPECT_EQ(gk.en_buyuk[2], gu.en_buyuk[2]);
  for (std::size_t i = 0; i < uzun.size(); ++i) EXPECT_EQ(uzun[i].rgb, kisa[i].rgb);
  EXPECT_EQ(kapsam(uzun, uc_mu).en_buyuk, kapsam(kisa, uc_mu).en_buyuk);
}

TEST(Takim3BParametrik, UnknownTemplateIsRefused) {
  Takim t;
  t.parametrik = "yok";
  EXPECT_THROW(parametrik::model(t), KullaniciHatasi);
}

TEST(Takim3BModel, ParametricToolsComeFirstInTheTurningFrame) {
  // Whatever its kind, a parametric tool is its parametric solid, and the
  // shortening is the template's own.
  Takim t = parametrik::yeni("dis_dis", 1);
  t.tur = "matkap";
  const TakimModeli m = model(t);
  EXPECT_EQ(m.cer, Cer::torna);
  EXPECT_EQ(m.yuzler, parametrik::model(t));
  EXPECT_EQ(model(t, true).yuzler, parametrik::model(t, true));

  // A key that names no template builds from the kind.
  t.parametrik = "bilinmeyen";
  EXPECT_EQ(model(t).cer, Cer::donen);
  t.parametrik.clear();
  EXPECT_EQ(model(t).yuzler, model(test::takim("matkap")).yuzler);
}

}  // namespace
