// Properties of the roughing writers on hand-made bars: the moves, applied to
// a copy of the stock with its removal shapes, never cut into the finished
// part, keep the finishing allowance, and leave exactly the allowance where
// the nose reaches a flat stretch of the contour.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "toolpath/tornalama/ic_ters.hpp"
#include "toolpath/tornalama/kaba.hpp"
#include "tornalama_yardim.hpp"

namespace redav {
namespace {

using test::takim;
using test::uygula;

const GuvenliMesafeler kGm{};
constexpr double kDu = 0.1;
constexpr double kTol = 0.02;

// Arc points from angle a0 to a1 (degrees) around m.
void yay(Zincir& z, Nokta2 m, double R, double a0, double a1, int adim) {
  for (int k = 1; k <= adim; ++k) {
    double a = (a0 + (a1 - a0) * k / adim) * std::numbers::pi / 180.0;
    z.push_back({m.z + R * std::cos(a), m.r + R * std::sin(a)});
  }
}

struct Parca {
  const char* ad;
  Zincir zin;
};

std::vector<Parca> dis_parcalar() {
  Zincir yayli{{0, 10}, {-2, 12}, {-20, 12}, {-40, 25}, {-60, 25}};
  yay(yayli, {-60, 35}, 10, -90, -180, 12);  // cove up to radius 35
  yayli.push_back({-125, 35});
  Zincir kure{{0, 0}};
  yay(kure, {-20, 0}, 20, 0, 90, 18);  // ball end
  kure.push_back({-125, 20});
  return {
      {"steps", {{0, 20}, {-30, 20}, {-30, 35}, {-80, 35}, {-80, 45}, {-125, 45}}},
      {"chamfer, taper and cove", yayli},
      {"grooves between collars",
       {{0, 40}, {-20, 40}, {-20, 25}, {-40, 25}, {-40, 45}, {-60, 45}, {-60, 30}, {-90, 30}, {-90, 48}, {-125, 48}}},
      {"ball end", kure},
      {"narrow groove", {{0, 40}, {-20, 40}, {-20, 30}, {-22, 30}, {-22, 40}, {-125, 40}}},
  };
}

// Bar of radius 50 from u = -130 to the faced end at 0, and the finished part
// bounded by the chain (continued at its last radius to the bar's left end).
Stok dis_cubuk() { return test::cubuk(-130, 0, kDu, 50); }

Stok dis_parca(const Stok& s, const Zincir& zin) {
  Poligon2 p{{0, 0}};
  p.insert(p.end(), zin.begin(), zin.end());
  p.push_back({-130, zin.back().r});
  p.push_back({-130, 0});
  return Stok::hedef_donguden({p}, s);
}

// Columns whose part radius is flat within the nose's reach (and off the
// chain's ends): there the tool reaches the boundary itself.
bool duz(const Stok& hedef, Indeks i, double w, double ua, double ub, bool ic) {
  if (hedef.u(i) < ua + w || hedef.u(i) > ub - w) return false;
  const auto& v = ic ? hedef.ri : hedef.ro;
  const auto k = static_cast<Indeks>(std::ceil(w / hedef.du));
  for (Indeks j = i - k; j <= i + k; ++j) {
    if (j < 0 || j >= hedef.sutun_sayisi() || v[static_cast<std::size_t>(j)] != v[static_cast<std::size_t>(i)])
      return false;
  }
  return true;
}

struct Ayar {
  const char* ad;
  Json tek;
  bool profil;
  double pay_r;
};

const Ayar kAyarlar[] = {
    {"profile pass, allowance 0.2", {{"ap", 2.0}, {"f", 0.25}, {"pay_x", 0.4}}, true, 0.2},
    {"stepped, allowance 0.2 and 0.1 axially",
     {{"ap", 1.5}, {"f", 0.25}, {"pay_x", 0.4}, {"pay_z", 0.1}, {"kaba_tipi", "kademeli"}}, false, 0.2},
    {"equal adaptive steps, no allowance",
     {{"ap", 3.0}, {"f", 0.25}, {"esit_adim", true}, {"uyarlanmis", true}}, true, 0.0},
    {"face direction", {{"ap", 2.5}, {"f", 0.25}, {"pay_x", 0.4}, {"kesme_yonu", "alin"}}, true, 0.2},
    {"face direction without profile",
     {{"ap", 1.0}, {"f", 0.25}, {"pay_x", 0.4}, {"kesme_yonu", "alin"}, {"profil_paso", false}}, false, 0.2},
};

void denetle(const Stok& once, const Stok& sonra, const Stok& hedef, const Zincir& zin, const Ayar& a, bool ic,
             double ap, double w) {
  EXPECT_TRUE(sonra.dalma(hedef, kTol).empty()) << "gouged at u " << sonra.dalma(hedef, kTol).front().u;
  double ua = zin.front().z, ub = zin.front().z;
  for (auto p : zin) ua = std::min(ua, p.z), ub = std::max(ub, p.z);
  int duz_sayisi = 0;
  for (Indeks i : sonra.aralik(ua, ub)) {
    const auto k = static_cast<std::size_t>(i);
    if (!hedef.dolu(i)) continue;
    // The allowance is never cut into.
    if (ic) {
      ASSERT_LE(sonra.ri[k], hedef.ri[k] - a.pay_r + kTol) << sonra.u(i);
    } else {
      ASSERT_GE(sonra.ro[k], hedef.ro[k] + a.pay_r - kTol) << sonra.u(i);
    }
    const bool malzeme_vardi = ic ? once.ri[k] < hedef.ri[k] - a.pay_r : once.ro[k] > hedef.ro[k] + a.pay_r;
    if (!malzeme_vardi || !duz(hedef, i, w, ua, ub, ic)) continue;
    ++duz_sayisi;
    const double kalan = ic ? (hedef.ri[k] - a.pay_r) - sonra.ri[k] : sonra.ro[k] - (hedef.ro[k] + a.pay_r);
    if (a.profil) {
      ASSERT_NEAR(kalan, 0.0, kTol) << sonra.u(i);
    } else {
      ASSERT_LE(kalan, ap + kTol) << sonra.u(i);
    }
  }
  EXPECT_GT(duz_sayisi, 100);
}

TEST(KabaOzellik, OutsideRoughingNeverGougesAndLeavesTheAllowance) {
  const Stok ham = dis_cubuk();
  for (const auto& p : dis_parcalar()) {
    const Stok hedef = dis_parca(ham, p.zin);
    for (const auto& a : kAyarlar) {
      SCOPED_TRACE(std::string(p.ad) + " / " + a.ad);
      auto y = kaba(ham, hedef, p.zin, takim(0.8), a.tek, kGm);
      ASSERT_TRUE(y.uyarilar.empty());
      ASSERT_FALSE(y.hareketler.empty());
      Stok s = ham.kopya();
      EXPECT_LE(uygula(s, y.hareketler, 0.8), 0.002);  // rapids stay in the air
      const double w = 0.8 + json_sayi(a.tek, "pay_z", 0.0) + 2 * kDu;
      denetle(ham, s, hedef, p.zin, a, false, json_sayi(a.tek, "ap", 0) + 0.8, w);
    }
  }
}

TEST(KabaOzellik, TrimmedRoughingNeverGouges) {
  const Stok ham = dis_cubuk();
  for (const auto& p : dis_parcalar()) {
    SCOPED_TRACE(p.ad);
    const Stok hedef = dis_parca(ham, p.zin);
    const Json tek{{"ap", 2.0}, {"f", 0.25}, {"pay_x", 0.4}};
    auto y = kaba(ham, hedef, p.zin, takim(0.8), tek, kGm, false, true);
    Stok s = ham.kopya();
    EXPECT_LE(uygula(s, y.hareketler, 0.8), 0.002);
    denetle(ham, s, hedef, p.zin, kAyarlar[0], false, 2.0, 0.8 + 2 * kDu);
  }
}

// Tube of radius 50 drilled to 8 through, and bore contours from the mouth.
std::vector<Parca> ic_parcalar() {
  return {
      {"bore steps", {{0, 20}, {-20, 20}, {-20, 15}, {-50, 15}, {-50, 12}, {-80, 12}, {-80, 8}}},
      {"bore taper", {{0, 20}, {-10, 20}, {-25, 14}, {-50, 14}, {-50, 8}}},
  };
}

Stok ic_parca(const Stok& s, const Zincir& zin) {
  Poligon2 p(zin.begin(), zin.end());
  p.insert(p.end(), {{-130, zin.back().r}, {-130, 50}, {0, 50}});
  return Stok::hedef_donguden({p}, s);
}

TEST(KabaOzellik, BoreRoughingNeverGougesAndLeavesTheAllowance) {
  const Stok ham = test::cubuk(-130, 0, kDu, 50, 8);
  for (const auto& p : ic_parcalar()) {
    const Stok hedef = ic_parca(ham, p.zin);
    for (const auto& a : kAyarlar) {
      SCOPED_TRACE(std::string(p.ad) + " / " + a.ad);
      auto y = kaba(ham, hedef, p.zin, takim(0.8), a.tek, kGm, true);
      ASSERT_TRUE(y.uyarilar.empty()) << y.uyarilar.front();
      Stok s = ham.kopya();
      EXPECT_LE(uygula(s, y.hareketler, 0.8), 0.002);
      const double w = 0.8 + json_sayi(a.tek, "pay_z", 0.0) + 2 * kDu;
      denetle(ham, s, hedef, p.zin, a, true, json_sayi(a.tek, "ap", 0) + 0.8, w);
    }
  }
}

TEST(KabaOzellik, InternalReverseRoughingNeverGougesAndLeavesTheAllowance) {
  // A chamber of radius 14 between -40 and -15 behind a mouth bored to 8.
  const Stok ham = test::cubuk(-130, 0, kDu, 50, 8);
  const Zincir zin{{-15, 8}, {-15, 14}, {-40, 14}, {-40, 8}};
  Poligon2 p{{0, 8}, {-15, 8}, {-15, 14}, {-40, 14}, {-40, 8}, {-130, 8}, {-130, 50}, {0, 50}};
  const Stok hedef = Stok::hedef_donguden({p}, ham);
  for (const auto& a : kAyarlar) {
    SCOPED_TRACE(a.ad);
    auto y = kaba_ic_ters(ham, hedef, zin, takim(0.8, 10.0), a.tek, kGm);
    ASSERT_TRUE(y.uyarilar.empty()) << y.uyarilar.front();
    Stok s = ham.kopya();
    EXPECT_LE(uygula(s, y.hareketler, 0.8), 0.002);
    denetle(ham, s, hedef, zin, a, true, json_sayi(a.tek, "ap", 0) + 0.8, 0.8 + 2 * kDu);
  }
}

}  // namespace
}  // namespace redav
