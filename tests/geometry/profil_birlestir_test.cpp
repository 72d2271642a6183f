#include <random>

#include <gtest/gtest.h>

#include "geometry/profil/asamalar.hpp"

namespace redav::profil {
namespace {

Parca2 dogru(Nokta2 a, Nokta2 b, const char* tur = "SILINDIR") { return Parca2("dogru", a, b, nullptr, tur); }

struct Beklenen {
  Nokta2 a, b;
};

struct BirlesmeDurumu {
  const char* ad;
  std::vector<Parca2> girdi;
  std::vector<Beklenen> cikti;
};

TEST(Birlestir, CollinearLinesOfOneKindBecomeOne) {
  const BirlesmeDurumu durumlar[] = {
      {"touching", {dogru({-30, 20}, {-10, 20}), dogru({-10, 20}, {0, 20})}, {{{-30, 20}, {0, 20}}}},
      {"gap 0.0008 merges", {dogru({-30, 20}, {-10, 20}), dogru({-9.9992, 20}, {0, 20})}, {{{-30, 20}, {0, 20}}}},
      {"gap 0.002 stays", {dogru({-30, 20}, {-10, 20}), dogru({-9.998, 20}, {0, 20})},
       {{{-30, 20}, {-10, 20}}, {{-9.998, 20}, {0, 20}}}},
      {"needs a second pass", {dogru({0, 5}, {10, 5}), dogru({20, 5}, {30, 5}), dogru({10, 5}, {20, 5})},
       {{{0, 5}, {30, 5}}}},
      {"reversed candidate keeps seed direction", {dogru({10, 5}, {0, 5}), dogru({20, 5}, {10, 5})},
       {{{20, 5}, {0, 5}}}},
      {"0.0009 off merges onto seed line", {dogru({0, 5}, {10, 5}), dogru({10, 5.0009}, {20, 5.0009})},
       {{{0, 5}, {20, 5}}}},
      {"0.0011 off stays", {dogru({0, 5}, {10, 5}), dogru({10, 5.0011}, {20, 5.0011})},
       {{{0, 5}, {10, 5}}, {{10, 5.0011}, {20, 5.0011}}}},
      {"identical", {dogru({0, 5}, {10, 5}), dogru({0, 5}, {10, 5})}, {{{0, 5}, {10, 5}}}},
      {"different kinds stay", {dogru({0, 5}, {10, 5}), dogru({5, 5}, {15, 5}, "KONI")},
       {{{0, 5}, {10, 5}}, {{5, 5}, {15, 5}}}},
      {"sloped", {dogru({0, 0}, {1, 1}, "KONI"), dogru({1, 1}, {3, 3}, "KONI")}, {{{0, 0}, {3, 3}}}},
  };
  for (const auto& d : durumlar) {
    const auto sonuc = _birlestir(d.girdi);
    ASSERT_EQ(sonuc.size(), d.cikti.size()) << d.ad;
    for (std::size_t i = 0; i < sonuc.size(); ++i) {
      EXPECT_NEAR(sonuc[i].a().z, d.cikti[i].a.z, 1e-9) << d.ad;
      EXPECT_NEAR(sonuc[i].a().r, d.cikti[i].a.r, 1e-9) << d.ad;
      EXPECT_NEAR(sonuc[i].b().z, d.cikti[i].b.z, 1e-9) << d.ad;
      EXPECT_NEAR(sonuc[i].b().r, d.cikti[i].b.r, 1e-9) << d.ad;
    }
  }
}

TEST(Birlestir, KeepsSeedFaceAndPutsArcsLast) {
  const Yuzey* y1 = reinterpret_cast<const Yuzey*>(0x10);
  const Yuzey* y2 = reinterpret_cast<const Yuzey*>(0x20);
  const Parca2 yay1("yay", {0, 0}, {1, 1}, nullptr, "TORUS", Nokta2{1, 0}, 1.0, true);
  const std::vector<Parca2> girdi = {yay1, yay1, Parca2("dogru", {0, 5}, {1, 5}, y1, "SILINDIR"),
                                     Parca2("dogru", {1, 5}, {2, 5}, y2, "SILINDIR")};
  const auto sonuc = _birlestir(girdi);
  ASSERT_EQ(sonuc.size(), 3u);
  EXPECT_EQ(sonuc[0].yuzey(), y1);
  EXPECT_EQ(sonuc[1].tip(), "yay");
  EXPECT_EQ(sonuc[2].tip(), "yay");
  EXPECT_EQ(girdi.size(), 4u);
}

TEST(Birlestir, ZeroLengthSeedIsDroppedWithWarning) {
  std::vector<std::string> uyarilar;
  const auto sonuc = _birlestir({dogru({-0.0001, 5}, {-0.0001, 5}), dogru({1, 5}, {2, 5})}, &uyarilar);
  ASSERT_EQ(sonuc.size(), 1u);
  EXPECT_EQ(sonuc[0].a(), (Nokta2{1, 5}));
  ASSERT_EQ(uyarilar.size(), 1u);
  EXPECT_EQ(uyarilar[0], "Sıfır uzunlukta profil öğesi atlandı (Z 0, Ø10).");
}

// Reference: the pass-until-nothing-changes merge, on random collinear pieces.
std::vector<Parca2> basit_birlestir(const std::vector<Parca2>& girdi) {
  std::vector<char> k(girdi.size(), 0);
  std::vector<Parca2> s;
  for (std::size_t i = 0; i < girdi.size(); ++i) {
    if (k[i]) continue;
    Nokta2 a = girdi[i].a(), b = girdi[i].b();
    for (bool degisti = true; degisti;) {
      degisti = false;
      for (std::size_t j = 0; j < girdi.size(); ++j) {
        if (j == i || k[j] || girdi[j].tur() != girdi[i].tur()) continue;
        if (!_ayni_dogru(a, b, girdi[j].a()) || !_ayni_dogru(a, b, girdi[j].b())) continue;
        const Nokta2 d = b - a;
        const double L = std::hypot(d.z, d.r);
        auto t = [&](Nokta2 r) { return ((r.z - a.z) * d.z + (r.r - a.r) * d.r) / L; };
        const double ta = std::min(t(girdi[j].a()), t(girdi[j].b())), tb = std::max(t(girdi[j].a()), t(girdi[j].b()));
        if (ta <= L + TOL && tb >= -TOL) {
          const double lo = std::min(0.0, ta), hi = std::max(L, tb);
          const Nokta2 a0 = a;
          a = a0 + d * (lo / L);
          b = a0 + d * (hi / L);
          k[j] = 1;
          degisti = true;
        }
      }
    }
    k[i] = 1;
    s.emplace_back("dogru", a, b, nullptr, girdi[i].tur());
  }
  return s;
}

TEST(Birlestir, AgreesWithPassByPassReferenceOnRandomPieces) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> zs(0, 60), rs(1, 4), tur(0, 1), yon(0, 1);
  for (int deneme = 0; deneme < 20; ++deneme) {
    std::vector<Parca2> girdi;
    for (int i = 0; i < 60; ++i) {
      const double z0 = zs(rng) * 0.5, z1 = z0 + 0.5 * (1 + zs(rng) % 5);
      const double r = rs(rng) * 2.0;
      Nokta2 a{z0, r}, b{z1, r};
      if (yon(rng)) std::swap(a, b);
      girdi.push_back(dogru(a, b, tur(rng) ? "SILINDIR" : "KONI"));
    }
    const auto hizli = _birlestir(girdi);
    const auto ref = basit_birlestir(girdi);
    ASSERT_EQ(hizli.size(), ref.size());
    for (std::size_t i = 0; i < ref.size(); ++i) {
      EXPECT_NEAR(uzaklik(hizli[i].a(), ref[i].a()), 0.0, 1e-9);
      EXPECT_NEAR(uzaklik(hizli[i].b(), ref[i].b()), 0.0, 1e-9);
      EXPECT_EQ(hizli[i].tur(), ref[i].tur());
    }
  }
}

}  // namespace
}  // namespace redav::profil
