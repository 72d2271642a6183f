#include "model/parametrik.hpp"

#include "model/takim/takim.hpp"

namespace redav::parametrik {

const Json& SABLONLAR() {
  static const Json sablonlar = Json::object();
  return sablonlar;
}

bool sablon_var(std::string_view anahtar) { return SABLONLAR().contains(anahtar); }

void uygula(Takim&) {}

}  // namespace redav::parametrik
