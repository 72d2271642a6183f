// Bore radius probes of the half section through a z-bucket index of the
// loop edges, for callers that probe many sections of one profile.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/nokta.hpp"
#include "geometry/profil/aralik_izgarasi.hpp"
#include "geometry/profil/profil.hpp"

namespace redav {

class IcYaricapIndeksi {
 public:
  explicit IcYaricapIndeksi(const Profil& pr);
  // Same answer as _ic_r(pr, z) for the profile it was built from.
  std::optional<double> operator()(double z) const;

 private:
  std::vector<std::pair<Nokta2, Nokta2>> kenarlar_;
  profil::AralikIzgarasi izgara_;
};

}  // namespace redav
