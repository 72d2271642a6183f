#include "toolpath/oluk/dalis.hpp"

#include <gtest/gtest.h>

namespace redav {
namespace {

std::vector<double> radyuslar(const std::vector<Hareket>& h) {
  std::vector<double> r;
  for (const Hareket& m : h) r.push_back(m.r);
  return r;
}

TEST(Dal, WorkedPlunges) {
  struct Durum {
    const char* ad;
    double r_ust, r_hedef;
    Json tek;
    bool ic;
    std::vector<double> r;
    std::vector<int> g;
  };
  const Durum cases[] = {
      {"outer pecking", 22, 12, {{"f", 0.1}, {"gaga", 3}}, false,
       {17, 17.5, 17.05, 14, 14.5, 14.05, 12}, {1, 0, 0, 1, 0, 0, 1}},
      {"inner pecking", 9.5, 16, {{"f", 0.1}, {"gaga", 3}}, true, {13, 12.5, 12.95, 16}, {1, 0, 0, 1}},
      {"outer worked case", 52, 45, {{"f", 0.1}, {"gaga", 2}, {"gaga_geri", 0}}, false,
       {48, 48.5, 48.05, 46, 46.5, 46.05, 45}, {1, 0, 0, 1, 0, 0, 1}},
      {"no pecking", 22, 12, {{"f", 0.1}, {"gaga", ""}}, false, {12}, {1}},
      {"target within one peck", 22, 17.5, {{"f", 0.1}, {"gaga", 3}}, false, {17.5}, {1}},
      {"peck deeper than the whole depth", 22, 15, {{"f", 0.1}, {"gaga", 30}}, false, {15}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    std::vector<Hareket> h{Hareket(0, 1, 2, 1, 2, 0, "x")};
    _dal(h, -7.5, c.r_ust, c.r_hedef, c.tek, "kanal_dis", c.ic);
    EXPECT_EQ(h.front(), Hareket(0, 1, 2, 1, 2, 0, "x"));
    h.erase(h.begin());
    EXPECT_EQ(radyuslar(h), c.r);
    ASSERT_EQ(h.size(), c.g.size());
    for (std::size_t i = 0; i < h.size(); ++i) {
      EXPECT_EQ(h[i].g, c.g[i]);
      EXPECT_DOUBLE_EQ(h[i].u, -7.5);
      EXPECT_DOUBLE_EQ(h[i].cu, -7.5);
      EXPECT_DOUBLE_EQ(h[i].cr, h[i].r);
      EXPECT_DOUBLE_EQ(h[i].f, c.g[i] == 1 ? 0.1 : 0.0);
      EXPECT_EQ(h[i].tur, "kanal_dis");
    }
  }
}

TEST(Dal, PeckCountIsBoundedAndTheFloorIsAlwaysReached) {
  std::vector<Hareket> h;
  _dal(h, 0, 22, 0, Json{{"f", 0.1}, {"gaga", 1e-6 * 2}}, "kanal_dis", false);
  EXPECT_LE(h.size(), 3u * 10000u + 1u);
  EXPECT_DOUBLE_EQ(h.back().r, 0.0);
}

// Finished part: radius 20 with a groove to radius 15 between u = -20 and -10
// (outer), or a bore of 15 with a recess to 20 there (inner).
Stok oluklu(bool ic) {
  Stok s = Stok::bos(-40.025, 5, 0.05);
  for (Indeks i = 0; i < s.sutun_sayisi(); ++i) {
    const double u = s.u(i);
    if (u >= 0) continue;
    const bool oluk = u > -20 && u < -10;
    s.ro[static_cast<std::size_t>(i)] = ic ? 30 : (oluk ? 15 : 20);
    s.ri[static_cast<std::size_t>(i)] = ic ? (oluk ? 20 : 15) : 0;
  }
  return s;
}

TEST(KanalBolgesi, WorkedCases) {
  const Zincir oluk{{-5, 20}, {-10, 20}, {-10, 15}, {-20, 15}, {-20, 20}, {-25, 20}};
  const Zincir sag_duvar{{-10, 20}, {-10, 15}};
  const Zincir sol_duvar{{-20, 15}, {-20, 20}};
  struct Durum {
    const char* ad;
    Zincir zin;
    bool ic;
    int oge;
    const char* hiz;
    double u_a, u_b;
    bool tek;
    const char* uyari;
  };
  const Durum cases[] = {
      {"between the outermost walls", oluk, false, 0, "oto", -20, -10, false, nullptr},
      {"one wall but several elements: the extent", sag_duvar, false, 2, "oto", -10, -10, false, nullptr},
      {"right wall of an outer groove", sag_duvar, false, 1, "oto", -13, -10, true, nullptr},
      {"left wall of an outer groove", sol_duvar, false, 1, "oto", -20, -17, true, nullptr},
      {"right wall of an inner recess", sag_duvar, true, 1, "oto", -13, -10, true, nullptr},
      {"wall centred", sag_duvar, false, 1, "orta", -11.5, -8.5, true, nullptr},
      {"wall chosen left", sag_duvar, false, 1, "sol", -10, -7, true, nullptr},
      {"undecided wall", {{-30, 20}, {-30, 25}}, false, 1, "oto", -33, -30, true, "belirsiz"},
      {"short element centred", {{-10, 15}, {-12, 15}}, false, 1, "oto", -12.5, -9.5, true,
       "Seçilen öğe (2.00 mm) kalemden (3 mm) dar — kalem ortalandı."},
      {"short element from its left end", {{-10, 15}, {-12, 15}}, false, 1, "sol", -12, -9, true, nullptr},
      {"short element from its right end", {{-10, 15}, {-12, 15}}, false, 1, "sag", -13, -10, true, nullptr},
      {"long element: one plunge in its middle", {{-10, 15}, {-20, 15}}, false, 1, "oto", -16.5, -13.5, true, nullptr},
      {"small step is no wall", {{-10, 15}, {-10, 15.2}, {-14, 15.2}}, false, 1, "oto", -13.5, -10.5, true, nullptr},
      {"zero-length element", {{-10, 15}, {-10, 15.1}}, false, 1, "oto", -11.5, -8.5, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    KanalBolgesi b = kanal_bolgesi(c.zin, oluklu(c.ic), 3.0, c.ic, c.oge, c.hiz);
    EXPECT_DOUBLE_EQ(b.u_a, c.u_a);
    EXPECT_DOUBLE_EQ(b.u_b, c.u_b);
    EXPECT_EQ(b.tek_dalma, c.tek);
    if (c.uyari) {
      ASSERT_EQ(b.uyarilar.size(), 1u);
      EXPECT_NE(b.uyarilar[0].find(c.uyari), std::string::npos) << b.uyarilar[0];
    } else {
      EXPECT_TRUE(b.uyarilar.empty());
    }
  }
}

TEST(KanalBolgesi, RepeatedWallCountsOnce) {
  const Zincir z{{-10, 20}, {-10, 15}, {-10.00005, 15}, {-10.00005, 20}};
  KanalBolgesi b = kanal_bolgesi(z, oluklu(false), 3.0, false, 1, "oto");
  EXPECT_TRUE(b.tek_dalma);
  EXPECT_DOUBLE_EQ(b.u_b, -10.0);
}

}  // namespace
}  // namespace redav
