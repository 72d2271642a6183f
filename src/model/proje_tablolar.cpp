#include "model/proje_tablolar.hpp"

#include <cmath>

#include "model/proje.hpp"

namespace redav {

const std::array<KoseCarpani, 2> KOSE_CARPANI = {{
    {"altigen", 2.0 / std::sqrt(3.0)},
    {"kare", std::sqrt(2.0)},
}};

const KoseCarpani* kose_carpani(std::string_view tur) {
  for (const auto& k : KOSE_CARPANI)
    if (k.tur == tur) return &k;
  return nullptr;
}

double Ham::zarf_cap() const {
  if (const KoseCarpani* k = kose_carpani(tur)) return cap * k->carpan;
  return cap;
}

}  // namespace redav
