// The warning lines of an operation's collision findings.
#pragma once

#include <string>
#include <vector>

#include "model/carpisma_olayi.hpp"
#include "model/takim/takim.hpp"

namespace redav::carpisma {

// One line per neighbour-tool finding, in list order, then at most one line
// per kind in the order "ayna", "punta", "hizli", "tutucu", "parca", "uc":
// the number of moves, the deepest finding's depth, Z and X (the first of
// equal depths) and the first move. Every line begins with "⛔ ". The holder
// line names the bore wall for an inside tool and the drill body for a
// drill (`t` may be null). None for no findings.
std::vector<std::string> ozet(const std::vector<CarpismaOlayi>* carp, const Takim* t = nullptr);

}  // namespace redav::carpisma
