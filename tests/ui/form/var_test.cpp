#include "ui/form/var.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "ui/form/birim.hpp"

namespace redav {
namespace {

TEST(Deger, TruthAndTextFormOfEveryKind) {
  struct Durum {
    Deger d;
    bool dogru;
    const char* metin;
  };
  const Durum durumlar[] = {
      {Deger{}, false, ""},
      {Deger{true}, true, "1"},
      {Deger{false}, false, "0"},
      {Deger{std::int64_t{0}}, false, "0"},
      {Deger{std::int64_t{-12}}, true, "-12"},
      {Deger{0.0}, false, "0"},
      {Deger{0.5}, true, "0.5"},
      {Deger{2.0}, true, "2"},
      {Deger{0.1}, true, "0.1"},
      {Deger{std::string("0")}, true, "0"},
      {Deger{std::string("")}, false, ""},
      {Deger{std::string("boyuna")}, true, "boyuna"},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(dogruluk(d.d), d.dogru) << d.metin;
    EXPECT_EQ(metin_bicimi(d.d), d.metin);
  }
}

TEST(Deger, HolderKeepsExactlyWhatWasStored) {
  Var v;
  EXPECT_TRUE(bos_mu(v.get()));
  Var s(Deger{std::string("1.50")});
  EXPECT_EQ(std::get<std::string>(s.get()), "1.50");
  s.set(Deger{std::int64_t{3}});
  EXPECT_EQ(std::get<std::int64_t>(s.get()), 3);
}

TEST(Deger, SetStoresFirstThenWritesIntoTheBoundWidget) {
  Var v;
  std::vector<std::string> yazilan;
  v.yazici_kur([&](const Deger& d) {
    yazilan.push_back(metin_bicimi(d));
    return true;
  });
  v.set(Deger{std::string("0")});
  v._al(Deger{std::string("kullanıcı")});
  v.set(Deger{});
  EXPECT_EQ(yazilan, (std::vector<std::string>{"0", ""}));
  EXPECT_TRUE(bos_mu(v.get()));
}

TEST(Deger, AGoneWidgetDropsTheWriterSilentlyAndTheValueIsKept) {
  Var v;
  int cagri = 0;
  v.yazici_kur([&](const Deger&) {
    ++cagri;
    return false;
  });
  EXPECT_NO_THROW(v.set(Deger{std::string("a")}));
  EXPECT_FALSE(v.bagli());
  v.set(Deger{std::string("b")});
  EXPECT_EQ(cagri, 1);
  EXPECT_EQ(std::get<std::string>(v.get()), "b");
}

TEST(Deger, AnyOtherWriterFailureReachesTheCallerWithTheValueStored) {
  Var v;
  v.yazici_kur([](const Deger&) -> bool { throw std::runtime_error("yazılamadı"); });
  EXPECT_THROW(v.set(Deger{true}), std::runtime_error);
  EXPECT_TRUE(std::get<bool>(v.get()));
  EXPECT_TRUE(v.bagli());
}

TEST(Deger, ALaterBinderReplacesTheWriter) {
  Var v;
  int a = 0, b = 0;
  v.yazici_kur([&](const Deger&) { return ++a, true; });
  v.yazici_kur([&](const Deger&) { return ++b, true; });
  v.set(Deger{1.5});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST(VekilBirim, UnitIsSplitOffAfterExactlyOneBlank) {
  struct Durum {
    const char* et;
    const char* yazi;
    const char* birim;
  };
  const Durum durumlar[] = {
      {"Kesme hızı Vc m/dk", "Kesme hızı Vc", "m/dk"},
      {"Devir S dev/dk", "Devir S", "dev/dk"},
      {"İlerleme f (canlı takım devri başına) mm/dev", "İlerleme f (canlı takım devri başına)", "mm/dev"},
      {"Güvenli mesafe (yaklaşma / geri çekilme) mm", "Güvenli mesafe (yaklaşma / geri çekilme)", "mm"},
      {"Soğutma (M08)", "Soğutma (M08)", ""},
      {"mm", "mm", ""},
      {"Derinlik MM", "Derinlik MM", ""},
      {"Derinlik  mm", "Derinlik ", "mm"},
      {"Derinlikmm", "Derinlikmm", ""},
      {"", "", ""},
  };
  for (const auto& d : durumlar) {
    auto [yazi, birim] = _birim_ayir(d.et);
    EXPECT_EQ(yazi, d.yazi) << d.et;
    EXPECT_EQ(birim, d.birim) << d.et;
  }
}

}  // namespace
}  // namespace redav
