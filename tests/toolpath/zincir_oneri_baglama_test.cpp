// The roughing proposals of the setups planned for a part chucked twice:
// between them they take every element but the end faces.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "geometry/kurulum/kurulum.hpp"
#include "geometry/kurulum_yardim.hpp"
#include "toolpath/zincir/oneri.hpp"

namespace redav {
namespace {

TEST(OtomatikGeometri, PlannedSetupsTogetherTurnEveryElement) {
  struct Satir {
    const char* ad;
    std::shared_ptr<Profil> pr;
    bool karsi = false;
  };
  const Satir satirlar[] = {
      {"flange", test::parca({{-60, 0}, {-60, 40}, {-45, 40}, {-45, 20}, {0, 20}, {0, 0}})},
      {"flange with back chamfer",
       test::parca({{-60, 0}, {-60, 40}, {-46, 40}, {-45, 39}, {-45, 20}, {0, 20}, {0, 0}})},
      {"flange, hub and a smaller end",
       test::parca({{-60, 0}, {-60, 40}, {-45, 40}, {-45, 20}, {-20, 20}, {-20, 15}, {0, 15}, {0, 0}})},
      {"two faces, bores stepping at the shoulder",
       test::parca({{-50, 20}, {-50, 35}, {-30, 35}, {-30, 30}, {0, 30}, {0, 12}, {-30, 12}, {-30, 20}})},
      {"stepped shaft with chamfered shoulder",
       test::parca({{-80, 0}, {-80, 25}, {-41, 25}, {-40, 24}, {-40, 18}, {0, 18}, {0, 0}})},
      {"shoulder near the right face", test::parca({{-80, 0}, {-80, 25}, {-15, 25}, {-15, 15}, {0, 15}, {0, 0}})},
      {"counter spindle, chamfer on the left edge",
       test::parca({{-90, 0}, {-90, 19}, {-89, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}}), true},
  };
  for (const Satir& s : satirlar) {
    SCOPED_TRACE(s.ad);
    const Profil& pr = *s.pr;
    Proje p;
    if (s.karsi) {
      Tezgah tz = p.tz();
      tz.karsi_ayna = true;
      p.tezgah = tz.sozluk();
    }
    otomatik_baglama(p, pr);
    ASSERT_EQ(p.baglamalar.size(), 2u);
    std::set<std::size_t> alinan;
    for (const Baglama& b : p.baglamalar)
      for (const char* tur : {"dis_kaba", "ic_kaba"})
        for (std::size_t i : otomatik_geometri(pr, tur, &b, &p.baglamalar)) alinan.insert(i);
    for (std::size_t i = 0; i < pr.parcalar.size(); ++i) {
      const Parca2& e = pr.parcalar[i];
      const bool yuz = std::fabs(e.a().z - e.b().z) < 0.001 &&
                       (std::fabs(e.a().z - pr.z_min) < 0.001 || std::fabs(e.a().z - pr.z_max) < 0.001);
      if (!yuz) {
        EXPECT_TRUE(alinan.count(i)) << "element at z " << e.a().z << " … " << e.b().z;
      }
    }
  }
}

}  // namespace
}  // namespace redav
