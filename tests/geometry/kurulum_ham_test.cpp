// Stock sizing from the part and the stock's half section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sayi.hpp"
#include "geometry/kurulum/ham_poligonu.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/kurulum/stok_modelleri.hpp"
#include "kurulum_yardim.hpp"

namespace redav {
namespace {

using test::burc;
using test::kademeli_mil;

Proje proje_(const std::string& tur, const std::string& mod) {
  Proje p;
  p.ham.tur = tur;
  p.mod = mod;
  return p;
}

std::string ham_onerisi(const Profil& pr) {
  for (const auto& o : pr.ozellikler)
    if (o["tur"] == "Ham öneri") return o["aciklama"].get<std::string>();
  return "";
}

TEST(OtomatikHam, BarFromBarAgreesWithTheAnalysisBarProposal) {
  // The proposal covers part, face allowances, part-off and the room before
  // the jaws; the sized bar adds the grip on top.
  auto pr = kademeli_mil();
  Proje p = proje_("cubuk", "tek");
  otomatik_ham(p, *pr);
  EXPECT_EQ(p.ham.cap, 42.0);
  EXPECT_EQ(p.ham.ic_cap, 0.0);
  EXPECT_EQ(p.ham.boy, 60.0 + 40.0);  // grip: one bar diameter, at most the 40 mm jaws
  EXPECT_EQ(ham_onerisi(*pr).rfind("Çubuk Ø42 × 60 mm", 0), 0u) << ham_onerisi(*pr);
}

TEST(OtomatikHam, TableOfKindsAndModes) {
  struct Satir {
    const char* tur;
    const char* mod;
    double cap, ic_cap, boy;
  };
  // Bushing: Ø50 x 40 with a Ø30 through bore; the bar must reach Ø52.
  const Satir satirlar[] = {
      {"cubuk", "iki", 55, 0, 42},         // part + face allowances only
      {"cubuk", "tek", 55, 0, 50 + 40},    // + part-off 3 + room 5, + grip 40
      {"cubuk", "karsi", 55, 0, 50 + 40},
      {"boru", "iki", 55, 28, 42},         // bore 30 - 2
      {"altigen", "iki", 50, 0, 42},       // 45 across flats: corners 51.96 < 52
      {"kare", "iki", 38, 0, 42},          // 36: corners 50.9 < 52
      {"dokum", "iki", 54, 0, 44},         // part + 2 x casting allowance
  };
  for (const Satir& s : satirlar) {
    auto pr = burc();
    Proje p = proje_(s.tur, s.mod);
    p.ham.ic_cap = 7.0;  // stale value from an earlier kind
    otomatik_ham(p, *pr);
    EXPECT_EQ(p.ham.cap, s.cap) << s.tur;
    EXPECT_GE(p.ham.zarf_cap(), 50.0) << s.tur;
    EXPECT_EQ(p.ham.ic_cap, s.ic_cap) << s.tur;
    EXPECT_EQ(p.ham.boy, s.boy) << s.tur << " " << s.mod;
  }
}

TEST(OtomatikHam, GripLengthFollowsTheMachineJaws) {
  auto pr = burc();
  Proje p = proje_("cubuk", "tek");
  Tezgah tz = p.tz();
  tz.cene_boy = 25.0;
  p.tezgah = tz.sozluk();
  otomatik_ham(p, *pr);
  EXPECT_EQ(p.ham.boy, 50.0 + 25.0);
  tz.cene_boy = 0.0;  // unknown: 40 mm jaws
  p.tezgah = tz.sozluk();
  otomatik_ham(p, *pr);
  EXPECT_EQ(p.ham.boy, 50.0 + 40.0);
}

TEST(OtomatikHam, TubeWithoutThroughBoreGetsNoBore) {
  auto pr = test::delikli_mil();  // blind hole only
  Proje p = proje_("boru", "iki");
  p.ham.ic_cap = 12.0;
  otomatik_ham(p, *pr);
  EXPECT_EQ(p.ham.ic_cap, 0.0);
}

TEST(OtomatikHam, NegativeAllowancesCountAsZero) {
  auto pr = kademeli_mil();
  Proje p = proje_("cubuk", "iki");
  p.ham.sag_pay = -4.0;
  p.ham.sol_pay = 1.0;
  otomatik_ham(p, *pr);
  EXPECT_EQ(p.ham.boy, 51.0);
}

TEST(OtomatikHam, EmptyAnalysisChangesNothing) {
  Profil bos;
  Proje p = proje_("cubuk", "iki");
  p.ham.cap = 33.0;
  p.ham.boy = 44.0;
  otomatik_ham(p, bos);
  EXPECT_EQ(p.ham.cap, 33.0);
  EXPECT_EQ(p.ham.boy, 44.0);
}

TEST(HamPoligonu, BarsAndTubeAreRectanglesOverTheStockLength) {
  auto pr = kademeli_mil();
  Proje p;
  p.ham.cap = 42.0;
  p.ham.boy = 60.0;
  p.ham.ic_cap = 20.0;
  p.ham.sag_pay = 2.0;
  EXPECT_EQ(ham_poligonu(p, *pr), (Poligon2{{-58, 0}, {-58, 21}, {2, 21}, {2, 0}}));
  p.ham.tur = "boru";
  EXPECT_EQ(ham_poligonu(p, *pr), (Poligon2{{-58, 10}, {-58, 21}, {2, 21}, {2, 10}}));
  p.ham.tur = "altigen";
  const Poligon2 a = ham_poligonu(p, *pr);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_DOUBLE_EQ(a[1].r, 21.0 * 2.0 / std::sqrt(3.0));
  EXPECT_EQ(a[0].r, 0.0);
}

TEST(HamPoligonu, EmptyWithoutLengthOrDiameter) {
  auto pr = kademeli_mil();
  for (const char* tur : {"cubuk", "boru", "dokum", "stl"}) {
    Proje p;
    p.ham.tur = tur;
    p.ham.cap = 40.0;
    p.ham.boy = 0.0;
    EXPECT_TRUE(ham_poligonu(p, *pr).empty()) << tur;
    p.ham.boy = 10.0;
    p.ham.cap = -1.0;
    EXPECT_TRUE(ham_poligonu(p, *pr).empty()) << tur;
  }
}

TEST(HamPoligonu, CastingFollowsThePartGrownByTheAllowance) {
  auto pr = kademeli_mil();
  Proje p;
  p.ham.tur = "dokum";
  p.ham.cap = 44.0;
  p.ham.boy = 54.0;
  EXPECT_EQ(ham_poligonu(p, *pr),
            (Poligon2{{-52, 0}, {-52, 22}, {-50, 22}, {-30, 22}, {0, 17}, {2, 17}, {2, 0}}));
  p.ham.ic_cap = 10.0;
  const Poligon2 d = ham_poligonu(p, *pr);
  EXPECT_EQ(d.front(), (Nokta2{-52, 5}));
  EXPECT_EQ(d.back(), (Nokta2{2, 5}));
}

TEST(HamPoligonu, CastingNeverCutsIntoThePartAtAStepDown) {
  // At the shoulder z = -30 the section steps from Ø40 down to Ø30; taking
  // the smaller radius there would run the outline below Ø40 just left of it.
  auto pr = kademeli_mil();
  Proje p;
  p.ham.tur = "dokum";
  p.ham.cap = 44.0;
  p.ham.boy = 54.0;
  p.ham.dokum_pay = 0.5;
  const Poligon2 d = ham_poligonu(p, *pr);
  for (double z = -49.75; z < 0.0; z += 0.5) {
    const double parca_r = z < -30.0 ? 20.0 : 15.0;
    // Outline radius at z: on the segment that spans it.
    for (std::size_t i = 1; i + 1 < d.size(); ++i) {
      const Nokta2 a = d[i], b = d[i + 1];
      if (a.z <= z && z <= b.z && b.z > a.z) {
        const double r = a.r + (b.r - a.r) * (z - a.z) / (b.z - a.z);
        EXPECT_GE(r, parca_r + 0.5 - 1e-9) << "z=" << z;
      }
    }
  }
}

TEST(HamPoligonu, CastingPointsAreRoundedToThousandths) {
  auto pr = test::parca({{-10.00012, 0}, {-10.00012, 5}, {0, 5}, {0, 0}});
  Proje p;
  p.ham.tur = "dokum";
  p.ham.cap = 14.0;
  p.ham.boy = 14.0;
  const Poligon2 d = ham_poligonu(p, *pr);
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[2].z, yuvarla(-10.00012, 3));
  EXPECT_DOUBLE_EQ(d[1].z, -12.00012);
}

TEST(StokModelleri, RawAndTargetColumnsComeFromTheProject) {
  auto pr = kademeli_mil();
  Proje p;
  p.ham.cap = 42.0;
  p.ham.boy = 60.0;
  const Stok ham = stok_ham(p, *pr, 0.5);
  EXPECT_EQ(ham.du, 0.5);
  EXPECT_EQ(ham.u0, -64.0);  // stock from -59, 5 mm before it
  const Stok hedef = stok_hedef(*pr, ham);
  EXPECT_EQ(hedef.sutun_sayisi(), ham.sutun_sayisi());
  EXPECT_EQ(hedef.u0, ham.u0);
  for (Indeks i = 0; i < ham.sutun_sayisi(); ++i) {
    const double z = ham.u(i);
    EXPECT_EQ(ham.ro[i], z >= -59.0 && z < 1.0 ? 21.0 : 0.0) << z;
    const double beklenen = z >= -50.0 && z < -30.0 ? 20.0 : z >= -30.0 && z < 0.0 ? 15.0 : 0.0;
    EXPECT_EQ(hedef.ro[i], beklenen) << z;
  }
  // No length: every column empty over the part's range.
  p.ham.boy = 0.0;
  const Stok bos = stok_ham(p, *pr);
  EXPECT_EQ(bos.r_max(), 0.0);
  EXPECT_EQ(bos.u0, -55.0);
}

}  // namespace
}  // namespace redav
