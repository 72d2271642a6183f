// Workshop rules of the setup planning and the project check, in mm unless
// noted. One place for every threshold, so that planning and check agree.
#pragma once

namespace redav::kurulum {

// Diameter allowance over the largest part diameter when choosing a bar
// (also the raw bar proposal of the analysis).
inline constexpr double CAP_PAYI = 2.0;
// Diameter allowance under the narrowest through bore when sizing a tube.
inline constexpr double BORU_IC_PAYI = 2.0;
// Room between the part-off cut and the jaw face when the part comes off a
// bar (the "+5" of the analysis's raw bar proposal).
inline constexpr double KESME_ARALIGI = 5.0;
// Room the tool keeps in front of the jaw face.
inline constexpr double CENE_ARALIGI = 3.0;
// Grip length: about one gripped diameter, at least KAVRAMA_EN_AZ, at most
// the machine's jaw length (CENE_BOY_YOK when the machine gives none).
inline constexpr double KAVRAMA_EN_AZ = 10.0;
inline constexpr double CENE_BOY_YOK = 40.0;
// Stick-out over the mean outer diameter of the sticking-out part: above
// PUNTA_ORANI the tailstock is wanted; above LUNET_ORANI even the tailstock
// is not enough (a steady rest is needed).
inline constexpr double PUNTA_ORANI = 3.0;
inline constexpr double LUNET_ORANI = 10.0;
// A part sticking out of the stock by less than this is not reported.
inline constexpr double TASMA_TOL = 0.01;
// An unmachined stretch between the setups' zones shorter than this is not
// reported.
inline constexpr double BOSLUK_TOL = 0.01;

}  // namespace redav::kurulum
