// The planning of the test parts: the proposed mode, and parts that differ
// only in units or in the placement of their axis planned and computed alike.
#include <gtest/gtest.h>

#include <cmath>

#include "sistem_parcalar.hpp"

namespace redav::sistem {
namespace {

TEST(Plan, EveryPartGetsItsModeAndOperations) {
  for (const ParcaTanimi& d : parcalar()) {
    const Islenmis& m = islenmis(d.ad);
    EXPECT_EQ(m.proje.mod, d.mod) << d.ad;
    EXPECT_EQ(m.proje.baglamalar.size(), d.mod == "tek" ? 1u : 2u) << d.ad;
    // Each listed type is on the first setup, which machines the free end.
    for (const std::string& tur : d.turler) {
      if (tur == "kesme" && d.mod == "iki") continue;  // a bar cut to length is not parted
      bool var = false;
      for (const Islem& i : m.proje.islemler) var = var || (i.tur() == tur && i.baglama() == 1);
      EXPECT_TRUE(var) << d.ad << " " << tur;
    }
  }
}

void ayni_sayi(double a, double b, const std::string& ne) { EXPECT_NEAR(a, b, 1e-6) << ne; }

// Same records and moves within 1e-6 mm (a file in inches or about a tilted
// axis carries rounding noise of some 1e-11 mm, no more).
void ikiz(const std::string& a, const std::string& b) {
  SCOPED_TRACE(a + " / " + b);
  const Proje& p = islenmis(a).proje;
  const Proje& q = islenmis(b).proje;
  EXPECT_EQ(p.mod, q.mod);
  ayni_sayi(p.ham.cap, q.ham.cap, "stock diameter");
  EXPECT_EQ(p.ham.boy, q.ham.boy);
  ASSERT_EQ(p.baglamalar.size(), q.baglamalar.size());
  for (std::size_t i = 0; i < p.baglamalar.size(); ++i) {
    const Baglama &x = p.baglamalar[i], &y = q.baglamalar[i];
    EXPECT_EQ(x.kavrama_boy, y.kavrama_boy) << i;
    EXPECT_EQ(x.punta, y.punta) << i;
    ayni_sayi(x.kavrama_cap, y.kavrama_cap, "grip diameter");
    ayni_sayi(x.cene_yuzu_z, y.cene_yuzu_z, "jaw face");
    ayni_sayi(x.isleme_z0, y.isleme_z0, "zone start");
    ayni_sayi(x.isleme_z1, y.isleme_z1, "zone end");
  }
  ASSERT_EQ(p.islemler.size(), q.islemler.size());
  for (std::size_t i = 0; i < p.islemler.size(); ++i) {
    const Islem &x = p.islemler[i], &y = q.islemler[i];
    SCOPED_TRACE(x.tur());
    EXPECT_EQ(x.tur(), y.tur());
    EXPECT_EQ(x.takim_no(), y.takim_no());
    EXPECT_EQ(x.geometri().value("parcalar", Json::array()), y.geometri().value("parcalar", Json::array()));
    ASSERT_TRUE(x._yol && y._yol);
    const auto &h = x._yol->hareketler, &k = y._yol->hareketler;
    ASSERT_EQ(h.size(), k.size());
    for (std::size_t j = 0; j < h.size(); ++j) {
      EXPECT_EQ(h[j].g, k[j].g) << j;
      EXPECT_NEAR(h[j].u, k[j].u, 1e-6) << j;
      EXPECT_NEAR(h[j].r, k[j].r, 1e-6) << j;
    }
  }
}

TEST(Plan, InchAndTiltedPartsPlanAndComputeAsTheirMillimetreTwins) {
  ikiz("kademeli_mil", "inc_mil");
  ikiz("disli_mil", "egik_eksen");
}

}  // namespace
}  // namespace redav::sistem
