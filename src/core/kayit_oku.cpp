#include "core/kayit_oku.hpp"

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"

namespace redav::kayit {
namespace {

const Json* anahtarda(const Json& kayit, std::string_view anahtar) {
  if (!kayit.is_object()) return nullptr;
  auto it = kayit.find(anahtar);
  return it == kayit.end() ? nullptr : &*it;
}

const Json* dolu(const Json& kayit, std::string_view anahtar) {
  const Json* d = anahtarda(kayit, anahtar);
  return d && json_dogru_mu(*d) ? d : nullptr;
}

}  // namespace

const Json* deger(const Json& kayit, std::string_view anahtar) {
  const Json* d = anahtarda(kayit, anahtar);
  return d && !d->is_null() ? d : nullptr;
}

bool var_mi(const Json& kayit, std::string_view anahtar) { return deger(kayit, anahtar) != nullptr; }

bool ayarli(const Json& kayit, std::string_view anahtar) { return dolu(kayit, anahtar) != nullptr; }

bool girili(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  return d && !(d->is_string() && d->get_ref<const std::string&>().empty());
}

double sayi_degeri(const Json& d) {
  if (auto x = json_gercek(d)) return *x;
  throw KullaniciHatasi(dil::c("Geçersiz sayı: ") + (d.is_string() ? d.get<std::string>() : d.dump()));
}

std::optional<double> sayi(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  if (!d) return std::nullopt;
  return sayi_degeri(*d);
}

double sayi(const Json& kayit, std::string_view anahtar, double varsayilan) {
  const Json* d = deger(kayit, anahtar);
  return d ? sayi_degeri(*d) : varsayilan;
}

std::optional<double> sayi_dolu(const Json& kayit, std::string_view anahtar) {
  const Json* d = dolu(kayit, anahtar);
  if (!d) return std::nullopt;
  return sayi_degeri(*d);
}

double sayi_dolu(const Json& kayit, std::string_view anahtar, double varsayilan) {
  const Json* d = dolu(kayit, anahtar);
  return d ? sayi_degeri(*d) : varsayilan;
}

double sayi_bos(const Json& kayit, std::string_view anahtar, double eksik, double bos) {
  const Json* d = anahtarda(kayit, anahtar);
  if (!d) return eksik;
  return json_dogru_mu(*d) ? sayi_degeri(*d) : bos;
}

std::optional<double> sayi_girili(const Json& kayit, std::string_view anahtar) {
  if (!girili(kayit, anahtar)) return std::nullopt;
  return sayi_degeri(*deger(kayit, anahtar));
}

void eksik_hatasi(std::string_view anahtar) {
  throw KullaniciHatasi(dil::c("Teknoloji değeri eksik: ") + std::string(anahtar));
}

double gerekli(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  if (!d) eksik_hatasi(anahtar);
  return sayi_degeri(*d);
}

std::optional<double> sayi_okunursa(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  if (!d) return std::nullopt;
  return json_gercek(*d);
}

std::optional<double> sayi_noktali(const Json& kayit, std::string_view anahtar) {
  const Json* d = deger(kayit, anahtar);
  if (!d || d->is_boolean()) return std::nullopt;
  if (d->is_string()) return sayi_oku(d->get_ref<const std::string&>(), Virgul::Red);
  return json_gercek(*d);
}

std::int64_t tam(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan) {
  const Json* d = deger(kayit, anahtar);
  return d ? tam_kes(sayi_degeri(*d)) : varsayilan;
}

std::int64_t tam_dolu(const Json& kayit, std::string_view anahtar, std::int64_t varsayilan) {
  const Json* d = dolu(kayit, anahtar);
  return d ? tam_kes(sayi_degeri(*d)) : varsayilan;
}

std::string metin_eksikse(const Json& kayit, std::string_view anahtar, const std::string& varsayilan) {
  const Json* d = anahtarda(kayit, anahtar);
  if (!d) return varsayilan;
  return d->is_string() ? d->get<std::string>() : std::string();
}

std::string metin_hali(const Json& kayit, std::string_view anahtar, const std::string& varsayilan) {
  const Json* d = deger(kayit, anahtar);
  if (!d) return varsayilan;
  return d->is_string() ? d->get<std::string>() : d->dump();
}

bool bayrak(const Json& kayit, std::string_view anahtar, bool varsayilan) {
  const Json* d = deger(kayit, anahtar);
  return d ? json_dogru_mu(*d) : varsayilan;
}

bool bayrak_eksikse(const Json& kayit, std::string_view anahtar, bool varsayilan) {
  const Json* d = anahtarda(kayit, anahtar);
  return d ? json_dogru_mu(*d) : varsayilan;
}

}  // namespace redav::kayit
