#include "model/islem_eksikleri.hpp"

namespace redav {

void islem_eksikleri_doldur(Json& /*islem*/) {}

}  // namespace redav
