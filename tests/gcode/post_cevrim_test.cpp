// Live-tool drilling and tapping cycles and centre tapping.
//
// On the Fanuc family and Haas a G00 line cancels an active canned cycle, so
// holes after the first are position words under the active cycle (no G00
// between them) and G80 follows the last hole.
#include <gtest/gtest.h>

#include "gcode/post/post.hpp"

namespace redav {
namespace {

using Satirlar = std::vector<std::string>;

Post post(const char* ad) { return Post(yerlesik_sinif(ad), std::nullopt, false); }

const std::vector<Delik> kRadyal = {{-10, 0, 0}, {-10, 90, 0}};
const std::vector<Delik> kEksenel = {{30, 0, 0}, {30, 180, 0}};

TEST(DelmeCevrimi, WorkedExamplesPerDialect) {
  struct Durum {
    const char* dialect;
    bool radyal;
    double q;
    Satirlar satirlar;
  };
  const Durum tablo[] = {
      {"Fanuc", true, 2, {"G00 X44. Z-10. C0.", "G87 Z-10. C0. X30. R0. Q2000 P0 F100.", "Z-10. C90.", "G80"}},
      {"Mazak", true, 2, {"G00 X44. Z-10. C0.", "G87 Z-10. C0. X30. R0. Q2000 P0 F100.", "Z-10. C90.", "G80"}},
      {"Fanuc", false, 0, {"G00 X30. Z2. C0.", "G83 X30. C0. Z-12. R0. P0 F80.", "X30. C180.", "G80"}},
      {"Haas", true, 2, {"G00 X44. Z-10. C0.", "G243 X30. Z-10. C0. R44. Q2. F100.", "Z-10. C90.", "G80"}},
      {"Haas", true, 0, {"G00 X44. Z-10. C0.", "G241 X30. Z-10. C0. R44. F100.", "Z-10. C90.", "G80"}},
      {"Haas", false, 0, {"G00 X30. Z2. C0.", "G83 X30. C0. Z-12. R2. F80.", "X30. C180.", "G80"}},
      {"Siemens",
       false,
       0,
       {"G0 X30 Z2 C0", "CYCLE83(2,0,2,-12,,-12,,12,0,0,1,0)", "G0 C180", "CYCLE83(2,0,2,-12,,-12,,12,0,0,1,0)"}},
      {"Siemens",
       false,
       3,
       {"G0 X30 Z2 C0", "CYCLE83(2,0,2,-12,,-3,,3,0,0,1,0)", "G0 C180", "CYCLE83(2,0,2,-12,,-3,,3,0,0,1,0)"}},
  };
  for (const auto& d : tablo) {
    Post p = post(d.dialect);
    bool yazdi = d.radyal ? p.delme_cevrimi(true, kRadyal, 20, 15, d.q, 100, 2)
                          : p.delme_cevrimi(false, kEksenel, 0, -12, d.q, 80, 2);
    EXPECT_TRUE(yazdi) << d.dialect;
    EXPECT_EQ(p.satirlar, d.satirlar) << d.dialect << (d.radyal ? " radial" : " axial");
    EXPECT_TRUE(p._son.bos()) << d.dialect;
  }
}

TEST(DelmeCevrimi, RefusalsWriteNothing) {
  for (auto [ad, radyal] : {std::pair{"Okuma", true}, {"Okuma", false}, {"Siemens", true}}) {
    Post p(yerlesik_sinif(ad));
    p._son.ata("X", "5.");
    EXPECT_FALSE(p.delme_cevrimi(radyal, kRadyal, 20, 15, 2, 100, 2)) << ad;
    EXPECT_FALSE(p.kilavuz_cevrimi(radyal, kRadyal, 20, 15, 1, 1000, 2)) << ad;
    EXPECT_TRUE(p.satirlar.empty());
    EXPECT_EQ(p._n, 0);
    EXPECT_TRUE(p._son.icerir("X"));
  }
  Post o(yerlesik_sinif("Okuma"));
  EXPECT_FALSE(o.merkez_kilavuz(5, -15, 1.5, 400));
  EXPECT_TRUE(o.satirlar.empty());
}

TEST(DelmeCevrimi, EmptyHoleList) {
  struct Durum {
    const char* dialect;
    bool radyal;
    bool cevap;
    Satirlar satirlar;
  };
  const Durum tablo[] = {{"Fanuc", true, true, {"G80"}},
                         {"Haas", false, true, {"G80"}},
                         {"Siemens", false, true, {}},
                         {"Siemens", true, false, {}}};
  for (const auto& d : tablo) {
    Post p = post(d.dialect);
    p._son.ata("X", "5.");
    EXPECT_EQ(p.delme_cevrimi(d.radyal, {}, 20, 15, 2, 100, 2), d.cevap) << d.dialect;
    EXPECT_EQ(p.satirlar, d.satirlar) << d.dialect;
    EXPECT_EQ(p._son.bos(), d.cevap) << d.dialect;
  }
  Post k = post("Fanuc");
  EXPECT_TRUE(k.kilavuz_cevrimi(false, {}, 0, -12, 1.25, 800, 2));
  EXPECT_EQ(k.satirlar, (Satirlar{"M29 S800", "G80"}));
}

TEST(DelmeCevrimi, PeckWordRoundsHalfToEven) {
  struct Durum {
    double q;
    const char* kelime;
  };
  const Durum tablo[] = {{0.0025, " Q2 "}, {0.0035, " Q4 "}, {1.5, " Q1500 "}, {-1.0, " P0 "}};
  for (const auto& d : tablo) {
    Post p = post("Fanuc");
    p.delme_cevrimi(true, {{-10, 0, 0}}, 20, 15, d.q, 100, 2);
    EXPECT_NE(p.satirlar[1].find(d.kelime), std::string::npos) << p.satirlar[1];
    if (d.q <= 0) {
      EXPECT_EQ(p.satirlar[1].find('Q'), std::string::npos);
    }
  }
}

TEST(DelmeCevrimi, OffCentreYIsWrittenOnceModalAndKeptForTheReturn) {
  Post p = post("Fanuc");
  const std::vector<Delik> delikler = {{-10, 0, 0}, {-10, 90, 5}, {-10, 180, 5}, {-10, 270, 0}};
  ASSERT_TRUE(p.delme_cevrimi(true, delikler, 20, 15, 0, 100, 2));
  EXPECT_EQ(p.satirlar, (Satirlar{"G00 X44. Z-10. C0.", "G87 Z-10. C0. X30. R0. P0 F100.", "Y5. Z-10. C90.",
                                  "Z-10. C180.", "Y0. Z-10. C270.", "G80"}));
  // Y stays known after the cycle so that the caller can send it back to 0.
  ASSERT_TRUE(p._son.icerir("Y"));
  EXPECT_EQ(p._son.girdiler().size(), 1u);

  Post q = post("Fanuc");
  ASSERT_TRUE(q.delme_cevrimi(true, {{-10, 0, 5}}, 20, 15, 0, 100, 2));
  EXPECT_EQ(q.satirlar[0], "G00 X44. Y5. Z-10. C0.");
  EXPECT_EQ(*q._son.bul("Y"), "5.");
  q.freze_hareket(0, std::nullopt, 0.0, std::nullopt, std::nullopt);  // the caller's Y return
  EXPECT_EQ(q.satirlar.back(), "G00 Y0.");

  Post e = post("Fanuc");
  e.delme_cevrimi(false, {{30, 0, 7}, {30, 90, 7}}, 0, -12, 0, 80, 2);
  for (const auto& s : e.satirlar) EXPECT_EQ(s.find('Y'), std::string::npos) << s;
}

TEST(DelmeCevrimi, ThreeHolesWriteOneCycleLineAndTwoPositionLines) {
  Post p = post("Fanuc");
  p.delme_cevrimi(false, {{30, 0, 0}, {30, 120, 0}, {30, 240, 0}}, 0, -12, 0, 80, 2);
  EXPECT_EQ(p.satirlar, (Satirlar{"G00 X30. Z2. C0.", "G83 X30. C0. Z-12. R0. P0 F80.", "X30. C120.",
                                  "X30. C240.", "G80"}));
  // No rapid move stands between the cycle line and G80.
  for (std::size_t i = 1; i < p.satirlar.size(); ++i) EXPECT_NE(p.satirlar[i].rfind("G00", 0), 0u);
}

TEST(KilavuzCevrimi, WorkedExamplesPerDialect) {
  struct Durum {
    const char* dialect;
    bool radyal;
    bool cevap;
    Satirlar satirlar;
  };
  const std::vector<Delik> eksenel = {{40, 0, 0}, {40, 90, 0}};
  const std::vector<Delik> radyal = {{-20, 0, 0}, {-20, 180, 0}};
  const Durum tablo[] = {
      {"Fanuc",
       false,
       true,
       {"M29 S800", "G00 X40. Z2. C0.", "G84 X40. C0. Z-12. R0. P0 F1000.", "X40. C90.", "G80"}},
      {"Haas", false, true, {"G00 X40. Z2. C0.", "G95 X40. C0. Z-12. R2. F1000.", "X40. C90.", "G80"}},
      {"Siemens",
       false,
       true,
       {"G0 X40 Z2 C0", "CYCLE84(2,0,2,-12,,0,3,,1.25,0,800,800)", "G0 C90", "CYCLE84(2,0,2,-12,,0,3,,1.25,0,800,800)"}},
      {"Fanuc",
       true,
       true,
       {"M29 S1000", "G00 X54. Z-20. C0.", "G88 Z-20. C0. X34. R0. P0 F1000.", "Z-20. C180.", "G80"}},
      {"Haas", true, true, {"G00 X54. Z-20. C0.", "G195 X34. Z-20. C0. R54. F1000.", "Z-20. C180.", "G80"}},
      {"Siemens", true, false, {}},
  };
  for (const auto& d : tablo) {
    Post p = post(d.dialect);
    bool cevap = d.radyal ? p.kilavuz_cevrimi(true, radyal, 25, 17, 1, 1000, 2)
                          : p.kilavuz_cevrimi(false, eksenel, 0, -12, 1.25, 800, 2);
    EXPECT_EQ(cevap, d.cevap) << d.dialect;
    EXPECT_EQ(p.satirlar, d.satirlar) << d.dialect << (d.radyal ? " radial" : " axial");
  }
}

TEST(KilavuzCevrimi, SpeedRoundingAndFeedDecimals) {
  Post f = post("Fanuc");
  f.kilavuz_cevrimi(false, {{40, 0, 0}}, 0, -12, 1.25, 800.5, 2);
  EXPECT_EQ(f.satirlar[0], "M29 S800");
  EXPECT_EQ(f.satirlar[2], "G84 X40. C0. Z-12. R0. P0 F1000.6");
  Post s = post("Siemens");
  s.kilavuz_cevrimi(false, {{40, 0, 0}}, 0, -12, 1.25, 800.9, 2);
  EXPECT_EQ(s.satirlar[1], "CYCLE84(2,0,2,-12,,0,3,,1.25,0,800,800)");
  // The R word follows the point rule of the post.
  Post n = post("Fanuc");
  n.nokta_zorunlu = false;
  n.kilavuz_cevrimi(false, {{40, 0, 0}}, 0, -12, 1, 100, 2);
  EXPECT_EQ(n.satirlar[2], "G84 X40 C0 Z-12 R0 P0 F100");
}

TEST(MerkezKilavuz, CentreTappingPerDialect) {
  struct Durum {
    const char* dialect;
    Satirlar satirlar;
  };
  const Durum tablo[] = {
      {"Fanuc", {"M29 S400", "G00 X0. Z5.", "G84 Z-15. R0 F1.5", "G80"}},
      {"GSK", {"M29 S400", "G00 X0. Z5.", "G84 Z-15. R0 F1.5", "G80"}},
      {"Haas", {"G00 X0. Z5.", "G84 Z-15. F1.5", "G80"}},
      {"Siemens", {"G0 X0 Z5", "CYCLE84(5,0,5,-15,,0,3,,1.5,0,400,400)"}},
  };
  for (const auto& d : tablo) {
    Post p = post(d.dialect);
    EXPECT_TRUE(p.merkez_kilavuz(5, -15, 1.5, 400)) << d.dialect;
    EXPECT_EQ(p.satirlar, d.satirlar) << d.dialect;
  }
}

TEST(MerkezKilavuz, HaasUserPostWithPreparationWritesItForCentreTappingOnly) {
  auto s = std::make_shared<PostSinifi>(*yerlesik_sinif("Haas"));
  s->KULLANICI = Json{{"temel", "Haas"}, {"sablon", {{"rijit_kilavuz", "M29 S{n}"}}}};
  Post p(s, std::nullopt, false);
  p.kilavuz_cevrimi(false, {{40, 0, 0}}, 0, -12, 1, 100, 2);
  EXPECT_EQ(p.satirlar[0], "G00 X40. Z2. C0.");
  p.merkez_kilavuz(5, -15, 1.5, 400);
  EXPECT_EQ(p.satirlar[3], "M29 S400");
}

}  // namespace
}  // namespace redav
