// The checks that keep the technology values of a turning operation (a
// project file from anyone) from driving an endless or enormous loop, and
// their refusal texts. The values themselves are read by core/kayit_oku.
#pragma once

#include <optional>
#include <string>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav {

// Smallest depth of cut a roughing or facing writer accepts, mm.
inline constexpr double kApEnAz = 0.01;
// Most levels (passes) one writer steps through.
inline constexpr double kSeviyeSiniri = 20000.0;

// The depth of cut "ap". Throws as kayit::gerekli when absent or null; nothing
// when the value is no finite number of at least kApEnAz (the writer then
// refuses with ap_uyarisi()).
std::optional<double> ap_oku(const Json& tek);

// Stepping `derinlik` by `ap` needs more than kSeviyeSiniri levels (also true
// for a depth that is not finite).
bool seviye_fazla(double derinlik, double ap);

// The nose radius the writers use, max(uc_r, 0.05); nothing when uc_r is not
// finite.
std::optional<double> burun_yaricapi(double uc_r);

// ceil(x) as a column count, clamped to 0 .. n: a width or distance from the
// record never becomes an outsize window.
Indeks sutun_tavan(double x, Indeks n);

// Every point of the chain is finite.
bool zincir_sonlu(const Zincir& zin);

// Refusal texts of these checks.
std::string ap_uyarisi();
std::string seviye_uyarisi();
std::string burun_uyarisi();
std::string zincir_uyarisi();

// A refusal: no moves and one message.
YolSonucu ret(std::string mesaj);

}  // namespace redav
