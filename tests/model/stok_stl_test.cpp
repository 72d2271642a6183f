// Binary STL export of the stock, checked by an independent reader.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>

#include "core/hata.hpp"
#include "support/gecici_klasor.hpp"
#include "model/stok/stok_stl.hpp"

namespace redav {
namespace {

using test::dosyadan_oku;
using test::GeciciKlasor;

using V3 = std::array<double, 3>;

struct Ucgen {
  V3 normal;
  std::array<V3, 3> k;
  std::uint16_t nitelik;
};

struct StlOkuma {
  std::string baslik;
  std::uint32_t adet = 0;
  std::vector<Ucgen> ucgenler;
};

std::uint32_t le32(const std::string& v, std::size_t at) {
  std::uint32_t x = 0;
  for (int b = 3; b >= 0; --b) x = (x << 8) | static_cast<unsigned char>(v[at + static_cast<std::size_t>(b)]);
  return x;
}

// A reader written from the file layout alone: 80-byte header, LE count,
// 50-byte records.
StlOkuma stl_oku(const std::string& v) {
  StlOkuma o;
  EXPECT_GE(v.size(), 84u);
  if (v.size() < 84) return o;
  o.baslik = v.substr(0, 80);
  o.adet = le32(v, 80);
  EXPECT_EQ(v.size(), 84u + 50u * o.adet) << "size does not match the triangle count";
  if (v.size() != 84u + 50u * o.adet) return o;
  for (std::uint32_t t = 0; t < o.adet; ++t) {
    std::size_t p = 84 + 50 * static_cast<std::size_t>(t);
    auto f = [&](std::size_t k) { return static_cast<double>(std::bit_cast<float>(le32(v, p + 4 * k))); };
    Ucgen u;
    u.normal = {f(0), f(1), f(2)};
    for (std::size_t j = 0; j < 3; ++j) u.k[j] = {f(3 + 3 * j), f(4 + 3 * j), f(5 + 3 * j)};
    u.nitelik = static_cast<std::uint16_t>(static_cast<unsigned char>(v[p + 48]) |
                                           (static_cast<unsigned char>(v[p + 49]) << 8));
    o.ucgenler.push_back(u);
  }
  return o;
}

V3 fark(V3 a, V3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 capraz(V3 a, V3 b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double ic(V3 a, V3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Checks that the mesh is closed and consistently oriented (every edge used
// once in each direction, vertices welded within 1e-5 mm), that each stored
// normal agrees with its vertex order, and returns the enclosed volume
// (positive when the normals point out).
double kapali_hacim(const StlOkuma& o) {
  std::map<std::array<long long, 3>, int> kimlik;
  auto id = [&](V3 p) {
    std::array<long long, 3> k{std::llround(p[0] * 1e5), std::llround(p[1] * 1e5), std::llround(p[2] * 1e5)};
    return kimlik.emplace(k, static_cast<int>(kimlik.size())).first->second;
  };
  std::map<std::pair<int, int>, int> kenar;
  double hacim = 0;
  for (const Ucgen& u : o.ucgenler) {
    EXPECT_EQ(u.nitelik, 0);
    int a = id(u.k[0]), b = id(u.k[1]), c = id(u.k[2]);
    EXPECT_TRUE(a != b && b != c && a != c) << "degenerate triangle";
    for (auto [x, y] : {std::pair{a, b}, {b, c}, {c, a}}) ++kenar[{x, y}];
    V3 n = capraz(fark(u.k[1], u.k[0]), fark(u.k[2], u.k[0]));
    double L = std::sqrt(ic(n, n));
    EXPECT_NEAR(std::sqrt(ic(u.normal, u.normal)), 1.0, 1e-6);
    if (L > 1e-6) {
      EXPECT_GT(ic(n, u.normal) / L, 0.999);
    }
    hacim += ic(u.k[0], capraz(u.k[1], u.k[2])) / 6.0;
  }
  for (auto [k, adet] : kenar) {
    EXPECT_EQ(adet, 1) << "edge used twice in one direction";
    auto ters = kenar.find({k.second, k.first});
    EXPECT_TRUE(ters != kenar.end() && ters->second == 1) << "open or non-manifold edge";
  }
  return hacim;
}

// Volume of the section polygons revolved into n-sided prisms.
double beklenen_hacim(const Stok& s, int n, double tol) {
  double toplam = 0;
  for (const Poligon2& p : s.poligonlar(tol)) {
    for (std::size_t k = 0; k < p.size(); ++k) {
      Nokta2 a = p[k], b = p[(k + 1) % p.size()];
      toplam += (b.z - a.z) * (a.r * a.r + a.r * b.r + b.r * b.r) / 3.0;
    }
  }
  return toplam * n / 2.0 * std::sin(2 * std::numbers::pi / n);
}

TEST(StokStl, TriangleCountsAndFileLayout) {
  const std::vector<double> sifir(2000, 0.0);
  struct Durum {
    const char* ad;
    Stok s;
    int n;
    std::int64_t adet;
  };
  const Durum durumlar[] = {
      {"no material", Stok::bos(0, 10, 1), 96, 0},
      {"no slices", Stok(0, 1, {5, 5}, {0, 0}), 0, 0},
      {"negative slices", Stok(0, 1, {5, 5}, {0, 0}), -3, 0},
      {"one solid column", Stok(0, 1, {10}, {0}), 96, 6 * 96},
      {"one bored column", Stok(0, 1, {10}, {4}), 96, 12 * 96},
      {"solid run", Stok(0, 1, {10, 10, 10}, {0, 0, 0}), 96, 8 * 96},
      {"bored run", Stok(0, 1, {10, 10, 10}, {4, 4, 4}), 12, 16 * 12},
      {"long bar", Stok(0, 0.1, std::vector<double>(2000, 25.0), sifir), 96, 768},
  };
  GeciciKlasor k;
  for (const Durum& d : durumlar) {
    auto yol = k / "stok.stl";
    ASSERT_EQ(stl_yaz(d.s, yol, d.n), d.adet) << d.ad;
    std::string v = dosyadan_oku(yol);
    ASSERT_EQ(v.size(), 84u + 50u * static_cast<std::size_t>(d.adet)) << d.ad;
    EXPECT_EQ(v.substr(0, 80), "Tarvindal Redav stok" + std::string(60, ' ')) << d.ad;
    StlOkuma o = stl_oku(v);
    EXPECT_EQ(o.adet, d.adet) << d.ad;
    if (d.adet > 0) {
      EXPECT_GT(kapali_hacim(o), 0.0) << d.ad;
    }
  }
}

TEST(StokStl, FirstFacetFacesOutward) {
  GeciciKlasor k;
  stl_yaz(Stok(0, 1, {10}, {0}), k / "a.stl", 4);
  StlOkuma o = stl_oku(dosyadan_oku(k / "a.stl"));
  ASSERT_EQ(o.adet, 24u);
  // Edge (-0.5, 10) -> (0, 10), slice 0 .. 90 degrees.
  const Ucgen& u = o.ucgenler[0];
  EXPECT_EQ(u.k[0], (V3{10, 0, -0.5}));
  EXPECT_NEAR(u.k[1][0], 0, 1e-6);
  EXPECT_EQ(u.k[1][1], 10.0);
  EXPECT_EQ(u.k[2], (V3{10, 0, 0}));
  EXPECT_NEAR(u.normal[0], std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(u.normal[1], std::sqrt(0.5), 1e-6);
  EXPECT_EQ(u.normal[2], 0.0);
}

TEST(StokStl, CutStockIsAClosedOutwardMesh) {
  Stok s = Stok::bos(-30, 2, 0.05);
  for (std::size_t i = 0; i < s.ro.size(); ++i) s.ro[i] = s.u(static_cast<Indeks>(i)) < 0.5 ? 20.0 : 0.0;
  s.dis_dikdortgen(-12, 3, 15);
  for (double u = -20; u <= -14; u += 0.1) s.dis_daire(u, 12 + 0.8, 0.8);
  s.dis_daire(-5, 16, 2.5);
  s.matkap(-10, 6, 118, 3);
  s.ic_dikdortgen(-4, 3, 7.5);
  s.dis_dikdortgen(-25.02, -24.98, -1);  // parts the stock in two
  ASSERT_EQ(s.poligonlar(0.01).size(), 2u);

  GeciciKlasor k;
  const int n = 48;
  std::int64_t adet = stl_yaz(s, k / "kesik.stl", n);
  StlOkuma o = stl_oku(dosyadan_oku(k / "kesik.stl"));
  ASSERT_EQ(o.adet, adet);
  double hacim = kapali_hacim(o);
  EXPECT_NEAR(hacim, beklenen_hacim(s, n, 0.01), 1e-3 * hacim);
}

TEST(StokStl, FailedWriteLeavesNoFileAndIsReported) {
  GeciciKlasor k;
  Stok s(0, 1, {10, 10}, {0, 0});
  EXPECT_THROW(stl_yaz(s, k / "yok" / "a.stl"), KullaniciHatasi);
  EXPECT_TRUE(std::filesystem::is_empty(k.yol()));
  // A directory in the way of the target.
  std::filesystem::create_directory(k / "klasor.stl");
  EXPECT_THROW(stl_yaz(s, k / "klasor.stl"), KullaniciHatasi);
  std::size_t adet = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(k.yol())) ++adet;
  EXPECT_EQ(adet, 1u) << "a temporary file was left behind";
}

TEST(StokStl, ExistingFileIsReplacedWhole) {
  GeciciKlasor k;
  test::dosyaya_yaz(k / "a.stl", std::string(10000, 'x'));
  stl_yaz(Stok(0, 1, {10}, {0}), k / "a.stl", 8);
  EXPECT_EQ(dosyadan_oku(k / "a.stl").size(), 84u + 50u * 48u);
}

}  // namespace
}  // namespace redav
