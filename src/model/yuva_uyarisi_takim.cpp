// Kept apart so that the turret code links without the tool record.
#include "model/takim/takim.hpp"
#include "model/taret.hpp"

namespace redav::tezgah {

std::string yuva_uyarisi(const Tezgah& tz, const Takim& t) {
  return yuva_uyarisi(tz, t.taret, t.istasyon != 0 ? t.istasyon : t.no, t.yuva_tipi(), t.canli_mi());
}

}  // namespace redav::tezgah
