#include "compute/anahtar.hpp"

#include "core/sha1.hpp"

namespace redav::islem {

std::string _anahtar(const std::string& onceki, std::initializer_list<const Json*> parcalar) {
  std::string metin = onceki;
  for (const Json* p : parcalar) metin += p ? kanonik_json(*p) : std::string("null");
  return sha1_hex(metin);
}

Json _isl_genel(const Islem& isl) {
  Json d = Json::object();
  if (!isl.kayit.is_object()) return d;
  for (auto it = isl.kayit.begin(); it != isl.kayit.end(); ++it) {
    const std::string& k = it.key();
    if ((!k.empty() && k.front() == '_') || k == "hesaplandi") continue;
    d[k] = it.value();
  }
  return d;
}

}  // namespace redav::islem
