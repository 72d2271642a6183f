// Reading the technology record of a turning operation, and the checks that
// keep outside values (a project file from anyone) from driving an endless
// or enormous loop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "model/stok/stok.hpp"
#include "model/yol.hpp"

namespace redav {

// Smallest depth of cut a roughing or facing writer accepts, mm.
inline constexpr double kApEnAz = 0.01;
// Most levels (passes) one writer steps through.
inline constexpr double kSeviyeSiniri = 20000.0;

// The key is present with a value that is not null, empty, zero or false.
bool tek_ayarli(const Json& tek, std::string_view anahtar);

// The key's text; "" when absent or not a text.
std::string tek_metin(const Json& tek, std::string_view anahtar);

// The number of a set key (numeric text accepted); nothing when the key is
// not set. Throws KullaniciHatasi("Geçersiz sayı: …") for a set value that is
// no finite number.
std::optional<double> tek_sayi(const Json& tek, std::string_view anahtar);

// A key without fallback. Throws KullaniciHatasi("Teknoloji değeri eksik: …")
// when absent or null, "Geçersiz sayı: …" when it is no finite number.
double tek_zorunlu(const Json& tek, std::string_view anahtar);

// The depth of cut "ap". Throws as tek_zorunlu when absent or null; nothing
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
