#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "carpisma_yardim.hpp"
#include "toolpath/carpisma/cakisma.hpp"
#include "toolpath/carpisma/surucu.hpp"

namespace redav::carpisma {
namespace {

using namespace test;

// "k:tur" of every finding, in list order.
std::vector<std::string> turler(const KontrolSonucu& r) {
  std::vector<std::string> l;
  for (const CarpismaOlayi& o : r.carpismalar)
    l.push_back(std::to_string(json_tam(o.kayit, "k", -1)) + ":" + json_metin(o.kayit, "tur"));
  return l;
}

double sayi(const CarpismaOlayi& o, const char* anahtar) { return json_sayi(o.kayit, anahtar, -1e9); }

TEST(CarpismaKontrol, StepsOfHalfAMillimetreOnFeedsAndOneOnRapids) {
  const Takim t = takim("dis_kalem");
  const Gorunus v = uc(-1, -1, 1, 1);
  struct Durum {
    const char* ad;
    Hareket m;
    double tt;
    double u;  // reference point of the stopping step
  };
  const Durum durumlar[] = {
      {"feed of 3.2 mm: 7 steps, the first at 1/7", hm(1, -3.2, 50), 0.0, -3.2 / 7},
      {"feed of 3.2 mm: fraction 0.2 stops at 2/7", hm(1, -3.2, 50), 0.2, -6.4 / 7},
      {"rapid of 3.2 mm: 4 steps, the first at 1/4", hm(0, -3.2, 50), 0.0, -0.8},
      {"rapid of 3.2 mm: fraction 0.5 stops at 2/4", hm(0, -3.2, 50), 0.5, -1.6},
      {"zero length: one step, at its end", hm(1, 0, 50), 0.0, 0.0},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto an = uygula_kontrol(Stok::bos(-10, 10, 0.1), nullptr, {hm(0, 0, 50), d.m}, &t, v, nullptr, nullptr,
                                   nullptr, {}, Dur{1, d.tt});
    ASSERT_TRUE(an);
    EXPECT_NEAR(an->p.u, d.u, 1e-12);
    EXPECT_NEAR(an->U, d.u, 1e-12);
    EXPECT_EQ(an->R, 50.0);
  }
}

TEST(CarpismaKontrol, ZeroLengthMoveIsCheckedOnceAtItsEnd) {
  const Takim t = takim("dis_kalem");
  const Stok h = bant(-10, 10, 1.0);
  const auto r = [&] {
    Stok s = Stok::bos(-10, 10, 0.1);
    return uygula_kontrol(s, &h, {hm(1, 0, 0), hm(1, 0, 0)}, &t, govde(2, 0, 4, 5));
  }();
  ASSERT_EQ(turler(r), std::vector<std::string>{"1:parca"});
  EXPECT_EQ(sayi(r.carpismalar[0], "t"), 1.0);
}

TEST(CarpismaKontrol, RapidRemovalAboveTwoHundredthsIsAnEventAsInThePlainRemoval) {
  const Takim t = takim("dis_kalem", "sag", 0.4);
  const std::vector<Hareket> hh{hm(0, 5, 0.4), hm(0, -5, 0.4)};
  for (const double ro : {0.03, 0.02}) {
    for (const Gorunus& v : {Gorunus{}, uc(-0.1, -0.1, 0.1, 0.1)}) {
      SCOPED_TRACE(std::to_string(ro) + (v.empty() ? " not stepped" : " stepped"));
      Stok s = bant(-50, 50, ro);
      Stok duz = bant(-50, 50, ro);
      const KontrolSonucu r = uygula_kontrol(s, nullptr, hh, &t, v);
      EXPECT_EQ(r.hizli, islem::uygula(duz, hh, &t));
      EXPECT_EQ(s.ro, duz.ro);
      if (ro == 0.03) {
        EXPECT_EQ(r.hizli, (std::vector<islem::TalasOlayi>{{1, "hizli_carpma", 0.03}}));
      } else {
        EXPECT_TRUE(r.hizli.empty());
      }
    }
  }
}

TEST(CarpismaKontrol, OverlapEqualToTheToleranceIsNoFinding) {
  // The section reaches from radius 0 up, so an overlap equals the band's
  // height exactly; the reference point runs from u 0 to -1 at r 0, clear of
  // the material.
  Ayna a;
  struct Durum {
    const char* tur;
    Gorunus v;
    int g;
    double hizada, fazla;  // the band height at the tolerance and above it
  };
  const Durum durumlar[] = {
      {"tutucu", govde(5, 0, 7, 5), 1, 0.15, 0.16},
      {"uc", uc(5, 0, 7, 5), 1, 0.1, 0.11},
      {"hizli", govde(5, 0, 7, 5), 0, 0.15, 0.16},
      {"parca", govde(5, 0, 7, 5), 1, 0.08, 0.09},
  };
  const Takim t = takim("dis_kalem");
  const std::vector<Hareket> hh{hm(1, 0, 0), hm(1, -1, 0)};
  for (const Durum& d : durumlar) {
    for (const double yuk : {d.hizada, d.fazla}) {
      SCOPED_TRACE(std::string(d.tur) + " " + std::to_string(yuk));
      std::vector<Hareket> yol = hh;
      yol[1].g = d.g;
      const bool parca = std::string(d.tur) == "parca";
      Stok s = parca ? Stok::bos(-10, 10, 0.1) : bant(3, 8, yuk);
      const Stok h = bant(3, 8, yuk);
      const KontrolSonucu r = uygula_kontrol(s, parca ? &h : nullptr, yol, &t, d.v);
      if (yuk == d.hizada) {
        EXPECT_TRUE(r.carpismalar.empty());
      } else {
        ASSERT_EQ(turler(r), std::vector<std::string>{"1:" + std::string(d.tur)});
        EXPECT_NEAR(sayi(r.carpismalar[0], "derin"), yuk, 1e-12);
      }
    }
  }
  // Boxes: any overlap counts. Jaws: u -20..0, r 25..60; the quill: from u 23
  // (the stock is empty, so its free end is 0), r 0..32.
  struct Kutu_ {
    const char* tur;
    double U, R;
    Gorunus hizada, fazla;
  };
  const Kutu_ kutular[] = {
      {"ayna", -10, 20, govde(-1, 0, 1, 5), govde(-1, 0, 1, 5.01)},
      {"punta", 100, 40, govde(-1, -8, 1, 0), govde(-1, -8.01, 1, 0)},
  };
  a.b.punta = true;
  for (const Kutu_& k : kutular) {
    for (const bool fazla : {false, true}) {
      SCOPED_TRACE(std::string(k.tur) + (fazla ? " overlapping" : " touching"));
      Stok s = Stok::bos(-10, 10, 0.1);
      const KontrolSonucu r = uygula_kontrol(s, nullptr, {hm(1, k.U, k.R), hm(1, k.U - 1, k.R)}, &t,
                                             fazla ? k.fazla : k.hizada, &a.b, &a.proje, &a.pr);
      if (!fazla) {
        EXPECT_TRUE(r.carpismalar.empty());
      } else {
        ASSERT_EQ(turler(r), std::vector<std::string>{"1:" + std::string(k.tur)});
        EXPECT_NEAR(sayi(r.carpismalar[0], "derin"), 0.01, 1e-9);
      }
    }
  }
}

TEST(CarpismaKontrol, OneRecordPerMoveAndKindDeepestThenEarliest) {
  // The holder sits 5..7 ahead of the reference point; the band is 0.9 high
  // at u 3.0 .. 3.2 and 0.5 elsewhere. Move 1 meets the 0.9 only at its last
  // step; move 2 at its first two steps, which tie.
  Stok s = bant(0, 20, 0.5);
  for (Indeks i = s.indeks(3.0); i <= s.indeks(3.2); ++i) s.ro[static_cast<std::size_t>(i)] = 0.9;
  const Takim t = takim("dis_kalem");
  const KontrolSonucu r = uygula_kontrol(s, nullptr, {hm(1, 0, 0), hm(1, -2, 0), hm(1, -4, 0)}, &t,
                                         govde(5, 0, 7, 5));
  ASSERT_EQ(turler(r), (std::vector<std::string>{"1:tutucu", "2:tutucu"}));
  const CarpismaOlayi& a = r.carpismalar[0];
  EXPECT_NEAR(sayi(a, "derin"), 0.9, 1e-12);
  EXPECT_EQ(sayi(a, "t"), 1.0);
  EXPECT_NEAR(sayi(a, "u"), 3.06, 1e-5);  // slices lie 1e-6 inside the class
  EXPECT_EQ(sayi(a, "r"), 0.0);
  const CarpismaOlayi& b = r.carpismalar[1];
  EXPECT_NEAR(sayi(b, "derin"), 0.9, 1e-12);
  EXPECT_EQ(sayi(b, "t"), 0.25);
  EXPECT_NEAR(sayi(b, "u"), 3.03, 1e-5);
}

TEST(CarpismaKontrol, RecordsKeepTheirKeyOrderAndMessage) {
  Stok s = bant(0, 20, 0.5);
  const Takim t = takim("dis_kalem");
  const KontrolSonucu r = uygula_kontrol(s, nullptr, {hm(1, 0, 0), hm(1, -2, 0)}, &t, govde(5, 0, 7, 5));
  ASSERT_EQ(r.carpismalar.size(), 1u);
  std::vector<std::string> anahtarlar;
  for (const auto& [k, deger] : r.carpismalar[0].kayit.items()) anahtarlar.push_back(k);
  EXPECT_EQ(anahtarlar, (std::vector<std::string>{"k", "t", "tur", "derin", "u", "r", "mesaj"}));
  EXPECT_EQ(json_metin(r.carpismalar[0].kayit, "mesaj"), "Tutucu çarpması: 0.50 mm — hareket 1, Z4.56 X0.00");
}

TEST(CarpismaKontrol, ThreadAndTurnedToolOperationsGetOnlyFixtureChecks) {
  // A long holder through the stock, the part and the jaws.
  Ayna a;
  const Takim t = takim("dis_kalem");
  const Gorunus v = govde(-1, 0, 1, 40);
  const Stok h = bant(-50, 50, 28);
  struct Durum {
    const char* ad;
    std::string isl_tur;
    std::string hareket_turu;
    std::vector<std::string> beklenen;
  };
  const Durum durumlar[] = {
      {"turning", "", "", {"1:tutucu", "1:parca", "1:ayna"}},
      {"outside thread operation", "dis_dis", "", {"1:ayna"}},
      {"inside thread operation", "ic_dis", "", {"1:ayna"}},
      {"a thread pass among the moves", "", "ic_dis", {"1:ayna"}},
      {"a turned-tool move", "", "yan", {"1:ayna"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Stok s = bant(-50, 50, 30);
    const KontrolSonucu r = uygula_kontrol(s, &h, {hm(1, -10, 20), hm(1, -12, 20, d.hareket_turu)}, &t, v, &a.b,
                                           &a.proje, &a.pr, d.isl_tur);
    EXPECT_EQ(turler(r), d.beklenen);
  }
}

TEST(CarpismaKontrol, SkippedMovesAreNeitherSteppedNorChecked) {
  Ayna a;
  const Stok h = bant(-50, 50, 28);
  const Gorunus v = govde(-1, 0, 1, 40);
  struct Durum {
    const char* ad;
    std::string takim_turu;
    std::string hareket_turu;
    Gorunus v;
    bool bulunur;
    bool keser;  // the move cuts the material
  };
  const Durum durumlar[] = {
      {"live-tool move", "dis_kalem", "freze_radyal", v, false, false},
      {"tapping move", "kilavuz", "kilavuz", v, false, false},
      {"drilling move of a turning tool", "dis_kalem", "matkap", v, false, true},
      {"drilling move of a drill", "matkap", "matkap", v, true, true},
      {"tool without a section", "dis_kalem", "", {}, false, true},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const Stok once = bant(-50, 50, 30);
    Stok s = once;
    const Takim t = takim(d.takim_turu);
    const KontrolSonucu r = uygula_kontrol(s, &h, {hm(1, 30, 5), hm(1, -12, 5, d.hareket_turu)}, &t, d.v, &a.b,
                                           &a.proje, &a.pr);
    EXPECT_EQ(!r.carpismalar.empty(), d.bulunur);
    EXPECT_EQ(s.ro != once.ro || s.ri != once.ri, d.keser);
  }
}

TEST(CarpismaKontrol, LeftHandInsideToolChecksNoInsertRearAndOnlyTheBarOnRapids) {
  // Insert 5..7 and bar 5..25 along u, 0..5 across (inside: below the
  // reference point); the left hand turns the insert to -7..-5.
  const Gorunus v = uc(5, 0, 7, 5) + govde(5, 0, 25, 5);
  const std::vector<Hareket> hizli{hm(0, 0, 10), hm(0, -1, 10)};
  const std::vector<Hareket> ilerle{hm(1, 0, 10), hm(1, -1, 10)};
  {
    SCOPED_TRACE("left hand");
    const Takim t = takim("ic_kalem", "sol");
    Stok s = bant(-50, 50, 20);
    const KontrolSonucu r = uygula_kontrol(s, nullptr, hizli, &t, v);
    ASSERT_EQ(turler(r), std::vector<std::string>{"1:hizli"});
    EXPECT_GT(sayi(r.carpismalar[0], "u"), 0.0);  // the bar, not the insert at -8 .. -5
    Stok s2 = bant(-50, 50, 20);
    EXPECT_EQ(turler(uygula_kontrol(s2, nullptr, ilerle, &t, v)), std::vector<std::string>{"1:tutucu"});
  }
  {
    SCOPED_TRACE("right hand");
    const Takim t = takim("ic_kalem", "sag");
    Stok s = bant(-50, 50, 20);
    EXPECT_EQ(turler(uygula_kontrol(s, nullptr, ilerle, &t, v)), (std::vector<std::string>{"1:uc", "1:tutucu"}));
  }
}

TEST(CarpismaKontrol, MomentStateOfAStep) {
  const Takim t = takim("dis_kalem");
  const Gorunus v = uc(-0.5, 0, 0.5, 1) + govde(-0.5, 1, 0.5, 10);
  const std::vector<Hareket> hh{hm(1, 0, 4), hm(1, -2, 4)};
  const Stok once = bant(-50, 50, 5);
  auto an = [&](double tt) {
    return uygula_kontrol(once, nullptr, hh, &t, v, nullptr, nullptr, nullptr, {}, Dur{1, tt});
  };
  // The material cut step by step up to the stopping step.
  auto kesilmis = [&](int adim) {
    Stok s = once;
    Hareket bas = hh[0];
    for (int j = 1; j <= adim; ++j) {
      const Hareket p = _ara(hh[0], hh[1], j / 4.0);
      islem::_kes(s, bas, p, t, 0.05, 0.2);
      bas = p;
    }
    return s;
  };
  const auto ilk = an(0.0);
  ASSERT_TRUE(ilk);
  EXPECT_EQ(ilk->p, _ara(hh[0], hh[1], 0.25));  // after the first step, not at the start
  EXPECT_EQ(ilk->s.ro, kesilmis(1).ro);
  ASSERT_TRUE(ilk->g_on && *ilk->g_on);
  EXPECT_EQ((*ilk->g_on)->ro, kesilmis(1).ro);  // before the footprint
  EXPECT_NE(ilk->g.ro, kesilmis(1).ro);         // after it
  EXPECT_FALSE(ilk->P.bos);

  const auto son = an(1.0);
  ASSERT_TRUE(son);
  EXPECT_EQ(son->p, hh[1]);
  EXPECT_EQ(son->s.ro, kesilmis(4).ro);
  EXPECT_FALSE(an(1.5));  // beyond the last step and no skipped move after it
}

TEST(CarpismaKontrol, MomentStateOfASkippedMoveAndOfStepsWithoutFootprint) {
  const Takim t = takim("dis_kalem");
  const Gorunus v = uc(-0.5, 0, 0.5, 1);
  const Stok once = bant(-50, 50, 5);
  auto an = [&](const std::vector<Hareket>& hh, Dur dur, std::string_view isl_tur = {}) {
    return uygula_kontrol(once, nullptr, hh, &t, v, nullptr, nullptr, nullptr, isl_tur, dur);
  };
  {
    SCOPED_TRACE("skipped move");
    const std::vector<Hareket> hh{hm(1, 0, 4), hm(1, -2, 4, "freze_radyal"), hm(1, -4, 4)};
    for (const Dur dur : {Dur{1, 0.5}, Dur{0, 1.0}}) {
      const auto d = an(hh, dur);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->p, hh[1]);
      EXPECT_EQ(d->g.ro, d->s.ro);
      EXPECT_EQ(d->s.ro, once.ro);  // a live-tool move cuts nothing
      EXPECT_FALSE(d->g_on.has_value());
      EXPECT_EQ(d->U, -2.0);
    }
  }
  {
    SCOPED_TRACE("rapid step");
    const auto d = an({hm(0, 0, 4), hm(0, -2, 4)}, Dur{1, 1.0});
    ASSERT_TRUE(d && d->g_on);
    EXPECT_FALSE(*d->g_on);
  }
  {
    SCOPED_TRACE("thread operation");
    const auto d = an({hm(1, 0, 4), hm(1, -2, 4)}, Dur{1, 1.0}, "dis_dis");
    ASSERT_TRUE(d && d->g_on);
    EXPECT_FALSE(*d->g_on);
  }
  {
    SCOPED_TRACE("moment never reached");
    EXPECT_FALSE(an({hm(1, 0, 4), hm(1, -2, 4)}, Dur{0, 1.0}));
    EXPECT_FALSE(an({hm(1, 0, 4), hm(1, -2, 4)}, Dur{2, 1.0}));
    EXPECT_FALSE(an({hm(1, 0, 4)}, Dur{1, 1.0}));
    EXPECT_FALSE(an({}, Dur{1, 1.0}));
  }
}

TEST(CarpismaKontrol, NoToolOrNoMovesDoesNothing) {
  const Takim t = takim("dis_kalem");
  Stok s = bant(-50, 50, 5);
  const Stok once = s;
  const KontrolSonucu a = uygula_kontrol(s, nullptr, {hm(0, 0, 0), hm(1, -10, 0)}, nullptr, govde(0, 0, 1, 1));
  const KontrolSonucu b = uygula_kontrol(s, nullptr, {}, &t, govde(0, 0, 1, 1));
  EXPECT_TRUE(a.hizli.empty() && a.carpismalar.empty() && b.hizli.empty() && b.carpismalar.empty());
  EXPECT_EQ(s.ro, once.ro);
}

TEST(CarpismaKontrol, InterpolatedStepRecord) {
  Hareket a(1, 0, 10, 0, 10, 0.1, "dis");
  Hareket b(0, -10, 20, -10, 20, 0.3, "ic", std::nullopt, 4.0, 15.0);
  const Hareket p = _ara(a, b, 0.5);
  EXPECT_EQ(p.u, -5.0);
  EXPECT_EQ(p.r, 15.0);
  EXPECT_EQ(p.y, 2.0);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.f, 0.3);
  EXPECT_EQ(p.tur, "ic");
  EXPECT_FALSE(p.b);

  a.c = 30.0;
  b.c = 60.0;
  EXPECT_EQ(_ara(a, b, 0.5).c, 30.0);
  EXPECT_EQ(_ara(a, b, 1.0).c, 60.0);
  a.c.reset();
  for (const double t : {0.0, 0.5, 1.0}) EXPECT_EQ(_ara(a, b, t).c, 60.0);
  EXPECT_EQ(_ara(a, b, 2.0).u, -20.0);  // not limited to the move
}

TEST(CarpismaKontrol, MessagesShowTheDiameterAndTheNeighboursName) {
  CarpismaOlayi o;
  o.kayit = {{"k", 12}, {"t", 0.5}, {"tur", "tutucu"}, {"derin", 0.4213}, {"u", -35.2}, {"r", 24.3}};
  EXPECT_EQ(mesaj(o), "Tutucu çarpması: 0.42 mm — hareket 12, Z-35.20 X48.60");
  o.kayit = {{"k", 4},       {"t", 1.0},  {"tur", "komsu"},   {"derin", 1.2},
             {"u", -12.5},   {"r", 32.0}, {"ad", "Kalem 3"}, {"yer", "aynaya"}};
  EXPECT_EQ(mesaj(o), "Taretteki komşu takım çarpması (Kalem 3): 1.20 mm — hareket 4, Z-12.50 X64.00");
  EXPECT_EQ(ad("punta"), "Punta çarpması");
  EXPECT_EQ(tol("uc"), 0.1);
  EXPECT_FALSE(tol("komsu"));
}

TEST(CarpismaKontrol, NeighbourCheckRecordsComeFirstAndItsFailureIsReported) {
  Ayna a;
  const Takim t = takim("dis_kalem");
  const Gorunus v = govde(-1, 0, 1, 40);
  const std::vector<Hareket> hh{hm(1, -10, 20), hm(1, -12, 20)};
  int cagri = 0;
  const KomsuKontrolu bulan = [&](const Proje&, const Stok& s, const Engeller& e, const Takim&,
                                  const std::vector<Hareket>& h) {
    ++cagri;
    EXPECT_EQ(s.ro, bant(-50, 50, 30).ro);  // the material before any removal
    EXPECT_FALSE(e.ayna.empty());
    EXPECT_EQ(h.size(), 2u);
    CarpismaOlayi o;
    o.kayit = {{"k", 2}, {"t", 1.0}, {"tur", "komsu"}, {"derin", 1.2}, {"u", -12.5},
               {"r", 32.0}, {"ad", "Kalem 3"}, {"yer", "aynaya"}};
    return std::vector<CarpismaOlayi>{o};
  };
  const KomsuKontrolu bozuk = [](const Proje&, const Stok&, const Engeller&, const Takim&,
                                 const std::vector<Hareket>&) -> std::vector<CarpismaOlayi> {
    throw std::runtime_error("taret okunamadı.");
  };

  Stok s0 = bant(-50, 50, 30);
  const KontrolSonucu yok = uygula_kontrol(s0, nullptr, hh, &t, v, &a.b, &a.proje, &a.pr);
  Stok s1 = bant(-50, 50, 30);
  const KontrolSonucu var = uygula_kontrol(s1, nullptr, hh, &t, v, &a.b, &a.proje, &a.pr, {}, bulan);
  EXPECT_EQ(cagri, 1);
  ASSERT_EQ(turler(var), (std::vector<std::string>{"2:komsu", "1:tutucu", "1:ayna"}));
  EXPECT_EQ(json_metin(var.carpismalar[0].kayit, "mesaj"),
            "Taretteki komşu takım çarpması (Kalem 3): 1.20 mm — hareket 2, Z-12.50 X64.00");
  EXPECT_TRUE(var.uyarilar.empty());

  Stok s2 = bant(-50, 50, 30);
  const KontrolSonucu hata = uygula_kontrol(s2, nullptr, hh, &t, v, &a.b, &a.proje, &a.pr, {}, bozuk);
  EXPECT_EQ(hata.carpismalar, yok.carpismalar);
  EXPECT_EQ(hata.hizli, yok.hizli);
  EXPECT_EQ(s2.ro, s0.ro);
  EXPECT_EQ(hata.uyarilar, std::vector<std::string>{"Komşu takım kontrolü yapılamadı: taret okunamadı."});

  // Without a project there is no neighbour check.
  cagri = 0;
  Stok s3 = bant(-50, 50, 30);
  uygula_kontrol(s3, nullptr, hh, &t, v, &a.b, nullptr, &a.pr, {}, bulan);
  EXPECT_EQ(cagri, 0);
}

TEST(CarpismaKontrol, PartCheckReadsTheMaterialBetweenColumnCentres) {
  // Columns 0.2 wide: Ø20 up to the centre 1.8, Ø30 from the centre 2.0 on;
  // the shoulder face lies somewhere between the two centres.
  std::vector<double> ro(20, 10.0);
  for (std::size_t i = 10; i < ro.size(); ++i) ro[i] = 15.0;
  const Stok h(0.0, 0.2, ro, std::vector<double>(20, 0.0));
  struct Durum {
    const char* ad;
    double x;
    Aralik ar;
    double beklenen;
  };
  const Durum durumlar[] = {
      {"on the low diameter next to the shoulder", 1.92, {10.0, 12.0}, 0.0},
      {"on the low diameter, on a centre", 1.8, {10.0, 12.0}, 0.0},
      {"into the shoulder's top", 2.5, {14.0, 16.0}, 1.0},
      {"into the low diameter", 1.0, {9.0, 11.0}, 1.0},
      {"beyond the last centre", 3.9, {0.0, 20.0}, 0.0},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Dilimler l({Dilim{d.x, {d.ar}}});
    l.hazirla();
    EXPECT_DOUBLE_EQ(_parca_cakisma(h, 0.0, 0.0, l).en, d.beklenen);
  }
  // The nearest column alone would read the shoulder's top there.
  Dilimler l({Dilim{1.92, {{10.0, 12.0}}}});
  l.hazirla();
  EXPECT_DOUBLE_EQ(_stok_cakisma(h, 0.0, 0.0, l).en, 2.0);
}

}  // namespace
}  // namespace redav::carpisma
