#include "toolpath/tornalama/ic_ters.hpp"

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "tornalama_yardim.hpp"

namespace redav {
namespace {

using test::takim;

const GuvenliMesafeler kGm{};
const std::string kDelme = "İç ters kater için önce delik açılmalı (delme / iç kaba).";

// Tube of outer radius 30, columns of 0.5 centred at -60 … 0 (right end
// 0.25), inner radius by u.
template <class F>
Stok boru(F ri) {
  Stok s(-60.0, 0.5, std::vector<double>(121, 30.0), std::vector<double>(121, 0.0));
  for (Indeks i = 0; i < 121; ++i) s.ri[static_cast<std::size_t>(i)] = ri(s.u(i));
  return s;
}

TEST(IcTersHazirla, EntryPairAndItsRefusals) {
  struct Durum {
    const char* ad;
    Stok s;
    Zincir zin;
    double cap;
    std::optional<std::pair<double, double>> cift;
    std::vector<std::string> uyarilar;
  };
  auto duz = [](double r) { return boru([r](double) { return r; }); };
  const Zincir zin{{-10, 12}, {-30, 12}};
  const Durum cases[] = {
      {"bore at exactly rn + 0.5 puts the bar on the axis", duz(1.3), zin, 2.6, std::pair{0.0, 2.25}, {}},
      {"bar as wide as the bore gives no warning", duz(8.0), zin, 16.0 + 1e-6, std::pair{6.7, 2.25}, {}},
      {"chamber behind a narrow mouth", boru([](double u) { return u < -5 ? 12.0 : 7.52; }), zin, 16.0,
       std::pair{7.52 - 1.3, 2.25},
       {"Bara delik ağzından geçmez: takım en az Ø16 ister, yol üstündeki en dar delik Ø15.0."}},
      {"solid stock", duz(0.0), zin, 10.0, std::nullopt, {kDelme}},
      {"deepest point too close to the right end", duz(8.0), {{0.2, 12}, {-0.4, 12}}, 10.0, std::nullopt,
       {"Bu bölgede malzeme yok."}},
      {"chain right of the stock", duz(8.0), {{9, 12}, {5, 12}}, 10.0, std::nullopt, {"Bu bölgede malzeme yok."}},
      {"collar within a column of the deep end does not count",
       boru([](double u) { return u == -30.0 ? 1.0 : 8.0; }), zin, 10.0, std::pair{6.7, 2.25}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    std::vector<std::string> uy;
    auto cift = _ic_ters_hazirla(c.s, c.zin, takim(0.8, c.cap), uy, kGm);
    ASSERT_EQ(cift.has_value(), c.cift.has_value());
    if (cift) {
      EXPECT_NEAR(cift->first, c.cift->first, 1e-12);
      EXPECT_EQ(cift->second, c.cift->second);
    }
    EXPECT_EQ(uy, c.uyarilar);
  }
}

TEST(ProfilGecIcTers, TwoPointPathGivesSevenMoves) {
  Yazici Y(0.5, true, true);
  _profil_gec_ic_ters(Y, {{-20, 10}, {-10, 10}}, 5.0, 0.2, 3.0);
  const std::vector<std::tuple<int, double, double, double>> beklenen{
      {0, 3, 5, 0},        {0, -20, 5, 0}, {1, -20, 10, 0.1}, {1, -10, 10, 0.2},
      {1, -10.5, 9.5, 0.2}, {0, -10.5, 5, 0}, {0, 3, 5, 0}};
  ASSERT_EQ(Y.h.size(), beklenen.size());
  for (std::size_t i = 0; i < beklenen.size(); ++i) {
    EXPECT_EQ(Y.h[i].g, std::get<0>(beklenen[i])) << i;
    EXPECT_EQ(Y.h[i].cu, std::get<1>(beklenen[i])) << i;
    EXPECT_EQ(Y.h[i].cr, std::get<2>(beklenen[i])) << i;
    EXPECT_EQ(Y.h[i].f, std::get<3>(beklenen[i])) << i;
    EXPECT_EQ(Y.h[i].tur, "ic");
  }
  EXPECT_EQ(Y.h[2].u, -19.5);  // reverse inside tip: centre + rn in u and r
  EXPECT_EQ(Y.h[2].r, 10.5);
}

TEST(ProfilGecIcTers, RepeatedPointsAreWrittenOnce) {
  Yazici Y(0.5, true, true);
  _profil_gec_ic_ters(Y, {{-20, 5}, {-15, 7.5}, {-10, 10}}, 5.0, 0.2, 3.0);  // straight: thinned to 2 points
  EXPECT_EQ(Y.h.size(), 6u);  // the rise onto the path repeats the axial path point
  _profil_gec_ic_ters(Y, {{-20, 10}, {-10, 10}}, 5.0, 0.2, 3.0);
  EXPECT_EQ(Y.h.size(), 12u);  // the second pass's first rapid is the first pass's last
  _profil_gec_ic_ters(Y, {{-20, 10}}, 5.0, 0.2, 3.0);
  EXPECT_EQ(Y.h.size(), 12u);
}

// Chamber of radius `r_oda` between -30 and -15 behind a bore of 8; the stock
// is bored to 8 (and, with `acik`, already opened to the chamber left of -30).
struct Oda {
  Stok s;
  Stok hedef;
  Zincir zin;
  Oda(double r_oda, bool acik)
      : s(boru([acik](double u) { return acik && u < -30 && u >= -40 ? 12.0 : 8.0; })),
        hedef(boru([acik, r_oda](double u) {
          return u >= -30 && u <= -15 ? r_oda : (acik && u < -30 && u >= -40 ? 12.0 : 8.0);
        })),
        zin(acik ? Zincir{{-15, 8}, {-15, r_oda}, {-30, r_oda}} : Zincir{{-15, 8}, {-15, r_oda}, {-30, r_oda}, {-30, 8}}) {}
};

std::vector<double> seviyeler(const std::vector<Hareket>& h) {
  std::vector<double> out;
  for (std::size_t i = 1; i < h.size(); ++i) {
    if (h[i].g == 1 && h[i].cr == h[i - 1].cr && h[i].cu > h[i - 1].cu) out.push_back(h[i].cr);
  }
  return out;
}

YolSonucu kaba_oda(const Oda& o, Json ek = Json::object()) {
  Json tek{{"ap", 1.0}, {"f", 0.2}, {"profil_paso", false}};
  tek.update(ek);
  return kaba_ic_ters(o.s, o.hedef, o.zin, takim(0.8), tek, kGm);
}

TEST(KabaIcTers, LevelRule) {
  const double c = 7.2;
  struct Durum {
    const char* ad;
    double r_oda;
    Json ek;
    std::vector<double> beklenen;
  };
  const Durum cases[] = {
      {"ap 1, depth 3.3", 11.3, Json::object(), {c + 1, c + 2, c + 3}},
      {"adaptive", 11.3, {{"uyarlanmis", true}}, {c + 1, c + 2, c + 2.65 - 1e-6}},
      {"equal steps", 10.5, {{"esit_adim", true}}, {c + 2.5 / 3, c + 5.0 / 3}},
      {"zero uniform allowance", 11.3, {{"ofset_tip", "ofset"}, {"pay_ofset", 0}, {"pay_x", 2}, {"pay_z", 2}},
       {c + 1, c + 2, c + 3}},
      {"radial allowance", 11.3, {{"pay_x", 1.0}}, {c + 1, c + 2}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.ad);
    auto y = kaba_oda(Oda(k.r_oda, false), k.ek);
    EXPECT_TRUE(y.uyarilar.empty());
    const auto sv = seviyeler(y.hareketler);
    ASSERT_EQ(sv.size(), k.beklenen.size());
    for (std::size_t i = 0; i < sv.size(); ++i) EXPECT_NEAR(sv[i], k.beklenen[i], 1e-9) << i;
  }
}

TEST(KabaIcTers, PassBehindAWallPlungesAtHalfFeedAndBacksOffAt45Degrees) {
  auto y = kaba_oda(Oda(11.3, false), {{"geri", 0}});
  const auto& h = y.hareketler;
  ASSERT_GE(h.size(), 7u);
  EXPECT_EQ(h[0].cu, 2.25);
  EXPECT_NEAR(h[0].cr, 6.7, 1e-12);
  EXPECT_EQ(h[2].g, 1);
  EXPECT_EQ(h[2].f, 0.1);
  EXPECT_GT(h[2].cu, -30.0);
  EXPECT_NEAR(h[4].cu, h[3].cu - 0.5, 1e-12);
  EXPECT_NEAR(h[4].cr, h[3].cr - 0.5, 1e-12);
  EXPECT_EQ(h[5].g, 0);
  EXPECT_NEAR(h[5].cr, 6.7, 1e-12);
  EXPECT_EQ(h[6].cu, 2.25);
  for (const auto& m : h) EXPECT_EQ(m.tur, "ic");
}

TEST(KabaIcTers, OpenDeepEndIsEnteredByARapidBesideIt) {
  auto y = kaba_oda(Oda(11.3, true));
  const auto& h = y.hareketler;
  ASSERT_GE(h.size(), 7u);
  EXPECT_NEAR(h[1].cu, -32.0, 1e-12);
  EXPECT_EQ(h[2].g, 0);
  EXPECT_EQ(h[2].f, 0.2);
}

TEST(KabaIcTers, RoughingTypeAndProfilePass) {
  const Oda o(11.3, false);
  const auto yok = kaba_ic_ters(o.s, o.hedef, o.zin, takim(0.8),
                                Json{{"ap", 1.0}, {"f", 0.2}, {"kaba_tipi", "kademeli"}, {"profil_paso", true}}, kGm);
  const auto var = kaba_ic_ters(o.s, o.hedef, o.zin, takim(0.8), Json{{"ap", 1.0}, {"f", 0.2}}, kGm);
  ASSERT_GT(var.hareketler.size(), yok.hareketler.size());
  EXPECT_EQ(var.hareketler.back().cu, 2.25);
}

TEST(KabaIcTers, Refusals) {
  const Oda o(11.3, false);
  const Json tek{{"ap", 1.0}, {"f", 0.2}};
  auto bos = [&](const YolSonucu& y, const std::string& m) {
    EXPECT_TRUE(y.hareketler.empty());
    EXPECT_EQ(y.uyarilar, std::vector<std::string>{m});
  };
  bos(kaba_ic_ters(o.s, o.hedef, {}, takim(0.8), tek, kGm), "Geometri seçilmedi.");
  bos(kaba_ic_ters(o.s, o.hedef, {{50, 10}, {40, 10}}, takim(0.8), tek, kGm), "Zincir ham dışında.");
  const Stok dolu = boru([](double) { return 0.0; });
  bos(kaba_ic_ters(dolu, o.hedef, o.zin, takim(0.8), tek, kGm), kDelme);
  bos(kaba_ic_ters(o.s, o.hedef, o.zin, takim(0.8), Json{{"ap", 0}, {"f", 0.2}}, kGm),
      "Kesme derinliği (ap) geçersiz: en az 0.01 mm olmalı.");
  EXPECT_THROW(kaba_ic_ters(o.s, o.hedef, o.zin, takim(0.8), Json{{"ap", 1.0}}, kGm), KullaniciHatasi);
}

// Number of moves of the semi-finishing and finishing passes.
TEST(FinisIcTers, SemiFinishingPassOnlyWithAnAllowanceAboveOneMicron) {
  const Oda o(11.3, false);
  const auto tek_pas = finis_ic_ters(o.s, o.hedef, o.zin, takim(0.8), Json{{"f", 0.2}}, kGm).hareketler.size();
  struct Durum {
    Json ek;
    bool yari;
  };
  const Durum cases[] = {
      {{{"yari_finis", true}}, false},
      {{{"yari_finis", true}, {"yari_pay", 0}}, false},
      {{{"yari_finis", true}, {"yari_pay", ""}}, false},
      {{{"yari_finis", true}, {"yari_pay", 0.000001}}, false},
      {{{"yari_finis", true}, {"yari_pay", -0.3}}, false},
      {{{"yari_finis", false}, {"yari_pay", 0.3}}, false},
      {{{"yari_pay", 0.3}}, false},
      {{{"yari_finis", true}, {"yari_pay", 0.000002}}, true},
      {{{"yari_finis", 1}, {"yari_pay", "0.3"}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ek.dump());
    Json tek{{"f", 0.2}};
    tek.update(c.ek);
    auto y = finis_ic_ters(o.s, o.hedef, o.zin, takim(0.8), tek, kGm);
    EXPECT_TRUE(y.uyarilar.empty());
    if (c.yari) {
      EXPECT_GT(y.hareketler.size(), tek_pas);
    } else {
      EXPECT_EQ(y.hareketler.size(), tek_pas);
    }
  }
}

TEST(FinisIcTers, TwoPassesShareOneRapid) {
  // A straight chain: each path thins to 2 points, so p + q + 9 = 13 moves.
  const Stok s = boru([](double) { return 8.0; });
  const Zincir zin{{-10, 12}, {-30, 12}};
  auto y = finis_ic_ters(s, s, zin, takim(0.8),
                         Json{{"f", 0.2}, {"yari_finis", true}, {"yari_pay", 0.3}, {"f_yari", 0}}, kGm);
  ASSERT_EQ(y.hareketler.size(), 13u);
  EXPECT_NEAR(y.hareketler[3].cr, 12 - 1.1, 1e-12);
  EXPECT_EQ(y.hareketler[3].f, 0.2);  // "f_yari" 0 takes "f"
  EXPECT_NEAR(y.hareketler[9].cr, 12 - 0.8, 1e-12);
  // The finished-part stock has no influence.
  const Stok bos(-60.0, 0.5, std::vector<double>(121, 0.0), std::vector<double>(121, 0.0));
  EXPECT_EQ(finis_ic_ters(s, bos, zin, takim(0.8), Json{{"f", 0.2}, {"yari_finis", true}, {"yari_pay", 0.3}}, kGm)
                .hareketler,
            y.hareketler);
}

TEST(FinisIcTers, WarningsAndRefusals) {
  const Stok s = boru([](double) { return 7.5; });
  const Zincir zin{{-10, 12}, {-30, 12}};
  auto genis = finis_ic_ters(s, s, zin, takim(0.8, 16.0), Json{{"f", 0.2}}, kGm);
  EXPECT_EQ(genis.uyarilar.size(), 1u);
  EXPECT_FALSE(genis.hareketler.empty());
  auto bos = finis_ic_ters(s, s, {}, takim(0.8), Json{{"f", 0.2}}, kGm);
  EXPECT_EQ(bos.uyarilar, std::vector<std::string>{"Geometri seçilmedi."});
  auto nokta = finis_ic_ters(s, s, {{-20, 12}}, takim(0.8), Json{{"f", 0.2}}, kGm);
  EXPECT_TRUE(nokta.hareketler.empty());
  EXPECT_TRUE(nokta.uyarilar.empty());
  EXPECT_THROW(finis_ic_ters(s, s, zin, takim(0.8), Json::object(), kGm), KullaniciHatasi);
}

}  // namespace
}  // namespace redav
