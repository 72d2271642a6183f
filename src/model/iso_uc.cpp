#include "model/iso_uc.hpp"

namespace redav::iso_uc {

std::optional<UcBilgisi> uc_coz(std::string_view) { return std::nullopt; }

std::optional<TutucuBilgisi> tutucu_coz(std::string_view) { return std::nullopt; }

std::optional<BaraBilgisi> bara_coz(std::string_view) { return std::nullopt; }

}  // namespace redav::iso_uc
