// Hand-made half profiles for the analysis tests: outlines given as (z, r)
// points become line elements of the kind a face would give.
#pragma once

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "geometry/profil/asamalar.hpp"
#include "geometry/profil/profil.hpp"

namespace redav::test {

// A line element as face conversion gives it: constant r "SILINDIR" and
// other slopes "KONI" run toward larger z, constant z "DUZLEM" runs outward.
inline Parca2 cizgi(Nokta2 a, Nokta2 b) {
  const char* tur = a.r == b.r ? "SILINDIR" : a.z == b.z ? "DUZLEM" : "KONI";
  const bool cevir = a.z == b.z ? a.r > b.r : a.z > b.z;
  if (cevir) std::swap(a, b);
  return Parca2("dogru", a, b, nullptr, tur);
}

// The line elements along an open outline, segments lying on the axis left
// out (the axis is never a face).
inline std::vector<Parca2> cizgiler(const Poligon2& pts) {
  std::vector<Parca2> v;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    if (pts[i - 1].r == 0.0 && pts[i].r == 0.0) continue;
    v.push_back(cizgi(pts[i - 1], pts[i]));
  }
  return v;
}

// An arc of a corner radius (kind "TORUS").
inline Parca2 radyus(Nokta2 a, Nokta2 b, Nokta2 merkez, double r, bool ccw = true) {
  return Parca2("yay", a, b, nullptr, "TORUS", merkez, r, ccw);
}

// Runs the analysis from merging on over hand-made elements.
inline std::shared_ptr<Profil> elle_profil(std::vector<Parca2> parcalar, std::vector<DisKaydi> disler = {}) {
  auto pr = std::make_shared<Profil>();
  pr->parcalar = std::move(parcalar);
  pr->disler = std::move(disler);
  profil::profili_tamamla(*pr);
  return pr;
}

// "tur | aciklama" of every feature row, in order.
inline std::vector<std::string> satirlar(const Profil& pr) {
  std::vector<std::string> v;
  for (const auto& o : pr.ozellikler) v.push_back(o["tur"].get<std::string>() + " | " + o["aciklama"].get<std::string>());
  return v;
}

}  // namespace redav::test
