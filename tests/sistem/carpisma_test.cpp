// The tool-section collision check on every computed operation of every test
// part, with the built-in tools: no finding without a stated cause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beklenen.hpp"
#include "compute/carpisma.hpp"
#include "sistem_parcalar.hpp"

namespace redav::sistem {
namespace {

class CarpismaSistem : public ::testing::TestWithParam<std::string> {
 protected:
  const Islenmis& m() const { return islenmis(GetParam()); }
};

std::string adi(const Islem& isl) { return std::to_string(isl.baglama()) + ". bağlama " + isl.tur(); }

bool beklenen(const std::string& parca, const std::string& tur, const std::string& carpisma) {
  for (const BeklenenCarpisma& b : beklenen_carpismalar())
    if (parca == b.parca && tur == b.tur && carpisma == b.carpisma) return true;
  return false;
}

TEST_P(CarpismaSistem, EveryComputedOperationWasChecked) {
  for (const Islem& isl : m().proje.islemler) {
    if (!isl._yol) continue;
    EXPECT_TRUE(isl._carpisma) << adi(isl);
    EXPECT_FALSE(isl._carp_bekliyor) << adi(isl);
  }
}

TEST_P(CarpismaSistem, NoFindingWithoutAStatedCause) {
  for (const Islem& isl : m().proje.islemler) {
    if (!isl._carpisma) continue;
    for (const CarpismaOlayi& o : *isl._carpisma) {
      EXPECT_TRUE(beklenen(GetParam(), isl.tur(), json_metin(o.kayit, "tur")))
          << adi(isl) << ": " << json_metin(o.kayit, "mesaj");
    }
  }
}

TEST_P(CarpismaSistem, ExpectedFindingsStillHappen) {
  for (const BeklenenCarpisma& b : beklenen_carpismalar()) {
    if (GetParam() != b.parca) continue;
    bool var = false;
    for (const Islem& isl : m().proje.islemler) {
      if (isl.tur() != b.tur || !isl._carpisma) continue;
      for (const CarpismaOlayi& o : *isl._carpisma) var = var || json_metin(o.kayit, "tur") == b.carpisma;
    }
    EXPECT_TRUE(var) << b.tur << " " << b.carpisma << " (" << b.neden << ") is no longer found";
  }
}

std::vector<std::string> parca_adlari() {
  std::vector<std::string> v;
  for (const ParcaTanimi& d : parcalar()) v.push_back(d.ad);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Parcalar, CarpismaSistem, ::testing::ValuesIn(parca_adlari()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace redav::sistem
