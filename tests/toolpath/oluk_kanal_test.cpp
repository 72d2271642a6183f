#include "toolpath/oluk/kanal.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hata.hpp"
#include "oluk_fikstur.hpp"

namespace redav {
namespace {

using test::dis_oluk;
using test::ham_bar;
using test::hedef_of;
using test::ic_oluk;

Takim kanal_kalemi(double w = 3.0, double rc = 0.0, double derinlik = 10.0) {
  Takim t;
  t.tur = "dis_kanal";
  t.genislik = w;
  t.uc_r = rc;
  t.max_derinlik = derinlik;
  return t;
}

Zincir dis_zincir(double sol, double sag, double dip, double R = 20.0) {
  return {{sag, R}, {sag, dip}, {sol, dip}, {sol, R}};
}

// The plunge positions: the u of the first move of every roughing group.
std::vector<double> dalislar(const std::vector<Hareket>& h) {
  std::vector<double> u;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (h[i].kanal_kaba && h[i].g == 1 && (i == 0 || h[i - 1].g == 0) &&
        (u.empty() || std::abs(u.back() - h[i].u) > 1e-9)) {
      u.push_back(h[i].u);
    }
  }
  return u;
}

TEST(Kanal, PlungePositions) {
  struct Durum {
    const char* ad;
    double sol, sag;
    Json ek;
    std::vector<double> u;
  };
  const Durum cases[] = {
      {"wall allowance 0.05", -20, -10, {{"pay_z", 0.05}}, {-13.05, -15.45, -17.85, -19.95}},
      {"no allowance", -20, -10, Json::object(), {-13, -15.4, -17.8, -20}},
      {"finishing off drops the allowance", -20, -10, {{"pay_z", 0.05}, {"finis", false}}, {-13, -15.4, -17.8, -20}},
      {"allowance clipped to the room", -14, -10, {{"pay_z", 2}}, {-13.5}},
      {"groove exactly the insert width", -13, -10, Json::object(), {-13}},
      {"own step", -20, -10, {{"adim", 5}}, {-13, -18, -20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    const Stok s = ham_bar(21);
    const Stok hedef = hedef_of(dis_oluk(c.sol, c.sag, 15), s);
    Json tek = {{"f", 0.1}};
    tek.update(c.ek);
    YolSonucu y = kanal(s, hedef, dis_zincir(c.sol, c.sag, 15), kanal_kalemi(), tek);
    EXPECT_TRUE(y.uyarilar.empty()) << (y.uyarilar.empty() ? "" : y.uyarilar[0]);
    const auto u = dalislar(y.hareketler);
    ASSERT_EQ(u.size(), c.u.size());
    for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], c.u[i], 1e-9) << i;
  }
}

TEST(Kanal, OuterPlungeGroupIsMarkedRoughing) {
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), s);
  Json tek = {{"f", 0.1}, {"gaga", 2}, {"pay_x", 0.4}, {"finis", false}};
  YolSonucu y = kanal(s, hedef, dis_zincir(-20, -10, 15), kanal_kalemi(), tek);
  // Stock top 21 + clearance 2; target 15 + 0.2 allowance; pecks of 2 from 21.
  const double r[] = {23, 19, 19.5, 19.05, 17, 17.5, 17.05, 15.2, 23};
  for (std::size_t i = 0; i < std::size(r); ++i) {
    EXPECT_NEAR(y.hareketler[i].r, r[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(y.hareketler[i].u, -13.0);
    EXPECT_TRUE(y.hareketler[i].kanal_kaba);
    EXPECT_EQ(y.hareketler[i].tur, "kanal_dis");
    EXPECT_DOUBLE_EQ(y.hareketler[i].cu, y.hareketler[i].u);
    EXPECT_DOUBLE_EQ(y.hareketler[i].cr, y.hareketler[i].r);
  }
  EXPECT_EQ(y.hareketler.size(), 4 * std::size(r));
}

TEST(Kanal, InnerGroupsEnterAndLeaveTheBoreAxially) {
  const Stok s = ham_bar(30, 14.5);
  const Stok hedef = hedef_of(ic_oluk(-20, -10, 20), s);
  const Zincir zin{{-10, 15}, {-10, 20}, {-20, 20}, {-20, 15}};
  YolSonucu y = kanal(s, hedef, zin, kanal_kalemi(), Json{{"f", 0.1}}, true);
  ASSERT_FALSE(y.hareketler.empty());
  const double u_dis = s.u_sinir().second + 2.0;
  EXPECT_NEAR(y.hareketler[0].u, u_dis, 1e-9);
  EXPECT_NEAR(y.hareketler[0].r, 14.0, 1e-9);
  EXPECT_DOUBLE_EQ(y.hareketler[1].u, -13.0);
  EXPECT_DOUBLE_EQ(y.hareketler[2].r, 20.0);
  EXPECT_NEAR(y.hareketler[4].u, u_dis, 1e-9);
  for (const Hareket& m : y.hareketler) EXPECT_EQ(m.tur, "kanal_ic");
  // Finishing halves enter and leave the same way.
  EXPECT_NEAR(y.hareketler.back().u, u_dis, 1e-9);
  EXPECT_FALSE(y.hareketler.back().kanal_kaba);
}

TEST(Kanal, GrooveAsWideAsTheInsertIsCutToItsFloor) {
  for (bool kesin : {false, true}) {
    for (bool ic : {false, true}) {
      SCOPED_TRACE(std::string(kesin ? "exact" : "column") + (ic ? " inner" : " outer"));
      const Stok s = ic ? ham_bar(30, 14.5) : ham_bar(21);
      const auto d = ic ? ic_oluk(-13, -10, 20) : dis_oluk(-13, -10, 15);
      const Stok hedef = hedef_of(d, s);
      const Zincir zin = ic ? Zincir{{-10, 15}, {-10, 20}, {-13, 20}, {-13, 15}} : dis_zincir(-13, -10, 15);
      std::vector<AtlananBolge> atlanan;
      std::optional<ZarfProfili> pr;
      if (kesin) pr = ZarfProfili{d, -50};
      YolSonucu y = kanal(s, hedef, zin, kanal_kalemi(3.0, 0.2), Json{{"f", 0.1}}, ic, &atlanan, pr);
      EXPECT_TRUE(y.uyarilar.empty()) << (y.uyarilar.empty() ? "" : y.uyarilar[0]);
      EXPECT_TRUE(atlanan.empty());
      double dip = ic ? -1e9 : 1e9;
      for (const Hareket& m : y.hareketler) dip = ic ? std::max(dip, m.r) : std::min(dip, m.r);
      EXPECT_NEAR(dip, ic ? 20.0 : 15.0, 1e-9);
    }
  }
}

TEST(Kanal, OneAlignedPlungeWithFinishingLeavesNoAllowance) {
  // No finishing half follows a single aligned plunge: with finishing asked
  // for, the plunge itself goes to the floor; without it the allowance stays
  // for a later operation.
  for (bool ic : {false, true}) {
    for (bool finis : {true, false}) {
      SCOPED_TRACE(std::string(ic ? "inner" : "outer") + (finis ? ", finishing" : ", no finishing"));
      const Stok s = ic ? ham_bar(30, 14.5) : ham_bar(21);
      const auto d = ic ? ic_oluk(-13, -10, 20) : dis_oluk(-13, -10, 15);
      const Zincir zin = ic ? Zincir{{-10, 15}, {-10, 20}, {-13, 20}, {-13, 15}} : dis_zincir(-13, -10, 15);
      const Json tek = {{"f", 0.1}, {"_oge_sayisi", 1}, {"pay_x", 0.4}, {"finis", finis}};
      YolSonucu y = kanal(s, hedef_of(d, s), zin, kanal_kalemi(), tek, ic);
      ASSERT_FALSE(y.hareketler.empty());
      double dip = ic ? -1e9 : 1e9;
      for (const Hareket& m : y.hareketler) dip = ic ? std::max(dip, m.r) : std::min(dip, m.r);
      const double pay = finis ? 0.0 : 0.2;
      EXPECT_NEAR(dip, ic ? 20.0 - pay : 15.0 + pay, 1e-9);
    }
  }
}

TEST(Kanal, NarrowThreadUnderTheBottomIsReportedAndLeft) {
  // Groove floor at 15 between -30 and -10 with V notches 1 mm wide, 0.6 deep
  // from -24 to -16 (a thread): too narrow for a 3 mm insert.
  Poligon2 loop{{0, 0}, {0, 20}, {-10, 20}, {-10, 15}, {-16, 15}};
  for (double u = -16; u > -24 + 1e-9; u -= 1.0) {
    loop.push_back({u - 0.5, 14.4});
    loop.push_back({u - 1.0, 15});
  }
  loop.insert(loop.end(), {{-30, 15}, {-30, 20}, {-50, 20}, {-50, 0}});
  const std::vector<Poligon2> d{loop};
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(d, s);
  const Zincir zin = dis_zincir(-30, -10, 15);
  for (bool kesin : {false, true}) {
    SCOPED_TRACE(kesin ? "exact" : "column");
    std::vector<AtlananBolge> atlanan;
    std::optional<ZarfProfili> pr;
    if (kesin) pr = ZarfProfili{d, -50};
    YolSonucu y = kanal(s, hedef, zin, kanal_kalemi(), Json{{"f", 0.1}}, false, &atlanan, pr);
    ASSERT_EQ(y.uyarilar.size(), 1u);
    const std::string& u = y.uyarilar[0];
    EXPECT_EQ(u.rfind("Kanal dibinde kalem genişliğinden (3 mm) dar profil var (Z -23.92 … -16.07, en derin 0.5", 0), 0u)
        << u;
    EXPECT_TRUE(u.ends_with(" mm): diş / V bölgesi üstte bırakıldı — form / diş kalemiyle işleyin.")) << u;
    // One region per notch: the crests between them are more than 1.5 columns long.
    ASSERT_EQ(atlanan.size(), 8u);
    for (const AtlananBolge& b : atlanan) {
      EXPECT_GT(b.u_a, -24.0);
      EXPECT_LT(b.u_b, -16.0);
      EXPECT_NEAR(b.derinlik, 0.55, 0.05);
    }
    // The insert rides on the crests: exactly with the profile, within the
    // crest's neighbouring columns (0.025 mm off the crest) without it.
    for (const Hareket& m : y.hareketler) EXPECT_GE(m.r, kesin ? 15.0 - 1e-9 : 14.97 - 1e-9);
  }
}

TEST(Kanal, FinishingHalves) {
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), s);
  const Zincir zin = dis_zincir(-20, -10, 15);
  auto yarilar = [&](const Json& tek) {
    YolSonucu y = kanal(s, hedef, zin, kanal_kalemi(), tek);
    std::vector<Hareket> f;
    for (const Hareket& m : y.hareketler) {
      if (!m.kanal_kaba) f.push_back(m);
    }
    return f;
  };
  // Default overlap 0.2: the halves meet 0.1 past the middle (-16.5).
  auto f = yarilar(Json{{"f", 0.1}, {"f_finis", 0.05}});
  ASSERT_EQ(f.size(), 10u);
  EXPECT_EQ(f[0].g, 0);
  EXPECT_DOUBLE_EQ(f[0].u, -13.0);
  EXPECT_DOUBLE_EQ(f[1].r, 15.0);
  EXPECT_DOUBLE_EQ(f[1].f, 0.05);
  EXPECT_NEAR(f[2].u, -16.6, 1e-9);
  EXPECT_NEAR(f[3].u, -16.3, 1e-9);
  EXPECT_NEAR(f[3].r, 15.3, 1e-9);
  EXPECT_EQ(f[4].g, 0);
  EXPECT_DOUBLE_EQ(f[5].u, -20.0);
  EXPECT_NEAR(f[7].u, -16.4, 1e-9);
  EXPECT_NEAR(f[8].u, -16.7, 1e-9);
  // Mirror order and no overlap.
  f = yarilar(Json{{"f", 0.1}, {"yan_ilk", "ayna"}, {"bindirme", 0}});
  EXPECT_DOUBLE_EQ(f[0].u, -20.0);
  EXPECT_NEAR(f[2].u, -16.5, 1e-9);
  EXPECT_DOUBLE_EQ(f[5].u, -13.0);
  EXPECT_NEAR(f[7].u, -16.5, 1e-9);
}

