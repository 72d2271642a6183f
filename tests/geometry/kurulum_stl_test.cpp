// Envelope of an STL stock about the part axis.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "geometry/kurulum/ham_poligonu.hpp"
#include "geometry/kurulum/kontrol.hpp"
#include "geometry/kurulum/kurulum.hpp"
#include "geometry/kurulum/stl_zarfi.hpp"
#include "kurulum_yardim.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {

using test::doner_govde;
using test::dosyaya_yaz;

// Ø42 over z -52..-40 and Ø32 over -40..2: a stepped casting.
const Poligon2 kGovde = {{-52, 0}, {-52, 21}, {-40, 21}, {-40, 16}, {2, 16}, {2, 0}};

class StlZarfi : public ::testing::Test {
 protected:
  void SetUp() override { stl_zarfi_onbellek_temizle(); }
  test::GeciciKlasor klasor;
  std::shared_ptr<Profil> pr = test::kademeli_mil();
};

// Largest radius of the envelope over the slab around z.
double yaricap(const Poligon2& zarf, double z) {
  double r = -1.0;
  for (std::size_t i = 0; i + 1 < zarf.size(); ++i)
    if (zarf[i].z <= z && z <= zarf[i + 1].z && zarf[i].r == zarf[i + 1].r) r = std::max(r, zarf[i].r);
  return r;
}

TEST_F(StlZarfi, BinaryAndAsciiGiveTheSameStairOfSlabs) {
  const auto u = doner_govde(kGovde, 48, test::z_ekseni);
  dosyaya_yaz(klasor / "ikili.stl", test::ikili_stl(u));
  dosyaya_yaz(klasor / "yazi.stl", test::ascii_stl(u));
  const Poligon2 a = stl_zarfi(klasor / "ikili.stl", *pr);
  const Poligon2 b = stl_zarfi(klasor / "yazi.stl", *pr);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // Ends at the body's own ends; the step at -40 falls on a slab border, so
  // the two radii meet there; neighbouring slabs of one radius are joined.
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[0].z, -52.0, 1e-5);
  EXPECT_NEAR(a[0].r, 21.0, 1e-5);
  EXPECT_NEAR(a[1].z, -39.5, 1e-5);  // the slab -40..-39.5 holds the step face
  EXPECT_NEAR(a[2].r, 16.0, 1e-5);
  EXPECT_NEAR(a[3].z, 2.0, 1e-5);
}

TEST_F(StlZarfi, LongTrianglesFillEverySlabTheyCross) {
  // A cylinder of 8 sides whose side triangles run the whole length.
  const auto u = doner_govde({{-30, 0}, {-30, 10}, {0, 10}, {0, 0}}, 8, test::z_ekseni);
  dosyaya_yaz(klasor / "silindir.stl", test::ikili_stl(u));
  const Poligon2 z = stl_zarfi(klasor / "silindir.stl", *pr, 1.0);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_NEAR(z[0].z, -30.0, 1e-6);
  EXPECT_NEAR(z[1].z, 0.0, 1e-6);
  EXPECT_NEAR(z[0].r, 10.0, 1e-5);
}

TEST_F(StlZarfi, SlabRadiusIsTheLargestOfTheClippedPiece) {
  // A cone from r 0 at z -10 to r 10 at z 0: each 1 mm slab takes the radius
  // at its right end.
  const auto u = doner_govde({{-10, 0}, {0, 10}, {0, 0}}, 64, test::z_ekseni);
  dosyaya_yaz(klasor / "koni.stl", test::ikili_stl(u));
  const Poligon2 z = stl_zarfi(klasor / "koni.stl", *pr, 1.0);
  ASSERT_EQ(z.size(), 20u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_NEAR(z[2 * k].z, -10.0 + k, 1e-5);
    EXPECT_NEAR(z[2 * k + 1].z, -9.0 + k, 1e-5);
    EXPECT_NEAR(z[2 * k].r, k + 1.0, 1e-4);
  }
}

TEST_F(StlZarfi, MeasuredAboutThePartAxisWhereverItLies) {
  // The same body turned about the X axis through (0, 5, 0), axis pointing
  // along -X: part z = -x.
  const auto u = doner_govde(kGovde, 48, [](double z, double x, double y) {
    return test::Nokta3d{-z, 5.0 + x, y};
  });
  dosyaya_yaz(klasor / "x.stl", test::ikili_stl(u));
  Profil eksenli = *pr;
  eksenli.eksen = Eksen({0.0, 5.0, 0.0}, {-2.0, 0.0, 0.0});
  const Poligon2 z = stl_zarfi(klasor / "x.stl", eksenli);
  ASSERT_EQ(z.size(), 4u);
  EXPECT_NEAR(z[0].z, -52.0, 1e-5);
  EXPECT_NEAR(z[0].r, 21.0, 1e-5);
  EXPECT_NEAR(z[3].z, 2.0, 1e-5);
  EXPECT_NEAR(z[3].r, 16.0, 1e-5);
  // About the model's z axis the same file is no body of revolution.
  EXPECT_NE(stl_zarfi(klasor / "x.stl", *pr), z);
}

