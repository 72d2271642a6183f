// Flat faces along the axis: the flat test, the slot-wall filter and the
// wrench-flat groups, on faces built in code and on generated STEP parts.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "freze_yardim.hpp"
#include "geometry/freze/duzlem.hpp"
#include "geometry/freze/ozellikler.hpp"
#include "geometry/profil/profil.hpp"
#include "support/step_uretici.hpp"

namespace redav::freze {
namespace {

using test::karsilastir;

double rad(double derece) { return derece * std::numbers::pi / 180.0; }

// Ø24 for z −30 … 0, Ø40 for −70 … −30, a Ø30 collar for −80 … −70.
Profil kademeli() {
  Profil pr;
  pr.eksen = Eksen({0, 0, 0}, {0, 0, 1});
  pr.donguler = {{{0, 0}, {0, 12}, {-30, 12}, {-30, 20}, {-70, 20}, {-70, 15}, {-80, 15}, {-80, 0}}};
  pr.z_min = -80;
  pr.r_max = 20;
  return pr;
}

// A rectangle on the plane whose normal points at C (degrees) at distance d
// from the axis: z0 … z1 along it, y0 … y1 along the normal turned +90°.
// `n_z` tilts the placement normal; `ayni_yon` false stores the normal
// reversed (into the material).
step_oku::Yuzey duz(double c, double d, double z0, double z1, double y0, double y1, double n_z = 0.0,
                    bool ayni_yon = true) {
  const double nx = std::cos(rad(c)), ny = std::sin(rad(c));
  auto p = [&](double z, double y) { return Yerel{z, d * nx - y * ny, d * ny + y * nx}; };
  const double s = ayni_yon ? 1.0 : -1.0;
  const double L = std::sqrt(1.0 - n_z * n_z);
  return test::duzlem_yuzu(p(z0, y0), {s * n_z, s * L * nx, s * L * ny},
                           {test::cokgen({p(z0, y0), p(z0, y1), p(z1, y1), p(z1, y0)})}, ayni_yon);
}

Json kayit(double c, double d, double z0, double z1, double y0, double y1, Json acik, double r_ust) {
  const bool kama = !acik["y0"].get<bool>() && !acik["y1"].get<bool>();
  return {{"tur", "duz"}, {"c", c},      {"d", d},         {"z0", z0},    {"z1", z1},
          {"y0", y0},     {"y1", y1},    {"acik", acik},   {"r_ust", r_ust}, {"kama", kama}};
}

Json acik(bool y0, bool y1, bool z1, bool z0) { return {{"y0", y0}, {"y1", y1}, {"z1", z1}, {"z0", z0}}; }

TEST(FrezeDuzlem, FlatTestTable) {
  const Profil pr = kademeli();
  const double s175 = std::sqrt(175.0), s111 = std::sqrt(111.0), s44 = std::sqrt(44.0);
  struct Durum {
    const char* ad;
    step_oku::Yuzey yz;
    std::optional<Json> beklenen;
  };
  const Durum durumlar[] = {
      {"plane through the axis", duz(0, 0, -60, -40, -20, 20), std::nullopt},
      {"plane facing the axis", duz(180, -15, -60, -40, -13, 13), std::nullopt},
      {"plane 0.05 from the axis", duz(0, 0.05, -60, -40, -19, 19), std::nullopt},
      {"normal stored into the material", duz(0, 15, -60, -40, -s175, s175, 0.0, false),
       kayit(0, 15, -60, -40, -s175, s175, acik(true, true, false, false), 20)},
      {"tangent plane", duz(0, 20, -60, -40, -0.1, 0.1), std::nullopt},
      {"just below the surface", duz(0, 19.998, -60, -40, -0.2, 0.2),
       kayit(0, 19.998, -60, -40, -0.2, 0.2, acik(true, true, true, true), 20)},  // 20 <= d + 0.05 beyond both ends
      {"outside the material over its z range", duz(0, 15, -20, -10, -5, 5), std::nullopt},
      {"tilted 0.0015", duz(0, 15, -60, -40, -s175, s175, 0.0015), std::nullopt},
      {"tilted 0.0009", duz(0, 15, -60, -40, -s175, s175, 0.0009),
       kayit(0, 15, -60, -40, -s175, s175, acik(true, true, false, false), 20)},
      {"D-flat open both sides", duz(90, 15, -60, -40, -s175, s175),
       kayit(90, 15, -60, -40, -s175, s175, acik(true, true, false, false), 20)},
      {"keyway", duz(45, 17, -60, -40, -3, 3), kayit(45, 17, -60, -40, -3, 3, acik(false, false, false, false), 20)},
      {"keyway running out on one side", duz(45, 17, -60, -40, -3, s111),
       kayit(45, 17, -60, -40, -3, s111, acik(false, true, false, false), 20)},
      {"ends where the part steps down", duz(0, 15, -60, -30, -s175, s175),
       kayit(0, 15, -60, -30, -s175, s175, acik(true, true, true, false), 20)},
      {"reaches the right end", duz(0, 10, -20, 0, -s44, s44),
       kayit(0, 10, -20, 0, -s44, s44, acik(true, true, true, false), 12)},
      {"ends 0.04 before the right end", duz(0, 10, -20, -0.04, -s44, s44),
       kayit(0, 10, -20, -0.04, -s44, s44, acik(true, true, true, false), 12)},
      {"ends 0.06 before the right end", duz(0, 10, -20, -0.06, -s44, s44),
       kayit(0, 10, -20, -0.06, -s44, s44, acik(true, true, false, false), 12)},
      {"starts where the part steps down", duz(0, 16, -70, -50, -12, 12),
       kayit(0, 16, -70, -50, -12, 12, acik(true, true, false, true), 20)},
      {"starts at a step down to above its level", duz(0, 14.5, -70, -50, -13.7, 13.7),
       kayit(0, 14.5, -70, -50, -13.7, 13.7, acik(true, true, false, false), 20)},
      {"starts at the left end", duz(270, 13, -80, -72, -s111 / 2, 1),
       kayit(270, 13, -80, -72, -s111 / 2, 1, acik(false, false, false, true), 15)},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const std::optional<Ozellik> f = _duzlem(pr, test::z_cercevesi(), d.yz);
    ASSERT_EQ(f.has_value(), d.beklenen.has_value()) << (f ? f->dump() : "");
    if (f) karsilastir(*f, *d.beklenen, "duz");
  }
}

// The planes of `yuzler` and the flats among them, through the wall filter.
std::vector<Ozellik> duvarsiz(const Profil& pr, const std::vector<step_oku::Yuzey>& yuzler) {
  std::vector<BoyunaDuzlem> duzlemler;
  std::vector<DuzAdayi> duzler;
  for (const step_oku::Yuzey& y : yuzler) {
    std::optional<BoyunaDuzlem> p = _boyuna_duzlem(test::z_cercevesi(), _ornekle(test::z_cercevesi(), y));
    if (!p) continue;
    duzlemler.push_back(*p);
    if (std::optional<Ozellik> f = _duzlem(pr, *p)) duzler.push_back({*f, duzlemler.size() - 1});
  }
  return _cep_duvari_ele(duzler, duzlemler);
}

std::vector<double> acilar(const std::vector<Ozellik>& v) {
  std::vector<double> a;
  for (const Ozellik& f : v) a.push_back(f.at("c").get<double>());
  return a;
}

TEST(FrezeDuzlem, SlotWallsAreNoFlats) {
  const Profil pr = kademeli();
  // A slot 5 … 10 off the axis, floor at x = 12, z −60 … −40. Its near wall
  // (y = 5, facing +y) lies 5 out from the axis; its far wall (y = 10,
  // facing −y) faces the axis. Across coordinates along the normal turned
  // +90°: the near wall's run −x, the far wall's +x.
  const double x5 = std::sqrt(375.0), x10 = std::sqrt(300.0);
  const step_oku::Yuzey taban = duz(0, 12, -60, -40, 5, 10);
  const step_oku::Yuzey yakin = duz(90, 5, -60, -40, -x5, -12);
  auto uzak = [&](double y, double z0, double z1, double a0, double a1, double c = 270) {
    return duz(c, -y, z0, z1, a0, a1);
  };
  struct Durum {
    const char* ad;
    std::vector<step_oku::Yuzey> yuzler;
    std::vector<double> kalan;  // C angles of the flats kept
  };
  const std::vector<Durum> durumlar = {
      {"far wall in front", {taban, yakin, uzak(10, -60, -40, 12, x10)}, {0}},
      {"no far wall", {taban, yakin}, {0, 90}},
      {"far wall beside along z", {taban, yakin, uzak(10, -39.9995, -20, 12, x10)}, {0, 90}},
      {"far wall overlapping 0.002 along z", {taban, yakin, uzak(10, -40.002, -20, 12, x10)}, {0}},
      {"far wall on the other side across", {taban, yakin, uzak(10, -60, -40, -x10, -12)}, {0, 90}},
      {"far wall beyond the outer radius", {taban, yakin, uzak(20.5, -60, -40, 12, 14)}, {0, 90}},
      {"far wall 0.0005 in front", {taban, yakin, uzak(5.0005, -60, -40, 12, x10)}, {0, 90}},
      {"far wall 2 degrees from opposite", {taban, yakin, uzak(10, -60, -40, 12, x10, 272)}, {0}},
      {"far wall 3 degrees from opposite", {taban, yakin, uzak(10, -60, -40, 12, x10, 273)}, {0, 90}},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(acilar(duvarsiz(pr, d.yuzler)), d.kalan) << d.ad;
}

TEST(FrezeDuzlem, WrenchFlatsDFlatsAndKeywaysPassTheWallFilter) {
  const Profil pr = kademeli();
  const double s = std::sqrt(400.0 - 289.0);
  const std::vector<step_oku::Yuzey> yuzler = {
      duz(0, 17, -60, -45, -s, s),    duz(180, 17, -60, -45, -s, s),   // wrench flats
      duz(90, 15, -44, -40, -13, 13),                                  // D-flat
      duz(225, 17, -60, -40, -3, 3),                                   // keyway floor and its walls
      duz(135, -3, -60, -40, 17, 19.7), duz(315, -3, -60, -40, -19.7, -17),
  };
  EXPECT_EQ(acilar(duvarsiz(pr, yuzler)), (std::vector<double>{0, 180, 90, 225}));
}

Json grup_kaydi(double d, double z0, double z1, bool kama = false, double c = 0) {
  return {{"tur", "duz"}, {"c", c}, {"d", d}, {"z0", z0}, {"z1", z1}, {"kama", kama}};
}

TEST(FrezeDuzlem, GroupingTable) {
  struct Durum {
    const char* ad;
    std::vector<Json> kayitlar;
    std::vector<std::pair<int, int>> beklenen;  // (grup, grup_n), (0, 0) for none
  };
  const Json K1 = grup_kaydi(10, -20, 0), K2 = grup_kaydi(12, -20, 0);
  const std::vector<Durum> durumlar = {
      {"K1 K2 K1", {K1, K2, K1}, {{1, 2}, {0, 0}, {1, 2}}},
      {"K2 K1 K1", {K2, K1, K1}, {{0, 0}, {2, 2}, {2, 2}}},
      {"hexagon", std::vector<Json>(6, K1), std::vector<std::pair<int, int>>(6, {1, 6})},
      {"d 10.004 and 10.006", {grup_kaydi(10.004, -20, 0), grup_kaydi(10.006, -20, 0)}, {{0, 0}, {0, 0}}},
      {"d 10.004 and 9.996", {grup_kaydi(10.004, -20, 0), grup_kaydi(9.996, -20, 0)}, {{1, 2}, {1, 2}}},
      {"z1 0.1 apart", {grup_kaydi(10, -20, 0), grup_kaydi(10, -20, -0.1)}, {{0, 0}, {0, 0}}},
      {"z1 -0.04 and 0.04", {grup_kaydi(10, -20, -0.04), grup_kaydi(10, -20, 0.04)}, {{1, 2}, {1, 2}}},
      {"z0 -20.25 and -20.2 (ties to even)", {grup_kaydi(10, -20.25, 0), grup_kaydi(10, -20.2, 0)}, {{1, 2}, {1, 2}}},
      {"0 and 90 degrees", {grup_kaydi(10, -20, 0, false, 0), grup_kaydi(10, -20, 0, false, 90)}, {{1, 2}, {1, 2}}},
      {"keyways never", {grup_kaydi(10, -20, 0, true), grup_kaydi(10, -20, 0, true)}, {{0, 0}, {0, 0}}},
      {"a keyway among two flats",
       {grup_kaydi(10, -20, 0), grup_kaydi(10, -20, 0, true), grup_kaydi(10, -20, 0)},
       {{1, 2}, {0, 0}, {1, 2}}},
      {"other kinds passed over", {Json{{"tur", "cep"}, {"d", 10}, {"z0", -20}, {"z1", 0}}, K1, K1},
       {{0, 0}, {1, 2}, {1, 2}}},
  };
  for (const Durum& d : durumlar) {
    std::vector<Ozellik> v = d.kayitlar;
    _gruplandir(v);
    ASSERT_EQ(v.size(), d.beklenen.size()) << d.ad;
    for (std::size_t i = 0; i < v.size(); ++i) {
      SCOPED_TRACE(std::string(d.ad) + " #" + std::to_string(i));
      if (d.beklenen[i].first == 0) {
        EXPECT_FALSE(v[i].contains("grup"));
        EXPECT_FALSE(v[i].contains("grup_n"));
        continue;
      }
      EXPECT_EQ(v[i].at("grup"), d.beklenen[i].first);
      EXPECT_EQ(v[i].at("grup_n"), d.beklenen[i].second);
      EXPECT_TRUE(v[i].at("grup").is_number_integer());
    }
  }
}

// n flats milled into the right end of a shaft (partial cylinder faces
// between them) form one group, whatever the radius, depth and length.
TEST(FrezeDuzlem, EqualFlatsOnAnEndFormOneGroup) {
  std::mt19937 rng(107);
  std::uniform_real_distribution<double> birim(0.0, 1.0);
  for (int deneme = 0; deneme < 36; ++deneme) {
    const int n = 3 + deneme % 6;
    const double R = 8.0 + 30.0 * birim(rng);
    const double yarim = 180.0 / n * (0.25 + 0.7 * birim(rng));  // half angle of a flat
    const double d = R * std::cos(rad(yarim)), h = R * std::sin(rad(yarim));
    const double L = 3.0 + 40.0 * birim(rng), boy = L + 10.0 + 50.0 * birim(rng);
    const double faz = 360.0 * birim(rng);
    SCOPED_TRACE("n " + std::to_string(n) + " R " + std::to_string(R) + " d " + std::to_string(d) + " L " +
                 std::to_string(L));

    test::StepUretici u;
    u.cizgiler({{0, 0}, {0, R}, {boy - L, R}});
    u.duzlem(boy, 0, R);
    for (int i = 0; i < n; ++i) {
      const double t = faz + 360.0 * i / n;
      const double nx = std::cos(rad(t)), ny = std::sin(rad(t));
      auto p = [&](double y, double z) { return test::P3{d * nx - y * ny, d * ny + y * nx, z}; };
      u.duz_yuzey({p(-h, boy - L), p(h, boy - L), p(h, boy), p(-h, boy)});
      // The reference direction of an axis along +z is +y: angle a there is C = a + 90.
      u.kismi_silindir({0, 0, 0}, {0, 0, 1}, R, boy - L, boy, t + yarim - 90, t + 360.0 / n - yarim - 90);
    }
    const auto pr = analiz(step_oku::Model::metinden(u.metin()));
    const std::vector<Ozellik>& oz = ozellikler(*pr);
    ASSERT_EQ(oz.size(), static_cast<std::size_t>(n));
    std::vector<double> c;
    for (const Ozellik& f : oz) {
      EXPECT_EQ(f.at("tur"), "duz");
      EXPECT_EQ(f.at("grup"), 1);
      EXPECT_EQ(f.at("grup_n"), n);
      EXPECT_NEAR(f.at("d").get<double>(), d, 1e-6);
      EXPECT_FALSE(f.at("kama").get<bool>());
      c.push_back(f.at("c").get<double>());
    }
    // The faces' right ends may differ in the last bit, so the list need not
    // run by C: the angles, sorted, lie 360 / n apart.
    std::sort(c.begin(), c.end());
    for (std::size_t i = 0; i < c.size(); ++i)
      EXPECT_NEAR(c[i] - c[0], 360.0 * static_cast<double>(i) / n, 2e-4);
  }
}

}  // namespace
}  // namespace redav::freze
