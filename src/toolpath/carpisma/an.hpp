// The state at one moment of a checked operation, rebuilt on demand for the
// collision detail window.
#pragma once

#include <mutex>
#include <optional>

#include "geometry/profil/profil.hpp"
#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "toolpath/carpisma/gorunus.hpp"
#include "toolpath/carpisma/surucu.hpp"

namespace redav::carpisma {

// Runs the check of operation `isl` again, on a copy of its stock before,
// up to move k (truncated, then held within 1 … the last move) at fraction
// `tt`, and returns that moment's state completed with the tool, the setup
// (none when no setup has the operation's number: no fixture boxes then),
// k, the finished part (shared with the operation) and the tool's section
// placed at (U, R). None when the operation has no path or stock before,
// its path has no move, its tool number names no tool, or the moves end
// before the moment. With `kilit` (the engine-state mutex), the operation's
// results, tool, setup and a copy of the project are taken under it and the
// run works without it. `gorunus` gives the tool's front view. Errors of the
// check reach the caller; the operation is not changed.
std::optional<AnDurumu> an(const Proje& proje, const redav::Profil& pr, const Islem& isl, double k, double tt = 1.0,
                           std::mutex* kilit = nullptr, const GorunusKaynagi& gorunus = takim_gorunusu);

}  // namespace redav::carpisma
