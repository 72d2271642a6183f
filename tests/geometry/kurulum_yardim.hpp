// Hand-made parts and STL files for the setup planning tests.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sayi.hpp"
#include "geometry/profil/profil.hpp"
#include "profil_yardim.hpp"

namespace redav::test {

// A part from a closed outline of line elements (the closing segment from
// the last point back to the first included when it is off the axis).
inline std::shared_ptr<Profil> parca(Poligon2 cevre) {
  if (!(cevre.front().r == 0.0 && cevre.back().r == 0.0)) cevre.push_back(cevre.front());
  auto pr = elle_profil(cizgiler(cevre));
  pr->eksen = Eksen({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0});
  return pr;
}

// Stepped shaft: Ø40 over z -50..-30, Ø30 over -30..0.
inline std::shared_ptr<Profil> kademeli_mil() {
  return parca({{-50, 0}, {-50, 20}, {-30, 20}, {-30, 15}, {0, 15}, {0, 0}});
}
// Bushing: Ø50 outside, Ø30 through bore, 40 long.
inline std::shared_ptr<Profil> burc() { return parca({{-40, 15}, {-40, 25}, {0, 25}, {0, 15}}); }
// Slender shaft Ø20, `boy` long.
inline std::shared_ptr<Profil> ince_mil(double boy) { return parca({{-boy, 0}, {-boy, 10}, {0, 10}, {0, 0}}); }
// Ø20 x 150 shaft with a Ø8 x 10 blind hole in the right face.
inline std::shared_ptr<Profil> delikli_mil() {
  return parca({{-150, 0}, {-150, 10}, {0, 10}, {0, 4}, {-10, 4}, {-10, 0}});
}
// Ø20 x 150 shaft with a 60° centre hole (Ø6 at the face) in the right face.
inline std::shared_ptr<Profil> puntali_mil() {
  return parca({{-150, 0}, {-150, 10}, {0, 10}, {0, 3}, {-3.0 * std::sqrt(3.0), 0}});
}
// Ø40 x 60 with a Ø16 through bore and a Ø24 x 10 counterbore in the left face.
inline std::shared_ptr<Profil> sol_havsali() {
  return parca({{-60, 12}, {-60, 20}, {0, 20}, {0, 8}, {-50, 8}, {-50, 12}});
}

using Nokta3d = std::array<double, 3>;
using Ucgen3 = std::array<Nokta3d, 3>;

// Triangles of the body made by turning the open outline (z, r) (from the
// axis to the axis) about the z axis in `n` steps, placed in the model by
// `yerlestir` (z, x, y in the part frame -> model point).
inline std::vector<Ucgen3> doner_govde(const Poligon2& cevre, int n,
                                       const std::function<Nokta3d(double, double, double)>& yerlestir) {
  std::vector<Ucgen3> v;
  const double pi = std::acos(-1.0);
  auto nokta = [&](Nokta2 p, int k) {
    const double a = 2.0 * pi * k / n;
    return yerlestir(p.z, p.r * std::cos(a), p.r * std::sin(a));
  };
  for (std::size_t i = 1; i < cevre.size(); ++i)
    for (int k = 0; k < n; ++k) {
      const Nokta2 p = cevre[i - 1], q = cevre[i];
      if (p.r > 0.0 || q.r > 0.0) {
        if (p.r > 0.0) v.push_back({nokta(p, k), nokta(p, k + 1), nokta(q, k)});
        if (q.r > 0.0) v.push_back({nokta(q, k), nokta(p, k + 1), nokta(q, k + 1)});
      }
    }
  return v;
}

inline Nokta3d z_ekseni(double z, double x, double y) { return {x, y, z}; }

inline std::string ikili_stl(const std::vector<Ucgen3>& u) {
  std::string s(80, ' ');
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto f32 = [&](double d) {
    const float f = static_cast<float>(d);
    std::uint32_t b;
    std::memcpy(&b, &f, 4);
    u32(b);
  };
  u32(static_cast<std::uint32_t>(u.size()));
  for (const Ucgen3& t : u) {
    for (int i = 0; i < 3; ++i) f32(0.0);
    for (const Nokta3d& p : t)
      for (double c : p) f32(c);
    s.push_back('\0');
    s.push_back('\0');
  }
  return s;
}

inline std::string ascii_stl(const std::vector<Ucgen3>& u) {
  std::string s = "solid govde\n";
  for (const Ucgen3& t : u) {
    s += "  facet normal 0 0 0\n    outer loop\n";
    for (const Nokta3d& p : t)
      s += "      vertex " + kisa(static_cast<float>(p[0])) + " " + kisa(static_cast<float>(p[1])) + " " +
           kisa(static_cast<float>(p[2])) + "\n";
    s += "    endloop\n  endfacet\n";
  }
  return s + "endsolid govde\n";
}

}  // namespace redav::test
