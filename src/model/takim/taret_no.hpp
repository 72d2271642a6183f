// Turret numbering: a tool's T number follows its turret station.
#pragma once

#include <cstdint>
#include <vector>

#include "model/takim/esleme.hpp"
#include "model/takim/takim.hpp"

namespace redav::takim {

// T-number offset of each turret after the first.
inline constexpr std::int64_t TARET_KAYMA = 50;

// A turret number as the tools read it: 0 counts as 1, never below 1.
std::int64_t taret_normal(std::int64_t taret);

// The T number of a station: istasyon + 50 x (turret - 1) (turret 2,
// station 3 -> 53). Saturates instead of overflowing.
std::int64_t taret_takim_no(std::int64_t taret, std::int64_t istasyon);

// Puts `t` on station `k` of turret `taret` and numbers it after the station;
// the offset follows when it was 0 or equal to the old number. Returns the
// old number. Does not check that the place is free.
std::int64_t yuvaya_koy(Takim& t, std::int64_t taret, std::int64_t k);

// The first tool (list order), other than `haric`, whose place is station
// `k` of turret `taret`; a station of 0 means the station of its T number.
const Takim* istasyondaki(const std::vector<Takim>& liste, std::int64_t taret, std::int64_t k,
                          const Takim* haric = nullptr);
Takim* istasyondaki(std::vector<Takim>& liste, std::int64_t taret, std::int64_t k, const Takim* haric = nullptr);

// The smallest station k >= 1 of the turret that no tool other than `haric`
// occupies. The search does not stop at `kapasite`: within the capacity when
// a station is free there, else the first free number above it.
std::int64_t bos_istasyon(const std::vector<Takim>& liste, std::int64_t taret = 1, std::int64_t kapasite = 12,
                          const Takim* haric = nullptr);

// Gives every tool a station of its own on its turret, taking the tools in
// ascending T number (stable): its station, or the station of its T number
// when 0; a station below 1 or already taken moves to the lowest free one.
// T numbers follow the stations; offsets follow when 0 or equal to the old
// number. Returns {old: new} of the numbers that changed.
NumaraEsleme taret_numarala(std::vector<Takim>& liste);

}  // namespace redav::takim
