#include "core/ayar_dosyasi.hpp"

#include <mutex>
#include <system_error>

#include "core/dosya.hpp"
#include "core/platform.hpp"

namespace redav {
namespace fs = std::filesystem;

namespace {

// Far above any settings file; a larger file is not ours.
constexpr std::size_t kEnBuyukAyarDosyasi = 16u * 1024u * 1024u;

std::mutex& yazma_kilidi() {
  static std::mutex m;
  return m;
}

// The record, or nothing when the file is missing or cannot be used.
std::optional<Json> oku(const fs::path& yol) {
  DosyaOkuma d = dosya_oku(yol, kEnBuyukAyarDosyasi);
  if (!d.icerik) return std::nullopt;
  auto j = json_coz(*d.icerik);
  if (!j || !j->is_object()) return std::nullopt;
  return j;
}

bool yaz(const Json& a, const fs::path& yol) {
  std::string metin;
  try {
    metin = ayar_metni(a);
  } catch (const std::exception&) {
    return false;
  }
  std::error_code ec;
  if (fs::exists(yol, ec) && !oku(yol)) bozuk_dosyayi_yedekle(yol);
  return dosya_yaz_atomik(yol, metin);
}

}  // namespace

fs::path AYAR_YOLU() { return ev_dosyasi(".dorvane_torna.json"); }

Json _ayar_oku() { return _ayar_oku(AYAR_YOLU()); }

Json _ayar_oku(const fs::path& yol) {
  auto j = oku(yol);
  return j ? std::move(*j) : Json::object();
}

std::string ayar_metni(const Json& a) { return a.dump(1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::strict); }

bool _ayar_yaz(const Json& a) { return _ayar_yaz(a, AYAR_YOLU()); }

bool _ayar_yaz(const Json& a, const fs::path& yol) {
  std::lock_guard<std::mutex> k(yazma_kilidi());
  return yaz(a, yol);
}

bool ayar_guncelle(const std::function<void(Json&)>& degistir) { return ayar_guncelle(degistir, AYAR_YOLU()); }

bool ayar_guncelle(const std::function<void(Json&)>& degistir, const fs::path& yol) {
  std::lock_guard<std::mutex> k(yazma_kilidi());
  Json a = _ayar_oku(yol);
  degistir(a);
  return yaz(a, yol);
}

std::string ayar_dili(const Json& a) {
  auto it = a.is_object() ? a.find("dil") : a.end();
  if (it == a.end() || !it->is_string()) return "tr";
  std::string d = it->get<std::string>();
  for (char& c : d) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return d == "en" ? "en" : "tr";
}

}  // namespace redav
