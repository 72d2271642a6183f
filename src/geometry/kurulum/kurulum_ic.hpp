// Pieces shared by the setup planning and the project check (not for other
// modules).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/nokta.hpp"
#include "geometry/kurulum/kesit_olcu.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/tezgah.hpp"

namespace redav::kurulum {

// The part has finite extents, a positive length and diameter and loops.
bool olcu_gecerli(const Profil& pr);

// Bar kinds ("cubuk", "boru", "altigen", "kare"): fed as bar, sized from the
// standard bar table.
bool cubuk_turu(const std::string& tur);

// Grip length for a gripped diameter d: d within KAVRAMA_EN_AZ and the
// machine's jaw length, whole mm down.
double kavrama_boyu(double d, const Tezgah& tz);

// z range of the stock: of its polygon when there is one, else the part
// with the face allowances (a stock not known yet).
std::pair<double, double> ham_kapsami(const Ham& h, const Poligon2& poli, const Profil& pr);
// Largest diameter of the stock (zarf_cap for bars; 0 without polygon for
// castings and STL stock).
double ham_dis_capi(const Ham& h, const Poligon2& poli);
// Diameter the jaws close on when they hold the stock over [za, zb]: `cap`
// for bars (across flats for hexagon and square), the largest diameter of
// the polygon there for castings and STL stock.
double ham_tutma_capi(const Ham& h, const Poligon2& poli, double za, double zb);

// z up to which the left end can only be machined from the left face (z_min
// when nothing but the face).
double sol_gereken_z(const Profil& pr, const KesitOlcu& ko);

// Stick-out of a setup from its jaw face to the free end of the part, and
// the mean outer diameter of the part over that stretch.
double cikma(const Baglama& b, const Profil& pr);
double cikma_capi(const Baglama& b, const Profil& pr, const KesitOlcu& ko);

// Diameter of a hole in the free (tailstock side) face of a setup, a centre
// hole not counting; nothing when the face is closed.
std::optional<double> punta_alin_deligi(const Baglama& b, const Profil& pr, const KesitOlcu& ko);

// Sizes `h` for the mode, part-off width and machine (see otomatik_ham).
void ham_boyutla(Ham& h, const Profil& pr, const KesitOlcu& ko, const std::string& mod, double kesme_genislik,
                 const Tezgah& tz);

}  // namespace redav::kurulum
