#include "geometry/kurulum/stok_modelleri.hpp"

#include "geometry/kurulum/ham_poligonu.hpp"

namespace redav {

Stok stok_ham(const Proje& proje, const Profil& pr, std::optional<double> du) {
  return Stok::ham_poligondan(ham_poligonu(proje, pr), pr.z_min, pr.z_max, du);
}

Stok stok_hedef(const Profil& pr, const Stok& sablon) { return Stok::hedef_donguden(pr.donguler, sablon); }

}  // namespace redav
