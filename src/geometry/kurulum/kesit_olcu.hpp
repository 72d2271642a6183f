// Measures of the part's half section that the setup planning and the project
// check need: outer and inner radius along z, and the bore opening at a face.
// Read from the loops of the analysis result (part coordinates, mm).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/nokta.hpp"
#include "geometry/profil/aralik_izgarasi.hpp"
#include "geometry/profil/profil.hpp"

namespace redav::kurulum {

// The section between two neighbouring vertex z's of the loops, where every
// loop edge is straight: outer and inner radius at both ends (limits taken
// from inside the stretch), so both vary linearly across it.
struct KesitAraligi {
  double z0 = 0.0, z1 = 0.0;
  double dis0 = 0.0, dis1 = 0.0;  // largest crossing (outer surface)
  double ic0 = 0.0, ic1 = 0.0;    // smallest crossing (0 on the axis)
};

// The inner profile as seen from one end face.
struct AlinAcilisi {
  bool delik = false;     // the bore opens on this face
  double cap = 0.0;       // its diameter at the face
  bool kor = false;       // it closes onto the axis inside the part
  // Blind: z where it reaches the axis. Through: the z nearest the face at
  // which the bore is at its narrowest (within 0.001 mm), so everything
  // between the face and this z can only be made from this face.
  double z_son = 0.0;
  double en_dar_r = 0.0;  // narrowest radius over the walked stretch
  // Through: it reaches the other end face without closing or a break.
  bool boydan_boya = false;
};

class KesitOlcu {
 public:
  explicit KesitOlcu(const Profil& pr);

  // Stretches with material, ascending in z; gaps along z are left out.
  const std::vector<KesitAraligi>& araliklar() const { return araliklar_; }
  bool bos() const { return araliklar_.empty(); }

  // Largest outer radius over [za, zb] (either order); 0 without material.
  double en_buyuk_dis(double za, double zb) const;
  // Mean outer radius over the material of [za, zb]; 0 without material.
  double ortalama_dis(double za, double zb) const;
  // The bore opening at the left (z_min) or right (z_max) face.
  AlinAcilisi acilis(bool sol) const;

 private:
  std::vector<KesitAraligi> araliklar_;
};

// Radii where the closed polygon `poli` meets the line of constant z,
// counting every edge that touches the line (a radial edge with both its
// ends): the outermost pair (smallest, largest), or nothing.
std::optional<std::pair<double, double>> kapsayan_kesisim(const Poligon2& poli, double z);

// The same for many queries on one polygon: its edges bucketed along z.
class PoligonKesiti {
 public:
  explicit PoligonKesiti(const Poligon2& poli);
  std::optional<std::pair<double, double>> kesisim(double z) const;

 private:
  std::vector<std::pair<Nokta2, Nokta2>> kenarlar_;
  profil::AralikIzgarasi izgara_;
};

}  // namespace redav::kurulum
