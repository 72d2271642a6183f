// Turning moves, thread passes, the grooving cycle and live-tool moves.
#include <functional>

#include <gtest/gtest.h>

#include "gcode/post/post.hpp"

namespace redav {
namespace {

using Satirlar = std::vector<std::string>;
constexpr auto YOK = std::nullopt;

Post post(const char* ad, std::optional<Tezgah> tz = std::nullopt) {
  return Post(yerlesik_sinif(ad), std::move(tz), false);
}

TEST(Tornalama, WorkedLinesForBaseAndSiemens) {
  struct Durum {
    std::function<void(Post&)> cagri;
    const char* fanuc;
    const char* siemens;
  };
  const Durum tablo[] = {
      {[](Post& p) { p.hizli(52.0, 2.0); }, "G00 X52. Z2.", "G0 X52 Z2"},
      {[](Post& p) { p.hizli(YOK, 0.0); }, "G00 Z0.", "G0 Z0"},
      {[](Post& p) { p.hizli(YOK, YOK); }, "G00", "G0"},
      {[](Post& p) { p.hizli(-0.0004, YOK); }, "G00 X0.", "G0 X0"},
      {[](Post& p) { p.kes(40.0, -1.0, 0.15); }, "G01 X40. Z-1. F0.15", "G1 X40 Z-1 F0.15"},
      {[](Post& p) { p.yay(false, 44.0, -3.0, 2.0); }, "G03 X44. Z-3. R2.", "G3 X44 Z-3 CR=2"},
      {[](Post& p) { p.yay(true, 44.0, -3.0, 2.0, 0.1); }, "G02 X44. Z-3. R2. F0.1", "G2 X44 Z-3 CR=2 F0.1"},
      {[](Post& p) { p.dis_paso(-20.0, 1.5); }, "G32 Z-20. F1.5", "G33 Z-20 K1.5"},
      {[](Post& p) { p.dis_paso(-20.0, 2.0, 18.5); }, "G32 X18.5 Z-20. F2.", "G33 X18.5 Z-20 K2"},
      {[](Post& p) { p.dis_paso(-20.0, 1.23456); }, "G32 Z-20. F1.2346", "G33 Z-20 K1.2346"},
  };
  for (const auto& d : tablo) {
    Post f = post("Fanuc"), s = post("Siemens");
    d.cagri(f);
    d.cagri(s);
    EXPECT_EQ(f.satirlar, Satirlar{d.fanuc});
    EXPECT_EQ(s.satirlar, Satirlar{d.siemens});
  }
  Post o = post("Okuma");
  o.dis_paso(-20.0, 1.5);
  EXPECT_EQ(o.satirlar, Satirlar{"G33 Z-20. F1.5"});
}

TEST(Tornalama, EveryDialectWritesTheSameMovesInItsOwnForm) {
  struct Durum {
    const char* dialect;
    Satirlar satirlar;
  };
  const Satirlar fanuc = {"G00 X20. Z2.", "G01 Z-10. F0.2", "G02 X24. Z-12. R2.", "G32 Z-20. F1.5",
                          "G00 X30. C90."};
  const Durum tablo[] = {
      {"Fanuc", fanuc},
      {"GSK", fanuc},
      {"Syntec", fanuc},
      {"Haas", fanuc},
      {"Mazak", fanuc},
      {"Okuma", {"G00 X20. Z2.", "G01 Z-10. F0.2", "G02 X24. Z-12. R2.", "G33 Z-20. F1.5", "G00 X30. C90."}},
      {"Siemens", {"G0 X20 Z2", "G1 Z-10 F0.2", "G2 X24 Z-12 CR=2", "G33 Z-20 K1.5", "G0 X30 C90"}},
  };
  for (const auto& d : tablo) {
    Post p = post(d.dialect);
    p.hizli(20.0, 2.0);
    p.kes(YOK, -10.0, 0.2);
    p.yay(true, 24.0, -12.0, 2.0, 0.2);
    p.dis_paso(-20.0, 1.5);
    p.freze_hareket(0, 30.0, YOK, YOK, 90.0);
    EXPECT_EQ(p.satirlar, d.satirlar) << d.dialect;
  }
}

TEST(Tornalama, ThreadPassClearsTheFeedMemoryExceptInSiemens) {
  for (const char* ad : {"Fanuc", "Okuma", "Siemens"}) {
    Post p = post(ad);
    p.kes(10.0, YOK, 0.2);
    p.kes(11.0, YOK, 0.2);
    p.dis_paso(-20.0, 1.5);
    p.kes(12.0, YOK, 0.2);
    bool siemens = std::string(ad) == "Siemens";
    EXPECT_EQ(p.satirlar[1].find('F'), std::string::npos) << ad;
    EXPECT_EQ(p.satirlar[3].find('F') == std::string::npos, siemens) << ad;
  }
}

TEST(KanalCevrimi, GroovingCyclePerDialect) {
  struct Durum {
    const char* dialect;
    bool cevap;
    Satirlar satirlar;
  };
  const Durum tablo[] = {
      {"Fanuc", true, {"G00 X30. Z-10.", "G75 R0.5", "G75 X20. Z-18. P500 Q2500 F0.05"}},
      {"GSK", true, {"G00 X30. Z-10.", "G75 R0.5", "G75 X20. Z-18. P500 Q2500 F0.05"}},
      {"Mazak", true, {"G00 X30. Z-10.", "G75 R0.5", "G75 X20. Z-18. P500 Q2500 F0.05"}},
      {"Haas", true, {"G75 X20. Z-18. I0.5 K2.5 F0.05"}},
      {"Okuma", false, {}},
      {"Siemens", false, {}},
  };
  for (const auto& d : tablo) {
    Post p(yerlesik_sinif(d.dialect));
    EXPECT_EQ(p.kanal_cevrimi(30, -10, 20, -18, 0.5, 2.5, 0.5, 0.05), d.cevap) << d.dialect;
    Satirlar satirlar = p.satirlar;
    for (auto& s : satirlar) s = s.substr(s.find(' ') + 1);  // drop the N number
    EXPECT_EQ(satirlar, d.satirlar) << d.dialect;
    EXPECT_EQ(p._n, static_cast<std::int64_t>(10 * d.satirlar.size())) << d.dialect;
  }
}

TEST(KanalCevrimi, MicrometreWordsRoundHalfToEven) {
  struct Durum {
    double q;
    double dz;
    const char* p;
  };
  const Durum tablo[] = {{0.0025, 0.0015, " P2 Q2 "}, {0.0015, 0.0035, " P2 Q4 "}, {1.2345, 2.5, " P1234 Q2500 "}};
  for (const auto& d : tablo) {
    Post p = post("Fanuc");
    p.kanal_cevrimi(30, -10, 20, -18, d.q, d.dz, 0.5, 0.05);
    EXPECT_NE(p.satirlar[2].find(d.p), std::string::npos) << p.satirlar[2];
  }
  Post n(yerlesik_sinif("Fanuc"), std::nullopt, false);
  n.nokta_zorunlu = false;
  n.kanal_cevrimi(30, -10, 20, -18, 2.0, 3.0, 1.0, 1.0);
  EXPECT_EQ(n.satirlar[2], "G75 X20 Z-18 P2000 Q3000 F1");
}

TEST(FrezeHareket, ModalWordsOfTheBaseExample) {
  Post p = post("Fanuc");
  p.freze_hareket(0, 50.0, YOK, -20.0, 90.0);
  p.freze_hareket(1, 30.0, YOK, YOK, YOK, 200.0);
  p.freze_hareket(1, 28.0, YOK, YOK, YOK, 200.0);
  p.freze_hareket(0, 50.0, YOK, YOK, YOK);
  p.freze_hareket(1, 50.0, YOK, YOK, YOK, 150.0, YOK, "G40");
  p.freze_hareket(1, 20.0, 5.0, YOK, YOK, 150.0, YOK, "G41");
  EXPECT_EQ(p.satirlar, (Satirlar{"G00 X50. Z-20. C90.", "G01 X30. F200.", "G01 X28.", "G00 X50.", "G40",
                                  "G41 G01 X20. Y5. F150."}));
  Post s = post("Siemens");
  s.freze_hareket(0, 50.0, YOK, -20.0, -0.0);
  EXPECT_EQ(s.satirlar, Satirlar{"G0 X50 Z-20 C0"});
}

TEST(FrezeHareket, FeedAloneIsNeverWrittenOrStored) {
  Post p = post("Fanuc");
  p.freze_hareket(1, 30.0, YOK, YOK, YOK, 200.0);
  p.freze_hareket(1, 30.0, YOK, YOK, YOK, 300.0);  // same position: nothing
  p.freze_hareket(1, 30.0004, YOK, YOK, YOK, 300.0);  // prints alike: nothing
  p.freze_hareket(1, YOK, YOK, YOK, YOK, 100.0);
  p.freze_hareket(1, 31.0, YOK, YOK, YOK, 0.0);  // no feed: F entry kept
  p.freze_hareket(1, 32.0, YOK, YOK, YOK, 200.0);
  EXPECT_EQ(p.satirlar, (Satirlar{"G01 X30. F200.", "G01 X31.", "G01 X32."}));
  EXPECT_EQ(*p._son.bul("F"), "200.");
}

TEST(FrezeHareket, BLetterComesFromTheTemplate) {
  auto s = std::make_shared<PostSinifi>(*yerlesik_sinif("Fanuc"));
  s->KULLANICI = Json{{"sablon", {{"b_eksen", "A"}}}};
  Post a(s, YOK, false);
  a.freze_hareket(0, YOK, YOK, YOK, YOK, YOK, 45.0);
  s->KULLANICI = Json{{"sablon", {{"b_eksen", ""}}}};
  Post b(s, YOK, false);
  b.freze_hareket(0, YOK, YOK, YOK, YOK, YOK, 45.0);
  EXPECT_EQ(a.satirlar, Satirlar{"G00 A45."});
  EXPECT_EQ(b.satirlar, Satirlar{"G00 B45."});
}

TEST(FrezeBasla, StartAndEndOfLiveToolWork) {
  Post p = post("Fanuc", Tezgah{});
  p._son.ata("X", "1.");
  p.freze_basla(2000);
  p.freze_bitir();
  EXPECT_EQ(p.satirlar, (Satirlar{"M05", "M45", "G28 H0.", "G97 S2000 M13", "G98", "M15", "M46", "G99"}));
  EXPECT_TRUE(p._son.bos());

  Tezgah tz;
  tz.doner_ac = "M133 P{n}";
  Post m = post("Fanuc", tz);
  m.freze_basla(1500);
  EXPECT_EQ(m.satirlar, (Satirlar{"M05", "M45", "G28 H0.", "M133 P1500", "G98"}));

  Post h = post("Haas");
  h.freze_basla(2500.5);
  EXPECT_EQ(h.satirlar, (Satirlar{"M05", "M154", "M133 P2500", "G98"}));
  Post r = post("Fanuc");
  r.freze_basla(2501.5);
  EXPECT_EQ(r.satirlar[3], "G97 S2502 M13");
}

TEST(FrezeBasla, LiveToolFeedUnitMakesTheNextTurningCutWriteItsFeed) {
  Post p = post("Fanuc");
  p.kes(10.0, YOK, 0.2);
  p.freze_basla(1000);
  p.freze_bitir();
  p.kes(11.0, YOK, 0.2);
  EXPECT_EQ(p.satirlar.back(), "G01 X11. F0.2");
}

TEST(Kutupsal, SwitchesForgetXCAndYOnly) {
  Post p = post("Fanuc");
  p.freze_hareket(1, 20.0, 1.0, -2.0, 0.0, 100.0);
  p.kutupsal_ac();
  p.freze_hareket(1, 20.0, 1.0, -2.0, 0.0, 100.0);
  p.kutupsal_kapa();
  Post s = post("Siemens");
  s.kutupsal_ac();
  s.kutupsal_kapa();
  EXPECT_EQ(p.satirlar, (Satirlar{"G01 X20. Y1. Z-2. C0. F100.", "G12.1", "G01 X20. Y1. C0.", "G13.1"}));
  EXPECT_EQ(s.satirlar, (Satirlar{"TRANSMIT", "TRAFOOF"}));
  std::vector<std::string> harfler;
  for (const auto& g : p._son.girdiler()) harfler.push_back(g.first);
  EXPECT_EQ(harfler, (std::vector<std::string>{"Z", "F"}));
}

TEST(Sarili, CylindricalInterpolationPerDialect) {
  Post p = post("Fanuc"), s = post("Siemens"), h = post("Haas"), o = post("Okuma");
  for (Post* x : {&p, &s, &h, &o}) {
    x->freze_hareket(1, 20.0, YOK, YOK, YOK, 100.0);
    x->sarili_ac(25.0);
    x->freze_hareket(1, 20.0, YOK, YOK, YOK, 100.0);
    x->sarili_kapa();
    EXPECT_TRUE(x->_son.bos());
  }
  EXPECT_EQ(p.satirlar, (Satirlar{"G01 X20. F100.", "G07.1 C25.", "G01 X20. F100.", "G07.1 C0"}));
  EXPECT_EQ(s.satirlar, (Satirlar{"G1 X20 F100", "TRACYL(50)", "G1 X20 F100", "TRAFOOF"}));
  EXPECT_EQ(h.satirlar[1], "G107 C25.");
  EXPECT_EQ(o.satirlar[3], "G133");
}

}  // namespace
}  // namespace redav
