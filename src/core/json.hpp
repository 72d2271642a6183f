// JSON documents: keyed records keep their key order (ordered_json), files
// are read and written whole, and records have a canonical form for keys.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace redav {

using Json = nlohmann::ordered_json;

// Nesting deeper than this is refused by the readers below.
inline constexpr int kJsonEnDerin = 200;

struct JsonOkuma {
  bool var = false;             // the file exists
  std::optional<Json> veri;     // set when read and parsed
  std::string hata;             // Turkish reason when veri is empty
};

// Parses UTF-8 JSON text; a leading byte-order mark is tolerated. Nothing
// (and `hata` filled) on a syntax error or nesting deeper than kJsonEnDerin.
std::optional<Json> json_coz(std::string_view metin, std::string* hata = nullptr);

// Reads and parses a whole file.
JsonOkuma json_oku(const std::filesystem::path& yol);

// As json_oku, and when the file exists but cannot be read or parsed it is
// copied aside (bozuk_dosyayi_yedekle) before anything can overwrite it.
JsonOkuma json_oku_korumali(const std::filesystem::path& yol);

// The file text of a document: indentation 1, non-ASCII kept, trailing newline.
std::string json_metni(const Json& j);

// Writes the document atomically. False (and `hata`) on failure.
bool json_yaz(const std::filesystem::path& yol, const Json& j, std::string* hata = nullptr);

// Compact text with object keys sorted at every level: the same record
// always gives the same text, whatever its key order.
std::string kanonik_json(const Json& j);

// Reading keyed records. Each helper states its rule:
//   missing key or null      -> the default
//   wrong type               -> the default
//   non-finite number        -> the default
// Booleans are not numbers here and numbers are not booleans.
double json_sayi(const Json& kayit, std::string_view anahtar, double varsayilan);
std::int64_t json_tam(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan);
std::string json_metin(const Json& kayit, std::string_view anahtar, const std::string& varsayilan = "");
bool json_bool(const Json& kayit, std::string_view anahtar, bool varsayilan);

// The value as a finite real: numbers as they are, numeric text through the
// program's number parser (decimal comma accepted), booleans as 0/1.
// Nothing for anything else.
std::optional<double> json_gercek(const Json& deger);

// Python-like truth of a stored value: false, null, 0, "", [] and {} are false.
bool json_dogru_mu(const Json& deger);

}  // namespace redav
