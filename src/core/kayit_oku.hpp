// Reading the values of keyed records (an operation's technology and
// geometry, cycle and speed records). Every reader here states its rule and
// none writes anything back into the record.
//
// Words used below:
//   absent   the key is missing, or the record is not a keyed record
//   present  not absent and not null
//   set      present and true by json_dogru_mu: not false, 0, "", [] or {}
//   entered  present and not the empty text (false and 0 are values)
//
// Conversion of a value to a number (sayi_degeri): finite numbers as they
// are, booleans as 0/1, text through sayi_oku with a decimal comma accepted
// (surrounding blanks allowed). Anything else - text that is no number, a
// non-finite number, a list or a record - throws
// KullaniciHatasi("Geçersiz sayı: <text>"), the text as typed or, for other
// values, their JSON text.
//
// Readers that never throw and take only their own JSON type are json_sayi,
// json_tam, json_metin and json_bool of core/json.hpp; json_metin is also
// the text reader here (absent, null or not a text give the default).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace redav::kayit {

// The value of a present key; nullptr when absent or null.
const Json* deger(const Json& kayit, std::string_view anahtar);

bool var_mi(const Json& kayit, std::string_view anahtar);   // present
bool ayarli(const Json& kayit, std::string_view anahtar);   // set
bool girili(const Json& kayit, std::string_view anahtar);   // entered

// The value as a number, by the conversion rule above (throws).
double sayi_degeri(const Json& deger);

// Present: the converted value; otherwise nothing / `varsayilan`.
std::optional<double> sayi(const Json& kayit, std::string_view anahtar);
double sayi(const Json& kayit, std::string_view anahtar, double varsayilan);

// Set: the converted value; otherwise (also for null, false, 0, "", [] and
// {}) nothing / `varsayilan`.
std::optional<double> sayi_dolu(const Json& kayit, std::string_view anahtar);
double sayi_dolu(const Json& kayit, std::string_view anahtar, double varsayilan);

// Absent: `eksik`; not set (null included): `bos`; set: the converted value.
double sayi_bos(const Json& kayit, std::string_view anahtar, double eksik, double bos);

// Entered: the converted value; absent, null and the empty text give nothing
// (false counts as 0).
std::optional<double> sayi_girili(const Json& kayit, std::string_view anahtar);

// A value the caller must have: throws KullaniciHatasi("Teknoloji değeri
// eksik: <anahtar>") when absent or null; otherwise the converted value.
double gerekli(const Json& kayit, std::string_view anahtar);

// The refusal of `gerekli` for a missing value, for readers with a rule of
// their own for what is present.
[[noreturn]] void eksik_hatasi(std::string_view anahtar);

// Present and convertible: the number (json_gercek); nothing for anything
// else. Never throws.
std::optional<double> sayi_okunursa(const Json& kayit, std::string_view anahtar);

// Present and a finite number, or text that reads as one with a decimal
// point only (sayi_oku, Virgul::Red): the number; nothing for anything else,
// booleans and text with a decimal comma included. Never throws.
std::optional<double> sayi_noktali(const Json& kayit, std::string_view anahtar);

// Whole numbers, truncated toward zero and saturating at the int64 range;
// rules as `sayi` / `sayi_dolu`.
std::int64_t tam(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan);
std::int64_t tam_dolu(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan);

// Text: `varsayilan` only when the key is missing; any value that is not a
// text (null too) gives "" (it then matches no named choice).
std::string metin_eksikse(const Json& kayit, std::string_view anahtar, const std::string& varsayilan);

// Text form: absent or null gives `varsayilan`, a text itself, any other
// value its JSON text.
std::string metin_hali(const Json& kayit, std::string_view anahtar, const std::string& varsayilan);

// Flag: absent or null gives `varsayilan`, anything else its truth.
bool bayrak(const Json& kayit, std::string_view anahtar, bool varsayilan);

// Flag: `varsayilan` only when the key is missing; anything else its truth
// (null is false).
bool bayrak_eksikse(const Json& kayit, std::string_view anahtar, bool varsayilan);

}  // namespace redav::kayit
