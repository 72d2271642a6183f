// Hole recognition on whole STEP parts: each fixture yields exactly its
// records, whichever way the part lies in the file and in whatever unit.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "freze_yardim.hpp"
#include "geometry/profil/profil.hpp"
#include "support/step_uretici.hpp"

namespace redav::freze {
namespace {

using test::karsilastir;
using test::P3;
using test::StepUretici;

const double S30 = std::sin(std::numbers::pi / 6), C30 = std::cos(std::numbers::pi / 6);

// Off-axis faces in the generator's part frame: z 0 … 80 from the chuck, so
// the analysis puts a generator z at z − 80.
struct Fikstur {
  const char* ad;
  bool basamakli;  // Ø24 for z 0 … 30, else Ø40 throughout
  std::function<void(StepUretici&)> yuzler;
  std::vector<Json> beklenen;
};

Json radyal(double z, double c, double y, double cap, double ust, double alt, bool boydan) {
  return {{"tur", "radyal"}, {"z", z}, {"c", c}, {"y", y}, {"cap", cap}, {"ust", ust}, {"alt", alt}, {"boydan", boydan}};
}

Json eksenel(double rho, double c, double cap, double z_ust, double z_alt, bool sag, bool sol) {
  return {{"tur", "eksenel"}, {"rho", rho}, {"c", c},     {"cap", cap},           {"z_ust", z_ust},
          {"z_alt", z_alt},   {"sag", sag}, {"sol", sol}, {"boydan", sag && sol}};
}

Json egik(double c, double y, double b, double cap, Json d, Json agiz, Json dip) {
  const double dz = agiz[0].get<double>() - dip[0].get<double>(), dx = agiz[1].get<double>() - dip[1].get<double>(),
               dy = agiz[2].get<double>() - dip[2].get<double>();
  return {{"tur", "egik"}, {"c", c},       {"y", y},       {"b", b},
          {"cap", cap},    {"d", d},       {"agiz", agiz}, {"dip", dip},
          {"z", agiz[0]},  {"derinlik", std::sqrt(dz * dz + dx * dx + dy * dy)}};
}

std::vector<Fikstur> fiksturler() {
  return {
      {"blind radial hole with its bottom", false,
       [](StepUretici& u) {
         u.eksen_disi_silindir({0, 0, 68}, {1, 0, 0}, 3, 10, 20);
         u.disk({10, 0, 68}, {-1, 0, 0}, 3, false);
       },
       {radyal(-12, 0, 0, 6, 20, 10, false)}},
      {"cross hole through the shaft", false,
       [](StepUretici& u) { u.eksen_disi_silindir({0, 0, 40}, {0, 1, 0}, 4, -20, 20); },
       {radyal(-40, 90, 0, 8, 20, -20, true)}},
      {"off-axis radial hole", false,
       [](StepUretici& u) { u.eksen_disi_silindir({0, 4, 30}, {1, 0, 0}, 2.5, 10, 19.6); },
       {radyal(-50, 0, 4, 5, 19.6, 10, false)}},
      {"hole split into two half faces", false,
       [](StepUretici& u) {
         u.kismi_silindir({0, 0, 20}, {0, -1, 0}, 3, 8, 20, 0, 180);
         u.kismi_silindir({0, 0, 20}, {0, 1, 0}, 3, -20, -8, 180, 360);
       },
       {radyal(-60, 270, 0, 6, 20, 8, false)}},
      {"quarter fillet and half slot end", false,
       [](StepUretici& u) {
         u.kismi_silindir({0, 0, 50}, {1, 0, 0}, 2, 18, 20, 0, 90);
         u.kismi_silindir({0, 0, 35}, {0, 1, 0}, 3, 15, 20, 0, 180);
       },
       {}},
      {"blind axial holes opening right and left", false,
       [](StepUretici& u) {
         u.eksen_disi_silindir({12, 0, 65}, {0, 0, 1}, 2.5, 0, 15);
         u.eksen_disi_silindir({0, -12, 0}, {0, 0, 1}, 2, 0, 10);
       },
       {eksenel(12, 0, 5, 0, -15, true, false), eksenel(12, 270, 4, -70, -80, false, true)}},
      {"through axial hole", false,
       [](StepUretici& u) { u.eksen_disi_silindir({-10, 10, 0}, {0, 0, 1}, 3, 0, 80); },
       {eksenel(std::hypot(10, 10), 135, 6, 0, -80, true, true)}},
      {"axial hole opening on a shoulder", true,
       [](StepUretici& u) {
         u.eksen_disi_silindir({0, 15, 30}, {0, 0, 1}, 2, 0, 15);
         u.eksen_disi_silindir({0, 12, 0}, {0, 0, 1}, 1.5, 30, 40);  // at the step's own radius
       },
       {eksenel(15, 90, 4, -35, -50, false, true), eksenel(12, 90, 3, -40, -50, false, true)}},
      {"inclined holes leaning both ways", false,
       [](StepUretici& u) {
         u.eksen_disi_silindir({0, 0, 40}, {C30, 0, S30}, 2.5, 5, 20 / C30);
         u.eksen_disi_silindir({-5, 0, 20}, {0, C30, -S30}, 2, 4, 22);
       },
       {egik(0, 0, 30, 5, {S30, C30, 0}, {-40 + 20 * S30 / C30, 20, 0}, {-40 + 5 * S30, 5 * C30, 0}),
        egik(90, 5, -30, 4, {-S30, 0, C30}, {-60 - 22 * S30, -5, 22 * C30}, {-60 - 4 * S30, -5, 4 * C30})}},
  };
}

struct Yerlesim {
  const char* ad;
  P3 o, z;
  bool inc;
};

TEST(FrezeDelik, StepFixturesYieldTheirHolesInEveryPlacement) {
  const Yerlesim yerlesimler[] = {
      {"Z", {0, 0, 0}, {0, 0, 1}, false},        {"X", {0, 0, 0}, {1, 0, 0}, false},
      {"Y", {0, 0, 0}, {0, 1, 0}, false},        {"moved", {25, -40, 7.5}, {0, 0, 1}, false},
      {"inches", {0, 0, 0}, {0, 0, 1}, true},    {"X moved, inches", {-3, 12, 50}, {1, 0, 0}, true},
  };
  for (const Fikstur& f : fiksturler()) {
    for (const Yerlesim& y : yerlesimler) {
      SCOPED_TRACE(std::string(f.ad) + " / " + y.ad);
      StepUretici u(y.o, y.z, y.inc);
      if (f.basamakli)
        u.cizgiler({{0, 0}, {0, 12}, {30, 12}, {30, 20}, {80, 20}, {80, 0}});
      else
        u.cizgiler({{0, 0}, {0, 20}, {80, 20}, {80, 0}});
      f.yuzler(u);
      const auto pr = analiz(step_oku::Model::metinden(u.metin()));
      ASSERT_TRUE(pr->eksen);
      ASSERT_NEAR(pr->z_min, -80, 1e-9);
      const auto bulunan = test::delikler(*pr);
      ASSERT_EQ(bulunan.size(), f.beklenen.size());
      for (std::size_t i = 0; i < bulunan.size(); ++i) karsilastir(bulunan[i], f.beklenen[i], "#" + std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace redav::freze
