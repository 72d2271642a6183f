// Completion of an operation record read from a project file.
#pragma once

#include "core/json.hpp"

namespace redav {

// Called by the project loader for every operation record (after
// "hesaplandi" is set false) to add the keys that later versions introduced.
// Does nothing yet: the operation module brings the back-fill table.
void islem_eksikleri_doldur(Json& islem);

}  // namespace redav
