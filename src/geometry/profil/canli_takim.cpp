#include "geometry/profil/canli_takim.hpp"

namespace redav::freze {

std::vector<Json> ozellikler(const Profil&) { return {}; }

}  // namespace redav::freze
