// One-line descriptions of the milling features.
#include <gtest/gtest.h>

#include "geometry/freze/aciklama.hpp"

namespace redav::freze {
namespace {

Json radyal(double y, bool boydan) {
  return {{"tur", "radyal"}, {"z", -12.0}, {"c", 0.0},   {"y", y},
          {"cap", 6.0},      {"ust", 20.0}, {"alt", 10.0}, {"boydan", boydan}};
}

Json eksenel(bool sag, bool sol) {
  return {{"tur", "eksenel"}, {"rho", 14.1421356}, {"c", 135.0}, {"cap", 4.0},          {"z_ust", 0.0},
          {"z_alt", -30.0},   {"sag", sag},        {"sol", sol},  {"boydan", sag && sol}};
}

Json egik(double y) {
  return {{"tur", "egik"}, {"c", 30.0},    {"y", y}, {"b", -25.55}, {"cap", 5.0},
          {"z", -12.5},    {"derinlik", 18.126}};
}

Json cep(bool sag, int adalar) {
  Json f = {{"tur", "cep"}, {"c", 0.0},          {"z", -8.0},  {"z_ust", 0.0},
            {"dis", Json::array()}, {"adalar", Json::array()}, {"sag", sag}, {"sol", !sag},
            {"boyut", {40.0, 25.5}}};
  for (int i = 0; i < adalar; ++i) f["adalar"].push_back(Json::array());
  return f;
}

Json duz(bool kama, int grup_n) {
  Json f = {{"tur", "duz"}, {"c", 90.0}, {"d", 17.0}, {"z0", -30.0}, {"z1", -10.0}, {"y0", -10.0}, {"y1", 10.0},
            {"kama", kama}};
  if (grup_n) f["grup"] = 3, f["grup_n"] = grup_n;
  return f;
}

TEST(FrezeAciklama, EveryKindHasItsTemplate) {
  struct Durum {
    Json f;
    const char* metin;
  };
  const Durum durumlar[] = {
      {radyal(0, false), "Radyal delik Ø6  Z-12  C0°  derinlik 10"},
      {radyal(0.05, true), "Radyal delik Ø6  Z-12  C0°  boydan"},
      {radyal(4, false), "Radyal delik Ø6  Z-12  C0°  derinlik 10  Y4 (eksen dışı)"},
      {radyal(-0.06, true), "Radyal delik Ø6  Z-12  C0°  boydan  Y-0.06 (eksen dışı)"},
      {eksenel(true, false), "Eksenel delik Ø4  R14.14 (X28.28)  C135°  derinlik 30  sağ alından"},
      {eksenel(false, true), "Eksenel delik Ø4  R14.14 (X28.28)  C135°  derinlik 30  sol alından"},
      {eksenel(true, true), "Eksenel delik Ø4  R14.14 (X28.28)  C135°  derinlik 30  boydan"},
      {egik(0.05), "Eğik delik Ø5  Z-12.5  C30°  eğim -25.6°  derinlik 18.13"},
      {egik(0.06), "Eğik delik Ø5  Z-12.5  C30°  eğim -25.6°  derinlik 18.13  Y0.06"},
      {egik(-5), "Eğik delik Ø5  Z-12.5  C30°  eğim -25.6°  derinlik 18.13  Y-5"},
      {cep(true, 0), "Alın cebi 40×25.5  derinlik 8  sağ alında"},
      {cep(false, 3), "Alın cebi 40×25.5  derinlik 8  sol alında  3 ada"},
      {duz(false, 0), "Düz yüzey  C90°  eksenden 17  Z-10…-30  genişlik 20"},
      {duz(true, 0), "Kama yolu  C90°  eksenden 17  Z-10…-30  genişlik 20"},
      {duz(false, 1), "Düz yüzey  C90°  eksenden 17  Z-10…-30  genişlik 20"},
      {duz(false, 2), "Anahtar ağzı SW34 (grup 3) — yüz C90°  Z-10…-30"},
      {duz(true, 6), "Altıgen SW34 (grup 3) — yüz C90°  Z-10…-30"},
      {duz(false, 5), "5 yüzlü SW34 (grup 3) — yüz C90°  Z-10…-30"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(aciklama(d.f), d.metin) << d.f.dump();
}

TEST(FrezeAciklama, NegativeZeroIsWrittenAsZero) {
  Json f = radyal(0, false);
  f["z"] = -0.001;
  EXPECT_EQ(aciklama(f), "Radyal delik Ø6  Z0  C0°  derinlik 10");
  f = egik(0);
  f["b"] = -0.04;
  EXPECT_EQ(aciklama(f), "Eğik delik Ø5  Z-12.5  C30°  eğim 0°  derinlik 18.13");
}

TEST(FrezeAciklama, WrenchFlatGroupNames) {
  const std::pair<long long, const char*> adlar[] = {{2, "Anahtar ağzı"}, {3, "Üçgen"}, {4, "Kare"}, {5, "5 yüzlü"},
                                                     {6, "Altıgen"},      {7, "7 yüzlü"}, {8, "Sekizgen"},
                                                     {12, "12 yüzlü"}};
  for (const auto& [n, ad] : adlar) EXPECT_EQ(grup_adi(n), ad);
}

}  // namespace
}  // namespace redav::freze
