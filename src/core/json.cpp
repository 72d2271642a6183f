#include "core/json.hpp"

#include <cmath>
#include <cstdint>

#include "core/dosya.hpp"
#include "core/sayi_oku.hpp"

namespace redav {
namespace fs = std::filesystem;

std::optional<Json> json_coz(std::string_view metin, std::string* hata) {
  if (metin.size() >= 3 && static_cast<unsigned char>(metin[0]) == 0xEF &&
      static_cast<unsigned char>(metin[1]) == 0xBB && static_cast<unsigned char>(metin[2]) == 0xBF) {
    metin.remove_prefix(3);
  }
  int derinlik = 0;
  bool cok_derin = false;
  Json::parser_callback_t geri = [&](int d, Json::parse_event_t olay, Json&) {
    if (olay == Json::parse_event_t::object_start || olay == Json::parse_event_t::array_start) {
      derinlik = d;
      if (d >= kJsonEnDerin) cok_derin = true;
    }
    return !cok_derin;
  };
  try {
    Json j = Json::parse(metin.begin(), metin.end(), geri, /*allow_exceptions=*/true);
    (void)derinlik;
    if (cok_derin) {
      if (hata) *hata = "JSON çok derin iç içe.";
      return std::nullopt;
    }
    return j;
  } catch (const Json::exception& e) {
    if (hata) *hata = cok_derin ? std::string("JSON çok derin iç içe.") : std::string("Geçersiz JSON: ") + e.what();
    return std::nullopt;
  }
}

JsonOkuma json_oku(const fs::path& yol) {
  JsonOkuma s;
  auto d = dosya_oku(yol);
  s.var = d.var;
  if (!d.icerik) {
    s.hata = d.hata;
    return s;
  }
  std::string hata;
  s.veri = json_coz(*d.icerik, &hata);
  if (!s.veri) s.hata = yol.string() + ": " + hata;
  return s;
}

JsonOkuma json_oku_korumali(const fs::path& yol) {
  JsonOkuma s = json_oku(yol);
  if (s.var && !s.veri) bozuk_dosyayi_yedekle(yol);
  return s;
}

std::string json_metni(const Json& j) {
  std::string s = j.dump(1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  s.push_back('\n');
  return s;
}

bool json_yaz(const fs::path& yol, const Json& j, std::string* hata) {
  std::string metin;
  try {
    metin = json_metni(j);
  } catch (const std::exception& e) {
    if (hata) *hata = std::string("JSON yazılamadı: ") + e.what();
    return false;
  }
  return dosya_yaz_atomik(yol, metin, hata);
}

std::string kanonik_json(const Json& j) {
  // nlohmann::json keeps objects in std::map: converting sorts every level.
  nlohmann::json sirali = j;
  return sirali.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

namespace {

const Json* bul(const Json& kayit, std::string_view anahtar) {
  if (!kayit.is_object()) return nullptr;
  auto it = kayit.find(anahtar);
  if (it == kayit.end() || it->is_null()) return nullptr;
  return &*it;
}

}  // namespace

double json_sayi(const Json& kayit, std::string_view anahtar, double varsayilan) {
  const Json* d = bul(kayit, anahtar);
  if (!d || !d->is_number()) return varsayilan;
  double v = d->get<double>();
  return std::isfinite(v) ? v : varsayilan;
}

std::int64_t json_tam(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan) {
  const Json* d = bul(kayit, anahtar);
  if (!d) return varsayilan;
  if (d->is_number_unsigned()) {
    auto v = d->get<std::uint64_t>();
    return v > static_cast<std::uint64_t>(INT64_MAX) ? varsayilan : static_cast<std::int64_t>(v);
  }
  if (d->is_number_integer()) return d->get<std::int64_t>();
  if (d->is_number_float()) {
    double v = d->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 9e18) return varsayilan;
    return static_cast<std::int64_t>(v);
  }
  return varsayilan;
}

std::string json_metin(const Json& kayit, std::string_view anahtar, const std::string& varsayilan) {
  const Json* d = bul(kayit, anahtar);
  if (!d || !d->is_string()) return varsayilan;
  return d->get<std::string>();
}

bool json_bool(const Json& kayit, std::string_view anahtar, bool varsayilan) {
  const Json* d = bul(kayit, anahtar);
  if (!d || !d->is_boolean()) return varsayilan;
  return d->get<bool>();
}

std::optional<double> json_gercek(const Json& deger) {
  if (deger.is_boolean()) return deger.get<bool>() ? 1.0 : 0.0;
  if (deger.is_number()) {
    double v = deger.get<double>();
    if (std::isfinite(v)) return v;
    return std::nullopt;
  }
  if (deger.is_string()) return sayi_oku(deger.get_ref<const std::string&>(), Virgul::Kabul);
  return std::nullopt;
}

bool json_dogru_mu(const Json& deger) {
  switch (deger.type()) {
    case Json::value_t::null: return false;
    case Json::value_t::boolean: return deger.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return deger.get<double>() != 0.0;
    case Json::value_t::string: return !deger.get_ref<const std::string&>().empty();
    case Json::value_t::array:
    case Json::value_t::object: return !deger.empty();
    default: return true;
  }
}

}  // namespace redav
