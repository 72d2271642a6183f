// Reading the numbers an operation's geometry and technology records hold:
// a number, or a text holding one (decimal comma accepted).
#pragma once

#include <string>

#include "core/hata.hpp"
#include "core/json.hpp"

namespace redav::zincir_detay {

// The value as a finite real; booleans count as 0 and 1. Anything that is
// not a number throws KullaniciHatasi("Geçersiz sayı: ...").
inline double sayi_degeri(const Json& v) {
  if (auto x = json_gercek(v)) return *x;
  throw KullaniciHatasi("Geçersiz sayı: " + (v.is_string() ? v.get<std::string>() : v.dump()));
}

// A size value of a keyed record: 0.0 when the key is absent or its value is
// false-like (null, false, 0, empty text), else its number.
inline double boy_degeri(const Json& kayit, const char* anahtar) {
  if (!kayit.is_object()) return 0.0;
  auto it = kayit.find(anahtar);
  if (it == kayit.end() || !json_dogru_mu(*it)) return 0.0;
  return sayi_degeri(*it);
}

// The text of a key: `varsayilan` when the key is absent, "" when its value
// is not a text (it then matches no named choice).
inline std::string metin_degeri(const Json& kayit, const char* anahtar, const std::string& varsayilan) {
  if (!kayit.is_object()) return varsayilan;
  auto it = kayit.find(anahtar);
  if (it == kayit.end()) return varsayilan;
  return it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace redav::zincir_detay