TEST(Kanal, ChainBeyondTheRegionStartsTheHalfOutsideIt) {
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), s);
  const Zincir zin{{-5, 20}, {-10, 20}, {-10, 15}, {-20, 15}, {-20, 20}};
  YolSonucu y = kanal(s, hedef, zin, kanal_kalemi(), Json{{"f", 0.1}});
  const Hareket* ilk = nullptr;
  for (const Hareket& m : y.hareketler) {
    if (!m.kanal_kaba) {
      ilk = &m;
      break;
    }
  }
  ASSERT_NE(ilk, nullptr);
  EXPECT_DOUBLE_EQ(ilk->u, -5.0);
}

TEST(Kanal, OnlyRemainingMaterial) {
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), ham_bar(21));
  // The groove already cleared: every plunge skipped, no halves.
  Stok bos_oluk = hedef.kopya();
  YolSonucu y = kanal(bos_oluk, hedef, dis_zincir(-20, -10, 15), kanal_kalemi(), Json{{"f", 0.1}, {"sadece_kalan", 1}});
  EXPECT_TRUE(y.hareketler.empty());
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_EQ(y.uyarilar[0], "Yalnız kalan malzeme: 4 dalış atlandı (önceki işlemde boşaltılmış).");
  // Only roughed, 0.05 left on each wall: plunges skipped, both halves run.
  Stok kaba = ham_bar(21);
  for (Indeks i : kaba.aralik(-19.95, -10.05)) kaba.ro[static_cast<std::size_t>(i)] = 15.01;
  y = kanal(kaba, hedef, dis_zincir(-20, -10, 15), kanal_kalemi(), Json{{"f", 0.1}, {"sadece_kalan", true}});
  EXPECT_TRUE(dalislar(y.hareketler).empty());
  EXPECT_EQ(y.hareketler.size(), 10u);
}