TEST_F(StlZarfi, NoUsableInputGivesAnEmptyEnvelope) {
  const auto u = doner_govde(kGovde, 16, test::z_ekseni);
  const std::string iyi = test::ikili_stl(u);
  dosyaya_yaz(klasor / "iyi.stl", iyi);
  dosyaya_yaz(klasor / "kesik.stl", iyi.substr(0, iyi.size() - 30));
  std::string say = iyi;
  say[80] = '\xFF';  // triangle count that does not fit the size
  dosyaya_yaz(klasor / "sayi.stl", say);
  dosyaya_yaz(klasor / "nan.stl", "solid a\nfacet normal 0 0 0\nouter loop\nvertex nan 0 0\nvertex 1 0 0\n"
                                  "vertex 0 1 0\nendloop\nendfacet\nendsolid a\n");
  dosyaya_yaz(klasor / "bos.stl", "");
  Profil eksensiz = *pr;
  eksensiz.eksen.reset();
  EXPECT_TRUE(stl_zarfi("", *pr).empty());
  EXPECT_TRUE(stl_zarfi(klasor / "yok.stl", *pr).empty());
  EXPECT_TRUE(stl_zarfi(klasor.yol(), *pr).empty());  // a folder
  EXPECT_TRUE(stl_zarfi(klasor / "kesik.stl", *pr).empty());
  EXPECT_TRUE(stl_zarfi(klasor / "sayi.stl", *pr).empty());
  EXPECT_TRUE(stl_zarfi(klasor / "nan.stl", *pr).empty());
  EXPECT_TRUE(stl_zarfi(klasor / "bos.stl", *pr).empty());
  EXPECT_TRUE(stl_zarfi(klasor / "iyi.stl", eksensiz).empty());
  EXPECT_TRUE(stl_zarfi(klasor / "iyi.stl", *pr, 0.0).empty());
  EXPECT_TRUE(stl_zarfi(klasor / "iyi.stl", *pr, NAN).empty());
  EXPECT_FALSE(stl_zarfi(klasor / "iyi.stl", *pr).empty());
}

TEST_F(StlZarfi, BrokenStlStockChangesNothingAndIsReported) {
  const std::string iyi = test::ikili_stl(doner_govde(kGovde, 16, test::z_ekseni));
  dosyaya_yaz(klasor / "ham.stl", iyi.substr(0, iyi.size() - 7));
  Proje p;
  p.ham.tur = "stl";
  p.ham.stl_yolu = (klasor / "ham.stl").string();
  p.ham.cap = 12.0;
  p.ham.boy = 34.0;
  const Json once = p.sozluk();
  otomatik_ham(p, *pr);
  EXPECT_EQ(p.sozluk(), once);
  EXPECT_TRUE(ham_poligonu(p, *pr).empty());
  const auto m = kontrol_et(p, *pr);
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0], "Ham çapı Ø bilinmiyor: STL dosyasından parça ekseni etrafında zarf çıkmadı.");
}

TEST_F(StlZarfi, StlStockIsSizedAndOutlinedFromTheEnvelope) {
  dosyaya_yaz(klasor / "ham.stl", test::ikili_stl(doner_govde(kGovde, 48, test::z_ekseni)));
  Proje p;
  p.ham.tur = "stl";
  p.ham.stl_yolu = (klasor / "ham.stl").string();
  p.ham.ic_cap = 6.0;
  otomatik_ham(p, *pr);
  EXPECT_NEAR(p.ham.cap, 42.0, 1e-3);
  EXPECT_NEAR(p.ham.boy, 54.0, 1e-3);
  EXPECT_EQ(p.ham.ic_cap, 6.0);  // a cored casting keeps its bore
  const Poligon2 d = ham_poligonu(p, *pr);
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d.front().r, 3.0);
  EXPECT_EQ(d.back().r, 3.0);
  EXPECT_EQ(d.front().z, d[1].z);
}

TEST_F(StlZarfi, CachedUntilTheFileChanges) {
  const auto yol = klasor / "ham.stl";
  dosyaya_yaz(yol, test::ikili_stl(doner_govde(kGovde, 16, test::z_ekseni)));
  const Poligon2 a = stl_zarfi(yol, *pr);
  EXPECT_EQ(stl_zarfi_onbellek_boyu(), 1u);
  EXPECT_EQ(stl_zarfi(yol, *pr), a);
  EXPECT_EQ(stl_zarfi_onbellek_boyu(), 1u);
  stl_zarfi(yol, *pr, 1.0);  // another slab width is another entry
  EXPECT_EQ(stl_zarfi_onbellek_boyu(), 2u);
  dosyaya_yaz(yol, test::ikili_stl(doner_govde({{-5, 0}, {-5, 3}, {0, 3}, {0, 0}}, 16, test::z_ekseni)));
  const Poligon2 b = stl_zarfi(yol, *pr);
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR(b.front().z, -5.0, 1e-6);
}

TEST_F(StlZarfi, SafeFromSeveralThreads) {
  const auto yol = klasor / "ham.stl";
  dosyaya_yaz(yol, test::ikili_stl(doner_govde(kGovde, 32, test::z_ekseni)));
  const Poligon2 beklenen = stl_zarfi(yol, *pr);
  stl_zarfi_onbellek_temizle();
  std::vector<Poligon2> sonuc(8);
  std::vector<std::thread> is;
  for (int i = 0; i < 8; ++i)
    is.emplace_back([&, i] {
      for (int k = 0; k < 20; ++k) sonuc[i] = stl_zarfi(yol, *pr, k % 2 ? 0.5 : 1.0);
    });
  for (auto& t : is) t.join();
  for (const auto& s : sonuc) EXPECT_EQ(s, beklenen);  // the last call of each thread used 0.5
  EXPECT_EQ(stl_zarfi(yol, *pr), beklenen);
}

}  // namespace
}  // namespace redav
