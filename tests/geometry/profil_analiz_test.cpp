// The whole analysis from STEP text.
#include <cmath>

#include <gtest/gtest.h>

#include "core/hata.hpp"
#include "geometry/profil/bolge.hpp"
#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"
#include "profil_yardim.hpp"
#include "step_uretici.hpp"

namespace redav {
namespace {

using test::P3;
using test::StepUretici;

std::shared_ptr<const Profil> analiz_et(const StepUretici& u, bool ters = false) {
  return analiz(step_oku::Model::metinden(u.metin()), std::nullopt, ters);
}

StepUretici cubuk(P3 o = {}, P3 z = {0, 0, 1}, bool inc = false) {
  StepUretici u(o, z, inc);
  u.cizgiler({{0, 0}, {0, 20}, {80, 20}, {80, 0}});
  return u;
}

TEST(Analiz, Bar40x80EndToEnd) {
  const auto pr = analiz_et(cubuk());
  EXPECT_EQ(test::satirlar(*pr),
            (std::vector<std::string>{
                "Genel | Boy 80 mm, en büyük çap Ø40 mm",
                "Ham öneri | Çubuk Ø42 × 90 mm (alın payı 2, kesme 3, bağlama +5 dahil değil — 2. aşamada ayarlanır)",
                "Alın (sol) | Z -80  Ø0 → Ø40", "Dış çap | Ø40  boy 80  (Z 0 … -80)", "Alın (sağ) | Z 0  Ø0 → Ø40"}));
  EXPECT_DOUBLE_EQ(pr->z_max, 0.0);
  EXPECT_NEAR(pr->z_min, -80.0, 1e-9);
  EXPECT_NEAR(pr->r_max, 20.0, 1e-9);
  EXPECT_EQ(pr->parcalar.size(), 3u);
  EXPECT_EQ(pr->donguler.size(), 1u);
  EXPECT_TRUE(pr->freze.empty());
  EXPECT_TRUE(pr->uyarilar.empty());
  EXPECT_FALSE(pr->bosluklu);
  ASSERT_TRUE(pr->eksen);
  EXPECT_EQ(pr->eksen->aciklama(), "+Z yönünde, nokta (0, 0, 80)");
  ASSERT_TRUE(pr->bolge);
  EXPECT_TRUE(bolge_icinde(*pr, {-40, 10}));
}

}  // namespace
}  // namespace redav
