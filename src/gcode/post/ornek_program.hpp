// A short sample program in the format of one dialect: a facing pass with a
// chamfer and an arc, then one radial hole on the C axis with a live drill.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gcode/post/kontroller.hpp"
#include "gcode/post/lehceler.hpp"
#include "model/tezgah.hpp"

namespace redav {

// The sample program written by a post of `sinif` (the base dialect when
// null) with the machine record `tezgah`. The speed limit of the program start
// is `max_devir` when given and not zero, else the machine's `max_devir`,
// else 3000. The text as Post::metin gives it.
std::string ornek_program(PostSinifiPtr sinif, const std::optional<Tezgah>& tezgah,
                          std::string_view ad = "ORNEK", std::optional<double> max_devir = std::nullopt);

// The same for the dialect named `kontrol` in the registry (the base dialect
// when the name is absent).
std::string ornek_program(const Kontroller& kayit, std::string_view kontrol, const std::optional<Tezgah>& tezgah,
                          std::string_view ad = "ORNEK", std::optional<double> max_devir = std::nullopt);

}  // namespace redav