TEST(Kanal, TiltShearsEveryMove) {
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), s);
  Json tek = {{"f", 0.1}, {"egim", 75}};
  YolSonucu duz = kanal(s, hedef, dis_zincir(-20, -10, 15), kanal_kalemi(), Json{{"f", 0.1}});
  YolSonucu y = kanal(s, hedef, dis_zincir(-20, -10, 15), kanal_kalemi(), tek);
  ASSERT_EQ(y.hareketler.size(), duz.hareketler.size());
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_EQ(y.uyarilar[0], "Eğik kanal: dalış 75° — kanal kalemi bu açıda bağlanmış olmalı (açılı tutucu).");
  const double tg = std::tan(60.0 * M_PI / 180.0);
  for (std::size_t i = 0; i < y.hareketler.size(); ++i) {
    const Hareket& a = duz.hareketler[i];
    const Hareket& b = y.hareketler[i];
    EXPECT_NEAR(b.u, a.u - (21.0 - a.r) * tg, 1e-9);
    EXPECT_DOUBLE_EQ(b.cu, b.u);
    EXPECT_DOUBLE_EQ(b.r, a.r);
    EXPECT_FALSE(b.kanal_kaba);
  }
}

TEST(Kanal, DepthBeyondToolCapacityWarnsAndKeepsThePath) {
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), s);
  YolSonucu y = kanal(s, hedef, dis_zincir(-20, -10, 15), kanal_kalemi(3, 0, 5.5), Json{{"f", 0.1}});
  ASSERT_EQ(y.uyarilar.size(), 1u);
  EXPECT_EQ(y.uyarilar[0], "Kanal derinliği (6.0) takım kapasitesinden (5.5) fazla.");
  EXPECT_FALSE(y.hareketler.empty());
}

