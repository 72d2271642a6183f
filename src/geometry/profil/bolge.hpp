// Section queries on the half section: point in material and the radius of
// one element at a section z.
#pragma once

#include <optional>
#include <vector>

#include "core/nokta.hpp"
#include "geometry/profil/aralik_izgarasi.hpp"
#include "geometry/profil/profil.hpp"

namespace redav {

// Edges of the loop polygons bucketed along z. Immutable once built.
class BolgeIzgara {
 public:
  // Each polygon is closed (its first point appended unless its last point
  // lies within 1e-9 of it). `kova` is the number of buckets; the answers do
  // not depend on it.
  explicit BolgeIzgara(const std::vector<Poligon2>& donguler, int kova = 256);

  // Smallest and largest z of all edge ends (0 and 1 without edges).
  double z0() const { return z0_; }
  double z1() const { return z1_; }

  // Whether p lies inside the region: an odd number of edges cross the ray
  // from p toward +r. A point on a sloped or axial edge is inside when the
  // material lies above it; a point at the z of a radial edge takes the answer
  // just beyond it toward larger z; z = z1 is outside.
  bool icinde(Nokta2 p) const;

  // The radii, ascending, at which the edges cross the section z, with the
  // same rule as icinde: p = (z, r) is inside exactly when an odd number of
  // these exceed r. Empty outside [z0, z1].
  std::vector<double> kesit(double z) const;

  std::size_t kenar_sayisi() const { return kenarlar_.size(); }

 private:
  std::vector<std::pair<Nokta2, Nokta2>> kenarlar_;
  double z0_ = 0.0;
  double z1_ = 1.0;
  profil::AralikIzgarasi izgara_;
};

// Point in material of the analysis result, from its grid. A result without
// a grid (built by hand) is answered from a grid built for this call.
bool bolge_icinde(const Profil& pr, Nokta2 p);

// Builds the grid of pr.donguler and stores it in pr.bolge.
void bolge_kur(Profil& pr);

// Radius at which element p meets the section z, on its default polyline:
// the largest (en_buyuk) or the smallest crossing; nothing for radial
// stretches and for z more than 1e-9 outside the element.
std::optional<double> _oge_r(const Parca2& p, double z, bool en_buyuk);

}  // namespace redav
