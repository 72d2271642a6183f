#include "toolpath/carpisma/ozet.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace redav::carpisma {
namespace {

CarpismaOlayi olay(int k, const char* tur, double derin, double u, double r) {
  return CarpismaOlayi{{{"k", k}, {"t", 1.0}, {"tur", tur}, {"derin", derin}, {"u", u}, {"r", r}}};
}

CarpismaOlayi komsu(const char* ad, double derin, double u, double r, const char* yer = nullptr) {
  CarpismaOlayi o = olay(3, "komsu", derin, u, r);
  o.kayit["ad"] = ad;
  if (yer) o.kayit["yer"] = yer;
  return o;
}

Takim takim(const char* tur) {
  Takim t;
  t.tur = tur;
  return t;
}

using Satirlar = std::vector<std::string>;

TEST(CarpismaOzet, NoFindingsGiveNoLines) {
  const std::vector<CarpismaOlayi> bos;
  EXPECT_TRUE(ozet(nullptr).empty());
  EXPECT_TRUE(ozet(&bos).empty());
}

TEST(CarpismaOzet, OneLinePerKindWithTheDeepestPlaceAndTheFirstMove) {
  const std::vector<CarpismaOlayi> carp{olay(12, "tutucu", 0.42, -35.2, 24.3), olay(15, "tutucu", 0.8, -40.0, 20.0)};
  const std::string geri = ": 2 harekette, en çok 0.80 mm (ilk: hareket 12, Z-40.00 X40.00) — simülasyonda kırmızı.";
  struct Durum {
    const char* ad;
    std::optional<Takim> t;
    std::string isim;
  };
  const Durum durumlar[] = {
      {"outside tool", takim("dis_kalem"), "Tutucu çarpması"},
      {"no tool", std::nullopt, "Tutucu çarpması"},
      {"boring bar", takim("ic_kalem"), "Bara delik duvarına çarpıyor"},
      {"inside grooving tool", takim("ic_kanal"), "Bara delik duvarına çarpıyor"},
      {"inside threading tool", takim("ic_dis"), "Bara delik duvarına çarpıyor"},
      {"drill", takim("matkap"), "Matkap gövdesi / sapı malzemeye çarpıyor (takım boyu yetmiyor)"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(ozet(&carp, d.t ? &*d.t : nullptr), Satirlar{"⛔ " + d.isim + geri});
  }
}

TEST(CarpismaOzet, EqualDepthsTakeTheEarlierFindingsPlace) {
  const std::vector<CarpismaOlayi> carp{olay(5, "parca", 0.5, -10.0, 8.0), olay(6, "parca", 0.5, -20.0, 9.0)};
  EXPECT_EQ(ozet(&carp), Satirlar{"⛔ Parçaya dalma (takım kesiti): 2 harekette, en çok 0.50 mm (ilk: hareket 5, "
                                  "Z-10.00 X16.00) — simülasyonda kırmızı."});
}

TEST(CarpismaOzet, KindsInFixedOrderAfterTheNeighbourLines) {
  const std::vector<CarpismaOlayi> carp{
      olay(1, "uc", 0.2, 1.0, 2.0),    olay(2, "ayna", 3.0, -20.0, 30.0), komsu("Kalem 3", 1.2, -12.5, 32.0, "aynaya"),
      olay(3, "parca", 0.1, 0.0, 5.0), olay(4, "hizli", 1.0, 5.0, 10.0),  olay(5, "punta", 2.0, 50.0, 4.0),
      olay(6, "tutucu", 0.3, 0.0, 20.0), komsu("Delici", 0.5, 0.0, 1.0),
      olay(7, "baska", 9.0, 0.0, 0.0)};
  EXPECT_EQ(ozet(&carp),
            (Satirlar{
                "⛔ Taretteki komşu takım çarpması: Kalem 3 — aynaya değiyor (1.20 mm, Z-12.50 X64.00) — takımı başka "
                "istasyona alın ya da kısaltın.",
                "⛔ Taretteki komşu takım çarpması: Delici — parçaya değiyor (0.50 mm, Z0.00 X2.00) — takımı başka "
                "istasyona alın ya da kısaltın.",
                "⛔ Ayna / çene çarpması: 1 harekette, en çok 3.00 mm (ilk: hareket 2, Z-20.00 X60.00) — simülasyonda "
                "kırmızı.",
                "⛔ Punta çarpması: 1 harekette, en çok 2.00 mm (ilk: hareket 5, Z50.00 X8.00) — simülasyonda kırmızı.",
                "⛔ Hızlı harekette çarpma: 1 harekette, en çok 1.00 mm (ilk: hareket 4, Z5.00 X20.00) — simülasyonda "
                "kırmızı.",
                "⛔ Tutucu çarpması: 1 harekette, en çok 0.30 mm (ilk: hareket 6, Z0.00 X40.00) — simülasyonda "
                "kırmızı.",
                "⛔ Parçaya dalma (takım kesiti): 1 harekette, en çok 0.10 mm (ilk: hareket 3, Z0.00 X10.00) — "
                "simülasyonda kırmızı.",
                "⛔ Uç arka kenarı sürtüyor: 1 harekette, en çok 0.20 mm (ilk: hareket 1, Z1.00 X4.00) — simülasyonda "
                "kırmızı.",
            }));
}

TEST(CarpismaOzet, OnlyNeighbourFindingsGiveOnlyNeighbourLines) {
  const std::vector<CarpismaOlayi> carp{komsu("A", 1.0, 0.0, 1.0, "puntaya"), komsu("B", 2.0, 0.0, 1.0)};
  const Satirlar s = ozet(&carp);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NE(s[0].find(": A — puntaya değiyor (1.00 mm"), std::string::npos) << s[0];
  EXPECT_NE(s[1].find(": B — parçaya değiyor (2.00 mm"), std::string::npos) << s[1];
}

}  // namespace
}  // namespace redav::carpisma
