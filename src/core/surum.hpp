// The program's name and version, shown in titles and written into files.
#pragma once

namespace redav {

inline constexpr const char* URUN_ADI = "Tarvindal Redav";
inline constexpr const char* SURUM = "0.32";

}  // namespace redav
