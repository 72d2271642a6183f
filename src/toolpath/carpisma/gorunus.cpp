#include "toolpath/carpisma/gorunus.hpp"

namespace redav::carpisma {

Gorunus takim_gorunusu(const Takim& /*t*/) { return {}; }

}  // namespace redav::carpisma
