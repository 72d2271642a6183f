// The operation templates file: one JSON object mapping a template name to
// a template record {tur, teknoloji, baglanti, diger, takim_no}, in the
// order the templates were first saved.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "ui/islem_penceresi/tablolar.hpp"

namespace redav {

struct SablonDosyasi {
  // Name -> record, file order. Members that are not records are kept as
  // they are (so a save writes them back) but offered nowhere.
  Json sablonlar = Json::object();
  // Empty when the file was read or is missing. Otherwise the file could
  // not be read, was not JSON or held no object, and this says so: it was
  // copied aside (named), or, with `korunamadi`, why it could not be.
  std::string uyari;
  // The unreadable file could not be copied aside: writing over it would
  // lose it.
  bool korunamadi = false;
};

SablonDosyasi sablonlar_oku(const std::filesystem::path& yol = sablon_yolu());

// Writes the whole object atomically (UTF-8, indentation 1, non-ASCII kept).
// False, and `hata` filled, when it cannot be written.
bool sablon_yaz(const Json& d, const std::filesystem::path& yol = sablon_yolu(), std::string* hata = nullptr);

// The templates of type `tur`, in file order: the record members whose
// `tur` is that text.
std::vector<std::pair<std::string, Json>> turun_sablonlari(const Json& sablonlar, std::string_view tur);

}  // namespace redav
