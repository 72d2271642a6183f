// Geometry proposals: which profile elements (indices into Profil::parcalar)
// an operation should machine in a setup. Pure functions: nothing they are
// given is changed, and an empty list means that nothing fits.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav {

using ParcaListesi = std::vector<std::size_t>;

// Internal form of the proposal: the elements kept and, for outer roughing
// and finishing, the ones left behind the back shoulder nearest the free end.
struct GeometriAyrimi {
  ParcaListesi sonuc;
  ParcaListesi birakilan;
};

// The proposal of operation type `tur` for setup `b` (null: the whole part,
// no jaws). Outer roughing/finishing: outer elements in the machining zone
// without end faces and grooves, cut at the back shoulder, plus what setups
// of `baglamalar` turned the other way leave behind and this setup can reach
// beyond its jaws. Inner roughing/finishing: inner elements in the zone
// without side recesses and grooves. Grooving: the groove bottoms; threads:
// the longest cylinder of the side; axial drilling: the narrowest bore.
ParcaListesi otomatik_geometri(const Profil& pr, std::string_view tur, const Baglama* b = nullptr,
                               const std::vector<Baglama>* baglamalar = nullptr);

// The internal form: the roughing/finishing elements of the zone split at
// the back shoulder (other setups are not consulted); both lists empty for
// the other types.
GeometriAyrimi otomatik_geometri_ic(const Profil& pr, std::string_view tur, const Baglama* b);

// The reverse cutter's elements: those that outer roughing of setup `b`
// leaves behind its back shoulder and that lie wholly beyond the jaw face.
// Empty without a setup.
ParcaListesi ters_geometri(const Profil& pr, const Baglama* b);

// The bore radius of the half section at part z: the smallest radius at
// which a non-radial loop edge crosses it (0.0 below 1e-6), nothing when no
// edge does. A direct scan of every edge.
std::optional<double> _ic_r(const Profil& pr, double z);

// Inner reverse roughing: the inner elements of the chamber behind the
// chuck-facing inner face of the zone nearest the bore mouth, ascending.
// Empty without a setup or without such a face.
ParcaListesi ic_ters_geometri(const Profil& pr, const Baglama* b);

// The marked side-recess elements opening toward `yon_bag` in the setup
// frame (+1 toward +u, -1 toward -u, nothing: both) that touch the zone,
// with the outer elements touching them; ascending, no repeats.
ParcaListesi yan_geometri(const Profil& pr, const Baglama* b = nullptr, std::optional<int> yon_bag = std::nullopt);

}  // namespace redav