TEST(Kanal, Refusals) {
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), s);
  const Zincir zin = dis_zincir(-20, -10, 15);
  struct Durum {
    const char* ad;
    Zincir zin;
    double w;
    Json tek;
    const char* mesaj;
  };
  const Durum cases[] = {
      {"no contour", {}, 3, {{"f", 0.1}}, "Kanal geometrisi seçilmedi."},
      {"insert without width", zin, 0, {{"f", 0.1}}, "Kanal kalemi genişliği (0) sıfırdan büyük olmalı."},
      {"groove narrower than the insert", dis_zincir(-12, -10, 15), 3, {{"f", 0.1}},
       "Kanal genişliği (2.00) takım genişliğinden (3) dar."},
      {"zero step", zin, 3, {{"f", 0.1}, {"adim", 0}}, "Kanal dalış adımı (0) sıfırdan büyük olmalı."},
      {"negative step", zin, 3, {{"f", 0.1}, {"adim", -1}}, "Kanal dalış adımı (-1) sıfırdan büyük olmalı."},
      {"tiny step", zin, 3, {{"f", 0.1}, {"adim", 1e-6}}, nullptr},
      {"tiny peck", zin, 3, {{"f", 0.1}, {"gaga", 1e-5}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    YolSonucu y = kanal(s, hedef, c.zin, kanal_kalemi(c.w), c.tek);
    EXPECT_TRUE(y.hareketler.empty());
    ASSERT_EQ(y.uyarilar.size(), 1u);
    if (c.mesaj) EXPECT_EQ(y.uyarilar[0], c.mesaj);
    else EXPECT_NE(y.uyarilar[0].find("çok fazla"), std::string::npos) << y.uyarilar[0];
  }
  EXPECT_THROW(kanal(s, hedef, zin, kanal_kalemi(), Json::object()), KullaniciHatasi);
}

TEST(Kanal, SinglePlungeAtASelectedWall) {
  const Stok s = ham_bar(21);
  const Stok hedef = hedef_of(dis_oluk(-20, -10, 15), s);
  YolSonucu y = kanal(s, hedef, Zincir{{-10, 20}, {-10, 15}}, kanal_kalemi(), Json{{"f", 0.1}, {"_oge_sayisi", 1},
                                                                                       {"pay_z", 0.3}});
  EXPECT_TRUE(y.uyarilar.empty());
  EXPECT_EQ(dalislar(y.hareketler), std::vector<double>{-13.0});
  for (const Hareket& m : y.hareketler) EXPECT_TRUE(m.kanal_kaba);  // no finishing
}

}  // namespace
}  // namespace redav
