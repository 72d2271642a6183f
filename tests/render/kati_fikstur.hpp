// Small hand-made profiles and meshes for the renderer tests.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>

#include "geometry/profil/profil.hpp"
#include "geometry/profil_yardim.hpp"
#include "render/kati/ag.hpp"

namespace redav::kati::test {

// Bar Ø40 x 50 (z -50 .. 0): left face, cylinder, right face.
inline std::shared_ptr<Profil> cubuk() {
  return redav::test::elle_profil(redav::test::cizgiler({{0, 0}, {0, 20}, {-50, 20}, {-50, 0}}));
}

// Ø40 x 30 and Ø24 x 20 with a R3 fillet in the shoulder and a Ø12 bore
// 15 deep from the right face.
inline std::shared_ptr<Profil> kademeli() {
  std::vector<Parca2> p = redav::test::cizgiler({{-50, 0}, {-50, 20}, {-20, 20}, {-20, 15}});
  p.push_back(redav::test::radyus({-20, 15}, {-17, 12}, {-17, 15}, 3.0));
  for (Parca2& e : redav::test::cizgiler({{-17, 12}, {0, 12}, {0, 6}, {-15, 6}, {-15, 0}})) p.push_back(e);
  return redav::test::elle_profil(p);
}

// Ø40 x 30 bar with a ball end of R20 (z -50 .. 0): the arc's chords lie
// well inside the surface.
inline std::shared_ptr<Profil> kuresel() {
  std::vector<Parca2> p = redav::test::cizgiler({{0, 0}, {-50, 0}, {-50, 20}, {-20, 20}});
  p.push_back(redav::test::radyus({-20, 20}, {0, 0}, {-20, 0}, 20.0, false));
  return redav::test::elle_profil(p);
}

// A profile of given elements with no loops (nothing is material).
inline Profil elemanlardan(std::vector<Parca2> parcalar) {
  Profil pr;
  pr.parcalar = std::move(parcalar);
  pr.z_min = -10;
  pr.z_max = 0;
  pr.r_max = 10;
  return pr;
}

// An arc of radius 10 about (0, 20) from angle 0 through `derece`.
inline Parca2 yay(double derece) {
  const double t = derece * std::numbers::pi / 180.0;
  return Parca2("yay", {10, 20}, {10 * std::cos(t), 20 + 10 * std::sin(t)}, nullptr, "TORUS", Nokta2{0, 20}, 10.0,
                true);
}

}  // namespace redav::kati::test
