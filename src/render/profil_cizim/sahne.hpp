// The scene of one drawing in drawing coordinates (u, r), mm, and its fit:
// what the frame builds and the layers draw.
#pragma once

#include <optional>
#include <vector>

#include "core/nokta.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "render/profil_cizim/cizici.hpp"
#include "render/tuval/tuval.hpp"

namespace redav::profil_cizim {

// Chuck and jaws of a setup on a known machine.
struct Ayna {
  double uj = 0.0;    // jaw face
  double u_ic = 0.0;  // inner end of the clamped length
  double r_t = 0.0;   // clamping radius
  double jh = 0.0;    // jaw height
  double r_govde_alt = 0.0;  // chuck body's lower edge: the spindle bore or r_t
};

struct Sahne {
  const Profil* pr = nullptr;
  const Baglama* b = nullptr;
  const Ham* h = nullptr;
  bool ters = false;
  std::vector<Poligon2> ham_poli;
  std::vector<Poligon2> parca_poli;
  std::optional<Ayna> ayna;
  double u_min = 0.0;
  double u_max = 0.0;      // with the tailstock's room
  double u_max_ham = 0.0;  // without it
  double r_max = 0.0;      // of the scene: part, stock and jaws

  double u(double z) const { return ters ? pr->z_min - z : z; }
};

// The fitted transform and the screen mapping.
struct Ekran {
  Donusum d;
  TuvalNoktasi E(Nokta2 q, bool alt = false) const {
    return {d.x0 + d.s * q.z, alt ? d.ym + d.s * q.r : d.ym - d.s * q.r};
  }
  double x(double u) const { return d.x0 + d.s * u; }
};

// Draws the layers in their fixed order.
void katmanlari_ciz(TuvalArayuzu& c, const Sahne& sc, const Ekran& e, const Parca2* secili);

}  // namespace redav::profil_cizim
