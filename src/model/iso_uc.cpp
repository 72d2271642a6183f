#include "model/iso_uc.hpp"

namespace redav::iso_uc {

const Sekil* sekil_bul(std::string_view harf) {
  if (harf.size() != 1) return nullptr;
  for (const auto& s : SEKILLER)
    if (s.harf == harf[0]) return &s;
  return nullptr;
}

std::optional<UcBilgisi> uc_coz(std::string_view) { return std::nullopt; }

std::optional<TutucuBilgisi> tutucu_coz(std::string_view) { return std::nullopt; }

std::optional<BaraBilgisi> bara_coz(std::string_view) { return std::nullopt; }

}  // namespace redav::iso_uc
