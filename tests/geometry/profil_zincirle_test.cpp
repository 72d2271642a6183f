#include <deque>
#include <random>

#include <gtest/gtest.h>

#include "geometry/profil/asamalar.hpp"

namespace redav::profil {
namespace {

Parca2 dogru(Nokta2 a, Nokta2 b) { return Parca2("dogru", a, b, nullptr, "SILINDIR"); }

std::vector<std::pair<Nokta2, Nokta2>> uclar(const std::vector<Parca2>& z) {
  std::vector<std::pair<Nokta2, Nokta2>> v;
  for (const auto& p : z) v.push_back({p.a(), p.b()});
  return v;
}

using U = std::vector<std::pair<Nokta2, Nokta2>>;

TEST(Zincirle, RectangleClosesWithReversedSide) {
  const auto s = zincirle({dogru({0, 0}, {10, 0}), dogru({10, 5}, {0, 5}), dogru({10, 0}, {10, 5}), dogru({0, 0}, {0, 5})});
  ASSERT_EQ(s.donguler.size(), 1u);
  EXPECT_TRUE(s.aciklar.empty());
  EXPECT_EQ(uclar(s.donguler[0]), (U{{{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}, {{10, 5}, {0, 5}}, {{0, 5}, {0, 0}}}));
}

TEST(Zincirle, ChainStopsAsSoonAsItCloses) {
  const auto s = zincirle({dogru({0, 0}, {10, 0}), dogru({10, 0}, {0, 0}), dogru({0, 0}, {0, 5})});
  ASSERT_EQ(s.donguler.size(), 1u);
  EXPECT_EQ(s.donguler[0].size(), 2u);
  ASSERT_EQ(s.aciklar.size(), 1u);
  EXPECT_EQ(uclar(s.aciklar[0]), (U{{{0, 0}, {0, 5}}}));
}

TEST(Zincirle, ToleranceIsInclusive) {
  EXPECT_EQ(zincirle({dogru({0, 0}, {1, 0}), dogru({1, 0.01}, {2, 0})}).aciklar.size(), 1u);
  EXPECT_EQ(zincirle({dogru({0, 0}, {1, 0}), dogru({1, 0.0101}, {2, 0})}).aciklar.size(), 2u);
}

TEST(Zincirle, TwoArcsMeetingAtBothEndsCloseALoop) {
  const Parca2 ust("yay", {10, 0}, {-10, 0}, nullptr, "KURE", Nokta2{0, 0}, 10.0, true);
  const Parca2 alt("yay", {10, 0}, {-10, 0}, nullptr, "KURE", Nokta2{0, 0}, 10.0, false);
  const auto s = zincirle({ust, alt});
  ASSERT_EQ(s.donguler.size(), 1u);
  EXPECT_EQ(s.donguler[0][1].a(), (Nokta2{-10, 0}));
}

TEST(Zincirle, SingleElementIsOpenEvenWhenItsEndsMeet) {
  const auto s = zincirle({dogru({0, 0}, {0, 0}), dogru({5, 5}, {6, 6})});
  EXPECT_TRUE(s.donguler.empty());
  ASSERT_EQ(s.aciklar.size(), 2u);
  EXPECT_EQ(s.aciklar[1][0].a(), (Nokta2{5, 5}));
}

TEST(Zincirle, EarlierElementJoinsFirstAtEitherEnd) {
  const auto s = zincirle({dogru({0, 0}, {10, 0}), dogru({-5, 0}, {0, 0}), dogru({10, 0}, {15, 0})});
  ASSERT_EQ(s.aciklar.size(), 1u);
  EXPECT_EQ(uclar(s.aciklar[0]), (U{{{-5, 0}, {0, 0}}, {{0, 0}, {10, 0}}, {{10, 0}, {15, 0}}}));
}

TEST(Zincirle, GridKeyRoundsHalvesToEven) {
  EXPECT_EQ(_anahtar({0.0125, 1.0}), (std::pair<std::int64_t, std::int64_t>{2, 200}));
}

// Reference: rescan all remaining elements from the start after every join.
Zincirler basit_zincirle(const std::vector<Parca2>& girdi, double tol = 0.01) {
  Zincirler s;
  std::vector<Parca2> kalan = girdi;
  while (!kalan.empty()) {
    std::deque<Parca2> z{kalan.front()};
    kalan.erase(kalan.begin());
    for (bool degisti = true; degisti;) {
      degisti = false;
      const Nokta2 son = z.back().b(), bas = z.front().a();
      if (z.size() >= 2 && uzaklik(son, bas) <= tol) break;
      for (std::size_t i = 0; i < kalan.size(); ++i) {
        const Parca2 p = kalan[i];
        if (uzaklik(p.a(), son) <= tol) z.push_back(p);
        else if (uzaklik(p.b(), son) <= tol) z.push_back(p.ters());
        else if (uzaklik(p.b(), bas) <= tol) z.push_front(p);
        else if (uzaklik(p.a(), bas) <= tol) z.push_front(p.ters());
        else continue;
        kalan.erase(kalan.begin() + static_cast<long>(i));
        degisti = true;
        break;
      }
    }
    const bool k = z.size() >= 2 && uzaklik(z.back().b(), z.front().a()) <= tol;
    (k ? s.donguler : s.aciklar).emplace_back(z.begin(), z.end());
  }
  return s;
}

TEST(Zincirle, AgreesWithRescanningReferenceOnRandomSegments) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> k(0, 6);
  for (int deneme = 0; deneme < 30; ++deneme) {
    std::vector<Parca2> girdi;
    for (int i = 0; i < 40; ++i) girdi.push_back(dogru({k(rng) * 1.0, k(rng) * 1.0}, {k(rng) * 1.0, k(rng) * 1.0}));
    const auto a = zincirle(girdi), b = basit_zincirle(girdi);
    ASSERT_EQ(a.donguler.size(), b.donguler.size());
    ASSERT_EQ(a.aciklar.size(), b.aciklar.size());
    for (std::size_t i = 0; i < a.donguler.size(); ++i) EXPECT_EQ(uclar(a.donguler[i]), uclar(b.donguler[i]));
    for (std::size_t i = 0; i < a.aciklar.size(); ++i) EXPECT_EQ(uclar(a.aciklar[i]), uclar(b.aciklar[i]));
  }
}

}  // namespace
}  // namespace redav::profil
