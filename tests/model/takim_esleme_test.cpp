#include "model/takim/esleme.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace redav::takim {
namespace {

TEST(EslemeBirlestir, FoldsOneStepIntoTheMapping) {
  struct Ornek {
    std::string ad;
    NumaraEsleme esleme, degisim, sonuc;
  };
  const std::vector<Ornek> tablo = {
      {"swap from nothing", {}, {{3, 5}, {5, 3}}, {{3, 5}, {5, 3}}},
      {"chain collapses", {{3, 5}}, {{5, 7}}, {{3, 7}}},
      {"moved back disappears", {{3, 5}}, {{5, 3}}, {}},
      {"swap of a moved tool", {{3, 5}}, {{5, 8}, {8, 5}}, {{3, 8}, {8, 5}}},
      {"removal of a moved tool", {{3, 5}}, {{5, 0}}, {{3, 0}}},
      {"removal", {}, {{4, 0}}, {{4, 0}}},
      {"change of a first-only number is dropped", {{3, 5}}, {{3, 9}}, {{3, 5}}},
      {"identity change keeps a swap", {{3, 5}, {5, 3}}, {{3, 3}}, {{3, 5}, {5, 3}}},
      {"empty step drops equal entries", {{3, 5}, {4, 4}, {6, 2}}, {}, {{3, 5}, {6, 2}}},
      {"later pair counts", {}, {{4, 6}, {4, 7}}, {{4, 7}}},
      {"later pair keeps the first place", {}, {{4, 6}, {9, 1}, {4, 7}}, {{4, 7}, {9, 1}}},
      {"old entries come first", {{10, 11}}, {{2, 3}, {11, 12}}, {{10, 12}, {2, 3}}},
  };
  for (const auto& o : tablo) EXPECT_EQ(esleme_birlestir(o.esleme, o.degisim), o.sonuc) << o.ad;
}

TEST(EslemeBirlestir, LeavesItsArgumentsUnchanged) {
  const NumaraEsleme esleme{{3, 5}, {7, 7}};
  const NumaraEsleme degisim{{5, 8}};
  NumaraEsleme a = esleme, d = degisim;
  (void)esleme_birlestir(a, d);
  EXPECT_EQ(a, esleme);
  EXPECT_EQ(d, degisim);
}

}  // namespace
}  // namespace redav::takim
