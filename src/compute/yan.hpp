// The path of a turning or grooving tool mounted turned to the side, for
// outer roughing and finishing.
#pragma once

#include "compute/torna.hpp"

namespace redav::islem {

// The chain (no pocket bridged), the side-path writer's roughing or
// finishing pass with its tip toward the chuck ("aynaya") or away ("disa"),
// the finishing pass after roughing for "kaba+finis" / "kaba_geo_finis"
// (feed "f_finis", else half of "f"), the standing note about the stock
// display, then the spindle data, time and summary. Warnings of the
// finishing pass that the roughing pass already gave are not repeated.
// Returns `y`.
Yol& _yan_yol(const YolGirdisi& g, Yol& y);

}  // namespace redav::islem
